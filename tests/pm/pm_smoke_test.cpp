// Every dialog template of the program loads with all of its controls.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/resources/resources.h"
#include "pm/pm.h"
#include "pm/pm_qt.h"

TEST(Templates, EveryTemplateLoadsWithEveryControl) {
    for (const DialogTemplate* t : resAllDialogs()) {
        SCOPED_TRACE(t->id);
        // Pages are loaded as the form loads them, as children of a dialog.
        HWND holder = nullptr;
        HWND d = nullptr;
        if (t->frameFlags == 0) {
            holder = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, 3500, nullptr);
            d = WinLoadPageDlg(holder, holder, WinDefDlgProc, t->id);
        } else {
            d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, t->id, nullptr);
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(WinQueryWindowUShort(d, QWS_ID), t->id);
        char title[100];
        WinQueryWindowText(d, sizeof title, title);
        EXPECT_STREQ(title, t->title);
        for (const ControlTemplate& c : t->controls) {
            HWND control = WinWindowFromID(d, c.id);
            ASSERT_NE(control, nullptr) << c.id;
            EXPECT_EQ(WinQueryWindowUShort(control, QWS_ID), c.id);
            EXPECT_EQ(WinQueryWindowULong(control, QWL_STYLE) & ~WS_VISIBLE, c.style & ~WS_VISIBLE)
                << c.id;
            // Shown exactly when the template says so (the form's mailer
            // check box waits hidden for its dialog to show it).
            EXPECT_EQ(pmWidgetOf(control)->isHidden(), (c.style & WS_VISIBLE) == 0) << c.id;
        }
        WinDestroyWindow(holder != nullptr ? holder : d);
    }
}
