#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

// Dialog 3068: dummy files with TIC files for the linked areas; OK stores
// the fields and writes the files, or, when the origin (or the To address
// of complete TICs) is no FidoNet address, says so and stays open.
MRESULT DummyTicDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
