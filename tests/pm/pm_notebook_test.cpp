// The notebook of the application form: pages from their own templates,
// page identifiers in notebook order, and page messages that reach the
// page procedures.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>

#include "pm_test_support.h"

namespace {

class Notebook : public ::testing::Test {
  protected:
    void SetUp() override {
        Recorder::instance().reset();
        form = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, FormNotebookProc, 0, 3500, nullptr);
        ASSERT_NE(form, nullptr);
        book = WinWindowFromID(form, 3501);
        ASSERT_NE(book, nullptr);
    }
    void TearDown() override { WinDestroyWindow(form); }

    ULONG pageId(ULONG from, USHORT which) {
        return LONGFROMMR(
            WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(from), MPFROM2SHORT(which, 0)));
    }
    HWND pageWindow(ULONG id) {
        return HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(id), 0));
    }

    HWND form = nullptr;
    HWND book = nullptr;
};

TEST_F(Notebook, PagesInNotebookOrderWithTheirWindowsAndTabs) {
    std::vector<USHORT> templates;
    std::vector<HWND> windows;
    for (ULONG id = pageId(0, BKA_FIRST); id != 0; id = pageId(id, BKA_NEXT)) {
        windows.push_back(pageWindow(id));
        templates.push_back(WinQueryWindowUShort(windows.back(), QWS_ID));
    }
    EXPECT_EQ(templates, (std::vector<USHORT>{3510, 3530, 3550, 3570}));
    EXPECT_EQ(WinSendMsg(book, BKM_QUERYPAGECOUNT, 0, 0), 4);

    // Each page ran its WM_INITDLG while it was created; parent the form,
    // owner the notebook.
    std::vector<HWND> initialised;
    for (const Recorded& r : Recorder::instance().only(WM_INITDLG)) {
        if (r.hwnd != form) initialised.push_back(r.hwnd);
    }
    EXPECT_EQ(initialised, windows);
    EXPECT_EQ(WinQueryWindow(windows[0], QW_PARENT), form);
    EXPECT_EQ(WinQueryWindow(windows[0], QW_OWNER), book);
    EXPECT_NE(WinWindowFromID(windows[0], 3018), nullptr);
    EXPECT_EQ(WinWindowFromID(form, 3018), nullptr);

    auto* tabs = qobject_cast<QTabWidget*>(pmWidgetOf(book));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::East);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Allgemein"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Server"));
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

    ASSERT_TRUE(showActive(form));
    HWND lines = pageWindow(second);
    Recorder::instance().messages.clear();
    // The ISDN check box of page 2 notifies its page, not the form.
    clickControl(lines, 3072);
    const auto notes = Recorder::instance().only(WM_CONTROL);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].hwnd, lines);
    EXPECT_EQ(notes[0].mp1, MPFROM2SHORT(3072, BN_CLICKED));
    // The form's own messages to a page window reach the page procedure.
    WinSendMsg(lines, WM_USER + 1, 0, 0);
    EXPECT_EQ(Recorder::instance().only(WM_USER + 1).size(), 1u);
    EXPECT_EQ(Recorder::instance().only(WM_USER + 1)[0].hwnd, lines);
}

TEST_F(Notebook, PagesComeAndGoWithTheForm) {
    std::vector<HWND> windows;
    for (ULONG id = pageId(0, BKA_FIRST); id != 0; id = pageId(id, BKA_NEXT))
        windows.push_back(pageWindow(id));
    WinDestroyWindow(form);
    for (HWND w : windows) EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 0);
    // Reloaded for TearDown.
    form = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, FormNotebookProc, 0, 3500, nullptr);
    ASSERT_NE(form, nullptr);
}

}  // namespace
