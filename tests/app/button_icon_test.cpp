// SetButtonIcon on the program's dialogs: "#<icon>" push buttons become icon
// buttons; a text that names no icon stays.
#include <gtest/gtest.h>

#include <QPushButton>
#include <string>

#include "app/button_icon.h"
#include "app/resources/ids.h"
#include "pm_test_support.h"

namespace {

std::string windowText(HWND dialog, ULONG id) {
    char text[50];
    WinQueryDlgItemText(dialog, id, sizeof text, text);
    return text;
}

TEST(SetButtonIcon, TurnsTheTextIntoItsIcon) {
    HWND dialog =
        WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, kNoticeDialogId, nullptr);
    ASSERT_NE(dialog, nullptr);
    auto* ok = qobject_cast<QPushButton*>(widgetOf(dialog, kNoticeOk));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QString(kIconText<kIconOk>));

    SetButtonIcon(dialog, kNoticeOk);
    EXPECT_TRUE(ok->text().isEmpty());
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_TRUE(WinQueryWindowULong(WinWindowFromID(dialog, kNoticeOk), QWL_STYLE) & BS_ICON);
    // The window text still names the icon.
    EXPECT_EQ(windowText(dialog, kNoticeOk), kIconText<kIconOk>);

    // An icon that does not exist (1010 is no icon) leaves the button as it was.
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 0, 1010), nullptr);
    WinSetDlgItemText(dialog, kNoticeHelp, "#1010");
    SetButtonIcon(dialog, kNoticeHelp);
    auto* help = qobject_cast<QPushButton*>(widgetOf(dialog, kNoticeHelp));
    EXPECT_EQ(help->text(), QStringLiteral("#1010"));
    EXPECT_TRUE(help->icon().isNull());
    EXPECT_FALSE(WinQueryWindowULong(WinWindowFromID(dialog, kNoticeHelp), QWL_STYLE) & BS_ICON);
    // So does a missing control or a text without a number.
    SetButtonIcon(dialog, 4711);
    WinSetDlgItemText(dialog, kNoticeHelp, "#x");
    SetButtonIcon(dialog, kNoticeHelp);
    EXPECT_EQ(help->text(), QStringLiteral("#x"));
    WinDestroyWindow(dialog);
}

}  // namespace
