#include "core/generators/fidoconfig.h"

#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/host/host_files.h"
#include "core/rules/consumer_values.h"
#include "core/text/str.h"

namespace {

GenProblem controlProblem(std::string_view value) {
    return genControlProblem(value);
}

// A word that begins with '"' is read without its quotes, as the quoted
// text up to the next '"'.
GenProblem tagProblem(std::string_view tag) {
    if (tag.empty()) return "ist leer";
    if (tag.front() == '"') return "beginnt mit '\"'";
    return genFirstProblem({genBlankProblem(tag), controlProblem(tag)});
}

// fidoconfig splits a line at blanks; a directory has no quoting.
GenProblem directoryProblem(std::string_view directory) {
    for (char c : directory)
        if (genIsBlank(c)) return "enth\x84lt ein Leerzeichen";
    return controlProblem(directory);
}

// The quoted description runs from the word that begins with '"' to the
// first word that ends in '"'. Written between quotes of its own, a
// description (without trailing blanks) is read back whole unless one of
// its words before the last ends in '"': fidoconfig knows no escape for a
// quote there, as its variables are expanded before the line is split.
GenProblem descriptionProblem(std::string_view description) {
    for (std::size_t i = 0; i + 1 < description.size(); ++i)
        if (description[i] == '"' && genIsBlank(description[i + 1]))
            return "enth\x84lt ein Wort, das mit '\"' endet";
    return controlProblem(description);
}

// Blanks at the end carry nothing, and fidoconfig would take the last word's
// closing '"' for the end of the description if blanks followed it.
std::string_view trimEnd(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// A value as fidoconfig reads it back: '[' and '`' start a variable or a
// command before the line is split, and a '#' after a blank starts a
// comment, so each is written as the variable that stands for it ("[[]",
// "[`]", "[#]"). atWordStart: the value follows a blank on its line.
std::string genFidoEscape(std::string_view value, bool atWordStart) {
    std::string out;
    out.reserve(value.size());
    bool wordStart = atWordStart;
    for (char c : value) {
        if (c == '[')
            out += "[[]";
        else if (c == '`')
            out += "[`]";
        else if (c == '#' && wordStart)
            out += "[#]";
        else
            out += c;
        wordStart = genIsBlank(c);
    }
    return out;
}

}  // namespace

GenProblem genFidoProblem(std::string_view tag, std::string_view directory,
                          std::string_view description) {
    description = trimEnd(description);
    return genFirstProblem(
        {genRefusal("Area-Tag", tag, tagProblem(tag)),
         genRefusal("Verzeichnis", directory, directoryProblem(directory)),
         genRefusal("Beschreibung", description, descriptionProblem(description))});
}

std::string genFidoLine(std::string_view tag, std::string_view directory,
                        std::string_view description, std::string_view params,
                        std::string_view links) {
    if (genFidoProblem(tag, directory, description)) return {};
    description = trimEnd(description);
    std::string out = strPrintf("FileArea %-13s %s", genFidoEscape(tag, true).c_str(),
                                genFidoEscape(directory, true).c_str());
    if (!description.empty()) out += " -d \"" + genFidoEscape(description, false) + "\"";
    if (!params.empty()) out += " " + std::string(params);
    if (!links.empty()) out += " " + std::string(links);
    out += '\n';
    return out;
}

GenResult genFidoconfigFile(const GenInput& input, GenReport& report) {
    const Config& config = input.config;
    return genWriteOutput(
        config.JunkTickCfg, report, [&](TextFile& out, GenReport& result, HostRun& run) {
            out.setLineEnd(TextFile::LineEnd::Lf);
            out.write(kFidoHeader);
            const std::string& params = config.AreaParams;
            const std::string& links = config.DefaultLinks;

            // fidoconfig refuses the whole configuration, the sysop's other
            // areas with it, when a tag is defined twice in any letter case.
            GenNames names;
            genForEachLinkedArea(input, GenStarAreas::Take, [&](const GenArea& linked) {
                const Area& area = linked.area;
                const std::string directory = genAreaDirPath(config.AreasPath, area.tag);
                // Checked in the system's form first: an area that cannot be
                // written gets no directory either.
                GenProblem problem =
                    genFirstProblem({genFidoProblem(area.tag, directory, area.description),
                                     genBannerProblem(area.tag, area.description)});
                if (!problem) problem = names.take("Area-Tag", area.tag);
                if (problem) {
                    result.skipped.push_back(area.tag + ": " + *problem);
                    return;
                }
                genFilesBbs(run, directory, area.tag, area.description, result);
                // Then written as the consumer finds the directory just made.
                out.write(genFidoLine(area.tag, genConsumerPath(directory), area.description,
                                      params, links));
                ++result.areas;
            });
        });
}
