#include "core/generators/dummy_tics.h"

#include <string>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/settings.h"
#include "core/generators/area_dirs.h"
#include "core/generators/tic_file.h"
#include "core/host/host_files.h"

namespace {

// Creates one file with its text; the name goes to the report either way.
void writeSmallFile(const std::string& path, const std::string& text, GenReport& result) {
    TextFile file;
    if (file.open(path, TextFile::Mode::ReplaceNoSync)) {
        file.write(text);
        if (file.commit()) {
            ++result.files;
            return;
        }
    }
    result.failed.push_back(path);
}

}  // namespace

int genDummyTics(GenReport* report) {
    GenReport scratch;
    GenReport& result = report ? *report : scratch;
    const std::size_t failedBefore = result.failed.size();

    std::string directory = cfgGetDummyPath();
    if (genMakePath(directory) != 0) result.failed.push_back(directory);
    if (directory.empty() || directory.back() != '\\') directory += '\\';

    const TicFields tic{cfgGetTicOrigin(), cfgGetTicPassword(), cfgGetTicComplete() != 0,
                        cfgGetTicTo(), hostTime()};

    for (int i = 0; i < kAreaSlots; ++i) {
        const AreaRecord* entry = areasEntry(i);
        if (!entry || !entry->tag) break;
        const std::string& tag = *entry->tag;
        if (!linksContains(tag)) continue;

        const std::string dummyName = "DUMMY." + std::to_string(i);
        const std::string dummyText =
            "Dummy file created by QEL Info for file area import.\n(" + tag + ")\n";
        writeSmallFile(directory + dummyName, dummyText, result);

        writeSmallFile(strPrintf("%s%08i.TIC", directory.c_str(), i),
                       genTicText(dummyName, dummyText, tag, genText(entry->description), tic),
                       result);
        ++result.areas;
    }
    return result.failed.size() == failedBefore ? 0 : 1;
}
