// Fuzz target for the configuration reader: VuzEduv.CFG is edited by hand,
// so any bytes must read without a fault. Besides the sanitizers it checks
// what must hold after any read:
//   - every text setting fits its capacity and holds no NUL;
//   - Maximus' version is 2 or 3; at most 512 areas are linked, each a word;
//   - every counted problem was logged, and the result tells whether any was;
//   - what was read, written by cfgWrite and read again, reads clean and
//     gives the same settings and links (the whole Config compared).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/scan/scanner.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace {

struct Snapshot {
    std::vector<std::string> texts;
    int32_t useAreaNames, areaNoStart, areaNoDiff, ticComplete, maximusVersion;
    std::vector<std::string> links;
    bool operator==(const Snapshot& o) const {
        return texts == o.texts && useAreaNames == o.useAreaNames && areaNoStart == o.areaNoStart &&
               areaNoDiff == o.areaNoDiff && ticComplete == o.ticComplete &&
               maximusVersion == o.maximusVersion && links == o.links;
    }
};

// The text settings, each with what it may hold.
constexpr std::string Config::*kTexts[] = {
    &Config::MaximusCtl,    &Config::AdeptPath,       &Config::JunkTickCfg,
    &Config::UploadPath,    &Config::AreasPath,       &Config::LevelVisible,
    &Config::LevelDownload, &Config::LevelUpload,     &Config::DefaultLinks,
    &Config::AreaParams,    &Config::DummyPath,       &Config::TicOrigin,
    &Config::TicPassword,   &Config::TicTo,           &Config::Outbound,
    &Config::FileboneList,  &Config::OwnAddress,      &Config::Uplink,
    &Config::FilefixRobot,  &Config::FilefixPassword, &Config::PacketPassword,
};

// A linked tag is read as the catalogue reads one: up to a blank, so it may
// hold ';' after its first byte.
bool isTag(const std::string& t) {
    if (t.empty() || t[0] == ';' || !scanIsValueStart(static_cast<unsigned char>(t[0])))
        return false;
    for (const char c : t)
        if (c == '\0' || scanIsSeparator(static_cast<unsigned char>(c))) return false;
    return true;
}

bool isWord(const std::string& w) {
    if (w.empty() || !scanIsValueStart(static_cast<unsigned char>(w[0]))) return false;
    for (const char c : w)
        if (c == '\0' || c == ';' || scanIsSeparator(static_cast<unsigned char>(c))) return false;
    return true;
}

Snapshot checkedSnapshot(const Config& config) {
    Snapshot snap{};
    for (const auto text : kTexts) {
        const std::string& value = config.*text;
        FUZZ_CHECK(value.size() <= cfgCapacity(text));
        FUZZ_CHECK(value.find('\0') == std::string::npos);
        snap.texts.push_back(value);
    }
    snap.useAreaNames = config.UseAreaNames;
    snap.areaNoStart = config.AreaNoStart;
    snap.areaNoDiff = config.AreaNoDiff;
    snap.ticComplete = config.TicComplete;
    snap.maximusVersion = config.MaximusVersion;
    FUZZ_CHECK(snap.useAreaNames == 0 || snap.useAreaNames == 1);
    FUZZ_CHECK(snap.ticComplete == 0 || snap.ticComplete == 1);
    FUZZ_CHECK(snap.areaNoStart >= 0 && snap.areaNoDiff >= 0);
    FUZZ_CHECK(snap.maximusVersion == 2 || snap.maximusVersion == 3);

    for (const std::string& tag : config.links) {
        FUZZ_CHECK(isTag(tag) && tag.size() < 1024);
        snap.links.push_back(tag);
    }
    FUZZ_CHECK(static_cast<int>(snap.links.size()) <= kLinkSlots);
    FUZZ_CHECK(config.FilefixCrash == 0 || config.FilefixCrash == 1);
    FUZZ_CHECK(config.UpdateOrder == 0 || config.UpdateOrder == 1);
    for (const Links* list : {&config.ordered, &config.autoLinks, &config.updateOutputs})
        for (const std::string& word : *list)
            FUZZ_CHECK(!word.empty() && word.find('\0') == std::string::npos);
    return snap;
}

// Counted problems against the log: every message but the overlong-value
// warning is counted.
void checkLog(const std::vector<std::string>& lines, const ScanLog& scan, int result) {
    // Past the log's bound one line says how many lines were left out; they
    // may include uncounted warnings, so it bounds the count from above.
    long long counted = 0, leftOut = 0;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.size() > 2 && line.compare(line.size() - 2, 2, "}\n") == 0);
        if (line.rfind("INF: ", 0) == 0) {
            FUZZ_CHECK(line.find(" further problems not logged {line ") != std::string::npos);
            leftOut += std::strtoll(line.c_str() + 5, nullptr, 10);
        } else if (line.rfind("WRN: String value to large", 0) != 0) {
            ++counted;
        }
    }
    FUZZ_CHECK(counted <= scan.errorCount() && scan.errorCount() <= counted + leftOut);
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
    FuzzInput input(data, size);
    if (!input.text) return 0;
    std::vector<std::string>& lines = input.lines;
    Config config;
    int result = cfgParse(*input.text, config, input.log);
    checkLog(lines, input.log, result);
    const Snapshot read = checkedSnapshot(config);
    const Config first = config;

    // Written and read again: nothing may change, nothing may be reported.
    const std::string written = crlf(cfgFormat(config));
    FUZZ_CHECK(written.size() >= 60 &&
               written.compare(written.size() - 60, 60,
                               ";********************** End of File **********************\r\n") ==
                   0);
    config = Config{};
    lines.clear();
    std::string again;
    result = scanTakeText(written, again);
    FUZZ_CHECK(result == LoadClean);
    FUZZ_CHECK(cfgParse(again, config, input.log) == LoadClean);
    FUZZ_CHECK(lines.empty());
    FUZZ_CHECK(checkedSnapshot(config) == read);
    // Every member, the newest settings and record lists among them.
    FUZZ_CHECK(config == first);
    return 0;
}
