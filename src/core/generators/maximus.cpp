#include "core/generators/maximus.h"

#include <cstdint>

#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

namespace {

// A line of 79 fill characters between two percent signs, with its line end.
std::string frameLine(char fill) {
    std::string line(79, fill);
    line.front() = '%';
    line.back() = '%';
    return line + '\n';
}

// The line of 79 '%' that also closes every Maximus/2 area block.
std::string genMaximusPercentLine() {
    return frameLine('%');
}

}  // namespace

std::string genMaximusHeader(std::string_view title, std::string_view stamp) {
    const std::string frame = frameLine(' ');
    return genMaximusPercentLine() + frame +
           strPrintf("%%  QELAREAS.CTL%61s  %%\n", std::string(title).c_str()) + frame +
           strPrintf("%%  Created by QEL Info, Version 1.0     %36s  %%\n",
                     std::string(stamp).c_str()) +
           frame + genMaximusPercentLine();
}

std::string genTimeStamp(const std::tm& time) {
    static const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int day = ((time.tm_wday % 7) + 7) % 7;
    const int month = ((time.tm_mon % 12) + 12) % 12;
    return strPrintf("%s %s %2d %02d:%02d:%02d %d", kDays[day], kMonths[month], time.tm_mday,
                     time.tm_hour, time.tm_min, time.tm_sec, time.tm_year + 1900);
}

int genMaximusFile(const GenInput& input, GenReport& report) {
    const Config& config = input.config;
    return genWriteOutput(config.MaximusCtl, report, [&](TextFile& out, GenReport& result) {
        out.write(genMaximusHeader("QEL Area Definitionen f\x81r Maximus/2 CBCS",
                                   genTimeStamp(hostLocalTime(input.now))));
        const std::string percentLine = genMaximusPercentLine();

        const bool useNames = config.UseAreaNames != 0;
        const bool useUploadPath = input.request.useUploadPath;
        const int64_t start = input.request.areaNoStart;
        const int64_t spacing = input.request.areaNoDiff;
        const std::string& visible = config.LevelVisible;
        const std::string& download = config.LevelDownload;
        const std::string& upload = config.LevelUpload;
        const std::string& uploadPath = config.UploadPath;

        int64_t n = 0;
        genForEachLinkedArea(input, GenStarAreas::Leave, [&](const GenArea& linked) {
            const Area& area = linked.area;
            std::string directory = genAreaDirPath(config.AreasPath, area.tag);
            std::string name;
            if (useNames) {
                name = area.shortName;
            } else {
                name = std::to_string(start + n * spacing);
                ++n;
            }
            const std::string& description = area.description;

            out.printf("\n\nAREA %s\n\n", name.c_str());
            out.printf("     FileInfo     %s\n", description.c_str());
            out.printf("     FileAccess   %s\n\n", visible.c_str());
            out.printf("     FileOverride D %s\n", download.c_str());
            out.printf("     FileOverride U %s\n\n", upload.c_str());
            out.printf("     Download     %s\n", directory.c_str());
            out.printf("     Upload       %s\n\nEND AREA\n",
                       useUploadPath ? uploadPath.c_str() : directory.c_str());
            genFilesBbs(directory, area.tag, description, result);
            out.write("\n\n");
            out.write(percentLine);
            ++result.areas;
        });
    });
}
