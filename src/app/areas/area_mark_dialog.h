// The area marking dialog 3010: the sysop marks which catalogue areas are
// linked; OK replaces the LinkList by the marked tags.
#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

MRESULT AreaMarkDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
