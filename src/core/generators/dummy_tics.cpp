#include "core/generators/dummy_tics.h"

#include <zlib.h>

#include <string>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/settings.h"
#include "core/generators/area_dirs.h"
#include "core/generators/maximus.h"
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

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isDomainChar(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
           c == '.';
}

// Moves at over one or more characters of the class; false when there is none.
template <typename Class>
bool skipRun(std::string_view text, std::size_t& at, Class inClass) {
    const std::size_t from = at;
    while (at < text.size() && inClass(text[at])) ++at;
    return at > from;
}

bool skipChar(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// The text as TextFile puts it on disk: every LF becomes CR LF.
std::string diskBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

// "Keyword value", or the keyword alone when there is no value: a keyword
// and its data are parted by one blank, and there is none without data.
std::string ticLine(const char* keyword, std::string_view value) {
    std::string line = keyword;
    if (!value.empty()) {
        line += ' ';
        line += value;
    }
    return line + '\n';
}

}  // namespace

std::size_t genFtnAddressLength(std::string_view text) {
    std::size_t at = 0;
    if (!skipRun(text, at, isDigit) || !skipChar(text, at, ':') || !skipRun(text, at, isDigit) ||
        !skipChar(text, at, '/') || !skipRun(text, at, isDigit))
        return 0;
    if (skipChar(text, at, '.') && !skipRun(text, at, isDigit)) return 0;
    if (skipChar(text, at, '@') && !skipRun(text, at, isDomainChar)) return 0;
    if (at < text.size() && text[at] != ' ' && text[at] != '\t') return 0;
    return at;
}

int genCheckTicAddresses(std::string_view origin, bool complete, std::string_view to) {
    if (genFtnAddressLength(origin) == 0) return TicOriginInvalid;
    if (complete && genFtnAddressLength(to) == 0) return TicToInvalid;
    return TicAddressesOk;
}

std::string genCompleteTic(std::string_view dummyName, std::string_view dummyBytes,
                           std::string_view tag, std::string_view description,
                           std::string_view origin, std::string_view password,
                           const TicExtras& extras) {
    const auto* bytes = reinterpret_cast<const Bytef*>(dummyBytes.data());
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(dummyBytes.size()));

    // The Path line names the origin's address alone: its first word.
    const std::string_view address = origin.substr(0, origin.find_first_of(" \t"));
    std::tm utc{};
    ::gmtime_r(&extras.now, &utc);
    const std::string path =
        strPrintf("%.*s %08llX %s UTC", static_cast<int>(address.size()), address.data(),
                  static_cast<unsigned long long>(extras.now), genTimeStamp(utc).c_str());

    return ticLine("Area", tag) + ticLine("AreaDesc", description) + ticLine("File", dummyName) +
           ticLine("Crc", strPrintf("%08lX", static_cast<unsigned long>(crc))) +
           ticLine("Desc", dummyName) + ticLine("Size", std::to_string(dummyBytes.size())) +
           ticLine("Origin", origin) + ticLine("From", origin) + ticLine("To", extras.to) +
           ticLine("Created", "by QEL Info " QEL_VERSION) + ticLine("Path", path) +
           ticLine("Seenby", origin) + ticLine("Pw", password);
}

int genDummyTics(GenReport* report) {
    GenReport scratch;
    GenReport& result = report ? *report : scratch;
    const std::size_t failedBefore = result.failed.size();

    std::string directory = cfgGetDummyPath();
    if (genMakePath(directory) != 0) result.failed.push_back(directory);
    if (directory.empty() || directory.back() != '\\') directory += '\\';

    const std::string origin = cfgGetTicOrigin();
    const std::string password = cfgGetTicPassword();
    const bool complete = cfgGetTicComplete() != 0;
    const TicExtras extras{cfgGetTicTo(), hostTime()};

    for (int i = 0; i < kAreaSlots; ++i) {
        const AreaRecord* entry = areasEntry(i);
        if (!entry || !entry->tag) break;
        const std::string& tag = *entry->tag;
        if (!linksContains(tag)) continue;

        const std::string dummyName = "DUMMY." + std::to_string(i);
        const std::string dummyText =
            "Dummy file created by QEL Info for file area import.\n(" + tag + ")\n";
        writeSmallFile(directory + dummyName, dummyText, result);

        const std::string description(genText(entry->description));
        const std::string ticPath = strPrintf("%s%08i.TIC", directory.c_str(), i);
        if (complete) {
            writeSmallFile(ticPath,
                           genCompleteTic(dummyName, diskBytes(dummyText), tag, description, origin,
                                          password, extras),
                           result);
        } else {
            writeSmallFile(
                ticPath,
                strPrintf("File %s\nDesc %s\nArea %s\nAreaDesc %s\nOrigin %s\nFrom %s\n"
                          "Seenby %s\nPw %s\n",
                          dummyName.c_str(), dummyName.c_str(), tag.c_str(), description.c_str(),
                          origin.c_str(), origin.c_str(), origin.c_str(), password.c_str()),
                result);
        }
        ++result.areas;
    }
    return result.failed.size() == failedBefore ? 0 : 1;
}
