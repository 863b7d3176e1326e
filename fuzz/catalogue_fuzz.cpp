// Fuzz target for the catalogue reader: QelAreas.DAT comes from the network,
// so it is outside input. Besides the sanitizers it checks what must hold
// after any read:
//   - at most 512 entries, in slots 0 .. count-1 without a gap, every slot
//     behind them wholly free;
//   - every entry has its four fields: three words and a description that
//     holds no line end and ends in no blank; its tag is a safe one;
//   - every problem was logged and counted, and the result tells whether
//     any was.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/config/scanner.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace {

bool isWord(const std::optional<std::string>& w) {
    if (!w || w->empty() || !scanIsValueStart(static_cast<unsigned char>((*w)[0]))) return false;
    for (const char c : *w)
        if (c == '\0' || scanIsSeparator(static_cast<unsigned char>(c))) return false;
    return true;
}

bool isDescription(const std::optional<std::string>& d) {
    if (!d || d->empty() || !scanIsValueStart(static_cast<unsigned char>(d->front())) ||
        scanIsBlank(static_cast<unsigned char>(d->back())))
        return false;
    for (const char c : *d)
        if (c == '\0' || scanIsLineEnd(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    if (!input.text) return 0;
    const int result = areasParseText(*input.text);
    const std::vector<std::string>& lines = input.lines;

    const int count = areasCount();
    FUZZ_CHECK(count >= 0 && count <= kAreaSlots);
    for (int i = 0; i < kAreaSlots; ++i) {
        const Area& e = *areasEntry(i);
        if (i < count) {
            FUZZ_CHECK(isWord(e.tag) && isWord(e.word2) && isWord(e.word3));
            FUZZ_CHECK(isDescription(e.description));
            FUZZ_CHECK(areasTag(i) == &*e.tag);
            FUZZ_CHECK(areasTagIsSafe(*e.tag));
        } else {
            FUZZ_CHECK(!e.tag && !e.word2 && !e.word3 && !e.description);
            FUZZ_CHECK(areasTag(i) == nullptr);
        }
    }

    for (const std::string& line : lines) {
        FUZZ_CHECK(line.rfind("WRN: Missing token {line ", 0) == 0 ||
                   line.rfind("WRN: Too many areas linked {line ", 0) == 0 ||
                   line.rfind("WRN: Unsafe area tag skipped: ", 0) == 0);
        FUZZ_CHECK(line.compare(line.size() - 2, 2, "}\n") == 0);
    }
    FUZZ_CHECK(static_cast<int>(lines.size()) == scan.errorCount());
    FUZZ_CHECK(result == (scan.errorCount() > 0 ? LoadProblems : LoadClean));
    FUZZ_CHECK((scan.errorCount() > 0) == (scan.firstErrorLine() > 0));
    FUZZ_CHECK(scan.firstErrorLine() <= scan.line());

    return 0;
}
