#include "core/areas/links.h"

#include "core/text/str.h"

LinkList linkList;

void linksClear() {
    for (auto& slot : linkList) slot.reset();
}

int linksFreeSlot() {
    for (int i = 0; i < kLinkSlots; ++i)
        if (!linkList[i]) return i;
    return -1;
}

int linksAdd(std::string_view tag) {
    const int slot = linksFreeSlot();
    if (slot < 0) return 0;
    linkList[slot] = std::string(tag);
    return 1;
}

int linksContains(std::string_view tag) {
    for (const auto& slot : linkList) {
        if (!slot) break;
        if (strEqualNoCase(*slot, tag)) return 1;
    }
    return 0;
}

int linksAny() {
    for (const auto& slot : linkList)
        if (slot) return 1;
    return 0;
}
