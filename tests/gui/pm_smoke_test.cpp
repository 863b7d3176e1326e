#include <gtest/gtest.h>

#include "platform/pm/pm.h"
#include "resources/resources.h"

TEST(PmSmoke, EveryTemplateLoads) {
    for (const DialogTemplate* t : resAllDialogs()) {
        HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, t->id, nullptr);
        ASSERT_NE(d, nullptr) << t->id;
        WinDestroyWindow(d);
    }
}
