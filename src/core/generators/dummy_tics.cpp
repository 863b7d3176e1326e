#include "core/generators/dummy_tics.h"

#include <string>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/settings.h"
#include "core/generators/area_dirs.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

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

    const std::string origin = cfgGetTicOrigin();
    const std::string password = cfgGetTicPassword();

    for (int i = 0; i < kAreaSlots; ++i) {
        const AreaRecord* entry = areasEntry(i);
        if (!entry || !entry->tag) break;
        const std::string& tag = *entry->tag;
        if (!linksContains(tag)) continue;

        const std::string dummyName = "DUMMY." + std::to_string(i);
        writeSmallFile(directory + dummyName,
                       "Dummy file created by QEL Info for file area import.\n(" + tag + ")\n",
                       result);

        const std::string description(genText(entry->description));
        writeSmallFile(
            strPrintf("%s%08i.TIC", directory.c_str(), i),
            strPrintf("File %s\nDesc %s\nArea %s\nAreaDesc %s\nOrigin %s\nFrom %s\n"
                      "Seenby %s\nPw %s\n",
                      dummyName.c_str(), dummyName.c_str(), tag.c_str(), description.c_str(),
                      origin.c_str(), origin.c_str(), origin.c_str(), password.c_str()),
            result);
        ++result.areas;
    }
    return result.failed.size() == failedBefore ? 0 : 1;
}
