#include "core/generators/adept.h"

#include <cstdint>
#include <string>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/settings.h"
#include "core/generators/area_dirs.h"
#include "core/host/host_files.h"

int genAdeptFile(bool useUploadPath, GenReport* report) {
    GenReport scratch;
    GenReport& result = report ? *report : scratch;

    const std::string target = cfgGetAdeptPath();
    TextFile out;
    if (!out.open(target, TextFile::Mode::Replace)) {
        result.failed.push_back(target);
        return 1;
    }

    const int64_t start = cfgGetAreaNoStart();
    const std::string uploadPath = cfgGetUploadPath();

    int64_t n = 0;
    for (int i = 0; i < kAreaSlots; ++i) {
        const AreaRecord* entry = areasEntry(i);
        if (!entry || !entry->tag) break;
        if (!linksContains(*entry->tag)) continue;
        const std::string_view word3 = genText(entry->word3);
        if (!word3.empty() && word3.front() == '*') continue;

        std::string directory = genAreaDirPath(*entry->tag);
        const std::string description(genText(entry->description));
        out.printf("AREABEGIN\n  NAME   %s\n  NUMBER %lld\n  DESC   %s\n", entry->tag->c_str(),
                   static_cast<long long>(start + n), description.c_str());
        ++n;
        out.printf("  DLPATH %s\n  ULPATH %s\n  FLAGS  2\nAREAEND\n", directory.c_str(),
                   useUploadPath ? uploadPath.c_str() : directory.c_str());
        genFilesBbs(directory, *entry->tag, description, &result);
        ++result.areas;
    }

    if (!out.commit()) {
        result.failed.push_back(target);
        return 1;
    }
    return 0;
}
