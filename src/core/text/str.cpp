#include "core/text/str.h"

#include <cstdarg>
#include <cstdio>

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
    // FNV-1a over the folded bytes.
    std::size_t hash = static_cast<std::size_t>(14695981039346656037ull);
    for (char c : text) {
        hash ^= static_cast<unsigned char>(strFoldCase(c));
        hash *= static_cast<std::size_t>(1099511628211ull);
    }
    return hash;
}

bool strEqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (strFoldCase(a[i]) != strFoldCase(b[i])) return false;
    }
    return true;
}
