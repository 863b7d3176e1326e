#include "core/generators/ticker.h"

#include <string>

#include "core/config/scanner.h"
#include "core/config/settings.h"
#include "core/generators/area_dirs.h"
#include "core/generators/frame.h"
#include "core/host/host_files.h"

namespace {

enum class Format { JunkTick, Nef, TTick };

int writeTickerFile(Format format, GenReport* report) {
    return genWriteOutput(cfgGetJunkTickCfg(), report, [&](TextFile& out, GenReport& result) {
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

        const std::string links = cfgGetDefaultLinks();
        const std::string params = cfgGetAreaParams();

        genForEachLinkedArea(GenStarAreas::Take, [&](const GenArea& area) {
            const std::string& tag = area.tag;
            std::string directory = genAreaDirPath(tag);
            const std::string description(area.description);
            const std::string word2(area.word2);
            genFilesBbs(directory, tag, description, &result);

            switch (format) {
                case Format::JunkTick: {
                    // JunkTick reads the description as one word; the catalogue
                    // keeps its blanks for every other output.
                    std::string oneWord = description;
                    for (char& c : oneWord)
                        if (scanIsBlank(static_cast<unsigned char>(c))) c = '_';
                    out.printf("Area       %s %s\\ %s -$%s -C %s\n", tag.c_str(), directory.c_str(),
                               oneWord.c_str(), word2.c_str(), links.c_str());
                    break;
                }
                case Format::Nef:
                    out.printf("FileArea %-13s %s %s %s\n", tag.c_str(), directory.c_str(),
                               params.c_str(), links.c_str());
                    break;
                case Format::TTick:
                    out.printf("Area  %-13s %s\\ -$%s %s %s\nLinks %s\n", tag.c_str(),
                               directory.c_str(), word2.c_str(), params.c_str(),
                               description.c_str(), links.c_str());
                    break;
            }
            ++result.areas;
        });

        if (format == Format::TTick) out.write("Endgroup\n");
    });
}

}  // namespace

int genJunkTickFile(GenReport* report) {
    return writeTickerFile(Format::JunkTick, report);
}
int genNefFile(GenReport* report) {
    return writeTickerFile(Format::Nef, report);
}
int genTTickFile(GenReport* report) {
    return writeTickerFile(Format::TTick, report);
}
