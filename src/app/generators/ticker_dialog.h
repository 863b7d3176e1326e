#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

// Dialog 3065: ticker area definitions in the JunkTick, NEF 2.14 or TTick
// format; OK stores the fields and writes the file.
MRESULT TickerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
