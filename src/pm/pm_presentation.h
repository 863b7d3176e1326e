// How the windows of the layer look: the dialog font and its units, fonts and
// colours of presentation parameters, icons. Only src/pm includes this.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QSizeF>

#include "pm/pm.h"

struct PmPointer {
    ULONG id = 0;
    QIcon icon;
};

QFont pmDialogFont();
// A template rectangle (origin at the lower left of a parent `parentCyDu`
// units high) in pixels of Qt (origin at the upper left).
QRect pmDialogUnitsToPixels(int x, int y, int cx, int cy, int parentCyDu);
QFont pmFontFromPresParam(PCSZ font);
QColor pmColour(ULONG rgb);
