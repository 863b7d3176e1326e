#include "core/generators/dummy_tics.h"

#include <string>

#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/generators/tic_file.h"
#include "core/host/host_files.h"
#include "core/rules/consumer_values.h"
#include "core/text/str.h"

GenResult genDummyTics(const GenInput& input, GenReport& report) {
    const Config& config = input.config;
    return genRun(report, [&](HostRun& run, GenReport& result) {
        const std::size_t failedBefore = result.failed.size();
        const std::size_t leftBefore = result.leftAlone.size();

        const GenMadePath made = genMakePath(run, config.DummyPath);
        if (made.error != 0) result.failed.push_back(made.directory);
        std::string directory = made.directory;
        if (directory.empty() || directory.back() != '\\') directory += '\\';

        const TicFields tic{config.TicOrigin, config.TicPassword, config.TicComplete != 0,
                            config.TicTo, input.now};

        // Every file is passed over when it cannot be created; its name goes
        // to the report.
        auto writeFile = [&](const std::string& path, const std::string& text, GenSmallFile kind) {
            if (genWriteSmallFile(run, path, text, result, kind)) ++result.files;
        };

        genForEachLinkedArea(input, GenStarAreas::Take, [&](const GenArea& linked) {
            const std::string& tag = linked.area.tag;
            // The TIC's Area and AreaDesc lines and the dummy's text hold
            // tag and description; a control byte would break or end them.
            if (GenProblem problem = genBannerProblem(tag, linked.area.description)) {
                result.skipped.push_back(tag + ": " + *problem);
                return;
            }
            const std::string dummyName = "DUMMY." + std::to_string(linked.index);
            const std::string dummyText =
                "Dummy file created by QEL Info for file area import.\n(" + tag + ")\n";
            writeFile(directory + dummyName, dummyText, GenSmallFile::Dummy);

            writeFile(strPrintf("%s%08i.TIC", directory.c_str(), linked.index),
                      genTicText(dummyName, dummyText, tag, linked.area.description, tic),
                      GenSmallFile::Tic);
            ++result.areas;
        });
        return result.failed.size() == failedBefore && result.leftAlone.size() == leftBefore
                   ? GenWritten
                   : GenNotWritten;
    });
}
