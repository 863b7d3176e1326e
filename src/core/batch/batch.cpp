#include "core/batch/batch.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/order_queue.h"
#include "core/config/scanner.h"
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
#include "core/startup/session.h"
#include "core/text/notice_text.h"
#include "core/text/str.h"
#include "core/text/view.h"

namespace {

// What a command gets: its arguments (after the command's name) and where
// it prints.
struct BatchCall {
    View<char* const> args;
    std::FILE* out;
    std::FILE* err;
    const BatchOptions& options;
};

// One row per command: its name, the usage column, the lines that describe
// it, how many arguments it takes and what runs it. The usage text and the
// command line both come from this table.
struct BatchCommand {
    std::string_view name;
    std::string_view usage;    // "send-form FILE"
    std::string_view help;     // lines, each ending in '\n'
    int args;                  // at least this many
    std::string_view missing;  // the complaint when the argument is missing
    int (*run)(const BatchCall& call);
    bool listsOutputs = false;  // the outputs' lines follow the help lines
    int optional = 0;           // up to this many more, which the command checks
};

int generate(const BatchCall& call);
int check(const BatchCall& call);
int sendForm(const BatchCall& call);
int orderAreas(const BatchCall& call);
int help(const BatchCall& call);
int version(const BatchCall& call);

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
        "Ohne Befehl startet QEL Info mit seinem Fenster.\n"
        "\n"
        "Befehle (ohne Fenster; VuzEduv.CFG schreibt nur order-areas):\n";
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
        "Rückgabewerte: 0 erfolgreich (order-areas: auch nichts zu bestellen); 1 nicht\n"
        "alles geschrieben (check: Files nicht fehlerfrei gelesen; send-form,\n"
        "order-areas: nicht eingetragen); 2 falscher Aufruf, oder für dummytics kein\n"
        "gültiger TicOrigin (mit TicComplete auch TicTo); 3 Eingabefile fehlt oder\n"
        "ist leer, oder keine Area markiert (send-form: Outbound nicht eingestellt\n"
        "oder FILE fehlt; order-areas: eine Einstellung fehlt).\n";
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

int generate(const BatchCall& call) {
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
    if (output->id == GenOutputId::DummyTics && !ticAddressesUsable(config, call.err))
        return BatchUsage;

    // As the dialogs do: a start number of 0 counts as 100, a spacing of 0
    // as 1; the Upload lines name UploadPath when it differs.
    const GenInput input{
        config, session.catalogue,
        genRequestFrom(config, genUploadWhenPathsDiffer(config.AreasPath, config.UploadPath)),
        hostTime()};
    GenReport report;
    const std::string& setting = config.*output->setting;
    // An empty directory setting names the root of the current drive.
    const std::string target =
        setting.empty() && output->target == GenTarget::Directory ? std::string("\\") : setting;
    const int result = output->write(input, report);

    if (output->target == GenTarget::Directory) {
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

// The file as the shell gives it: a path of this machine; a name that does
// not exist so is taken as a path of the system (drive letter, backslashes,
// any letter case), as the program would name it.
std::string hostPathOf(const char* argument) {
    if (hostPathExists(argument)) return argument;
    return hostMapPath(utf8ToCp437(argument));
}

int sendForm(const BatchCall& call) {
    const char* file = call.args[0];
    Config config;
    ScanLog log;
    log.startFile();
    const int result = cfgRead(config, log);
    if (result == LoadProblems)
        inputUsable(call.err, "VuzEduv.CFG", result, log.errorCount(), log.firstErrorLine());
    if (config.Outbound.empty()) {
        const std::string keyword(cfgKeyword(&Config::Outbound));
        std::fprintf(call.err, "qelinfo: %s ist nicht eingestellt (%s in VuzEduv.CFG).\n",
                     keyword.c_str(), keyword.c_str());
        return BatchInputMissing;
    }
    const std::string hostFile = hostPathOf(file);
    if (!hostPathExists(hostFile)) {
        std::fprintf(call.err, "qelinfo: Das File '%s' gibt es nicht.\n", file);
        return BatchInputMissing;
    }
    BsoReport report;
    const BsoRequest request{.outbound = config.Outbound,
                             .address = AdminAddress,
                             .hostFile = hostFile,
                             .pause = call.options.mailerPause};
    switch (bsoQueueFile(request, &report)) {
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

int orderAreas(const BatchCall& call) {
    const bool whole = !call.args.empty();
    if (whole && std::string_view(call.args[0]) != "--all")
        return usageError(call.err, "Unbekanntes Argument", call.args[0]);

    Session session;
    ScanLog log;
    loadStartupData(session, log);
    const StartupStatus& status = session.status;
    Config& config = session.config;
    const bool configUsable = inputUsable(call.err, "VuzEduv.CFG", status.configResult,
                                          status.configErrorCount, status.configFirstErrorLine);
    const bool areasUsable = inputUsable(call.err, "QelAreas.DAT", status.areasResult,
                                         status.areasErrorCount, status.areasFirstErrorLine);
    if (!configUsable || !areasUsable) return BatchInputMissing;
    const OrderPlan plan = orderPlan(session, whole, hostTime());
    if (!plan.missing.empty()) {
        std::fprintf(call.err,
                     "qelinfo: In VuzEduv.CFG fehlt oder ist keine FidoNet-Adresse: %s; "
                     "nichts bestellt.\n",
                     plan.missing.c_str());
        return BatchInputMissing;
    }
    // The record is written back with the whole file: lines it could not
    // read would be lost.
    if (status.configResult != LoadClean) {
        std::fprintf(call.err,
                     "qelinfo: Nichts bestellt: VuzEduv.CFG muss dafür neu geschrieben werden "
                     "und würde die fehlerhaften Zeilen verlieren.\n");
        return BatchNotWritten;
    }
    if (!plan.catalogueProblem.empty()) {
        std::fprintf(call.err, "qelinfo: Nichts bestellt: %s.\n",
                     terminal(plan.catalogueProblem).c_str());
        return BatchNotWritten;
    }

    const AreaOrder& order = plan.order;
    for (const OrderLeftOut& left : order.leftOut)
        std::fprintf(call.err, "qelinfo: Area ausgelassen, %s: %s\n", terminal(left.why).c_str(),
                     terminal(left.tag).c_str());
    if (order.lines.empty()) {
        std::fprintf(call.out, "Nichts zu bestellen: der Uplink %s kennt den Stand schon.\n",
                     config.Uplink.c_str());
        return BatchOk;
    }

    NetmailQueueReport report;
    if (orderQueue(plan, config, call.options.mailerPause, report) != BsoQueued) {
        std::fprintf(call.err, "qelinfo: Nichts bestellt: %s\n", terminal(report.message).c_str());
        return BatchNotWritten;
    }
    std::fprintf(call.out, "An %s, %s, %s: %s\n", terminal(config.FilefixRobot).c_str(),
                 config.Uplink.c_str(),
                 report.joined ? "an wartendes Paket angehängt" : "neues Paket",
                 terminal(report.packet).c_str());
    for (const std::string& line : order.lines)
        std::fprintf(call.out, "  %s\n", terminal(line).c_str());
    if (!report.warning.empty())
        std::fprintf(call.err, "qelinfo: Warnung: %s\n", terminal(report.warning).c_str());

    if (cfgWrite(config) != CfgWritten) {
        std::fprintf(call.err,
                     "qelinfo: Die Bestellung ist im Outbound, aber VuzEduv.CFG konnte nicht "
                     "geschrieben werden; die nächste Bestellung sagt die Änderungen noch "
                     "einmal.\n");
        return BatchNotWritten;
    }
    return BatchOk;
}

int check(const BatchCall& call) {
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

int help(const BatchCall& call) {
    std::fputs(usageText().c_str(), call.out);
    return BatchOk;
}

int version(const BatchCall& call) {
    std::fputs("qelinfo (QEL Info) " QEL_VERSION "\n", call.out);
    return BatchOk;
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
    const BatchCommand* command = findCommand(argv[1]);
    if (!command) return usageError(err, "Unbekannter Befehl", argv[1]);
    const int given = argc - 2;
    if (given < command->args) return usageError(err, std::string(command->missing).c_str());
    if (given > command->args + command->optional)
        return usageError(err, "Unbekanntes Argument", argv[2 + command->args]);
    return command->run(BatchCall{View<char* const>(argv + 2, given), out, err, options});
}
