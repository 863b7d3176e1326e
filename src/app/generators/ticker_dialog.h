#pragma once

#include "pm/pm.h"

inline constexpr ULONG kTickerDialogId = 3065;

// Dialog 3065: ticker area definitions in the JunkTick, NEF 2.14 or TTick
// format; OK stores the fields and writes the file.
MRESULT TickerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
