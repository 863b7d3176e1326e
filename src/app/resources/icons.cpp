#include "app/resources/icons.h"

#include <QtGlobal>

// Qt's resource compiler turns icons.qrc into data with an initialiser. In a
// static library nothing else refers to that data, so the initialiser is
// called by name: that registers the files and keeps the linker from dropping
// them. Registering the same data twice is harmless.
void resInitIcons() {
    Q_INIT_RESOURCE(icons);
}
