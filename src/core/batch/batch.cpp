#include "core/batch/batch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/batch/batch_call.h"
#include "core/form/form_data.h"
#include "core/generators/gen_report.h"
#include "core/generators/outputs.h"
#include "core/generators/tic_file.h"
#include "core/host/cp437.h"
#include "core/host/host_files.h"
#include "core/host/host_signals.h"
#include "core/host/host_spool.h"
#include "core/mailer/bso.h"
#include "core/mailer/netmail_queue.h"
#include "core/scan/scanner.h"
#include "core/startup/notice_text.h"
#include "core/startup/session.h"
#include "core/text/str.h"

using namespace batchmode;

namespace {

// One row per command: its name, the usage column, the lines that describe
// it, how many arguments it takes and what runs it. The usage text and the
// command line both come from this table.
struct BatchCommand {
    std::string_view name;
    std::string_view usage;    // "send-form FILE"
    std::string_view help;     // lines, each ending in '\n'
    int args;                  // at least this many
    std::string_view missing;  // the complaint when the argument is missing
    BatchExit (*run)(const BatchCall& call);
    bool listsOutputs = false;  // the outputs' lines follow the help lines
    int optional = 0;           // up to this many more, which the command checks
};

BatchExit generate(const BatchCall& call);
BatchExit check(const BatchCall& call);
BatchExit sendForm(const BatchCall& call);
BatchExit orderAreas(const BatchCall& call);
BatchExit help(const BatchCall& call);
BatchExit version(const BatchCall& call);

// The manual page (man/qelinfo.1.in) lists the same commands, output
// formats and exit codes, and a test compares them: a command goes on a line
// of its own indented by two blanks, a format further in with two blanks
// after its name, an exit code after "; " in the last paragraph. Add a
// line to both.
constexpr BatchCommand kCommands[] = {
    {"generate", "generate FORMAT",
     "schreibt aus VuzEduv.CFG und QelAreas.DAT im aktuellen\n"
     "Verzeichnis die Ausgabe FORMAT für alle markierten Areas:\n",
     1, "Format fehlt", generate, true},
    {"check", "check",
     "liest VuzEduv.CFG und QelAreas.DAT und zeigt die Hinweise\n"
     "des Programmstarts\n",
     0, "", check},
    {"send-form", "send-form FILE",
     "trägt das Antragsformular FILE per Crash für den\n"
     "QEL-Verwalter, 2:2448/100, im Outbound des Mailers ein\n"
     "(Outbound in VuzEduv.CFG, BinkleyTerm-Style wie bei binkd)\n",
     1, "FILE fehlt", sendForm},
    {"order-areas", "order-areas [--all]",
     "bestellt die markierten Areas beim Uplink: eine Netmail\n"
     "an seinen FileFix (FilefixRobot) im Outbound, +TAG und\n"
     "-TAG für die Änderungen seit der letzten Bestellung\n"
     "(--all: für alle Areas des Katalogs); schreibt danach\n"
     "die AreaOrdered-Zeilen in VuzEduv.CFG\n",
     0, "", orderAreas, false, 1},
    {"changes", "changes",
     "zeigt, was sich in QelAreas.DAT seit dem zuletzt\n"
     "bestätigten Katalog (QelAreas.ACK) geändert hat:\n"
     "neue, entfallene und geänderte Areas; bestätigt nichts\n",
     0, "", batchmode::changes},
    {"update", "update [--order] [FILE]",
     "übernimmt FILE (auch ein ZIP mit QelAreas.DAT) als neuen\n"
     "Katalog, zeigt die Änderungen, markiert neue Areas nach\n"
     "AutoLink, entfernt die Marken entfallener Areas, schreibt\n"
     "jede Ausgabe der UpdateOutput-Zeilen neu, bestellt mit\n"
     "--order (oder UpdateOrder Yes) beim Uplink und bestätigt\n"
     "den Katalog; ohne Änderung still. Ohne FILE: QelAreas.DAT\n",
     0, "", batchmode::update, false, 2},
    {"--help", "--help", "zeigt diese Hilfe\n", 0, "", help},
    {"--version", "--version", "zeigt die Version\n", 0, "", version},
};

const BatchCommand* findCommand(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const BatchCommand& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string usageText() {
    std::string text =
        "Aufruf: qelinfo [Befehl]\n"
        "\n"
        "Ohne Befehl startet QEL Info mit seinem Fenster. Vor jedem Befehl wechselt\n"
        "--dir DIR in das Arbeitsverzeichnis DIR (VuzEduv.CFG, QelAreas.DAT).\n"
        "\n"
        "Befehle (ohne Fenster; VuzEduv.CFG schreiben order-areas und update,\n"
        "generate trägt nur sein Format als UpdateOutput-Zeile ein):\n";
    // The description column; a usage too long to leave two blanks before
    // it stands on a line of its own, and its description begins below.
    constexpr std::size_t kColumn = 19;
    for (const BatchCommand& command : kCommands) {
        std::string_view lines = command.help;
        std::string usage = "  " + std::string(command.usage);
        if (usage.size() + 2 > kColumn) {
            text += usage + "\n";
            usage.clear();
        }
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            usage.resize(kColumn, ' ');
            text += usage;
            text += lines.substr(0, end);
            text += '\n';
            usage.clear();
            lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        }
        if (!command.listsOutputs) continue;
        for (const GenOutput& output : genOutputs()) {
            const std::string_view setting = genSettingName(output);
            text += strPrintf(
                "                     %-10s %.*s (%.*s)\n", std::string(output.batchName).c_str(),
                static_cast<int>(output.description.size()), output.description.data(),
                static_cast<int>(setting.size()), setting.data());
        }
    }
    text +=
        "\n"
        "Rückgabewerte: 0 erfolgreich (order-areas: auch nichts zu bestellen;\n"
        "changes, update: auch nichts geändert); 1 nicht alles geschrieben (check:\n"
        "Files nicht fehlerfrei gelesen; send-form, order-areas: nicht eingetragen;\n"
        "update: eine Ausgabe, die Bestellung, VuzEduv.CFG oder QelAreas.ACK nicht\n"
        "geschrieben, nichts bestätigt, oder VuzEduv.CFG fehlerhaft, nichts\n"
        "geändert); 2 falscher Aufruf, oder für dummytics kein gültiger TicOrigin\n"
        "(mit TicComplete auch TicTo); 3 Eingabefile fehlt oder ist leer, oder keine\n"
        "Area markiert (send-form: Outbound nicht eingestellt oder FILE fehlt;\n"
        "order-areas: eine Einstellung fehlt; changes, update: der Katalog kann\n"
        "nicht ganz gelesen werden oder FILE ist abgelehnt; --dir: in DIR kann nicht\n"
        "gewechselt werden); 4 changes: der Katalog hat sich geändert.\n";
    return text;
}

BatchExit usageError(std::FILE* err, const char* problem, std::string_view argument = {}) {
    const std::string usage = usageText();
    if (argument.empty())
        std::fprintf(err, "qelinfo: %s.\n\n%s", problem, usage.c_str());
    else
        std::fprintf(err, "qelinfo: %s: '%s'\n\n%s", problem, std::string(argument).c_str(),
                     usage.c_str());
    return BatchUsage;
}

}  // namespace

