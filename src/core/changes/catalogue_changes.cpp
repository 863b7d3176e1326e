#include "core/changes/catalogue_changes.h"

#include <algorithm>
#include <unordered_map>

#include "core/host/host_files.h"
#include "core/text/str.h"

namespace {

// The areas of a catalogue by folded tag.
std::unordered_map<std::string, const Area*> byTag(const Catalogue& catalogue) {
    std::unordered_map<std::string, const Area*> map;
    for (const Area& area : catalogue.areas) map.emplace(strFolded(area.tag), &area);
    return map;
}

// "Kurzname 'Alt' -> 'Neu'" for one field that changed.
void addField(std::string& text, const char* name, const std::string& before,
              const std::string& after) {
    if (before == after) return;
    if (!text.empty()) text += "; ";
    text += strPrintf("%s '%s' -> '%s'", name, before.c_str(), after.c_str());
}

std::string fields(const ChangedArea& change) {
    std::string text;
    addField(text, "Tag", change.before.tag, change.after.tag);
    addField(text, "Gruppe", change.before.group, change.after.group);
    addField(text, "Kurzname", change.before.shortName, change.after.shortName);
    addField(text, "Beschreibung", change.before.description, change.after.description);
    return text;
}

}  // namespace

CatalogueChanges changesBetween(const Catalogue& acknowledged, const Catalogue& current,
                                const Config& config) {
    CatalogueChanges changes;
    const auto before = byTag(acknowledged);
    const auto now = byTag(current);
    for (const Area& area : current.areas) {
        const auto it = before.find(strFolded(area.tag));
        if (it == before.end()) {
            changes.added.push_back(area);
            continue;
        }
        const Area& old = *it->second;
        if (old.tag != area.tag || old.group != area.group || old.shortName != area.shortName ||
            old.description != area.description)
            changes.changed.push_back({old, area});
    }
    for (const Area& area : acknowledged.areas)
        if (!now.contains(strFolded(area.tag)))
            changes.gone.push_back(
                {area, config.links.contains(area.tag), config.ordered.contains(area.tag)});
    return changes;
}

bool autoLinkMatches(std::string_view pattern, std::string_view tag) {
    // The classic walk with one point to come back to after a '*'.
    std::size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
    while (t < tag.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || strFoldCase(pattern[p]) == strFoldCase(tag[t]))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string catalogueDate(std::string_view text) {
    constexpr std::string_view kStand = "Stand:";
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() != ';') continue;
        line.remove_prefix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.substr(0, kStand.size()) != kStand) continue;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        // A date line, not a text: no more than a line of a notice holds.
        return std::string(line.substr(0, 80));
    }
    return {};
}

std::vector<std::string> changesLines(const CatalogueChanges& changes, std::string_view date,
                                      std::string_view acknowledgedDate) {
    std::vector<std::string> lines;
    if (changes.empty()) return lines;
    if (!date.empty() || !acknowledgedDate.empty())
        lines.push_back(strPrintf(
            "Katalog %s (zuletzt best\x84tigt: %s)",
            date.empty() ? "ohne Stand" : std::string(date).c_str(),
            acknowledgedDate.empty() ? "ohne Stand" : std::string(acknowledgedDate).c_str()));
    for (const Area& area : changes.added)
        lines.push_back(strPrintf("Neu: %s (Gruppe %s, Kurzname %s): %s", area.tag.c_str(),
                                  area.group.c_str(), area.shortName.c_str(),
                                  area.description.c_str()));
    for (const GoneArea& gone : changes.gone) {
        const char* state = gone.linked && gone.ordered ? " (markiert, beim Uplink bestellt)"
                            : gone.linked               ? " (markiert)"
                            : gone.ordered              ? " (beim Uplink bestellt)"
                                                        : "";
        lines.push_back(strPrintf("Entfallen: %s%s: %s", gone.area.tag.c_str(), state,
                                  gone.area.description.c_str()));
    }
    for (const ChangedArea& change : changes.changed)
        lines.push_back(
            strPrintf("Ge\x84ndert: %s: %s", change.after.tag.c_str(), fields(change).c_str()));
    return lines;
}

