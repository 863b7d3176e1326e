// Fuzz target for the catalogue reader: QelAreas.DAT comes from the network,
// so it is outside input. Besides the sanitizers it checks what must hold
// after any read:
//   - at most 512 areas;
//   - every area has its four fields: three words and a description that
//     holds no line end and ends in no blank; its tag is a safe one, and the
//     catalogue finds an area by it, this one or one before it;
//   - every problem was logged and counted, and the result tells whether
//     any was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/scan/scanner.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace {

bool isWord(const std::string& w) {
    if (w.empty() || !scanIsValueStart(static_cast<unsigned char>(w[0]))) return false;
    for (const char c : w)
        if (c == '\0' || scanIsSeparator(static_cast<unsigned char>(c))) return false;
    return true;
}

bool isDescription(const std::string& d) {
    if (d.empty() || !scanIsValueStart(static_cast<unsigned char>(d.front())) ||
        scanIsBlank(static_cast<unsigned char>(d.back())))
        return false;
    for (const char c : d)
        if (c == '\0' || scanIsLineEnd(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    if (!input.text) return 0;
    Catalogue catalogue;
    ScanLog& scan = input.log;
    const int result = areasParse(*input.text, catalogue, scan);
    const std::vector<std::string>& lines = input.lines;

    const std::vector<Area>& areas = catalogue.areas;
    FUZZ_CHECK(areas.size() <= static_cast<std::size_t>(kAreaSlots));
    for (const Area& e : areas) {
        FUZZ_CHECK(isWord(e.tag) && isWord(e.group) && isWord(e.shortName));
        FUZZ_CHECK(isDescription(e.description));
        FUZZ_CHECK(areasTagIsSafe(e.tag));
        const Area* found = catalogue.find(e.tag);
        FUZZ_CHECK(found != nullptr && found <= &e);
    }

    // Every problem is logged, up to the log's bound; one last line counts
    // the rest.
    long long accounted = 0;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.compare(line.size() - 2, 2, "}\n") == 0);
        if (line.rfind("INF: ", 0) == 0) {
            FUZZ_CHECK(line.find(" further problems not logged {line ") != std::string::npos);
            accounted += std::strtoll(line.c_str() + 5, nullptr, 10);
            continue;
        }
        FUZZ_CHECK(line.rfind("WRN: Missing token {line ", 0) == 0 ||
                   line.rfind("WRN: Too many areas linked {line ", 0) == 0 ||
                   line.rfind("WRN: Unsafe area tag skipped: ", 0) == 0 ||
                   line.rfind("WRN: Duplicate area tag skipped: ", 0) == 0 ||
                   line.rfind("ERR: NUL byte - rest of the file not read {line ", 0) == 0);
        ++accounted;
    }
    FUZZ_CHECK(accounted == scan.errorCount());
    FUZZ_CHECK(result == (scan.errorCount() > 0 ? LoadProblems : LoadClean));
    FUZZ_CHECK((scan.errorCount() > 0) == (scan.firstErrorLine() > 0));
    FUZZ_CHECK(scan.firstErrorLine() <= scan.line());

    return 0;
}
