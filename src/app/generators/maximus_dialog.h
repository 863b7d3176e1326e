#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

// Dialog 3053: settings of the Maximus/2 CBCS area file; OK stores them and
// writes the file.
MRESULT MaximusDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
