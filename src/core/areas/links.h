// The LinkList: tags of the areas the sysop has linked, at most 512, filled
// from slot 0 without gaps and searched without regard to letter case.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kLinkSlots = 512;

using LinkList = std::array<std::optional<std::string>, kLinkSlots>;
extern LinkList linkList;

void linksClear();
int linksFreeSlot();                 // -1 when full
int linksAdd(std::string_view tag);  // 1 stored, 0 full
int linksContains(std::string_view tag);
int linksAny();
