// The OS/2 dialog keyboard on real dialogs: Tab order, arrow keys within a
// group, and keys inside notebook pages.
#include <gtest/gtest.h>

#include "pm_test_support.h"

namespace {

USHORT focusId() {
    return WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID);
}

// Presses `key` once per expected id and collects where the focus went.
std::vector<USHORT> walk(Qt::Key key, std::size_t steps,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    std::vector<USHORT> ids;
    for (std::size_t i = 0; i < steps; ++i) {
        pressKey(key, modifiers);
        ids.push_back(focusId());
    }
    return ids;
}

class Keyboard : public ::testing::Test {
  protected:
    void open(ULONG id, PFNWP proc = RecordingDlgProc) {
        Recorder::instance().reset();
        dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, proc, 0, id, nullptr);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(showActive(dialog));
    }
    void TearDown() override {
        if (dialog != nullptr) WinDestroyWindow(dialog);
    }
    HWND dialog = nullptr;
};

TEST_F(Keyboard, TabFollowsTheTemplateOrderOfTabStops) {
    open(3053);
    focusControl(dialog, 3054);
    // 3092 is the first button of a radio group in which none is selected.
    const std::vector<USHORT> order = {3055, 3056, 3057, 3058, 3059, 3060, 3061,
                                       3062, 3063, 3092, 3009, 3043, 3064, 3054};
    EXPECT_EQ(walk(Qt::Key_Tab, order.size()), order);
    const std::vector<USHORT> back = {3064, 3043, 3009, 3092, 3063};
    EXPECT_EQ(walk(Qt::Key_Backtab, back.size(), Qt::ShiftModifier), back);
}

TEST_F(Keyboard, TabPassesDisabledFieldsAndEntersRadioGroupsAtTheSelectedButton) {
    open(3065);
    WinSendDlgItemMsg(dialog, 3081, BM_SETCHECK, MPFROMSHORT(1), 0);
    focusControl(dialog, 3067);
    // 3084 is disabled; of the radio group only the selected button is a stop.
    EXPECT_EQ(walk(Qt::Key_Tab, 3), (std::vector<USHORT>{3055, 3081, 3043}));
    EXPECT_EQ(walk(Qt::Key_Backtab, 1, Qt::ShiftModifier), (std::vector<USHORT>{3081}));
}

TEST_F(Keyboard, ArrowKeysMoveWithinTheGroup) {
    open(3065);
    WinSendDlgItemMsg(dialog, 3080, BM_SETCHECK, MPFROMSHORT(1), 0);
    focusControl(dialog, 3080);
    // Radio buttons: moving onto one selects it, and the group wraps around.
    EXPECT_EQ(walk(Qt::Key_Down, 4), (std::vector<USHORT>{3081, 3082, 3085, 3080}));
    EXPECT_EQ(walk(Qt::Key_Up, 1), (std::vector<USHORT>{3085}));
    EXPECT_EQ(WinSendDlgItemMsg(dialog, 3085, BM_QUERYCHECK, 0, 0), 1);
    EXPECT_EQ(WinSendDlgItemMsg(dialog, 3080, BM_QUERYCHECK, 0, 0), 0);
    const auto notes = Recorder::instance().only(WM_CONTROL);
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(SHORT1FROMMP(notes.back().mp1), 3085);
    // Push buttons of one row.
    focusControl(dialog, 3043);
    EXPECT_EQ(walk(Qt::Key_Right, 3), (std::vector<USHORT>{3064, 3009, 3043}));
    EXPECT_EQ(walk(Qt::Key_Left, 1), (std::vector<USHORT>{3009}));
    // Arrow keys never give commands.
    EXPECT_TRUE(Recorder::instance().only(WM_COMMAND).empty());
}

TEST_F(Keyboard, NotebookPagesJoinTheTabOrderAndTheirKeysReachTheForm) {
    open(3500, FormNotebookProc);
    focusControl(dialog, 3504);
    // The notebook's tabs, then the fields of the page on top, then round.
    EXPECT_EQ(walk(Qt::Key_Tab, 3), (std::vector<USHORT>{3501, 3018, 3019}));
    EXPECT_EQ(walk(Qt::Key_Backtab, 2, Qt::ShiftModifier), (std::vector<USHORT>{3018, 3501}));

    // Enter in a page field presses the form's default button; Esc and F1 go
    // to the form too.
    std::vector<HWND> helpFor;
    pmSetHelpRequestHandler([&](HWND d, USHORT) {
        helpFor.push_back(d);
        return true;
    });
    Recorder::instance().react = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT& r) {
        r = 0;
        return msg == WM_COMMAND;  // keep the form open
    };
    focusControl(WinWindowFromID(dialog, 3510), 3018);
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_F1);
    pmSetHelpRequestHandler(nullptr);
    const auto commands = Recorder::instance().only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].hwnd, dialog);
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp1), 3502);
    EXPECT_EQ(SHORT1FROMMP(commands[1].mp1), DID_CANCEL);
    EXPECT_EQ(helpFor, std::vector<HWND>{dialog});
}

TEST_F(Keyboard, EnterInAMultiLineFieldStartsANewLine) {
    open(3500, FormNotebookProc);
    HWND book = WinWindowFromID(dialog, 3501);
    const auto last = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_LAST, 0)));
    WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(last), 0);
    HWND server = HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(last), 0));
    focusControl(server, 3037);
    QTest::keyClicks(QApplication::focusWidget(), "Fido");
    pressKey(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Inet");
    char text[50];
    WinQueryDlgItemText(server, 3037, sizeof text, text);
    EXPECT_STREQ(text, "Fido\r\nInet");
    EXPECT_TRUE(Recorder::instance().only(WM_COMMAND).empty());
    // Tab still leaves the field.
    pressKey(Qt::Key_Tab);
    EXPECT_NE(focusId(), 3037);
}

}  // namespace
