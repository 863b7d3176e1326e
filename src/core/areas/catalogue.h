// The area catalogue QelAreas.DAT: at most 512 areas, read once at start-up.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kAreaSlots = 512;

// One catalogue line. A record without a tag is a free slot.
struct AreaRecord {
    std::optional<std::string> tag;
    std::optional<std::string> word2;
    std::optional<std::string> word3;
    std::optional<std::string> description;
};

// Entries occupy slots 0 .. count-1 without a gap, in file order.
using AreaCatalogue = std::array<AreaRecord, kAreaSlots>;
extern AreaCatalogue areaCatalogue;

// Reads QelAreas.DAT (in directory, or the current directory). Returns a
// LoadResult; with 2 or 3 the catalogue is left as it was.
int areasRead(std::optional<std::string_view> directory = std::nullopt);

// The parsing half of areasRead, for a text from scanLoadFile or
// scanTakeText: empties the catalogue, reads the lines and returns 0 or 1.
int areasParseText(const std::string& text);

// Whether the tag can name an area directory below AreasPath. Every dot
// becomes one directory level, so a tag may not begin or end with a dot or
// hold two in a row (empty levels: doubled backslashes, "\\server" names),
// nor hold '\\', '/' or ':' (levels, roots or drives of their own) or
// control bytes (no file system takes them). The reader refuses every other
// tag, so no generator, list or help panel ever sees one.
bool areasTagIsSafe(std::string_view tag);

int areasCount();
const std::string* areasTag(int index);          // nullptr: free slot or out of range
const std::string* areasDescription(int index);  // likewise
const AreaRecord* areasEntry(int index);         // nullptr out of range
void areasClear();
int areasFreeSlot();  // -1 when all 512 are taken
