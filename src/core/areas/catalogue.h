// The area catalogue QelAreas.DAT: the network's file areas, at most 512,
// read once at start-up. Each line holds four columns: the tag, the group,
// the short name (a '*' in front marks an area internal to the network's
// hubs) and the description, which runs to the end of the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/scan/scanner.h"

inline constexpr int kAreaSlots = 512;

struct Area {
    std::string tag;
    std::string group;
    std::string shortName;
    std::string description;
};

// The areas in file order; an area's position is its slot (the dummy TICs'
// file number).
struct Catalogue {
    std::vector<Area> areas;

    const Area* find(std::string_view tag) const;  // nullptr: none, letter case ignored
};

// Reads the catalogue's text into `catalogue`, which it empties first.
// Problems go to `log`. LoadClean or LoadProblems. Tags are unique without
// regard to letter case: a repeated tag is a problem, and its line is
// skipped.
LoadResult areasParse(const std::string& text, Catalogue& catalogue, ScanLog& log);

// Reads QelAreas.DAT from `directory` (the current directory when empty).
// A LoadResult; with LoadCannotOpen or LoadNothingRead the catalogue is left
// as it was.
LoadResult areasRead(Catalogue& catalogue, ScanLog& log, std::string_view directory = {});

// Whether the tag can name an area directory below AreasPath. Every dot
// becomes one directory level, so a tag may not begin or end with a dot or
// hold two in a row (empty levels: doubled backslashes, "\\server" names),
// nor hold '\\', '/' or ':' (levels, roots or drives of their own) or
// control bytes (no file system takes them). The reader refuses every other
// tag, so no generator, list or help panel ever sees one.
bool areasTagIsSafe(std::string_view tag);
