#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

// Dialog 3600: settings of the AdeptXBBS area file; OK stores them and
// writes the file.
MRESULT AdeptDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
