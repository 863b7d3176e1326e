// "qelinfo changes" and "qelinfo update": a new catalogue of the network,
// what changed in it, and everything that follows from it in one run.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/archive/zip_member.h"
#include "core/batch/batch_call.h"
#include "core/changes/catalogue_changes.h"
#include "core/host/cp437.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

namespace batchmode {

namespace {

constexpr char kCatalogueName[] = "QelAreas.DAT";
// A catalogue holds at most 512 lines; no packed one needs more.
constexpr std::size_t kCatalogueBound = 16 * 1024 * 1024;

void printLines(std::FILE* out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::fprintf(out, "%s\n", terminal(line).c_str());
}

// Writes `text` as it is (its own line ends) to `name`, replacing the old
// file only when the new one is complete.
bool replaceFile(const char* name, std::string_view text, int& error) {
    TextFile out;
    if (!out.open(name, TextFile::Mode::Replace)) {
        error = out.error();
        return false;
    }
    out.setLineEnd(TextFile::LineEnd::Lf);
    out.write(text);
    const bool done = out.commit();
    error = out.error();
    return done;
}

// What update takes as the new catalogue: FILE, unpacked when it is a ZIP
// archive, or QelAreas.DAT itself. The bytes, or nothing after saying why.
std::optional<std::string> newCatalogueBytes(const BatchCall& call, const char* file) {
    const char* shown = file ? file : kCatalogueName;
    // hostReadFile takes a path in the system's form, code page 437; the
    // path of this machine that FILE names is UTF-8, so it goes in as the
    // code page 437 text that maps back to the same name. A name with a
    // character the code page lacks cannot be named so.
    const std::string hostPath = file ? hostPathOf(call, file) : hostMapPath(kCatalogueName);
    const std::string path = utf8ToCp437(hostPath);
    if (cp437ToUtf8(path) != hostPath) {
        std::fprintf(call.err,
                     "qelinfo: '%s' kann nicht geöffnet werden: der Name hat ein Zeichen außerhalb "
                     "der Codepage 437; nichts geändert.\n",
                     shown);
        return std::nullopt;
    }
    std::optional<std::string> bytes = hostReadFile(path);
    if (!bytes) {
        std::fprintf(call.err, "qelinfo: '%s' kann nicht geöffnet werden; nichts geändert.\n",
                     shown);
        return std::nullopt;
    }
    if (file && zipLooksLikeArchive(*bytes)) {
        std::string unpacked;
        const ZipResult result = zipTakeMember(*bytes, kCatalogueName, kCatalogueBound, unpacked);
        if (result != ZipTaken) {
            std::fprintf(call.err, "qelinfo: '%s' abgelehnt: %s; nichts geändert.\n", shown,
                         terminal(zipResultText(result, kCatalogueName)).c_str());
            return std::nullopt;
        }
        return unpacked;
    }
    return bytes;
}

// Marks the areas new since the acknowledged catalogue that an AutoLink
// pattern names; each mark is printed.
void linkNewAreas(const BatchCall& call, const CatalogueChanges& changes, Config& config) {
    for (const Area& area : changes.added) {
        if (config.links.contains(area.tag)) continue;
        for (const std::string& pattern : config.autoLinks) {
            if (!autoLinkMatches(pattern, area.tag)) continue;
            if (config.links.add(area.tag) == LinksStored)
                std::fprintf(call.out, "Markiert: %s (AutoLink %s)\n", terminal(area.tag).c_str(),
                             terminal(pattern).c_str());
            break;
        }
    }
}

// Areas gone lose their marks; each is printed.
void dropGoneLinks(const BatchCall& call, const CatalogueChanges& changes, Config& config) {
    for (const GoneArea& gone : changes.gone) {
        if (!gone.linked) continue;
        config.links.remove(gone.area.tag);
        std::fprintf(call.out, "Nicht mehr markiert: %s\n", terminal(gone.area.tag).c_str());
    }
}

// Writes every output the sysop has written before. False when any of them
// was not written whole; the others are written all the same.
bool writeRecordedOutputs(const BatchCall& call, const Session& session) {
    bool all = true;
    for (const std::string& name : session.config.updateOutputs) {
        const GenOutput* output = genFindOutput(name);
        if (!output) {
            std::fprintf(call.err, "qelinfo: %s %s: unbekanntes Format, nicht geschrieben.\n",
                         std::string(cfgUpdateOutputKeyword()).c_str(), terminal(name).c_str());
            all = false;
            continue;
        }
        bool written = false;
        if (writeOutput(call, session, *output, written) != BatchOk) all = false;
    }
    return all;
}

// What update was asked for on its command line.
struct UpdateRequest {
    const char* file = nullptr;  // the new catalogue; none: QelAreas.DAT as it is
    bool order = false;
};

// Reads update's arguments: --order and FILE, each at most once. False
// after naming an argument it does not take.
bool readRequest(const BatchCall& call, UpdateRequest& request) {
    for (char* const argument : call.args) {
        if (std::string_view(argument) == "--order" && !request.order)
            request.order = true;
        else if (!request.file)
            request.file = argument;
        else {
            std::fprintf(call.err, "qelinfo: Unbekanntes Argument: '%s'\n", argument);
            return false;
        }
    }
    return true;
}

// Reads VuzEduv.CFG into the session. BatchOk only when it read without a
// fault, since update writes it back whole.
BatchExit readSettings(const BatchCall& call, Session& session, ScanLog& log) {
    log.startFile();
    const LoadResult configResult = cfgRead(session.config, log);
    if (!inputUsable(call.err, "VuzEduv.CFG", configResult, log.errorCount(), log.firstErrorLine()))
        return BatchInputMissing;
    // VuzEduv.CFG is written back whole: lines it could not read would be lost.
    if (configResult != LoadClean) {
        std::fprintf(call.err,
                     "qelinfo: Nichts geändert: VuzEduv.CFG muss dafür neu geschrieben werden "
                     "und würde die fehlerhaften Zeilen verlieren.\n");
        return BatchNotWritten;
    }
    return BatchOk;
}

// The new catalogue's bytes, read into the session's catalogue and judged
// before anything is replaced; nothing after saying why it is refused.
std::optional<std::string> takeCatalogue(const BatchCall& call, const char* file, Session& session,
                                         ScanLog& log) {
    std::optional<std::string> bytes = newCatalogueBytes(call, file);
    if (!bytes) return std::nullopt;
    log.startFile();
    if (std::optional<std::string> why = catalogueRefusal(*bytes, session.catalogue, log)) {
        std::fprintf(call.err, "qelinfo: '%s' abgelehnt: %s; nichts geändert.\n",
                     file ? file : kCatalogueName, terminal(*why).c_str());
        return std::nullopt;
    }
    return bytes;
}

// What the new catalogue is compared with, and what changed.
struct Comparison {
    Acknowledged acknowledged;
    std::optional<std::string> old;  // the catalogue the new one replaces
    bool first = false;              // nothing to compare with: acknowledged silently
    bool keepOld = false;            // `old` becomes the acknowledged catalogue
    CatalogueChanges changes;
};

// Compared with the acknowledged catalogue; before there is one, with the
// catalogue this one replaces; before that too, it is the first.
Comparison compareCatalogue(const char* file, const std::string& bytes, const Session& session) {
    Comparison comparison;
    comparison.old = file ? hostReadFile(kCatalogueName) : bytes;
    if (ackRead(comparison.acknowledged) != AckRead) {
        const std::optional<std::string>& old = comparison.old;
        ScanLog quiet([](std::string_view) {});
        comparison.first =
            !old || catalogueRefusal(*old, comparison.acknowledged.catalogue, quiet).has_value();
        if (!comparison.first) comparison.acknowledged.date = catalogueDate(*old);
        comparison.keepOld = !comparison.first && old != bytes;
    }
    comparison.changes =
        changesBetween(comparison.acknowledged.catalogue, session.catalogue, session.config);
    return comparison;
}

// Acknowledges `catalogueText`; on failure says so, followed by
// `consequence` (what the failure means for this run).
bool acknowledge(const BatchCall& call, std::string_view catalogueText, const char* consequence) {
    if (ackWrite(catalogueText) == AckWritten) return true;
    std::fprintf(call.err, "qelinfo: %s konnte nicht geschrieben werden%s.\n", kAcknowledgedName,
                 consequence);
    return false;
}

// Puts the new catalogue in place of QelAreas.DAT. The catalogue replaced
// is the one compared with: it becomes the acknowledged one first (as the
// first catalogue, silently), so that a run that fails later leaves the
// changes for the next run to show.
bool replaceCatalogue(const BatchCall& call, const char* file, const Comparison& comparison,
                      const std::string& bytes) {
    if (comparison.keepOld && !acknowledge(call, *comparison.old, "; nichts geändert"))
        return false;
    int error = 0;
    if (file && comparison.old != bytes && !replaceFile(kCatalogueName, bytes, error)) {
        std::fprintf(call.err, "qelinfo: %s konnte nicht ersetzt werden (%s); nichts geändert.\n",
                     kCatalogueName, cp437ToUtf8(hostErrorText(error)).c_str());
        return false;
    }
    return true;
}

// Writes every recorded output again and, when asked, queues the order at
// the uplink, which follows complete outputs only. False when a step
// failed. `configWritten`: the order wrote VuzEduv.CFG already.
bool writeOutputsAndOrder(const BatchCall& call, Session& session, bool order,
                          bool& configWritten) {
    session.status.configResult = LoadClean;
    if (!writeRecordedOutputs(call, session)) return false;
    if (!order) return true;
    OrderRunReport report;
    const OrderRunResult result = orderRun(
        session,
        {.refuseUncleanConfig = true, .now = hostTime(), .pause = call.options.mailerPause},
        report);
    configWritten = result == OrderQueued;
    return reportOrder(call, session.config, result, report) == BatchOk;
}

}  // namespace

BatchExit changes(const BatchCall& call) {
    Config config;
    ScanLog log;
    log.startFile();
    const LoadResult configResult = cfgRead(config, log);
    if (configResult == LoadProblems)
        inputUsable(call.err, "VuzEduv.CFG", configResult, log.errorCount(), log.firstErrorLine());
    CatalogueReview review;
    switch (catalogueReview(config, log, review)) {
        case ReviewNoCatalogue:
            std::fprintf(call.err, "qelinfo: '%s' %s.\n", kCatalogueName,
                         terminal(review.refusal).c_str());
            return BatchInputMissing;
        case ReviewAckUnreadable:
            std::fprintf(call.err, "qelinfo: '%s' kann nicht gelesen werden.\n", kAcknowledgedName);
            return BatchInputMissing;
        case ReviewFirst:
            return BatchOk;  // the first catalogue: nothing to compare it with
        case ReviewRead:
            break;
    }
    if (review.changes.empty()) return BatchOk;
    printLines(call.out, changesLines(review.changes, review.date, review.acknowledgedDate));
    return BatchChanged;
}

BatchExit update(const BatchCall& call) {
    UpdateRequest request;
    if (!readRequest(call, request)) return BatchUsage;
    Session session;
    ScanLog log;
    if (const BatchExit read = readSettings(call, session, log); read != BatchOk) return read;
    request.order = request.order || session.config.UpdateOrder != 0;

    const std::optional<std::string> bytes = takeCatalogue(call, request.file, session, log);
    if (!bytes) return BatchInputMissing;
    const Comparison comparison = compareCatalogue(request.file, *bytes, session);
    if (!replaceCatalogue(call, request.file, comparison, *bytes)) return BatchNotWritten;
    // Nothing to tell: quiet, so that cron mails only news.
    if (comparison.first || comparison.changes.empty())
        return acknowledge(call, *bytes, "") ? BatchOk : BatchNotWritten;

    printLines(call.out, changesLines(comparison.changes, catalogueDate(*bytes),
                                      comparison.acknowledged.date));
    linkNewAreas(call, comparison.changes, session.config);
    dropGoneLinks(call, comparison.changes, session.config);
    bool configWritten = false;
    if (!writeOutputsAndOrder(call, session, request.order, configWritten)) {
        std::fprintf(call.err,
                     "qelinfo: Nicht bestätigt: die Änderungen zeigt der nächste Lauf noch "
                     "einmal; VuzEduv.CFG bleibt unverändert.\n");
        return BatchNotWritten;
    }
    // The settings first: an acknowledgement without them would lose the
    // new marks; settings without it only show the changes once more.
    if (!configWritten && cfgWrite(session.config) != CfgWritten) {
        std::fprintf(call.err,
                     "qelinfo: VuzEduv.CFG konnte nicht geschrieben werden; nicht bestätigt.\n");
        return BatchNotWritten;
    }
    return acknowledge(call, *bytes, "; nicht bestätigt") ? BatchOk : BatchNotWritten;
}

}  // namespace batchmode
