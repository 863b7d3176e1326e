#include "core/generators/area_dirs.h"

#include <algorithm>
#include <cstddef>

#include "core/generators/frame.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// A level that names a root or a drive exists as long as the drive does;
// creating it would only fail.
bool isRootOrDrive(std::string_view level) {
    return level.empty() || (level.size() == 2 && level[1] == ':');
}

// Lines 1 to 4 and 7 to 8 of the banner; the box characters are code page 437.
const std::string kBannerHead =
    "\n- " + std::string(77, '\xCD') + "\n- \xB2\xB1\xB0 Orvantis" + std::string(42, ' ') +
    "No uploads allowed! \xB0\xB1\xB2\n- \xB2\xB1\xB0" + std::string(71, ' ') + "\xB0\xB1\xB2\n";
const std::string kBannerFoot = "- " + std::string(77, '\xC4') + "\n\n";

}  // namespace

std::string genAreaDirPath(std::string_view areasPath, std::string_view tag) {
    std::string path;
    path.reserve(areasPath.size() + 1 + tag.size());
    path.append(areasPath);
    if (path.empty() || path.back() != '\\') path += '\\';
    const std::size_t tagStart = path.size();
    path.append(tag);
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(tagStart), path.end(), '.', '\\');
    return path;
}

std::string genConsumerPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') return hostMapPath(path);
    return std::string(path);
}

std::vector<std::string> genMakePathLevels(std::string_view path) {
    std::vector<std::string> levels;
    bool first = true;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!isSeparator(path[i])) continue;
        const std::string_view level = path.substr(0, i);
        if (!(first && isRootOrDrive(level)) && !level.empty()) levels.emplace_back(level);
        first = false;
    }
    if (!isRootOrDrive(path)) levels.emplace_back(path);
    return levels;
}

GenMadePath genMakePath(HostRun& run, std::string_view path) {
    if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    GenMadePath made{std::string(path)};
    for (const std::string& level : genMakePathLevels(path)) made.error = hostMakeDir(run, level);
    return made;
}

GenResult genFilesBbs(HostRun& run, std::string_view directory, std::string_view tag,
                      std::string_view description, GenReport& report) {
    constexpr std::string_view kFileName = "\\FILES.BBS";
    std::string name;
    name.reserve(directory.size() + kFileName.size());
    name.append(directory).append(kFileName);
    // Asked of the file system's metadata alone: nothing is opened, so a
    // tree that has its banners costs one look per area.
    switch (hostLookAt(run, name)) {
        case HostNameState::Readable:
            return GenWritten;
        case HostNameState::Unreadable:
            // One that is there but cannot be read still holds the area's
            // list of files: no banner replaces it.
            report.leftAlone.push_back(name + " (kann nicht gelesen werden)");
            return GenNotWritten;
        case HostNameState::Missing:
            break;
    }

    const GenMadePath made = genMakePath(run, directory);
    const bool directoryFailed = made.error != 0;
    if (directoryFailed) report.failed.push_back(made.directory);

    const std::string tagText(tag);
    const std::string descText(description);
    const std::string banner =
        kBannerHead +
        strPrintf("- \xB2\xB1\xB0 Current Area: %-55s \xB0\xB1\xB2\n", tagText.c_str()) +
        strPrintf("- \xB2\xB1\xB0 Current Desc: %-55s \xB0\xB1\xB2\n", descText.c_str()) +
        kBannerFoot;
    // Created exclusively: a FILES.BBS (or a link) that an uploader puts
    // there meanwhile is left alone and named.
    GenReport written;
    if (genWriteSmallFile(run, name, banner, written, GenSmallFile::Banner)) {
        ++report.banners;
        return GenWritten;
    }
    report.leftAlone.insert(report.leftAlone.end(), written.leftAlone.begin(),
                            written.leftAlone.end());
    if (!directoryFailed)
        report.failed.insert(report.failed.end(), written.failed.begin(), written.failed.end());
    return GenNotWritten;
}
