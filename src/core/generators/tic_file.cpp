#include "core/generators/tic_file.h"

#include "core/generators/maximus.h"
#include "core/text/crc32.h"
#include "core/text/str.h"

namespace {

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

std::string plainTic(std::string_view dummyName, std::string_view tag, std::string_view description,
                     const TicFields& fields) {
    const std::string name(dummyName);
    return strPrintf(
        "File %s\nDesc %s\nArea %.*s\nAreaDesc %.*s\nOrigin %s\nFrom %s\n"
        "Seenby %s\nPw %s\n",
        name.c_str(), name.c_str(), static_cast<int>(tag.size()), tag.data(),
        static_cast<int>(description.size()), description.data(), fields.origin.c_str(),
        fields.origin.c_str(), fields.origin.c_str(), fields.password.c_str());
}

std::string completeTic(std::string_view dummyName, std::string_view dummyText,
                        std::string_view tag, std::string_view description,
                        const TicFields& fields) {
    const std::string onDisk = diskBytes(dummyText);
    const std::uint32_t crc = crc32Of(onDisk);

    // The Path line: the origin's address alone (its first word), the time
    // as a Unix time stamp in hexadecimal, and the date and time, all UTC.
    const std::string_view origin = fields.origin;
    const std::string_view address = origin.substr(0, origin.find_first_of(" \t"));
    std::tm utc{};
    ::gmtime_r(&fields.now, &utc);
    const std::string path =
        strPrintf("%.*s %08llX %s UTC", static_cast<int>(address.size()), address.data(),
                  static_cast<unsigned long long>(fields.now), genTimeStamp(utc).c_str());

    return ticLine("Area", tag) + ticLine("AreaDesc", description) + ticLine("File", dummyName) +
           ticLine("Crc", strPrintf("%08lX", static_cast<unsigned long>(crc))) +
           ticLine("Desc", dummyName) + ticLine("Size", std::to_string(onDisk.size())) +
           ticLine("Origin", origin) + ticLine("From", origin) + ticLine("To", fields.to) +
           ticLine("Created", "by QEL Info " QEL_VERSION) + ticLine("Path", path) +
           ticLine("Seenby", origin) + ticLine("Pw", fields.password);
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

TicAddressCheck genCheckTicAddresses(std::string_view origin, bool complete, std::string_view to) {
    if (genFtnAddressLength(origin) == 0) return TicOriginInvalid;
    if (complete && genFtnAddressLength(to) == 0) return TicToInvalid;
    return TicAddressesOk;
}

std::string genTicText(std::string_view dummyName, std::string_view dummyText, std::string_view tag,
                       std::string_view description, const TicFields& fields) {
    return fields.complete ? completeTic(dummyName, dummyText, tag, description, fields)
                           : plainTic(dummyName, tag, description, fields);
}
