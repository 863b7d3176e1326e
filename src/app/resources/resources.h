// The program's resources as plain data: dialog templates, menus and the
// string table. Texts are code page 437 bytes. Positions and sizes are dialog
// units with the origin at the lower left of the parent, as the templates were
// drawn; the windowing layer converts them.
#pragma once

#include <span>

#include "core/shell/string_table.h"
#include "pm/pm.h"

// No presentation parameter colour given: the control keeps its default.
inline constexpr ULONG kNoColour = 0xFFFFFFFFu;

struct PresParams {
    ULONG foreground = kNoColour;  // 0xRRGGBB
    ULONG background = kNoColour;  // 0xRRGGBB
    PCSZ font = nullptr;           // "size.Face name[.Outline]", e.g. "10.Helv"
};

struct ControlTemplate {
    ULONG windowClass = 0;  // WC_*
    USHORT id = 0;
    ULONG style = 0;
    PCSZ text = "";
    SHORT x = 0, y = 0, cx = 0, cy = 0;
    PresParams pp{};
};

struct DialogTemplate {
    USHORT id = 0;
    ULONG frameFlags = 0;  // FCF_*; 0 for a page without a frame
    ULONG style = 0;       // WS_VISIBLE shows it when it is loaded
    SHORT x = 0, y = 0, cx = 0, cy = 0;
    PCSZ title = "";
    PresParams pp{};
    std::span<const ControlTemplate> controls;
};

struct MenuItemTemplate {
    int level = 0;  // 0 for the action bar, 1 for the items of a pull-down
    USHORT id = 0;
    USHORT style = MIS_TEXT;  // MIS_*
    PCSZ text = "";
};

struct MenuTemplate {
    USHORT id = 0;
    std::span<const MenuItemTemplate> items;
};

// Lookup by resource id; nullptr when the program has no such resource.
const DialogTemplate* resFindDialog(ULONG id);
const MenuTemplate* resFindMenu(ULONG id);
// Every dialog template, in ascending id order.
std::span<const DialogTemplate* const> resAllDialogs();
