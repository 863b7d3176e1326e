#include "core/text/str.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

std::string strPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, copy);
        out.pop_back();
    }
    va_end(copy);
    return out;
}

std::string strFolded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = strFoldCase(c);
    return out;
}

std::size_t StrFoldHash::operator()(std::string_view text) const {
    // Eight bytes at a time, the last ones padded with zeros: every byte
    // A-Z gets its 0x20 bit (strFoldCase), then the word is mixed in as
    // FNV-1a mixes a byte.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = kOnes * 0x80;
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, std::min<std::size_t>(8, text.size() - i));
        // Each byte's low seven bits plus a constant: its 0x80 bit tells
        // whether they reach 'A', and whether they pass 'Z'; no carry
        // reaches the next byte.
        const std::uint64_t low = word & ~kHigh;
        const std::uint64_t fromA = low + kOnes * (0x80 - 'A');
        const std::uint64_t pastZ = low + kOnes * (0x80 - 'Z' - 1);
        const std::uint64_t capitals = fromA & ~pastZ & ~word & kHigh;
        word |= capitals >> 2;
        hash = (hash ^ word) * 1099511628211ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool strEqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (strFoldCase(a[i]) != strFoldCase(b[i])) return false;
    }
    return true;
}
