#pragma once

#include "pm/pm.h"

inline constexpr ULONG kAdeptDialogId = 3600;

// Dialog 3600: settings of the AdeptXBBS area file; OK stores them and
// writes the file.
MRESULT AdeptDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
