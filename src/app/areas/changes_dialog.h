// Dialog 3700, "Katalog-\x8Enderungen": what changed in the catalogue since
// the sysop last acknowledged it. The new areas can be marked right there;
// OK takes the marks and acknowledges the catalogue, Cancel leaves both, so
// that the changes are shown again.
#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

MRESULT ChangesDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
