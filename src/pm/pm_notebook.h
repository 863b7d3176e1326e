// The notebook control. Only src/pm includes this.
#pragma once

#include "pm/pm_window.h"

// Makes `w` a notebook with its widget in `parent` and answers the widget;
// the notebook's procedure answers the BKM_* messages.
QWidget* pmCreateNotebook(PmWindow* w, QWidget* parent);
