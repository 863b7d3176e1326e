// The Qt side of window handles, for code of the layer's own family that
// needs the widgets: the help window (to place itself) and the GUI tests.
#pragma once

#include <QSizeF>

#include "pm/pm.h"

class QWidget;

// The widget of a window (a dialog's frame widget), nullptr for windows
// without one or unknown handles.
QWidget* pmWidgetOf(HWND hwnd);
// The window whose widget is `w` (an inner widget of a control too) or the
// nearest registered ancestor of it; the search crosses window boundaries,
// so a message box's buttons lead to the dialog that owns the box.
HWND pmFromWidget(const QWidget* w);
// Size in pixels of one horizontal and one vertical dialog unit.
QSizeF pmDialogUnitSize();
