#include "core/generators/filebone.h"

#include "core/generators/frame.h"
#include "core/generators/maximus.h"
#include "core/host/host_files.h"
#include "core/rules/consumer_values.h"
#include "core/text/str.h"

std::string genFileboneHeader(std::string_view stamp) {
    return strPrintf("; Orvantis (QEL Net) file echoes, listed by QEL Info 1.0 on %s\n",
                     std::string(stamp).c_str());
}

std::string genFileboneFooter(int areas) {
    return strPrintf("; End of list: %d file %s\n", areas, areas == 1 ? "echo" : "echoes");
}

GenProblem genFileboneProblem(std::string_view tag, std::string_view description) {
    if (description.find_first_not_of(" \t") == std::string_view::npos) return "Beschreibung fehlt";
    return genFirstProblem(
        {genRefusal("Area-Tag", tag,
                    genFirstProblem({genBlankProblem(tag), genControlProblem(tag)})),
         genRefusal("Beschreibung", description, genControlProblem(description))});
}

std::string genFileboneLine(std::string_view tag, std::string_view description) {
    if (genFileboneProblem(tag, description)) return {};
    const std::string text(description);
    return strPrintf("Area %-16s 0 ! %s\n", std::string(tag).c_str(), text.c_str());
}

GenResult genFileboneFile(const GenInput& input, GenReport& report) {
    return genWriteOutput(
        input.config.FileboneList, report, [&](TextFile& out, GenReport& result, HostRun&) {
            out.write(genFileboneHeader(genTimeStamp(hostLocalTime(input.now))));
            int listed = 0;
            // The readers create one file base per tag.
            GenNames names;
            genForEachLinkedArea(input, GenStarAreas::Leave, [&](const GenArea& linked) {
                const Area& area = linked.area;
                GenProblem problem = genFileboneProblem(area.tag, area.description);
                if (!problem) problem = names.take("Area-Tag", area.tag);
                if (problem) {
                    result.skipped.push_back(area.tag + ": " + *problem);
                    return;
                }
                const std::string line = genFileboneLine(area.tag, area.description);
                out.write(line);
                ++listed;
            });
            out.write(genFileboneFooter(listed));
            result.areas += listed;
        });
}
