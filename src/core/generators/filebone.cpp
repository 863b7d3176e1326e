#include "core/generators/filebone.h"

#include "core/rules/consumer_values.h"
#include "core/generators/frame.h"
#include "core/generators/maximus.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

std::string genFileboneHeader(std::string_view stamp) {
    return strPrintf("; Orvantis (QEL Net) file echoes, listed by QEL Info 1.0 on %s\n",
                     std::string(stamp).c_str());
}

std::string genFileboneFooter(int areas) {
    return strPrintf("; End of list: %d file %s\n", areas, areas == 1 ? "echo" : "echoes");
}

std::string genFileboneLine(std::string_view tag, std::string_view description,
                            std::string& problem) {
    const std::string text(description);
    if (text.find_first_not_of(" \t") == std::string::npos) {
        problem = "Beschreibung fehlt";
        return {};
    }
    if (!genAccept("Area-Tag", tag, genFirstProblem({genBlankProblem(tag), genControlProblem(tag)}),
                   problem) ||
        !genAccept("Beschreibung", text, genControlProblem(text), problem))
        return {};
    return strPrintf("Area %-16s 0 ! %s\n", std::string(tag).c_str(), text.c_str());
}

int genFileboneFile(const GenInput& input, GenReport& report) {
    return genWriteOutput(input.config.FileboneList, report, [&](TextFile& out, GenReport& result) {
        out.write(genFileboneHeader(genTimeStamp(hostLocalTime(input.now))));
        int listed = 0;
        // The readers create one file base per tag.
        GenNames names;
        genForEachLinkedArea(input, GenStarAreas::Leave, [&](const GenArea& linked) {
            const Area& area = linked.area;
            std::string problem;
            const std::string line = genFileboneLine(area.tag, area.description, problem);
            if (line.empty() || !names.take("Area-Tag", area.tag, problem)) {
                result.skipped.push_back(area.tag + ": " + problem);
                return;
            }
            out.write(line);
            ++listed;
        });
        out.write(genFileboneFooter(listed));
        result.areas += listed;
    });
}
