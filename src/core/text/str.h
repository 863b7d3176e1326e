// Small string helpers of the whole core: printf into a std::string and the
// one ASCII case fold. Texts are code page 437 bytes; only the ASCII letters
// A-Z and a-z have a case here, every other byte (the code page's own
// letters too) is compared as it is, as the system's readers do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The formats printf takes here. On Windows they are mingw-w64's own, not
// msvcrt's (its libstdc++ sets __USE_MINGW_ANSI_STDIO), so %zu works there
// as on Linux and the compiler checks the formats by that.
#ifdef __MINGW_PRINTF_FORMAT
#define QEL_PRINTF_FORMAT __MINGW_PRINTF_FORMAT
#else
#define QEL_PRINTF_FORMAT printf
#endif

// printf into a std::string (byte semantics: "%-55s" pads by bytes).
std::string strPrintf(const char* format, ...) __attribute__((format(QEL_PRINTF_FORMAT, 1, 2)));

// The case fold: an ASCII capital to its small letter, any other byte as it is.
constexpr char strFoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with every byte folded.
std::string strFolded(std::string_view text);

// Equal but for the case of ASCII letters.
bool strEqualNoCase(std::string_view a, std::string_view b);

// Hash and equality of texts by the case fold, for sets and maps that key
// by a name whatever its letter case: a name is found without a folded
// copy being made of it. Both take any string type (heterogeneous lookup).
struct StrFoldHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct StrFoldEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return strEqualNoCase(a, b); }
};
