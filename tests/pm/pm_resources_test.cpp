// Resources found through their module: templates with every control, menus,
// strings, help tables and icons, and what a module without them gives.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>
#include <array>
#include <string>

#include "pm/help_manager.h"
#include "pm/pm.h"
#include "pm/pm_qt.h"
#include "pm/pm_resources.h"
#include "pm_test_templates.h"

namespace {

TEST(Templates, EveryTemplateLoadsWithEveryControl) {
    const PmResourceModule* module = pmResources(0);
    ASSERT_NE(module, nullptr);
    for (const DialogTemplate* t : module->dialogs) {
        SCOPED_TRACE(t->id);
        // Pages are loaded as a program loads them, as children of a dialog.
        HWND holder = nullptr;
        HWND d = nullptr;
        if (t->frameFlags == 0) {
            holder = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, kBookDialog, nullptr);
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
            // Shown exactly when the template says so.
            EXPECT_EQ(pmWidgetOf(control)->isHidden(), (c.style & WS_VISIBLE) == 0) << c.id;
        }
        WinDestroyWindow(holder != nullptr ? holder : d);
    }
}

std::string loadString(HMODULE module, ULONG id, LONG size = 100) {
    std::string buffer(size > 0 ? size : 1, '\x7f');
    const LONG n = WinLoadString(nullptr, module, id, size, buffer.data());
    return buffer.substr(0, n);
}

TEST(ResourceModules, StringsByteForByteCutToTheBuffer) {
    EXPECT_EQ(loadString(0, kTabTwo), "Zweite");
    EXPECT_EQ(loadString(0, kGreeting), "Gr\x81\xe1 Gott");
    EXPECT_EQ(loadString(0, kGreeting, 4), "Gr\x81");  // the terminator counts
    EXPECT_EQ(loadString(0, 4711), "");
    char untouched[1] = {'x'};
    EXPECT_EQ(WinLoadString(nullptr, 0, kTabOne, 0, untouched), 0);
    EXPECT_EQ(untouched[0], 'x');
}

TEST(ResourceModules, EachModuleHasItsOwnResources) {
    // A second module holds one dialog under an id the first module uses too,
    // and nothing else.
    static constexpr ControlTemplate controls[] = {
        {WC_BUTTON, 7, BS_PUSHBUTTON | BS_ICON | WS_TABSTOP | WS_VISIBLE, "#10", 4, 4, 24, 18}};
    static constexpr DialogTemplate other = {.id = kBoxDialog,
                                             .frameFlags = FCF_TITLEBAR,
                                             .cx = 80,
                                             .cy = 30,
                                             .title = "Anderes Modul",
                                             .controls = controls};
    static constexpr std::array<const DialogTemplate*, 1> dialogs = {&other};
    const PmResourceModule second = {dialogs, {}, {}, {}, {}, nullptr};
    constexpr HMODULE kSecond = 7;

    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, kSecond, kBoxDialog, nullptr),
              nullptr);
    pmRegisterResources(kSecond, &second);
    HWND mine = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, kSecond, kBoxDialog, nullptr);
    HWND program = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, kBoxDialog, nullptr);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(program, nullptr);
    char title[50];
    WinQueryWindowText(mine, sizeof title, title);
    EXPECT_STREQ(title, "Anderes Modul");
    WinQueryWindowText(program, sizeof title, title);
    EXPECT_STREQ(title, "Testbox");
    // "#10" names an icon of the dialog's own module, which has none: the
    // button keeps its text.
    auto* button = qobject_cast<QPushButton*>(pmWidgetOf(WinWindowFromID(mine, 7)));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->icon().isNull());
    EXPECT_EQ(button->text(), QStringLiteral("#10"));
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, kSecond, kIconSquare), nullptr);
    EXPECT_NE(WinLoadPointer(HWND_DESKTOP, 0, kIconSquare), nullptr);
    EXPECT_EQ(WinLoadMenu(mine, kSecond, kFrameMenu), nullptr);
    EXPECT_EQ(loadString(kSecond, kTabOne), "");
    EXPECT_TRUE(pmFindHelpTable(kSecond, kHelpTable).empty());
    WinDestroyWindow(mine);
    WinDestroyWindow(program);

    pmRegisterResources(kSecond, nullptr);
    EXPECT_EQ(pmResources(kSecond), nullptr);
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, kSecond, kBoxDialog, nullptr),
              nullptr);
}

TEST(ResourceModules, HelpTablesGiveTheFocusControlsPanelElseTheDialogs) {
    struct Case {
        USHORT window, control, panel;
    } const cases[] = {
        {kBoxDialog, 1, kBoxPanel},
        {kBoxDialog, kBoxOk, kBoxPanel},
        {kListDialog, kList, kListFocusPanel},
        {kListDialog, kListDone, kListPanel},
        {kListDialog, 0, kListPanel},
        {kFieldsDialog, kFieldsOk, 0},  // no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window * 10000 + c.control);
        EXPECT_EQ(hmHelpTablePanel(0, kHelpTable, c.window, c.control), c.panel);
    }
    EXPECT_EQ(hmHelpTablePanel(0, kHelpTable + 1, kBoxDialog, 1), 0);
    EXPECT_EQ(hmHelpTablePanel(7, kHelpTable, kBoxDialog, 1), 0);  // no such module
    EXPECT_EQ(hmHelpTableExtendedPanel(0, kHelpTable, kListDialog), kListPanel);
    EXPECT_EQ(hmHelpTableExtendedPanel(0, kHelpTable, kFieldsDialog), 0);
}

}  // namespace
