// Steps on the main window that several program tests take.
#pragma once

#include "app/resources/ids.h"
#include "pm_test_support.h"

// Opens the area marking dialog by the main window's button, marks the last
// area of the list by keyboard and confirms with OK.
inline void markLastAreaFromMain(HWND mainDialog) {
    whenModal([](HWND marking) {
        focusControl(marking, kAreaMarkList);
        pressKey(Qt::Key_End);
        pressKey(Qt::Key_Space);
        clickControl(marking, kAreaMarkOk);
    });
    clickControl(mainDialog, kMainAreaMarkButton);
}
