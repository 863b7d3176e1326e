// Fuzz target for the configuration reader: VuzEduv.CFG is edited by hand,
// so any bytes must read without a fault. Besides the sanitizers it checks
// what must hold after any read:
//   - every text setting is NUL-terminated within its buffer;
//   - the LinkList is filled from slot 0 without a gap, with words;
//   - every counted problem was logged, and the result tells whether any was;
//   - what was read, written by cfgWrite and read again, reads clean and
//     gives the same settings and links.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/links.h"
#include "core/config/scanner.h"
#include "core/config/config.h"
#include "core/startup/session.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace {

struct Snapshot {
    std::vector<std::string> texts;
    int32_t useAreaNames, areaNoStart, areaNoDiff, ticComplete;
    std::vector<std::string> links;
    bool operator==(const Snapshot&) const = default;
};

struct Buffer {
    const char* data;
    std::size_t size;
};

std::vector<Buffer> textBuffers() {
    Settings& s = settings;
    return {{s.MaximusCtl, sizeof s.MaximusCtl},     {s.JunkTickCfg, sizeof s.JunkTickCfg},
            {s.UploadPath, sizeof s.UploadPath},     {s.AreasPath, sizeof s.AreasPath},
            {s.LevelVisible, sizeof s.LevelVisible}, {s.LevelDownload, sizeof s.LevelDownload},
            {s.LevelUpload, sizeof s.LevelUpload},   {s.DefaultLinks, sizeof s.DefaultLinks},
            {s.DummyPath, sizeof s.DummyPath},       {s.TicPassword, sizeof s.TicPassword},
            {s.TicOrigin, sizeof s.TicOrigin},       {s.AreaParams, sizeof s.AreaParams},
            {s.AdeptPath, sizeof s.AdeptPath},       {s.TicTo, sizeof s.TicTo},
            {s.Outbound, sizeof s.Outbound}};
}

bool isWord(const std::string& w) {
    if (w.empty() || !scanIsValueStart(static_cast<unsigned char>(w[0]))) return false;
    for (const char c : w)
        if (c == '\0' || c == ';' || scanIsSeparator(static_cast<unsigned char>(c))) return false;
    return true;
}

Snapshot checkedSnapshot() {
    Snapshot snap{};
    for (const Buffer& b : textBuffers()) {
        FUZZ_CHECK(std::memchr(b.data, '\0', b.size) != nullptr);
        snap.texts.emplace_back(b.data);
    }
    snap.useAreaNames = settings.UseAreaNames;
    snap.areaNoStart = settings.AreaNoStart;
    snap.areaNoDiff = settings.AreaNoDiff;
    snap.ticComplete = settings.TicComplete;
    FUZZ_CHECK(snap.useAreaNames == 0 || snap.useAreaNames == 1);
    FUZZ_CHECK(snap.ticComplete == 0 || snap.ticComplete == 1);
    FUZZ_CHECK(snap.areaNoStart >= 0 && snap.areaNoDiff >= 0);

    bool gap = false;
    for (const auto& slot : linkList) {
        if (!slot) {
            gap = true;
            continue;
        }
        FUZZ_CHECK(!gap);
        FUZZ_CHECK(isWord(*slot) && slot->size() < 1024);
        snap.links.push_back(*slot);
    }
    FUZZ_CHECK(static_cast<int>(snap.links.size()) <= kLinkSlots);
    return snap;
}

// Counted problems against the log: every message but the overlong-value
// warning is counted.
void checkLog(const std::vector<std::string>& lines, int result) {
    int counted = 0;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.size() > 2 && line.compare(line.size() - 2, 2, "}\n") == 0);
        if (line.rfind("WRN: String value to large", 0) != 0) ++counted;
    }
    FUZZ_CHECK(counted == scan.errorCount());
    FUZZ_CHECK(result == (scan.errorCount() > 0 ? LoadProblems : LoadClean));
    FUZZ_CHECK((scan.errorCount() > 0) == (scan.firstErrorLine() > 0));
    FUZZ_CHECK(scan.firstErrorLine() <= scan.line());
}

std::string crlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    resetState();
    FuzzInput input(data, size);
    if (!input.text) return 0;
    std::vector<std::string>& lines = input.lines;
    int result = cfgParseText(*input.text);
    checkLog(lines, result);
    const Snapshot read = checkedSnapshot();

    // Written and read again: nothing may change, nothing may be reported.
    const std::string written = crlf(cfgFormat(config));
    FUZZ_CHECK(written.size() >= 60 &&
               written.compare(written.size() - 60, 60,
                               ";********************** End of File **********************\r\n") ==
                   0);
    config = Config{};
    lines.clear();
    const auto again = scanTakeText(written, result);
    FUZZ_CHECK(result == LoadClean);
    FUZZ_CHECK(cfgParseText(*again) == LoadClean);
    FUZZ_CHECK(lines.empty());
    FUZZ_CHECK(checkedSnapshot() == read);
    return 0;
}
