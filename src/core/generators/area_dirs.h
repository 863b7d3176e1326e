// Area directories and their FILES.BBS banners, shared by all generators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/generators/gen_report.h"

class HostRun;

// areasPath (AreasPath), one backslash, then the tag with a backslash for
// every dot.
std::string genAreaDirPath(std::string_view areasPath, std::string_view tag);

// A directory as Maximus 3 and fidoconfig read it. A path of this machine
// (it begins with '/') is given as this machine names it, levels joined by
// '/' and existing levels in their own letter case, so the consumer finds
// exactly the directory that genMakePath created; any other path stays in
// the system's form with its backslashes.
std::string genConsumerPath(std::string_view path);

// The directories genMakePath creates for path, shallowest first. The level
// before the first separator is left out only when it is a root or a drive
// ("" or "X:"); a relative path gets its first level too.
std::vector<std::string> genMakePathLevels(std::string_view path);

// What genMakePath made: the directory (its path without one trailing
// backslash) and the outcome of the last creation, 0 when the directory is
// there, else an errno.
struct GenMadePath {
    std::string directory;
    int error = 0;
};

// Creates every level of path, less one trailing backslash.
GenMadePath genMakePath(HostRun& run, std::string_view path);

// Writes the banner into directory\FILES.BBS unless such a file (in any
// letter case) exists already; creates the directory first (genMakePath,
// which drops one trailing backslash from what it creates and reports).
// GenWritten when the banner is in place, GenNotWritten when it could not be
// written or an existing FILES.BBS cannot be read (report.leftAlone);
// failures go to report.
GenResult genFilesBbs(HostRun& run, std::string_view directory, std::string_view tag,
                      std::string_view description, GenReport& report);
