#include "core/generators/adept.h"

#include <cstdint>
#include <string>

#include "core/generators/area_dirs.h"
#include "core/generators/consumer_values.h"
#include "core/generators/frame.h"
#include "core/host/host_files.h"

int genAdeptFile(const GenInput& input, GenReport& report) {
    const Config& config = input.config;
    return genWriteOutput(config.AdeptPath, report, [&](TextFile& out, GenReport& result) {
        const int64_t start = input.request.areaNoStart;
        const bool useUploadPath = input.request.useUploadPath;
        const std::string& uploadPath = config.UploadPath;

        int64_t n = 0;
        GenNames names;
        genForEachLinkedArea(input, GenStarAreas::Leave, [&](const GenArea& linked) {
            const Area& area = linked.area;
            std::string directory = genAreaDirPath(config.AreasPath, area.tag);
            const std::string& description = area.description;
            // Every value is the rest of its line, the tag names the area;
            // an area that would not come back as written keeps its number.
            std::string problem;
            if (!genAcceptBanner(area.tag, description, problem) ||
                !genAccept("Verzeichnis", directory, genControlProblem(directory), problem) ||
                !names.take("Area-Tag", area.tag, problem)) {
                result.skipped.push_back(area.tag + ": " + problem);
                ++n;
                return;
            }
            out.printf("AREABEGIN\n  NAME   %s\n  NUMBER %lld\n  DESC   %s\n", area.tag.c_str(),
                       static_cast<long long>(start + n), description.c_str());
            ++n;
            out.printf("  DLPATH %s\n  ULPATH %s\n  FLAGS  2\nAREAEND\n", directory.c_str(),
                       useUploadPath ? uploadPath.c_str() : directory.c_str());
            genFilesBbs(directory, area.tag, description, result);
            ++result.areas;
        });
    });
}
