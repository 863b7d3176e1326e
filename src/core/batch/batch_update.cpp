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
    const std::string path = file ? hostPathOf(call, file) : hostMapPath(kCatalogueName);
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

// The areas new since the acknowledged catalogue that an AutoLink pattern
// names get marked; areas gone lose their marks. Each change is printed.
void adjustLinks(const BatchCall& call, const CatalogueChanges& changes, Config& config) {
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

}  // namespace

BatchExit changes(const BatchCall& call) {
    Config config;
    ScanLog log;
    log.startFile();
    const int configResult = cfgRead(config, log);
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
    bool order = false;
    const char* file = nullptr;
    for (char* const argument : call.args) {
        if (std::string_view(argument) == "--order" && !order)
            order = true;
        else if (!file)
            file = argument;
        else {
            std::fprintf(call.err, "qelinfo: Unbekanntes Argument: '%s'\n", argument);
            return BatchUsage;
        }
    }

    Session session;
    ScanLog log;
    log.startFile();
    Config& config = session.config;
    const int configResult = cfgRead(config, log);
    if (!inputUsable(call.err, "VuzEduv.CFG", configResult, log.errorCount(), log.firstErrorLine()))
        return BatchInputMissing;
    // VuzEduv.CFG is written back whole: lines it could not read would be lost.
    if (configResult != LoadClean) {
        std::fprintf(call.err,
                     "qelinfo: Nichts geändert: VuzEduv.CFG muss dafür neu geschrieben werden "
                     "und würde die fehlerhaften Zeilen verlieren.\n");
        return BatchNotWritten;
    }
    order = order || config.UpdateOrder != 0;

    // The new catalogue is judged before anything is replaced.
    const std::optional<std::string> bytes = newCatalogueBytes(call, file);
    if (!bytes) return BatchInputMissing;
    log.startFile();
    if (std::optional<std::string> why = catalogueRefusal(*bytes, session.catalogue, log)) {
        std::fprintf(call.err, "qelinfo: '%s' abgelehnt: %s; nichts geändert.\n",
                     file ? file : kCatalogueName, terminal(*why).c_str());
        return BatchInputMissing;
    }

    // Compared with the acknowledged catalogue; before there is one, with
    // the catalogue this one replaces; before that too, it is the first.
    Acknowledged acknowledged;
    const std::optional<std::string> old = file ? hostReadFile(kCatalogueName) : bytes;
    bool first = false;
    bool keepOld = false;
    if (ackRead(acknowledged) != AckRead) {
        ScanLog quiet([](std::string_view) {});
        first = !old || catalogueRefusal(*old, acknowledged.catalogue, quiet).has_value();
        if (!first) acknowledged.date = catalogueDate(*old);
        keepOld = !first && old != bytes;
    }
    const CatalogueChanges changes =
        changesBetween(acknowledged.catalogue, session.catalogue, config);

    // The catalogue replaced is the one compared with: it becomes the
    // acknowledged one first (as the first catalogue, silently), so that a
    // run that fails below leaves the changes for the next run to show.
    if (keepOld && ackWrite(*old) != AckWritten) {
        std::fprintf(call.err, "qelinfo: %s konnte nicht geschrieben werden; nichts geändert.\n",
                     kAcknowledgedName);
        return BatchNotWritten;
    }
    int error = 0;
    if (file && old != bytes && !replaceFile(kCatalogueName, *bytes, error)) {
        std::fprintf(call.err, "qelinfo: %s konnte nicht ersetzt werden (%s); nichts geändert.\n",
                     kCatalogueName, cp437ToUtf8(hostErrorText(error)).c_str());
        return BatchNotWritten;
    }
    // Nothing to tell: quiet, so that cron mails only news.
    if (first || changes.empty()) {
        if (ackWrite(*bytes) != AckWritten) {
            std::fprintf(call.err, "qelinfo: %s konnte nicht geschrieben werden.\n",
                         kAcknowledgedName);
            return BatchNotWritten;
        }
        return BatchOk;
    }

    printLines(call.out, changesLines(changes, catalogueDate(*bytes), acknowledged.date));
    adjustLinks(call, changes, config);
    session.status.configResult = LoadClean;
    bool done = writeRecordedOutputs(call, session);
    bool configWritten = false;
    if (done && order) {
        OrderRunReport report;
        const OrderRunResult result = orderRun(
            session,
            {.refuseUncleanConfig = true, .now = hostTime(), .pause = call.options.mailerPause},
            report);
        done = reportOrder(call, config, result, report) == BatchOk;
        configWritten = result == OrderQueued;
    }
    if (!done) {
        std::fprintf(call.err,
                     "qelinfo: Nicht bestätigt: die Änderungen zeigt der nächste Lauf noch "
                     "einmal; VuzEduv.CFG bleibt unverändert.\n");
        return BatchNotWritten;
    }
    // The settings first: an acknowledgement without them would lose the
    // new marks; settings without it only show the changes once more.
    if (!configWritten && cfgWrite(config) != CfgWritten) {
        std::fprintf(call.err,
                     "qelinfo: VuzEduv.CFG konnte nicht geschrieben werden; nicht bestätigt.\n");
        return BatchNotWritten;
    }
    if (ackWrite(*bytes) != AckWritten) {
        std::fprintf(call.err, "qelinfo: %s konnte nicht geschrieben werden; nicht bestätigt.\n",
                     kAcknowledgedName);
        return BatchNotWritten;
    }
    return BatchOk;
}

}  // namespace batchmode
