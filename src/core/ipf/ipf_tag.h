// One tag of the IPF source as the parser reads it: ':' + name, attributes,
// '.'. Scanning a tag looks at most kIpfMaxTagLength bytes ahead, so that a
// source made only of ':' is still read in linear time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kIpfMaxTagLength = 512;
inline constexpr std::size_t kIpfMaxNameLength = 16;

// The character classes of the source: ASCII only, whatever the code page.
inline bool ipfIsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool ipfIsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool ipfIsAlnum(char c) {
    return ipfIsAlpha(c) || ipfIsDigit(c);
}
inline bool ipfIsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct IpfAttribute {
    std::string name;  // lower case
    std::string value;
    bool hasValue = false;
};

struct IpfTag {
    std::string name;  // lower case
    std::vector<IpfAttribute> attributes;
    std::size_t end = 0;  // position after the terminating '.'
    int newlines = 0;     // line ends inside the tag

    const IpfAttribute* find(std::string_view attributeName) const {
        for (const IpfAttribute& a : attributes) {
            if (a.name == attributeName) return &a;
        }
        return nullptr;
    }
};

// Scans the tag at `pos` of `source` (':' + letter). No value on a tag that
// is not ended by '.' within kIpfMaxTagLength bytes or before the next ':'.
std::optional<IpfTag> ipfScanTag(std::string_view source, std::size_t pos);
