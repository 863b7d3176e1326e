// Small string helpers of the whole core: printf into a std::string and the
// one ASCII case fold. Texts are code page 437 bytes; only the ASCII letters
// A-Z and a-z have a case here, every other byte (the code page's own
// letters too) is compared as it is, as the system's readers do.
#pragma once

#include <string>
#include <string_view>

// printf into a std::string (byte semantics: "%-55s" pads by bytes).
std::string strPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The case fold: an ASCII capital to its small letter, any other byte as it is.
constexpr char strFoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with every byte folded.
std::string strFolded(std::string_view text);

// Equal but for the case of ASCII letters.
bool strEqualNoCase(std::string_view a, std::string_view b);
