#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

// Dialog 3630: the file name of the FILEBONE.NA list; OK stores it and
// writes the list.
MRESULT FileboneDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
