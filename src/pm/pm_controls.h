// The controls of dialog templates. Only src/pm includes this.
#pragma once

#include "pm/pm.h"

struct ControlTemplate;

// Creates the control of a template item in `dialog` (whose template is
// `dialogCyDu` dialog units high), with the procedure of its window class.
HWND pmCreateControl(HWND dialog, const ControlTemplate& item, int dialogCyDu);
