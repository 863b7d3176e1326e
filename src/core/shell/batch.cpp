#include "core/shell/batch.h"

#include <unistd.h>

#include <string>
#include <string_view>

#include "core/areas/links.h"
#include "core/config/scanner.h"
#include "core/config/settings.h"
#include "core/form/form_data.h"
#include "core/generators/gen_report.h"
#include "core/generators/outputs.h"
#include "core/generators/tic_file.h"
#include "core/host/cp437.h"
#include "core/host/host_files.h"
#include "core/host/host_signals.h"
#include "core/mailer/bso.h"
#include "core/shell/notice_text.h"
#include "core/shell/startup_status.h"
#include "core/text/str.h"

namespace {

// The manual page (man/qelinfo.1.in) lists the same commands, output
// formats and exit codes, and a test compares them: a command goes on a line
// of its own indented by two blanks, a format further in with two blanks
// after its name, an exit code after "; " in the last paragraph. Add a
// line to both.
// The usage text; the outputs' lines come from the table of outputs.
std::string usageText() {
    std::string text =
        "Aufruf: qelinfo [Befehl]\n"
        "\n"
        "Ohne Befehl startet QEL Info mit seinem Fenster.\n"
        "\n"
        "Befehle (ohne Fenster; VuzEduv.CFG wird nie geschrieben):\n"
        "  generate FORMAT  schreibt aus VuzEduv.CFG und QelAreas.DAT im aktuellen\n"
        "                   Verzeichnis die Ausgabe FORMAT für alle markierten Areas:\n";
    for (const GenOutput& output : genOutputs()) {
        text += strPrintf("                     %-10s %.*s (%.*s)\n",
                          std::string(output.batchName).c_str(),
                          static_cast<int>(output.description.size()), output.description.data(),
                          static_cast<int>(output.settingName.size()), output.settingName.data());
    }
    text +=
        "  check            liest VuzEduv.CFG und QelAreas.DAT und zeigt die Hinweise\n"
        "                   des Programmstarts\n"
        "  send-form FILE   trägt das Antragsformular FILE per Crash für den\n"
        "                   QEL-Verwalter, 2:2448/100, im Outbound des Mailers ein\n"
        "                   (Outbound in VuzEduv.CFG, BinkleyTerm-Style wie bei binkd)\n"
        "  --help           zeigt diese Hilfe\n"
        "  --version        zeigt die Version\n"
        "\n"
        "Rückgabewerte: 0 erfolgreich; 1 nicht alles geschrieben (check: Files nicht\n"
        "fehlerfrei gelesen; send-form: nicht eingetragen); 2 falscher Aufruf, oder\n"
        "für dummytics kein gültiger TicOrigin (mit TicComplete auch TicTo);\n"
        "3 Eingabefile fehlt oder ist leer, oder keine Area markiert (send-form:\n"
        "Outbound nicht eingestellt oder FILE fehlt).\n";
    return text;
}

int usageError(std::FILE* err, const char* problem, std::string_view argument = {}) {
    const std::string usage = usageText();
    if (argument.empty())
        std::fprintf(err, "qelinfo: %s.\n\n%s", problem, usage.c_str());
    else
        std::fprintf(err, "qelinfo: %s: '%s'\n\n%s", problem, std::string(argument).c_str(),
                     usage.c_str());
    return BatchUsage;
}

std::string terminal(std::string_view text) {
    return cp437ToUtf8(text);
}

// Stops "generate" when an input cannot serve; warns when it was read with
// problems. False when generating must not go on.
bool inputUsable(std::FILE* err, const char* file, int result, int errorCount, int firstLine) {
    switch (result) {
        case LoadCannotOpen:
            std::fprintf(err, "qelinfo: '%s' kann nicht geöffnet werden.\n", file);
            return false;
        case LoadNothingRead:
            std::fprintf(err, "qelinfo: '%s' ist leer.\n", file);
            return false;
        case LoadProblems:
            std::fprintf(err,
                         "qelinfo: Warnung: %d Fehler in '%s', der erste in Zeile %d "
                         "(siehe QelAreas.LOG).\n",
                         errorCount, file, firstLine);
            return true;
        default:
            return true;
    }
}

int generate(const GenOutput& output, std::FILE* out, std::FILE* err) {
    const StartupStatus status = loadStartupData();
    const bool configUsable = inputUsable(err, "VuzEduv.CFG", status.configResult,
                                          status.configErrorCount, status.configFirstErrorLine);
    const bool areasUsable = inputUsable(err, "QelAreas.DAT", status.areasResult,
                                         status.areasErrorCount, status.areasFirstErrorLine);
    if (!configUsable || !areasUsable) return BatchInputMissing;
    if (!linksAny()) {
        std::fputs("qelinfo: Keine Area markiert (VuzEduv.CFG hat keine AreaLink-Zeile).\n", err);
        return BatchInputMissing;
    }

    // As the dialog does: no dummy TICs without an origin a ticker accepts.
    if (&output == &genOutput(GenOutputId::DummyTics)) {
        const int check =
            genCheckTicAddresses(cfgGetTicOrigin(), cfgGetTicComplete() != 0, cfgGetTicTo());
        if (check != TicAddressesOk) {
            std::fprintf(err,
                         "qelinfo: %s in 'VuzEduv.CFG' ist leer oder beginnt nicht mit einer "
                         "FidoNet-Adresse (Zone:Netz/Node, z. B. 2:2448/12); keine TICs "
                         "geschrieben.\n",
                         check == TicOriginInvalid ? "TicOrigin" : "TicTo (TicComplete Yes)");
            return BatchUsage;
        }
    }

    // As the dialogs do: a start number of 0 becomes 100, a spacing of 0
    // becomes 1. Only in memory; VuzEduv.CFG is not written.
    if (cfgGetAreaNoStart() == 0) cfgSetAreaNoStart(100);
    if (cfgGetAreaNoDiff() == 0) cfgSetAreaNoDiff(1);
    GenRequest request;
    request.useUploadPath = genUploadWhenPathsDiffer(cfgGetAreasPath(), cfgGetUploadPath());

    GenReport report;
    const std::string setting = output.setting();
    // An empty directory setting names the root of the current drive.
    const std::string target =
        setting.empty() && output.target == GenTarget::Directory ? std::string("\\") : setting;
    const int result = output.write(request, &report);

    if (output.target == GenTarget::Directory) {
        std::fprintf(out, "%s: %d %s, %d %s geschrieben\n", terminal(target).c_str(), report.areas,
                     report.areas == 1 ? "Area" : "Areas", report.files,
                     report.files == 1 ? "File" : "Files");
    } else if (result == 0) {
        std::fprintf(out, "%s: %d %s geschrieben, %d neue FILES.BBS\n", terminal(target).c_str(),
                     report.areas, report.areas == 1 ? "Area" : "Areas", report.banners);
    }
    for (const std::string& path : report.failed)
        std::fprintf(err, "qelinfo: Konnte nicht angelegt werden: %s\n", terminal(path).c_str());
    for (const std::string& area : report.skipped)
        std::fprintf(err, "qelinfo: Area ausgelassen, das Format kann sie nicht aufnehmen: %s\n",
                     terminal(area).c_str());
    for (const std::string& file : report.leftAlone)
        std::fprintf(err, "qelinfo: Bleibt unverändert: %s\n", terminal(file).c_str());
    return result == 0 && report.failed.empty() && report.skipped.empty() &&
                   report.leftAlone.empty()
               ? BatchOk
               : BatchNotWritten;
}

// The file as the shell gives it: a path of this machine; a name that does
// not exist so is taken as a path of the system (drive letter, backslashes,
// any letter case), as the program would name it.
std::string hostPathOf(const char* argument) {
    if (::access(argument, F_OK) == 0) return argument;
    return hostMapPath(utf8ToCp437(argument));
}

int sendForm(const char* file, const BsoPause& pause, std::FILE* out, std::FILE* err) {
    const int result = cfgRead();
    if (result == LoadProblems)
        inputUsable(err, "VuzEduv.CFG", result, scanErrorCount(), scanFirstErrorLine());
    if (cfgGetOutbound()[0] == '\0') {
        std::fputs("qelinfo: Outbound ist nicht eingestellt (Outbound in VuzEduv.CFG).\n", err);
        return BatchInputMissing;
    }
    const std::string hostFile = hostPathOf(file);
    if (::access(hostFile.c_str(), F_OK) != 0) {
        std::fprintf(err, "qelinfo: Das File '%s' gibt es nicht.\n", file);
        return BatchInputMissing;
    }
    BsoReport report;
    const BsoRequest request{.outbound = cfgGetOutbound(),
                             .address = AdminAddress,
                             .hostFile = hostFile,
                             .pause = pause};
    switch (bsoQueueFile(request, &report)) {
        case BsoQueued:
            std::fprintf(out, "%s: per Crash an 'QEL-Verwalter', %s, %s: %s\n", file, AdminAddress,
                         report.alreadyListed ? "war schon eingetragen" : "eingetragen",
                         report.flowFile.c_str());
            return BatchOk;
        case BsoNoFile:
            std::fprintf(err, "qelinfo: %s\n", terminal(report.message).c_str());
            return BatchInputMissing;
        default:
            std::fprintf(err, "qelinfo: %s nicht eingetragen: %s\n", file,
                         terminal(report.message).c_str());
            return BatchNotWritten;
    }
}

int check(std::FILE* out) {
    const StartupStatus status = loadStartupData();
    if (status.configResult != LoadClean)
        std::fprintf(out, "%s\n", terminal(buildNoticeText(NoticeConfig, status)).c_str());
    if (status.areasResult != LoadClean)
        std::fprintf(out, "%s\n", terminal(buildNoticeText(NoticeAreas, status)).c_str());
    return status.configResult == LoadClean && status.areasResult == LoadClean ? BatchOk
                                                                               : BatchNotWritten;
}

}  // namespace

