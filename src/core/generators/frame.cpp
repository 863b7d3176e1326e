#include "core/generators/frame.h"

#include <string>
#include <unordered_set>

#include "core/generators/area_dirs.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

GenRequest genRequestFrom(const Config& config, bool useUploadPath) {
    GenRequest request;
    request.useUploadPath = useUploadPath;
    request.areaNoStart = config.AreaNoStart == 0 ? 100 : config.AreaNoStart;
    request.areaNoDiff = config.AreaNoDiff == 0 ? 1 : config.AreaNoDiff;
    return request;
}

void genForEachLinkedArea(const GenInput& input, GenStarAreas starAreas,
                          const std::function<void(const GenArea&)>& visit) {
    // The linked tags in a set keyed by the case fold, so that each area is
    // looked up at once and not against every link (Links::contains).
    std::unordered_set<std::string_view, StrFoldHash, StrFoldEqual> linked;
    for (const std::string& tag : input.config.links) linked.insert(tag);
    const std::vector<Area>& areas = input.catalogue.areas;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Area& area = areas[i];
        if (!linked.contains(area.tag)) continue;
        if (starAreas == GenStarAreas::Leave && !area.shortName.empty() &&
            area.shortName.front() == '*')
            continue;
        visit(GenArea{static_cast<int>(i), area});
    }
}

void genForEachMailboxArea(const GenInput& input, int64_t spacing,
                           const std::function<void(const GenMailboxArea&)>& visit) {
    const int64_t start = input.request.areaNoStart;
    int64_t n = 0;
    genForEachLinkedArea(input, GenStarAreas::Leave, [&](const GenArea& linked) {
        const Area& area = linked.area;
        visit(GenMailboxArea{area, start + n++ * spacing,
                             genAreaDirPath(input.config.AreasPath, area.tag)});
    });
}

GenResult genRun(GenReport& report, const std::function<GenResult(HostRun&, GenReport&)>& body) {
    // One run: every directory level is asked for once (see HostRun).
    HostRun run;
    return body(run, report);
}

GenResult genWriteOutput(
    const std::string& target, GenReport& report,
    const std::function<void(TextFile& out, GenReport& report, HostRun& run)>& body) {
    return genRun(report, [&](HostRun& run, GenReport& result) {
        TextFile out;
        if (!out.open(run, target, TextFile::Mode::Replace)) {
            genReportNotWritten(result, target, out.error());
            return GenNotWritten;
        }
        body(out, result, run);
        if (!out.commit()) {
            genReportNotWritten(result, target, out.error());
            return GenNotWritten;
        }
        return GenWritten;
    });
}

void genReportNotWritten(GenReport& report, const std::string& path, int error) {
    if (hostIsRefusal(error))
        report.leftAlone.push_back(path + " (" + hostErrorText(error) + ")");
    else
        report.failed.push_back(path);
}

bool genWriteSmallFile(HostRun& run, const std::string& path, std::string_view text,
                       GenReport& report, GenSmallFile kind) {
    TextFile file;
    const bool opened = kind == GenSmallFile::Banner
                            ? file.open(run, path, TextFile::Mode::CreateNew,
                                        TextFile::Access::Usual, HostPlace::Shared)
                            : file.open(run, path, TextFile::Mode::ReplaceNoSync,
                                        kind == GenSmallFile::Tic ? TextFile::Access::NoOthersUsual
                                                                  : TextFile::Access::Usual,
                                        HostPlace::Shared);
    if (opened) {
        file.write(text);
        if (file.commit()) return true;
    }
    genReportNotWritten(report, path, file.error());
    return false;
}
