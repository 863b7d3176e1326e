#include "core/generators/maximus.h"

#include <cstdint>

#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/host/host_files.h"
#include "core/rules/consumer_values.h"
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

// Why the control-file compiler would read a value of a block line
// otherwise than written, or nothing: the value is the rest of a line that
// begins with `prefix` bytes.
GenProblem blockValueProblem(std::size_t prefix, std::string_view value) {
    return genFirstProblem({genControlProblem(value), genMaxLineProblem(prefix, value)});
}

// The block's lines begin with 5 blanks and the keyword in a column of 13.
constexpr std::size_t kPrefix = 18;
constexpr std::size_t kOverridePrefix = kPrefix + 2;  // "D " or "U "

// Why the compiler would not read the area's block as written, or nothing.
// The name is one word of at most 119 bytes, every line fits into the
// compiler's piece, and no value holds a control byte.
GenProblem blockProblem(std::string_view name, std::string_view description, const Config& config,
                        std::string_view directory, std::string_view uploadDir) {
    return genFirstProblem(
        {genRefusal("Area-Name", name, genMaxNameProblem(name)),
         genRefusal("Beschreibung", description, blockValueProblem(kPrefix, description)),
         genRefusal("Access-Level", config.LevelVisible,
                    blockValueProblem(kPrefix, config.LevelVisible)),
         genRefusal("Download-Level", config.LevelDownload,
                    blockValueProblem(kOverridePrefix, config.LevelDownload)),
         genRefusal("Upload-Level", config.LevelUpload,
                    blockValueProblem(kOverridePrefix, config.LevelUpload)),
         genRefusal("Verzeichnis", directory, blockValueProblem(kPrefix, directory)),
         genRefusal("Upload-Verzeichnis", uploadDir, blockValueProblem(kPrefix, uploadDir))});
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

GenResult genMaximusFile(const GenInput& input, GenReport& report) {
    const Config& config = input.config;
    return genWriteOutput(
        config.MaximusCtl, report, [&](TextFile& out, GenReport& result, HostRun& run) {
            out.write(genMaximusHeader("QEL Area Definitionen f\x81r Maximus/2 CBCS",
                                       genTimeStamp(hostLocalTime(input.now))));
            const std::string percentLine = genMaximusPercentLine();

            const bool useNames = config.UseAreaNames != 0;
            const bool useUploadPath = input.request.useUploadPath;
            const std::string& visible = config.LevelVisible;
            const std::string& download = config.LevelDownload;
            const std::string& upload = config.LevelUpload;
            const std::string& uploadPath = config.UploadPath;

            GenNames names;
            genForEachMailboxArea(
                input, input.request.areaNoDiff, [&](const GenMailboxArea& walked) {
                    const Area& area = walked.area;
                    const std::string& directory = walked.directory;
                    const std::string name =
                        useNames ? area.shortName : std::to_string(walked.number);
                    const std::string& description = area.description;
                    // An area the compiler would misread keeps its number, so that
                    // both Maximus files number every area alike, and gets no block,
                    // directory or banner.
                    GenProblem problem = genFirstProblem(
                        {blockProblem(name, description, config, directory,
                                      useUploadPath ? std::string_view(uploadPath) : directory),
                         genBannerProblem(area.tag, description)});
                    if (!problem) problem = names.take("Area-Name", name);
                    if (problem) {
                        result.skipped.push_back(area.tag + ": " + *problem);
                        return;
                    }

                    out.printf("\n\nAREA %s\n\n", name.c_str());
                    out.printf("     FileInfo     %s\n", description.c_str());
                    out.printf("     FileAccess   %s\n\n", visible.c_str());
                    out.printf("     FileOverride D %s\n", download.c_str());
                    out.printf("     FileOverride U %s\n\n", upload.c_str());
                    out.printf("     Download     %s\n", directory.c_str());
                    out.printf("     Upload       %s\n\nEND AREA\n",
                               useUploadPath ? uploadPath.c_str() : directory.c_str());
                    genFilesBbs(run, directory, area.tag, description, result);
                    out.write("\n\n");
                    out.write(percentLine);
                    ++result.areas;
                });
        });
}
