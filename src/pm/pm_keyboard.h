// The keyboard of OS/2 dialogs and the focus order it follows. Only src/pm
// includes this.
#pragma once

#include <vector>

#include "pm/pm_window.h"

// Installed once with the application.
void pmInstallKeyboard();
// Whether a control can take the focus now: a kind that takes it, enabled
// and not hidden.
bool pmTakesFocus(const PmWindow* control);
// The dialog's controls in tab order, pages of a notebook included.
std::vector<HWND> pmFocusChain(HWND frameDialog);
