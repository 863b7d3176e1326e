#include "core/shell/batch.h"

#include <string>
#include <string_view>

#include "core/areas/links.h"
#include "core/config/scanner.h"
#include "core/config/settings.h"
#include "core/generators/adept.h"
#include "core/generators/dummy_tics.h"
#include "core/generators/gen_report.h"
#include "core/generators/maximus.h"
#include "core/generators/ticker.h"
#include "core/host/cp437.h"
#include "core/shell/notice_text.h"
#include "core/shell/startup_status.h"
#include "core/text/str.h"

namespace {

const char kUsage[] =
    "Aufruf: qelinfo [Befehl]\n"
    "\n"
    "Ohne Befehl startet QEL Info mit seinem Fenster.\n"
    "\n"
    "Befehle (ohne Fenster; VuzEduv.CFG wird nie geschrieben):\n"
    "  generate FORMAT  schreibt aus VuzEduv.CFG und QelAreas.DAT im aktuellen\n"
    "                   Verzeichnis die Ausgabe FORMAT für alle markierten Areas:\n"
    "                     maximus    Maximus/2 CBCS Area-File (MaximusCtl)\n"
    "                     adept      AdeptXBBS Area-File (AdeptPath)\n"
    "                     junktick   Ticker-Areas im JunkTick-Format (JunkTickCfg)\n"
    "                     nef        Ticker-Areas im NEF-2.14-Format (JunkTickCfg)\n"
    "                     ttick      Ticker-Areas im TTick-Format (JunkTickCfg)\n"
    "                     dummytics  Dummy-Files und TIC-Files (DummyPath)\n"
    "  check            liest VuzEduv.CFG und QelAreas.DAT und zeigt die Hinweise\n"
    "                   des Programmstarts\n"
    "  --help           zeigt diese Hilfe\n"
    "  --version        zeigt die Version\n"
    "\n"
    "Rückgabewerte: 0 erfolgreich; 1 nicht alles geschrieben (check: Files nicht\n"
    "fehlerfrei gelesen); 2 falscher Aufruf; 3 Eingabefile fehlt oder ist leer,\n"
    "oder keine Area markiert.\n";

enum class Output { Maximus, Adept, JunkTick, Nef, TTick, DummyTics };

struct OutputName {
    std::string_view name;
    Output output;
};
constexpr OutputName kOutputs[] = {
    {"maximus", Output::Maximus}, {"adept", Output::Adept}, {"junktick", Output::JunkTick},
    {"nef", Output::Nef},         {"ttick", Output::TTick}, {"dummytics", Output::DummyTics},
};

int usageError(std::FILE* err, const char* problem, std::string_view argument = {}) {
    if (argument.empty())
        std::fprintf(err, "qelinfo: %s.\n\n%s", problem, kUsage);
    else
        std::fprintf(err, "qelinfo: %s: '%s'\n\n%s", problem, std::string(argument).c_str(),
                     kUsage);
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

int generate(Output output, std::FILE* out, std::FILE* err) {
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

    // As the dialogs do: a start number of 0 becomes 100, a spacing of 0
    // becomes 1. Only in memory; VuzEduv.CFG is not written.
    if (cfgGetAreaNoStart() == 0) cfgSetAreaNoStart(100);
    if (cfgGetAreaNoDiff() == 0) cfgSetAreaNoDiff(1);
    const bool useUploadPath = !strEqualNoCase(cfgGetAreasPath(), cfgGetUploadPath());

    GenReport report;
    int result = 0;
    std::string target;
    switch (output) {
        case Output::Maximus:
            target = cfgGetMaximusCtl();
            result = genMaximusFile(useUploadPath, &report);
            break;
        case Output::Adept:
            target = cfgGetAdeptPath();
            result = genAdeptFile(useUploadPath, &report);
            break;
        case Output::JunkTick:
            target = cfgGetJunkTickCfg();
            result = genJunkTickFile(&report);
            break;
        case Output::Nef:
            target = cfgGetJunkTickCfg();
            result = genNefFile(&report);
            break;
        case Output::TTick:
            target = cfgGetJunkTickCfg();
            result = genTTickFile(&report);
            break;
        case Output::DummyTics:
            target = cfgGetDummyPath();
            if (target.empty()) target = "\\";  // the root of the current drive
            result = genDummyTics(&report);
            break;
    }

    if (output == Output::DummyTics) {
        std::fprintf(out, "%s: %d %s, %d %s geschrieben\n", terminal(target).c_str(), report.areas,
                     report.areas == 1 ? "Area" : "Areas", report.files,
                     report.files == 1 ? "File" : "Files");
    } else if (result == 0) {
        std::fprintf(out, "%s: %d %s geschrieben, %d neue FILES.BBS\n", terminal(target).c_str(),
                     report.areas, report.areas == 1 ? "Area" : "Areas", report.banners);
    }
    for (const std::string& path : report.failed)
        std::fprintf(err, "qelinfo: Konnte nicht angelegt werden: %s\n", terminal(path).c_str());
    return result == 0 && report.failed.empty() ? BatchOk : BatchNotWritten;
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

int runBatch(int argc, char** argv, std::FILE* out, std::FILE* err) {
    if (argc < 2) return usageError(err, "Befehl fehlt");
    const std::string_view command = argv[1];

    if (command == "--help" || command == "-h") {
        if (argc > 2) return usageError(err, "Unbekanntes Argument", argv[2]);
        std::fputs(kUsage, out);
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
    if (command == "generate") {
        if (argc < 3) return usageError(err, "Format fehlt");
        if (argc > 3) return usageError(err, "Unbekanntes Argument", argv[3]);
        for (const OutputName& entry : kOutputs)
            if (entry.name == argv[2]) return generate(entry.output, out, err);
        return usageError(err, "Unbekanntes Format", argv[2]);
    }
    return usageError(err, "Unbekannter Befehl", command);
}
