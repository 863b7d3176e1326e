#include "core/areas/catalogue.h"

#include <string>

#include "core/config/scanner.h"

AreaCatalogue areaCatalogue;

namespace {
constexpr char kCatalogueName[] = "QelAreas.DAT";

// Logged and counted for each catalogue line whose tag is refused; the tag
// follows the text.
constexpr const char* kMsgUnsafeTag = "W:Unsafe area tag skipped: ";

bool inRange(int index) {
    return index >= 0 && index < kAreaSlots;
}

void areasClearEntry(int index) {
    if (inRange(index)) areaCatalogue[index] = AreaRecord{};
}

const std::string* text(const std::optional<std::string>& field) {
    return field ? &*field : nullptr;
}

// The tag as the log shows it: at most 64 bytes, control bytes as '?'.
std::string shownTag(std::string_view tag) {
    constexpr std::size_t kShown = 64;
    std::string shown(tag.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (tag.size() > kShown) shown += "...";
    return shown;
}

// Reads the lines of a loaded catalogue into the table.
void parseCatalogue(const char* p) {
    // No line frees a slot of an earlier one, so once the table is full it
    // stays full: the search for a free slot need not run for every line.
    bool full = false;
    for (;;) {
        p = scanSkipFiller(p);
        if (*p == '\0') return;
        const int slot = full ? -1 : areasFreeSlot();
        full = slot < 0;
        if (slot < 0) {
            scanLog(kMsgTooManyAreas);
            scanCountError();
            p = scanSkipLine(p);
            continue;
        }
        AreaRecord& entry = areaCatalogue[slot];
        ScanTokenReader tokens(p);
        entry.tag = tokens.read(false);
        entry.word2 = tokens.read(false);
        entry.word3 = tokens.read(false);
        entry.description = tokens.read(true);
        if (!tokens.position()) {
            areasClearEntry(slot);
            p = scanSkipLine(p);
            continue;
        }
        if (!areasTagIsSafe(*entry.tag)) {
            scanLog(kMsgUnsafeTag + shownTag(*entry.tag));
            scanCountError();
            areasClearEntry(slot);
        }
        p = tokens.position();
    }
}
}  // namespace

int areasRead(std::optional<std::string_view> directory) {
    return scanReadFile(directory, kCatalogueName, areasParseText);
}

int areasParseText(const std::string& text) {
    areasClear();
    return scanParseText(text, parseCatalogue);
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

int areasCount() {
    const int free = areasFreeSlot();
    return free < 0 ? kAreaSlots : free;
}

const std::string* areasTag(int index) {
    return inRange(index) ? text(areaCatalogue[index].tag) : nullptr;
}

const std::string* areasDescription(int index) {
    return inRange(index) ? text(areaCatalogue[index].description) : nullptr;
}

const AreaRecord* areasEntry(int index) {
    return inRange(index) ? &areaCatalogue[index] : nullptr;
}

void areasClear() {
    for (int i = 0; i < kAreaSlots; ++i) areasClearEntry(i);
}

int areasFreeSlot() {
    for (int i = 0; i < kAreaSlots; ++i)
        if (!areaCatalogue[i].tag) return i;
    return -1;
}
