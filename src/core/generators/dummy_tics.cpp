#include "core/generators/dummy_tics.h"

#include <string>

#include "core/config/settings.h"
#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/host/host_files.h"

int genDummyTics(GenReport* report) {
    return genRun(report, [](GenReport& result) {
        const std::size_t failedBefore = result.failed.size();

        std::string directory = cfgGetDummyPath();
        if (genMakePath(directory) != 0) result.failed.push_back(directory);
        if (directory.empty() || directory.back() != '\\') directory += '\\';

        const std::string origin = cfgGetTicOrigin();
        const std::string password = cfgGetTicPassword();

        // Every file is passed over when it cannot be created; its name goes
        // to the report.
        auto writeFile = [&](const std::string& path, const std::string& text) {
            if (genWriteSmallFile(path, text))
                ++result.files;
            else
                result.failed.push_back(path);
        };

        genForEachLinkedArea(GenStarAreas::Take, [&](const GenArea& area) {
            const std::string& tag = area.tag;
            const std::string dummyName = "DUMMY." + std::to_string(area.index);
            writeFile(directory + dummyName,
                      "Dummy file created by QEL Info for file area import.\n(" + tag + ")\n");

            const std::string description(area.description);
            writeFile(
                strPrintf("%s%08i.TIC", directory.c_str(), area.index),
                strPrintf("File %s\nDesc %s\nArea %s\nAreaDesc %s\nOrigin %s\nFrom %s\n"
                          "Seenby %s\nPw %s\n",
                          dummyName.c_str(), dummyName.c_str(), tag.c_str(), description.c_str(),
                          origin.c_str(), origin.c_str(), origin.c_str(), password.c_str()));
            ++result.areas;
        });
        return result.failed.size() == failedBefore ? 0 : 1;
    });
}