namespace batchmode {

// A text of the system (code page 437) as the terminal shows it. Catalogue
// and settings texts come from elsewhere: a control byte in them would
// command the terminal (title, colours, clearing it), so it is shown as
// "\x1B"; every other byte is its code page 437 character.
std::string terminal(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != 0x7F) continue;
        shown += cp437ToUtf8(text.substr(start, i - start));
        shown += strPrintf("\\x%02X", byte);
        start = i + 1;
    }
    shown += cp437ToUtf8(text.substr(start));
    return shown;
}

bool inputUsable(std::FILE* err, const char* file, LoadResult result, int errorCount,
                 int firstLine) {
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

// The file as the shell gives it: a path of this machine; a name that does
// not exist so is taken as a path of the system (drive letter, backslashes,
// any letter case), as the program would name it.
std::string hostPathOf(const BatchCall& call, const char* argument) {
    if (!call.callerDir.empty() && argument[0] != '/') {
        const std::string there = call.callerDir + "/" + argument;
        if (hostPathExists(there)) return there;
    }
    if (hostPathExists(argument)) return argument;
    return hostMapPath(utf8ToCp437(argument));
}

}  // namespace batchmode

namespace {

// As the dialog does: no dummy TICs without an origin a ticker accepts.
bool ticAddressesUsable(const Config& config, std::FILE* err) {
    const int check = genCheckTicAddresses(config.TicOrigin, config.TicComplete != 0, config.TicTo);
    if (check == TicAddressesOk) return true;
    const std::string setting =
        check == TicOriginInvalid
            ? std::string(cfgKeyword(&Config::TicOrigin))
            : strPrintf("%s (%s Yes)", std::string(cfgKeyword(&Config::TicTo)).c_str(),
                        std::string(cfgKeyword(&Config::TicComplete)).c_str());
    std::fprintf(err,
                 "qelinfo: %s in 'VuzEduv.CFG' ist leer oder beginnt nicht mit einer "
                 "FidoNet-Adresse (Zone:Netz/Node, z. B. 2:2448/12); keine TICs "
                 "geschrieben.\n",
                 setting.c_str());
    return false;
}

}  // namespace

