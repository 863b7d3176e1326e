// Resources a program gives the windowing layer: dialog templates, menus,
// its string table, help tables and icons.
//
// On OS/2 these are compiled into the executable (or a DLL) and found through
// the module's handle. Here the program registers one table per module at
// start-up; every call that names a module (WinLoadDlg, WinLoadMenu,
// WinLoadPointer, WinLoadString, HELPINIT::hmodHelpTableModule) looks in that
// table. Module 0 (NULLHANDLE) is the program's own.
//
// Texts are code page 437 bytes. Positions and sizes are dialog units with
// the origin at the lower left of the parent, as the templates were drawn;
// the layer converts them.
#pragma once

#include "core/text/view.h"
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
    View<const ControlTemplate> controls;
};

struct MenuItemTemplate {
    int level = 0;  // 0 for the action bar, 1 for the items of a pull-down
    USHORT id = 0;
    USHORT style = MIS_TEXT;  // MIS_*
    PCSZ text = "";
};

struct MenuTemplate {
    USHORT id = 0;
    View<const MenuItemTemplate> items;
};

struct StringTableEntry {
    USHORT id = 0;
    PCSZ text = "";
};

// A help table names, per dialog window id, a subtable and the dialog's
// extended help panel; a subtable maps control ids to panels.
struct HelpTableEntry {
    USHORT windowId;
    USHORT subtableId;
    USHORT extendedPanel;
};

struct HelpSubtableItem {
    USHORT controlId;
    USHORT panel;
};

struct HelpTable {
    USHORT id;
    View<const HelpTableEntry> entries;
};

struct HelpSubtable {
    USHORT id;
    View<const HelpSubtableItem> items;
};

struct PmResourceModule {
    View<const DialogTemplate* const> dialogs;
    View<const MenuTemplate* const> menus;
    View<const StringTableEntry> strings;
    View<const HelpTable> helpTables;
    View<const HelpSubtable> helpSubtables;
    // Icons are SVG files named by their id ("1005.svg") in this directory: a
    // Qt resource path (":/icons") or a directory of the file system. None
    // when null.
    PCSZ iconDirectory = nullptr;
};

// Makes `resources` the resources of `module`; nullptr withdraws them. The
// tables are not copied and must live as long as they are registered.
void pmRegisterResources(HMODULE module, const PmResourceModule* resources);

// The registered table of a module, nullptr when there is none.
const PmResourceModule* pmResources(HMODULE module);
// Lookup by resource id; nullptr or empty when the module has no such
// resource.
const DialogTemplate* pmFindDialog(HMODULE module, ULONG id);
const MenuTemplate* pmFindMenu(HMODULE module, ULONG id);
PCSZ pmFindString(HMODULE module, ULONG id);
View<const HelpTableEntry> pmFindHelpTable(HMODULE module, ULONG id);
View<const HelpSubtableItem> pmFindHelpSubtable(HMODULE module, ULONG id);
