// Action bars. Only src/pm includes this.
#pragma once

#include "pm/pm.h"

// Puts the action bar `menu` (from WinLoadMenu) at the top of the dialog.
void pmAttachMenu(HWND dialog, HWND menu);
