#include "core/generators/frame.h"

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/host/host_files.h"

void genForEachLinkedArea(GenStarAreas starAreas,
                          const std::function<void(const GenArea&)>& visit) {
    for (int i = 0; i < kAreaSlots; ++i) {
        const AreaRecord* entry = areasEntry(i);
        if (!entry || !entry->tag) break;
        if (!linksContains(*entry->tag)) continue;
        const std::string_view word3 = genText(entry->word3);
        if (starAreas == GenStarAreas::Leave && !word3.empty() && word3.front() == '*') continue;
        visit(GenArea{i, *entry->tag, genText(entry->word2), word3, genText(entry->description)});
    }
}

int genRun(GenReport* report, const std::function<int(GenReport&)>& body) {
    // One run: every directory level is asked for once (see HostRun).
    const HostRun run;
    GenReport dropped;
    return body(report ? *report : dropped);
}

int genWriteOutput(const std::string& target, GenReport* report,
                   const std::function<void(TextFile& out, GenReport& report)>& body) {
    return genRun(report, [&](GenReport& result) {
        TextFile out;
        if (!out.open(target, TextFile::Mode::Replace)) {
            if (out.error() == HostDanglingLink)
                result.leftAlone.push_back(target + " (" + hostErrorText(out.error()) + ")");
            else
                result.failed.push_back(target);
            return 1;
        }
        body(out, result);
        if (!out.commit()) {
            result.failed.push_back(target);
            return 1;
        }
        return 0;
    });
}

bool genWriteSmallFile(const std::string& path, std::string_view text) {
    TextFile file;
    if (!file.open(path, TextFile::Mode::ReplaceNoSync)) return false;
    file.write(text);
    return file.commit();
}