void batchCatchSignals() {
    hostCatchEndSignals(hostEndBySignal);
    hostIgnoreFileSizeSignal();
}

int batchMain(int argc, char** argv, std::FILE* out, std::FILE* err) {
    batchCatchSignals();
    return hostRunCatching([&] { return runBatch(argc, argv, out, err); },
                           [err](const std::string& why) {
                               std::fprintf(err, "qelinfo: Abgebrochen: %s.\n",
                                            terminal(why).c_str());
                           },
                           BatchNotWritten);
}

int runBatch(int argc, char** argv, std::FILE* out, std::FILE* err, const BatchOptions& options) {
    if (argc < 2) return usageError(err, "Befehl fehlt");
    const std::string_view command = argv[1];

    if (command == "--help" || command == "-h") {
        if (argc > 2) return usageError(err, "Unbekanntes Argument", argv[2]);
        std::fputs(usageText().c_str(), out);
        return BatchOk;
    }
    if (command == "--version") {
        if (argc > 2) return usageError(err, "Unbekanntes Argument", argv[2]);
        std::fputs("qelinfo (QEL Info) " QEL_VERSION "\n", out);
        return BatchOk;
    }
    if (command == "check") {
        if (argc > 2) return usageError(err, "Unbekanntes Argument", argv[2]);
        return check(out);
    }
    if (command == "send-form") {
        if (argc < 3) return usageError(err, "FILE fehlt");
        if (argc > 3) return usageError(err, "Unbekanntes Argument", argv[3]);
        return sendForm(argv[2], options.mailerPause, out, err);
    }
    if (command == "generate") {
        if (argc < 3) return usageError(err, "Format fehlt");
        if (argc > 3) return usageError(err, "Unbekanntes Argument", argv[3]);
        if (const GenOutput* output = genFindOutput(argv[2])) return generate(*output, out, err);
        return usageError(err, "Unbekanntes Format", argv[2]);
    }
    return usageError(err, "Unbekannter Befehl", command);
}
