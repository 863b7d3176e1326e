// The area marking dialog 3010: the sysop marks which catalogue areas are
// linked; OK replaces the LinkList by the marked tags.
#pragma once

#include <string>
#include <string_view>

#include "app/resources/ids.h"
#include "pm/pm.h"

MRESULT AreaMarkDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// An area as a line of the area lists: "%-20s  %s", at most 511 bytes. A
// description that does not fit is cut; the tag at the start always stays
// whole.
std::string areaListLine(const std::string& tag, const std::string& description);

// In front of the description of an area new since the acknowledged
// catalogue.
inline constexpr std::string_view kNewMark = "[neu] ";
