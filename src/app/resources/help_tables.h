// The program's help tables: which help panel belongs to which dialog.
//
// Table 5000 names, per dialog window id, a subtable and the dialog's
// extended help panel; a subtable maps control ids to panels.
#pragma once

#include <span>

#include "pm/pm.h"

struct HelpTableEntry {
    USHORT windowId;
    USHORT subtableId;
    USHORT extendedPanel;
};

struct HelpSubtableItem {
    USHORT controlId;
    USHORT panel;
};

// Empty when the program has no such table.
std::span<const HelpTableEntry> helpTable(ULONG id);
std::span<const HelpSubtableItem> helpSubtable(ULONG id);

// The panel for a help request in dialog `windowId` while control
// `controlId` has the focus: the subtable's panel for that control, else the
// dialog's extended help panel. 0 when the table has no entry for the dialog.
USHORT helpTablePanel(ULONG tableId, USHORT windowId, USHORT controlId);
// The dialog's extended help panel, or 0.
USHORT helpTableExtendedPanel(ULONG tableId, USHORT windowId);
