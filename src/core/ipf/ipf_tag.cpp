#include "core/ipf/ipf_tag.h"

#include <algorithm>

#include "core/text/str.h"

std::optional<IpfTag> ipfScanTag(std::string_view src, std::size_t pos) {
    IpfTag t;
    std::size_t p = pos + 1;
    while (p < src.size() && ipfIsAlnum(src[p]) && p - pos <= kIpfMaxNameLength) ++p;
    t.name = strFolded(src.substr(pos + 1, p - pos - 1));
    const std::size_t limit = std::min(src.size(), pos + kIpfMaxTagLength);
    if (p < limit && ipfIsAlnum(src[p])) return std::nullopt;  // name too long
    while (true) {
        while (p < limit && ipfIsSpace(src[p])) {
            if (src[p] == '\n') ++t.newlines;
            ++p;
        }
        if (p >= limit || src[p] == ':') return std::nullopt;
        if (src[p] == '.') {
            t.end = p + 1;
            return t;
        }
        IpfAttribute a;
        const std::size_t nameStart = p;
        while (p < limit && (ipfIsAlnum(src[p]) || src[p] == '_' || src[p] == '-')) ++p;
        if (p == nameStart) return std::nullopt;
        a.name = strFolded(src.substr(nameStart, p - nameStart));
        if (p < limit && src[p] == '=') {
            ++p;
            a.hasValue = true;
            if (p < limit && (src[p] == '\'' || src[p] == '"')) {
                const char quote = src[p++];
                const std::size_t valueStart = p;
                while (p < limit && src[p] != quote && src[p] != '\n') ++p;
                if (p >= limit || src[p] != quote) return std::nullopt;
                a.value = std::string(src.substr(valueStart, p - valueStart));
                ++p;
            } else {
                const std::size_t valueStart = p;
                while (p < limit && !ipfIsSpace(src[p]) && src[p] != '.' && src[p] != ':') ++p;
                a.value = std::string(src.substr(valueStart, p - valueStart));
            }
        }
        t.attributes.push_back(std::move(a));
    }
}
