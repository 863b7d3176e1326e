#include "core/generators/adept.h"

#include <cstdint>
#include <string>

#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/host/host_files.h"
#include "core/rules/consumer_values.h"

GenResult genAdeptFile(const GenInput& input, GenReport& report) {
    const Config& config = input.config;
    return genWriteOutput(
        config.AdeptPath, report, [&](TextFile& out, GenReport& result, HostRun& run) {
            const bool useUploadPath = input.request.useUploadPath;
            const std::string& uploadPath = config.UploadPath;

            // AdeptXBBS numbers its areas one by one, whatever AreaNoDiff says.
            GenNames names;
            genForEachMailboxArea(input, 1, [&](const GenMailboxArea& walked) {
                const Area& area = walked.area;
                const std::string& directory = walked.directory;
                const std::string& description = area.description;
                // Every value is the rest of its line, the tag names the area;
                // an area that would not come back as written keeps its number.
                GenProblem problem = genFirstProblem(
                    {genBannerProblem(area.tag, description),
                     genRefusal("Verzeichnis", directory, genControlProblem(directory))});
                if (!problem) problem = names.take("Area-Tag", area.tag);
                if (problem) {
                    result.skipped.push_back(area.tag + ": " + *problem);
                    return;
                }
                out.printf("AREABEGIN\n  NAME   %s\n  NUMBER %lld\n  DESC   %s\n", area.tag.c_str(),
                           static_cast<long long>(walked.number), description.c_str());
                out.printf("  DLPATH %s\n  ULPATH %s\n  FLAGS  2\nAREAEND\n", directory.c_str(),
                           useUploadPath ? uploadPath.c_str() : directory.c_str());
                genFilesBbs(run, directory, area.tag, description, result);
                ++result.areas;
            });
        });
}
