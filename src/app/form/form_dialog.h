// The application form: dialog 3500 with a notebook of four pages.
#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

MRESULT FormDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