namespace batchmode {

BatchExit writeOutput(const BatchCall& call, const Session& session, const GenOutput& output,
                      bool& written) {
    written = false;
    const Config& config = session.config;
    if (output.id == GenOutputId::DummyTics && !ticAddressesUsable(config, call.err))
        return BatchUsage;

    // As the dialogs do: a start number of 0 counts as 100, a spacing of 0
    // as 1; the Upload lines name UploadPath when it differs.
    const GenInput input{
        config, session.catalogue,
        genRequestFrom(config, genUploadWhenPathsDiffer(config.AreasPath, config.UploadPath)),
        hostTime()};
    GenReport report;
    const std::string& setting = config.*output.setting;
    // An empty directory setting names the root of the current drive.
    const std::string target =
        setting.empty() && output.target == GenTarget::Directory ? std::string("\\") : setting;
    const GenResult result = output.write(input, report);
    written = result == GenWritten;

    if (output.target == GenTarget::Directory) {
        std::fprintf(call.out, "%s: %d %s, %d %s geschrieben\n", terminal(target).c_str(),
                     report.areas, report.areas == 1 ? "Area" : "Areas", report.files,
                     report.files == 1 ? "File" : "Files");
    } else if (result == GenWritten) {
        std::fprintf(call.out, "%s: %d %s geschrieben, %d neue FILES.BBS\n",
                     terminal(target).c_str(), report.areas, report.areas == 1 ? "Area" : "Areas",
                     report.banners);
    }
    for (const std::string& path : report.failed)
        std::fprintf(call.err, "qelinfo: Konnte nicht angelegt werden: %s\n",
                     terminal(path).c_str());
    for (const std::string& area : report.skipped)
        std::fprintf(call.err,
                     "qelinfo: Area ausgelassen, das Format kann sie nicht aufnehmen: %s\n",
                     terminal(area).c_str());
    for (const std::string& file : report.leftAlone)
        std::fprintf(call.err, "qelinfo: Bleibt unverändert: %s\n", terminal(file).c_str());
    return result == GenWritten && report.failed.empty() && report.skipped.empty() &&
                   report.leftAlone.empty()
               ? BatchOk
               : BatchNotWritten;
}

BatchExit reportOrder(const BatchCall& call, const Config& config, OrderRunResult result,
                      const OrderRunReport& report) {
    switch (result) {
        case OrderSettingsMissing:
            std::fprintf(call.err,
                         "qelinfo: In VuzEduv.CFG fehlt oder ist keine FidoNet-Adresse: %s; "
                         "nichts bestellt.\n",
                         report.plan.missing.c_str());
            return BatchInputMissing;
        case OrderConfigNotClean:
            // The record is written back with the whole file: lines it could
            // not read would be lost.
            std::fprintf(call.err,
                         "qelinfo: Nichts bestellt: VuzEduv.CFG muss dafür neu geschrieben "
                         "werden und würde die fehlerhaften Zeilen verlieren.\n");
            return BatchNotWritten;
        case OrderCatalogueProblem:
            std::fprintf(call.err, "qelinfo: Nichts bestellt: %s.\n",
                         terminal(report.plan.catalogueProblem).c_str());
            return BatchNotWritten;
        default:
            break;
    }
    const AreaOrder& order = report.plan.order;
    for (const OrderLeftOut& left : order.leftOut)
        std::fprintf(call.err, "qelinfo: Area ausgelassen, %s: %s\n", terminal(left.why).c_str(),
                     terminal(left.tag).c_str());
    if (result == OrderNothingToSay) {
        std::fprintf(call.out, "Nichts zu bestellen: der Uplink %s kennt den Stand schon.\n",
                     config.Uplink.c_str());
        return BatchOk;
    }
    if (result == OrderNotQueued) {
        std::fprintf(call.err, "qelinfo: Nichts bestellt: %s\n",
                     terminal(report.queue.message).c_str());
        return BatchNotWritten;
    }
    std::fprintf(call.out, "An %s, %s, %s: %s\n", terminal(config.FilefixRobot).c_str(),
                 config.Uplink.c_str(),
                 report.queue.joined ? "an wartendes Paket angehängt" : "neues Paket",
                 terminal(report.queue.packet).c_str());
    for (const std::string& line : order.lines)
        std::fprintf(call.out, "  %s\n", terminal(line).c_str());
    if (!report.queue.warning.empty())
        std::fprintf(call.err, "qelinfo: Warnung: %s\n", terminal(report.queue.warning).c_str());

    if (result == OrderRecordNotWritten) {
        std::fprintf(call.err,
                     "qelinfo: Die Bestellung ist im Outbound, aber VuzEduv.CFG konnte nicht "
                     "geschrieben werden; die nächste Bestellung sagt die Änderungen noch "
                     "einmal.\n");
        return BatchNotWritten;
    }
    return BatchOk;
}

}  // namespace batchmode

