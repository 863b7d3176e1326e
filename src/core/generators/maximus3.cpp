#include "core/generators/maximus3.h"

#include <cstdint>

#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/generators/maximus.h"
#include "core/host/host_files.h"
#include "core/rules/consumer_values.h"

namespace {

// Each value line is the keyword in a column of 10 after 4 blanks.
constexpr std::size_t kPrefix = 14;

// Why the compiler would read a value otherwise than written, or nothing.
// A value is the rest of its line: '%' and ';' start a comment there, a
// control byte ends or breaks the line (Ctrl-Z ends a text file on OS/2),
// blanks before and after it are lost, and a line longer than the
// compiler's piece goes on as a statement of its own. prefix: the bytes
// before the value on its line.
GenProblem valueProblem(std::string_view value, std::size_t prefix = kPrefix) {
    if (value.find_first_of("%;") != std::string_view::npos) return "enth\x84lt '%' oder ';'";
    if (genHasControlByte(value)) return kGenControlByte;
    if (!value.empty() && (genIsBlank(value.front()) || genIsBlank(value.back())))
        return "beginnt oder endet mit einem Leerzeichen";
    return genMaxLineProblem(prefix, value);
}

// An ACS is one word: the compiler reads an override's ACS as its fourth
// word, and the documentation allows no blank in any ACS.
GenProblem acsProblem(std::string_view acs, std::size_t prefix = kPrefix) {
    return genFirstProblem({genBlankProblem(acs), valueProblem(acs, prefix)});
}

// The area's name is the word after FileArea; a '.' would make it a
// division path.
GenProblem nameProblem(std::string_view name) {
    if (GenProblem problem = genMaxNameProblem(name)) return problem;
    if (name.find_first_of("%;") != std::string_view::npos) return "enth\x84lt '%' oder ';'";
    if (name.find('.') != std::string_view::npos) return "enth\x84lt einen Punkt";
    return std::nullopt;
}

constexpr std::string_view kDownloadOverride = "FILE File_Download ";
constexpr std::string_view kUploadOverride = "FILE File_Upload ";

void line(std::string& out, const char* keyword, std::string_view value) {
    out += "    ";
    out += keyword;
    out.append(10 - std::string_view(keyword).size(), ' ');
    out += value;
    out += '\n';
}

}  // namespace

std::string genMax3Header(std::string_view stamp) {
    return genMaximusHeader("QEL Area Definitionen f\x81r Maximus 3", stamp);
}

GenProblem genMax3Problem(const Max3Area& area) {
    return genFirstProblem(
        {genRefusal("Area-Name", area.name, nameProblem(area.name)),
         genRefusal("Beschreibung", area.description, valueProblem(area.description)),
         genRefusal("Access-Level", area.visible, acsProblem(area.visible)),
         genRefusal("Download-Level", area.download,
                    acsProblem(area.download, kPrefix + kDownloadOverride.size())),
         genRefusal("Upload-Level", area.upload,
                    acsProblem(area.upload, kPrefix + kUploadOverride.size())),
         genRefusal("Verzeichnis", area.downloadDir, valueProblem(area.downloadDir)),
         genRefusal("Upload-Verzeichnis", area.uploadDir, valueProblem(area.uploadDir))});
}

std::string genMax3Block(const Max3Area& area) {
    if (genMax3Problem(area)) return {};

    std::string out = "\nFileArea ";
    out += area.name;
    out += '\n';
    if (!area.description.empty()) line(out, "Desc", area.description);
    if (!area.visible.empty()) line(out, "ACS", area.visible);
    // The FILE menu's own levels stand unless an area overrides them.
    if (!area.download.empty())
        line(out, "Override", std::string(kDownloadOverride) + std::string(area.download));
    if (!area.upload.empty())
        line(out, "Override", std::string(kUploadOverride) + std::string(area.upload));
    line(out, "Download", area.downloadDir);
    if (!area.uploadDir.empty()) line(out, "Upload", area.uploadDir);
    out += "End FileArea\n";
    return out;
}

GenResult genMaximus3File(const GenInput& input, GenReport& report) {
    const Config& config = input.config;
    return genWriteOutput(
        config.MaximusCtl, report, [&](TextFile& out, GenReport& result, HostRun& run) {
            out.setLineEnd(TextFile::LineEnd::Lf);
            out.write(genMax3Header(genTimeStamp(hostLocalTime(input.now))));

            const bool useNames = config.UseAreaNames != 0;
            const bool useUploadPath = input.request.useUploadPath;
            const std::string uploadPath = genConsumerPath(config.UploadPath);

            GenNames names;
            genForEachMailboxArea(
                input, input.request.areaNoDiff, [&](const GenMailboxArea& walked) {
                    const Area& area = walked.area;
                    const std::string name =
                        useNames ? area.shortName : std::to_string(walked.number);
                    const std::string& directory = walked.directory;
                    Max3Area block{name,
                                   area.description,
                                   config.LevelVisible,
                                   config.LevelDownload,
                                   config.LevelUpload,
                                   directory,
                                   useUploadPath ? std::string_view(uploadPath) : directory};
                    // Checked in the system's form first: an area that cannot be
                    // written gets no directory either.
                    GenProblem problem = genFirstProblem(
                        {genMax3Problem(block), genBannerProblem(area.tag, area.description)});
                    if (!problem) problem = names.take("Area-Name", name);
                    if (problem) {
                        result.skipped.push_back(area.tag + ": " + *problem);
                        return;
                    }
                    std::string text = genMax3Block(block);
                    genFilesBbs(run, directory, area.tag, area.description, result);
                    // Then written as the consumer finds the directory just made; the
                    // block is built anew only where that form differs.
                    const std::string downloadDir = genConsumerPath(directory);
                    if (downloadDir != directory) {
                        block.downloadDir = downloadDir;
                        if (!useUploadPath) block.uploadDir = downloadDir;
                        // The consumer's form of a path is as long as the system's,
                        // so the block still fits; should it not, the area is named
                        // all the same.
                        if (GenProblem again = genMax3Problem(block)) {
                            result.skipped.push_back(area.tag + ": " + *again);
                            return;
                        }
                        text = genMax3Block(block);
                    }
                    out.write(text);
                    ++result.areas;
                });
        });
}
