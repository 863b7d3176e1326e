#pragma once

#include "pm/pm.h"

inline constexpr ULONG kMaximusDialogId = 3053;

// Dialog 3053: settings of the Maximus/2 CBCS area file; OK stores them and
// writes the file.
MRESULT MaximusDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