namespace {

BatchExit generate(const BatchCall& call) {
    const GenOutput* output = genFindOutput(call.args[0]);
    if (!output) return usageError(call.err, "Unbekanntes Format", call.args[0]);

    Session session;
    ScanLog log;
    loadStartupData(session, log);
    const StartupStatus& status = session.status;
    const Config& config = session.config;
    const bool configUsable = inputUsable(call.err, "VuzEduv.CFG", status.configResult,
                                          status.configErrorCount, status.configFirstErrorLine);
    const bool areasUsable = inputUsable(call.err, "QelAreas.DAT", status.areasResult,
                                         status.areasErrorCount, status.areasFirstErrorLine);
    if (!configUsable || !areasUsable) return BatchInputMissing;
    if (!config.links.any()) {
        const std::string keyword(cfgLinkKeyword());
        std::fprintf(call.err, "qelinfo: Keine Area markiert (VuzEduv.CFG hat keine %s-Zeile).\n",
                     keyword.c_str());
        return BatchInputMissing;
    }
    bool written = false;
    const BatchExit exit = writeOutput(call, session, *output, written);
    // "update" writes again what was written once; the line is added to the
    // file as it is, which is otherwise left alone.
    if (written && !config.updateOutputs.contains(output->batchName) &&
        cfgAppendOutput(output->batchName) != CfgWritten)
        std::fprintf(
            call.err, "qelinfo: Warnung: %s %s konnte nicht in VuzEduv.CFG eingetragen werden.\n",
            std::string(cfgUpdateOutputKeyword()).c_str(), std::string(output->batchName).c_str());
    return exit;
}

BatchExit sendForm(const BatchCall& call) {
    const char* file = call.args[0];
    Config config;
    ScanLog log;
    log.startFile();
    const LoadResult result = cfgRead(config, log);
    if (result == LoadProblems)
        inputUsable(call.err, "VuzEduv.CFG", result, log.errorCount(), log.firstErrorLine());
    if (config.Outbound.empty()) {
        const std::string keyword(cfgKeyword(&Config::Outbound));
        std::fprintf(call.err, "qelinfo: %s ist nicht eingestellt (%s in VuzEduv.CFG).\n",
                     keyword.c_str(), keyword.c_str());
        return BatchInputMissing;
    }
    const std::string hostFile = hostPathOf(call, file);
    if (!hostPathExists(hostFile)) {
        std::fprintf(call.err, "qelinfo: Das File '%s' gibt es nicht.\n", file);
        return BatchInputMissing;
    }
    BsoReport report;
    const BsoRequest request{.outbound = config.Outbound,
                             .address = AdminAddress,
                             .hostFile = hostFile,
                             .pause = call.options.mailerPause};
    switch (bsoQueueFile(request, report)) {
        case BsoQueued:
            std::fprintf(call.out, "%s: per Crash an 'QEL-Verwalter', %s, %s: %s\n", file,
                         AdminAddress,
                         report.alreadyListed ? "war schon eingetragen" : "eingetragen",
                         terminal(report.flowFile).c_str());
            return BatchOk;
        case BsoNoFile:
            std::fprintf(call.err, "qelinfo: %s\n", terminal(report.message).c_str());
            return BatchInputMissing;
        default:
            std::fprintf(call.err, "qelinfo: %s nicht eingetragen: %s\n", file,
                         terminal(report.message).c_str());
            return BatchNotWritten;
    }
}

BatchExit orderAreas(const BatchCall& call) {
    const bool whole = !call.args.empty();
    if (whole && std::string_view(call.args[0]) != "--all")
        return usageError(call.err, "Unbekanntes Argument", call.args[0]);

    Session session;
    ScanLog log;
    loadStartupData(session, log);
    const StartupStatus& status = session.status;
    const bool configUsable = inputUsable(call.err, "VuzEduv.CFG", status.configResult,
                                          status.configErrorCount, status.configFirstErrorLine);
    const bool areasUsable = inputUsable(call.err, "QelAreas.DAT", status.areasResult,
                                         status.areasErrorCount, status.areasFirstErrorLine);
    if (!configUsable || !areasUsable) return BatchInputMissing;
    OrderRunReport report;
    const OrderRunResult result = orderRun(session,
                                           {.whole = whole,
                                            .refuseUncleanConfig = true,
                                            .now = hostTime(),
                                            .pause = call.options.mailerPause},
                                           report);
    return reportOrder(call, session.config, result, report);
}

BatchExit check(const BatchCall& call) {
    Session session;
    ScanLog log;
    loadStartupData(session, log);
    const StartupStatus& status = session.status;
    if (status.configResult != LoadClean)
        std::fprintf(call.out, "%s\n", terminal(buildNoticeText(NoticeConfig, status)).c_str());
    if (status.areasResult != LoadClean)
        std::fprintf(call.out, "%s\n", terminal(buildNoticeText(NoticeAreas, status)).c_str());
    return status.configResult == LoadClean && status.areasResult == LoadClean ? BatchOk
                                                                               : BatchNotWritten;
}

BatchExit help(const BatchCall& call) {
    std::fputs(usageText().c_str(), call.out);
    return BatchOk;
}

BatchExit version(const BatchCall& call) {
    std::fputs("qelinfo (QEL Info) " QEL_VERSION "\n", call.out);
    return BatchOk;
}

}  // namespace

