#include "core/areas/catalogue.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/text/str.h"

namespace {
constexpr char kCatalogueName[] = "QelAreas.DAT";

// Logged and counted for each line past the last slot.
constexpr const char* kMsgTooManyAreas = "W:Too many areas linked";

// Logged and counted for each catalogue line whose tag is refused; the tag
// follows the text.
constexpr const char* kMsgUnsafeTag = "W:Unsafe area tag skipped: ";
// Logged and counted for a tag that an earlier line already holds, in any
// letter case: links, directories and every output name an area by its tag
// alone, so a second area of that name would be written twice (fidoconfig
// then refuses the sysop's whole configuration). The first stays.
constexpr const char* kMsgDuplicateTag = "W:Duplicate area tag skipped: ";

// The tag as the log shows it: at most 64 bytes, control bytes as '?'.
std::string shownTag(std::string_view tag) {
    constexpr std::size_t kShown = 64;
    std::string shown(tag.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (tag.size() > kShown) shown += "...";
    return shown;
}

// Reads the lines of a loaded catalogue into `areas`.
void parseCatalogue(ScanLog& log, const char* p, std::vector<Area>& areas) {
    // The tags read so far, letter case aside: a repeated one is found
    // without a walk over all areas for every line.
    std::unordered_set<std::string, StrFoldHash, StrFoldEqual> folded;
    for (const Area& area : areas) folded.insert(area.tag);
    for (;;) {
        p = scanSkipFiller(log, p);
        if (*p == '\0') return;
        if (areas.size() >= static_cast<std::size_t>(kAreaSlots)) {
            log.problem(kMsgTooManyAreas);
            p = scanSkipLine(log, p);
            continue;
        }
        ScanTokenReader tokens(log, p);
        std::optional<std::string> tag = tokens.read(false);
        std::optional<std::string> group = tokens.read(false);
        std::optional<std::string> shortName = tokens.read(false);
        std::optional<std::string> description = tokens.read(true);
        if (!tokens.position()) {
            p = scanSkipLine(log, p);
            continue;
        }
        p = tokens.position();
        if (!areasTagIsSafe(*tag)) {
            log.problem(kMsgUnsafeTag + shownTag(*tag));
            continue;
        }
        if (!folded.insert(*tag).second) {
            log.problem(kMsgDuplicateTag + shownTag(*tag));
            continue;
        }
        areas.push_back(Area{std::move(*tag), std::move(*group), std::move(*shortName),
                             std::move(*description)});
    }
}
}  // namespace

const Area* Catalogue::find(std::string_view tag) const {
    const auto it = std::find_if(areas.begin(), areas.end(),
                                 [tag](const Area& a) { return strEqualNoCase(a.tag, tag); });
    return it == areas.end() ? nullptr : &*it;
}

LoadResult areasParse(const std::string& text, Catalogue& catalogue, ScanLog& log) {
    catalogue.areas.clear();
    log.startFile();
    try {
        parseCatalogue(log, text.c_str(), catalogue.areas);
        log.checkNoNul(text);
    } catch (const std::bad_alloc&) {
        log.outOfMemory();
    }
    return log.finishFile();
}

LoadResult areasRead(Catalogue& catalogue, ScanLog& log, std::string_view directory) {
    std::string text;
    if (const LoadResult result = scanLoadFile(scanJoinPath(directory, kCatalogueName), text);
        result != LoadClean)
        return result;
    return areasParse(text, catalogue, log);
}

bool areasTagIsSafe(std::string_view tag) {
    if (tag.empty() || tag.front() == '.' || tag.back() == '.') return false;
    char previous = '\0';
    for (const char c : tag) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/' || c == ':' || byte < 0x20 || byte == 0x7F) return false;
        if (c == '.' && previous == '.') return false;
        previous = c;
    }
    return true;
}