std::string changesCounts(const CatalogueChanges& changes) {
    const auto marked = std::count_if(changes.gone.begin(), changes.gone.end(),
                                      [](const GoneArea& gone) { return gone.linked; });
    std::string text = strPrintf("%d neu, %d entfallen", static_cast<int>(changes.added.size()),
                                 static_cast<int>(changes.gone.size()));
    if (marked > 0) text += strPrintf(" (%d davon markiert)", static_cast<int>(marked));
    text += strPrintf(", %d ge\x84ndert", static_cast<int>(changes.changed.size()));
    return text;
}

AckReadResult ackRead(Acknowledged& acknowledged, std::string_view directory) {
    const std::string path = scanJoinPath(directory, kAcknowledgedName);
    if (!hostExists(path)) return AckMissing;
    std::string loaded;
    if (scanLoadFile(path, loaded) != LoadClean) return AckUnreadable;
    const std::string* text = &loaded;
    ScanLog quiet([](std::string_view) {});
    quiet.startFile();
    Catalogue catalogue;
    if (catalogueRefusal(*text, catalogue, quiet)) return AckUnreadable;
    acknowledged.catalogue = std::move(catalogue);
    acknowledged.date = catalogueDate(*text);
    return AckRead;
}

AckWriteResult ackWrite(std::string_view catalogueText, std::string_view directory) {
    TextFile out;
    if (!out.open(scanJoinPath(directory, kAcknowledgedName), TextFile::Mode::Replace))
        return AckNotWritten;
    out.setLineEnd(TextFile::LineEnd::Lf);  // the bytes as they came
    out.write(catalogueText);
    return out.commit() ? AckWritten : AckNotWritten;
}

std::optional<std::string> catalogueRefusal(const std::string& text, Catalogue& catalogue,
                                            ScanLog& log) {
    std::string takenText;
    if (scanTakeText(text, takenText) != LoadClean) return std::string("ist leer");
    const std::string* taken = &takenText;
    if (const std::size_t nul = taken->find('\0'); nul != std::string::npos) {
        const auto line = std::count(taken->begin(), taken->begin() + nul, '\n') + 1;
        return strPrintf("endet vorzeitig: ein Nullbyte in Zeile %d, der Rest w\x84re ungelesen",
                         static_cast<int>(line));
    }
    log.startFile();
    if (areasParse(*taken, catalogue, log) != LoadClean)
        return strPrintf(
            "ist kein fehlerfreier Katalog: %d Fehler, der erste in Zeile %d (siehe QelAreas.LOG)",
            static_cast<int>(log.errorCount()), static_cast<int>(log.firstErrorLine()));
    if (catalogue.areas.empty()) return std::string("enth\x84lt keine Area");
    return std::nullopt;
}

ReviewResult catalogueReview(const Config& config, ScanLog& log, CatalogueReview& review) {
    review = {};
    const std::optional<std::string> text = hostReadFile("QelAreas.DAT");
    if (!text) {
        review.refusal =
            "kann nicht ge\x94"
            "ffnet werden";
        return ReviewNoCatalogue;
    }
    Catalogue current;
    if (std::optional<std::string> why = catalogueRefusal(*text, current, log)) {
        review.refusal = std::move(*why);
        return ReviewNoCatalogue;
    }
    review.text = *text;
    review.date = catalogueDate(*text);
    Acknowledged acknowledged;
    switch (ackRead(acknowledged)) {
        case AckMissing:
            return ReviewFirst;
        case AckUnreadable:
            return ReviewAckUnreadable;
        case AckRead:
            break;
    }
    review.acknowledgedDate = acknowledged.date;
    review.changes = changesBetween(acknowledged.catalogue, current, config);
    return ReviewRead;
}