void batchCatchSignals() {
    hostCatchEndSignals(hostEndBySignal);
    hostIgnoreFileSizeSignal();
}

BatchExit batchMain(int argc, char** argv, std::FILE* out, std::FILE* err) {
    batchCatchSignals();
    // The host's catch answers the int of any program; here it is a BatchExit.
    return static_cast<BatchExit>(
        hostRunCatching([&] { return runBatch(argc, argv, out, err); },
                        [err](const std::string& why) {
                            std::fprintf(err, "qelinfo: Abgebrochen: %s.\n", terminal(why).c_str());
                        },
                        BatchNotWritten));
}

namespace {

// Runs the command of argv[first...] from the directory `callerDir` was
// changed to (empty: none).
BatchExit runCommand(int argc, char** argv, int first, std::FILE* out, std::FILE* err,
                     const BatchOptions& options, const std::string& callerDir) {
    if (argc <= first) return usageError(err, "Befehl fehlt");
    const BatchCommand* command = findCommand(argv[first]);
    if (!command) return usageError(err, "Unbekannter Befehl", argv[first]);
    const int given = argc - first - 1;
    if (given < command->args) return usageError(err, std::string(command->missing).c_str());
    if (given > command->args + command->optional)
        return usageError(err, "Unbekanntes Argument", argv[first + 1 + command->args]);
    return command->run(
        BatchCall{View<char* const>(argv + first + 1, given), out, err, options, callerDir});
}

}  // namespace

BatchExit runBatch(int argc, char** argv, std::FILE* out, std::FILE* err,
                   const BatchOptions& options) {
    if (argc < 2 || std::string_view(argv[1]) != "--dir")
        return runCommand(argc, argv, 1, out, err, options, {});
    // The ticker's hook and cron start the program elsewhere: "--dir DIR"
    // makes DIR the working directory for the command, and the caller's
    // directory is back afterwards (batch mode also runs inside tests).
    if (argc < 3) return usageError(err, "Verzeichnis fehlt");
    std::error_code unknown;
    const std::string callerDir = std::filesystem::current_path(unknown).string();
    if (::chdir(argv[2]) != 0) {
        std::fprintf(err, "qelinfo: In das Verzeichnis '%s' kann nicht gewechselt werden (%s).\n",
                     argv[2], cp437ToUtf8(hostErrorText(errno)).c_str());
        return BatchInputMissing;
    }
    const BatchExit exit = runCommand(argc, argv, 3, out, err, options, callerDir);
    if (!callerDir.empty()) std::filesystem::current_path(callerDir, unknown);
    return exit;
}
