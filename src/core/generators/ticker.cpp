#include "core/generators/ticker.h"

#include <string>

#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/host/host_files.h"
#include "core/rules/consumer_values.h"
#include "core/scan/scanner.h"

namespace {

enum class Format { JunkTick, Nef, TTick };

GenResult writeTickerFile(Format format, const GenInput& input, GenReport& report) {
    const Config& config = input.config;
    return genWriteOutput(
        config.JunkTickCfg, report, [&](TextFile& out, GenReport& result, HostRun& run) {
            switch (format) {
                case Format::JunkTick:
                    out.write("Group QEL\n");
                    break;
                case Format::Nef:
                    out.write("; File created by VUZEduv\n");
                    break;
                case Format::TTick:
                    out.write("; File created by VUZEduv\nGroup QEL\n");
                    break;
            }

            const std::string& links = config.DefaultLinks;
            const std::string& params = config.AreaParams;

            GenNames names;
            std::string line;
            genForEachLinkedArea(input, GenStarAreas::Take, [&](const GenArea& linked) {
                const Area& area = linked.area;
                const std::string& tag = area.tag;
                const std::string directory = genAreaDirPath(config.AreasPath, tag);
                const std::string& description = area.description;
                const std::string& group = area.group;
                // The tag and the group are words of the line, ';' starts a
                // comment and '"' a quoted word in these files; the tickers key
                // their areas by tag whatever its letter case.
                GenProblem problem = genFirstProblem(
                    {genRefusal("Area-Tag", tag, genWordProblem(tag, "\";")),
                     genRefusal("Gruppe", group, genWordProblem(group, "\";")),
                     genBannerProblem(tag, description),
                     genRefusal("Verzeichnis", directory, genControlProblem(directory))});
                if (!problem) problem = names.take("Area-Tag", tag);
                if (problem) {
                    result.skipped.push_back(tag + ": " + *problem);
                    return;
                }
                genFilesBbs(run, directory, tag, description, result);

                switch (format) {
                    case Format::JunkTick: {
                        // "Area       <tag> <directory>\ <description> -$<group> -C
                        // <links>", each value up to its first NUL byte, as "%s"
                        // would write it; built in one buffer kept for all areas.
                        line.assign("Area       ").append(tag.c_str()).append(" ");
                        line.append(directory.c_str()).append("\\ ");
                        // JunkTick reads the description as one word; the catalogue
                        // keeps its blanks for every other output.
                        const std::size_t word = line.size();
                        line.append(description.c_str());
                        for (std::size_t i = word; i < line.size(); ++i)
                            if (scanIsBlank(static_cast<unsigned char>(line[i]))) line[i] = '_';
                        line.append(" -$").append(group.c_str()).append(" -C ");
                        line.append(links.c_str()).append("\n");
                        out.write(line);
                        break;
                    }
                    case Format::Nef:
                        out.printf("FileArea %-13s %s %s %s\n", tag.c_str(), directory.c_str(),
                                   params.c_str(), links.c_str());
                        break;
                    case Format::TTick:
                        out.printf("Area  %-13s %s\\ -$%s %s %s\nLinks %s\n", tag.c_str(),
                                   directory.c_str(), group.c_str(), params.c_str(),
                                   description.c_str(), links.c_str());
                        break;
                }
                ++result.areas;
            });

            if (format == Format::TTick) out.write("Endgroup\n");
        });
}

}  // namespace

GenResult genJunkTickFile(const GenInput& input, GenReport& report) {
    return writeTickerFile(Format::JunkTick, input, report);
}
GenResult genNefFile(const GenInput& input, GenReport& report) {
    return writeTickerFile(Format::Nef, input, report);
}
GenResult genTTickFile(const GenInput& input, GenReport& report) {
    return writeTickerFile(Format::TTick, input, report);
}
