#include "core/areas/links.h"

#include <algorithm>

#include "core/text/str.h"

LinksResult Links::add(std::string_view tag) {
    if (full()) return LinksFull;
    // Refused here rather than cut on the next start into another area.
    if (tag.size() > kLinkTagCapacity) return LinksTooLong;
    tags_.emplace_back(tag);
    return LinksStored;
}

void Links::remove(std::string_view tag) {
    std::erase_if(tags_, [tag](const std::string& t) { return strEqualNoCase(t, tag); });
}

bool Links::contains(std::string_view tag) const {
    return std::any_of(tags_.begin(), tags_.end(),
                       [tag](const std::string& t) { return strEqualNoCase(t, tag); });
}
