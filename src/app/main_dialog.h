// The main dialog 3000: banner, nine icon buttons, menu, command dispatch.
#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

MRESULT MainDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Runs command `id` (a menu item or the button of the same row) as the main
// dialog does; an unknown id does nothing.
void runMainCommand(HWND mainDialog, USHORT id);
