#pragma once

#include "pm/pm.h"

// Turns a push button whose text is "#" and an icon number ("#1005") into an
// icon button showing that icon. A missing control, a text without a number
// or a missing icon leave the button as it is.
void SetButtonIcon(HWND dialog, ULONG id);
