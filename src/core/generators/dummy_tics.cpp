#include "core/generators/dummy_tics.h"

#include <string>

#include "core/config/settings.h"
#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/generators/tic_file.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

int genDummyTics(GenReport* report) {
    return genRun(report, [](GenReport& result) {
        const std::size_t failedBefore = result.failed.size();

        std::string directory = cfgGetDummyPath();
        if (genMakePath(directory) != 0) result.failed.push_back(directory);
        if (directory.empty() || directory.back() != '\\') directory += '\\';

        const TicFields tic{cfgGetTicOrigin(), cfgGetTicPassword(), cfgGetTicComplete() != 0,
                            cfgGetTicTo(), hostTime()};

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
            const std::string dummyText =
                "Dummy file created by QEL Info for file area import.\n(" + tag + ")\n";
            writeFile(directory + dummyName, dummyText);

            writeFile(strPrintf("%s%08i.TIC", directory.c_str(), area.index),
                      genTicText(dummyName, dummyText, tag, area.description, tic));
            ++result.areas;
        });
        return result.failed.size() == failedBefore ? 0 : 1;
    });
}
