// The notebook control: pages from their own templates, page identifiers in
// notebook order, and page messages that reach the page procedures.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>

#include "pm_test_support.h"
#include "pm_test_templates.h"

namespace {

class Notebook : public LoadedDialogTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(load(kBookDialog, BookDlgProc));
        book = WinWindowFromID(dialog, kBook);
        ASSERT_NE(book, nullptr);
    }

    ULONG pageId(ULONG from, USHORT which) {
        return LONGFROMMR(
            WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(from), MPFROM2SHORT(which, 0)));
    }
    HWND pageWindow(ULONG id) {
        return HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(id), 0));
    }

    HWND book = nullptr;
};

TEST_F(Notebook, PagesInNotebookOrderWithTheirWindowsAndTabs) {
    std::vector<USHORT> templates;
    std::vector<HWND> windows;
    for (ULONG id = pageId(0, BKA_FIRST); id != 0; id = pageId(id, BKA_NEXT)) {
        windows.push_back(pageWindow(id));
        templates.push_back(WinQueryWindowUShort(windows.back(), QWS_ID));
    }
    EXPECT_EQ(templates, (std::vector<USHORT>{kPageOne, kPageTwo, kPageThree}));
    EXPECT_EQ(WinSendMsg(book, BKM_QUERYPAGECOUNT, 0, 0), 3);

    // Each page ran its WM_INITDLG while it was created; parent the dialog,
    // owner the notebook.
    std::vector<HWND> initialised;
    for (const Recorded& r : Recorder::instance().only(WM_INITDLG)) {
        if (r.hwnd != dialog) initialised.push_back(r.hwnd);
    }
    EXPECT_EQ(initialised, windows);
    EXPECT_EQ(WinQueryWindow(windows[0], QW_PARENT), dialog);
    EXPECT_EQ(WinQueryWindow(windows[0], QW_OWNER), book);
    EXPECT_NE(WinWindowFromID(windows[0], kPageOneFirst), nullptr);
    EXPECT_EQ(WinWindowFromID(dialog, kPageOneFirst), nullptr);

    auto* tabs = qobject_cast<QTabWidget*>(pmWidgetOf(book));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::East);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Erste"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Dritte"));
    EXPECT_EQ(tabs->tabBar()->tabRect(0).size(), QSize(100, 35));
}

TEST_F(Notebook, TurningPagesAndPageMessages) {
    const ULONG first = pageId(0, BKA_FIRST);
    const ULONG second = pageId(first, BKA_NEXT);
    const ULONG last = pageId(0, BKA_LAST);
    EXPECT_EQ(pageId(last, BKA_NEXT), 0u);
    EXPECT_EQ(pageId(0, BKA_TOP), first);
    EXPECT_EQ(WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(second), 0), TRUE);
    EXPECT_EQ(pageId(0, BKA_TOP), second);
    EXPECT_EQ(WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(999), 0), FALSE);

    ASSERT_TRUE(showActive(dialog));
    HWND lines = pageWindow(second);
    Recorder::instance().messages.clear();
    // The check box of page 2 notifies its page, not the dialog.
    clickControl(lines, kPageTwoCheck);
    const auto notes = Recorder::instance().only(WM_CONTROL);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].hwnd, lines);
    EXPECT_EQ(notes[0].mp1, MPFROM2SHORT(kPageTwoCheck, BN_CLICKED));
    // The dialog's own messages to a page window reach the page procedure.
    WinSendMsg(lines, WM_USER + 1, 0, 0);
    EXPECT_EQ(Recorder::instance().only(WM_USER + 1).size(), 1u);
    EXPECT_EQ(Recorder::instance().only(WM_USER + 1)[0].hwnd, lines);
}

TEST_F(Notebook, PagesComeAndGoWithTheirDialog) {
    std::vector<HWND> windows;
    for (ULONG id = pageId(0, BKA_FIRST); id != 0; id = pageId(id, BKA_NEXT))
        windows.push_back(pageWindow(id));
    WinDestroyWindow(dialog);
    for (HWND w : windows) EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 0);
    // The template serves again once its dialog is gone.
    load(kBookDialog, BookDlgProc);
}

}  // namespace
