// The OS/2 dialog keyboard on real dialogs: Tab order, arrow keys within a
// group, keys inside notebook pages and the keys that turn them.
#include <gtest/gtest.h>

#include "pm_test_support.h"
#include "pm_test_templates.h"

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

class Keyboard : public LoadedDialogTest {
  protected:
    void open(ULONG id, PFNWP proc = RecordingDlgProc) {
        ASSERT_NO_FATAL_FAILURE(load(id, proc));
        ASSERT_TRUE(showActive(dialog));
    }
};

TEST_F(Keyboard, TabFollowsTheTemplateOrderOfTabStops) {
    open(kFieldsDialog);
    focusControl(dialog, kFieldsName);
    // The disabled field is passed over; of the radio group only one button
    // is a stop.
    const std::vector<USHORT> order = {kFieldsPath,   kFieldsUpload, kFieldsSecret, kFieldsNames,
                                       kFieldsStart,  kFieldsStep,   kFieldsJunk,   kFieldsOk,
                                       kFieldsCancel, kFieldsHelp,   kFieldsName};
    EXPECT_EQ(walk(Qt::Key_Tab, order.size()), order);
    const std::vector<USHORT> back = {kFieldsHelp, kFieldsCancel, kFieldsOk, kFieldsJunk};
    EXPECT_EQ(walk(Qt::Key_Backtab, back.size(), Qt::ShiftModifier), back);
}

TEST_F(Keyboard, TabPassesDisabledFieldsAndEntersRadioGroupsAtTheSelectedButton) {
    open(kFieldsDialog);
    WinSendDlgItemMsg(dialog, kFieldsNef, BM_SETCHECK, MPFROMSHORT(1), 0);
    focusControl(dialog, kFieldsUpload);
    EXPECT_EQ(walk(Qt::Key_Tab, 1), (std::vector<USHORT>{kFieldsSecret}));
    // Of the radio group only the selected button is a stop.
    focusControl(dialog, kFieldsStep);
    EXPECT_EQ(walk(Qt::Key_Tab, 2), (std::vector<USHORT>{kFieldsNef, kFieldsOk}));
    EXPECT_EQ(walk(Qt::Key_Backtab, 1, Qt::ShiftModifier), (std::vector<USHORT>{kFieldsNef}));
}

TEST_F(Keyboard, ArrowKeysMoveWithinTheGroup) {
    open(kFieldsDialog);
    WinSendDlgItemMsg(dialog, kFieldsJunk, BM_SETCHECK, MPFROMSHORT(1), 0);
    focusControl(dialog, kFieldsJunk);
    // Radio buttons: moving onto one selects it, and the group wraps around.
    EXPECT_EQ(walk(Qt::Key_Down, 3), (std::vector<USHORT>{kFieldsNef, kFieldsTtick, kFieldsJunk}));
    EXPECT_EQ(walk(Qt::Key_Up, 1), (std::vector<USHORT>{kFieldsTtick}));
    EXPECT_EQ(WinSendDlgItemMsg(dialog, kFieldsTtick, BM_QUERYCHECK, 0, 0), 1);
    EXPECT_EQ(WinSendDlgItemMsg(dialog, kFieldsJunk, BM_QUERYCHECK, 0, 0), 0);
    const auto notes = Recorder::instance().only(WM_CONTROL);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(SHORT1FROMMP(notes.back().mp1), kFieldsTtick);
    // Push buttons of one row.
    focusControl(dialog, kFieldsOk);
    EXPECT_EQ(walk(Qt::Key_Right, 3), (std::vector<USHORT>{kFieldsCancel, kFieldsHelp, kFieldsOk}));
    EXPECT_EQ(walk(Qt::Key_Left, 1), (std::vector<USHORT>{kFieldsHelp}));
    // Arrow keys never give commands.
    EXPECT_TRUE(Recorder::instance().only(WM_COMMAND).empty());
}

TEST_F(Keyboard, NotebookPagesJoinTheTabOrderAndTheirKeysReachTheDialog) {
    open(kBookDialog, BookDlgProc);
    focusControl(dialog, kBookHelp);
    // The notebook's tabs, then the fields of the page on top, then round.
    EXPECT_EQ(walk(Qt::Key_Tab, 3), (std::vector<USHORT>{kBook, kPageOneFirst, kPageOneSecond}));
    EXPECT_EQ(walk(Qt::Key_Backtab, 2, Qt::ShiftModifier),
              (std::vector<USHORT>{kPageOneFirst, kBook}));

    // Enter in a page field presses the dialog's default button; Esc and F1
    // go to the dialog too.
    std::vector<HWND> helpFor;
    pmSetHelpRequestHandler([&](HWND d, USHORT) {
        helpFor.push_back(d);
        return true;
    });
    Recorder::instance().react = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT& r) {
        r = 0;
        return msg == WM_COMMAND;  // keep the dialog open
    };
    focusControl(WinWindowFromID(dialog, kPageOne), kPageOneFirst);
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_F1);
    pmSetHelpRequestHandler(nullptr);
    const auto commands = Recorder::instance().only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].hwnd, dialog);
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp1), kBookOk);
    EXPECT_EQ(SHORT1FROMMP(commands[1].mp1), DID_CANCEL);
    EXPECT_EQ(helpFor, std::vector<HWND>{dialog});
}

TEST_F(Keyboard, EnterInAMultiLineFieldStartsANewLine) {
    open(kBookDialog, BookDlgProc);
    HWND book = WinWindowFromID(dialog, kBook);
    const auto last = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_LAST, 0)));
    WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(last), 0);
    HWND page = HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(last), 0));
    focusControl(page, kPageThreeLines);
    QTest::keyClicks(QApplication::focusWidget(), "Fido");
    pressKey(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Inet");
    char text[50];
    WinQueryDlgItemText(page, kPageThreeLines, sizeof text, text);
    EXPECT_STREQ(text, "Fido\r\nInet");
    EXPECT_TRUE(Recorder::instance().only(WM_COMMAND).empty());
    // Tab still leaves the field.
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusId(), kPageThreeEntry);
}

// The template id of the page on top of the notebook.
USHORT topPage(HWND book) {
    const auto top = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_TOP, 0)));
    return WinQueryWindowUShort(
        HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(top), 0)), QWS_ID);
}

TEST_F(Keyboard, PageKeysTurnTheNotebookWithoutWrappingAndFocusItsTab) {
    open(kBookDialog, BookDlgProc);
    HWND book = WinWindowFromID(dialog, kBook);
    // Each step presses a key where the focus is (0: the notebook's tabs;
    // else a control of the page on top) and looks at the page on top.
    struct Step {
        USHORT focus;
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        USHORT page;
    };
    const Step steps[] = {
        {0, Qt::Key_PageDown, Qt::AltModifier, kPageTwo},
        {0, Qt::Key_PageDown, Qt::ControlModifier, kPageThree},
        {0, Qt::Key_PageDown, Qt::AltModifier, kPageThree},  // the last page stays
        {kPageThreeLines, Qt::Key_PageDown, Qt::ControlModifier, kPageThree},
        {kPageThreeLines, Qt::Key_PageUp, Qt::ControlModifier, kPageTwo},
        {kPageTwoCheck, Qt::Key_PageUp, Qt::AltModifier, kPageOne},
        {kPageOneSecond, Qt::Key_PageUp, Qt::AltModifier, kPageOne},  // the first page stays
        {kPageOneSecond, Qt::Key_PageDown, Qt::ControlModifier, kPageTwo},
        {0, Qt::Key_PageUp, Qt::ControlModifier, kPageOne},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.focus << " " << step.key << " " << step.modifier);
        const USHORT before = topPage(book);
        if (step.focus == 0)
            WinSetFocus(HWND_DESKTOP, book);
        else
            focusControl(WinWindowFromID(dialog, before), step.focus);
        pressKey(step.key, step.modifier);
        EXPECT_EQ(topPage(book), step.page);
        // A turned page gives its tab the focus; else the focus stays.
        const USHORT focus = step.page != before || step.focus == 0 ? USHORT{kBook} : step.focus;
        EXPECT_EQ(focusId(), focus);
    }
    // Turning pages is no command, and Ctrl+Tab still turns them.
    EXPECT_TRUE(Recorder::instance().only(WM_COMMAND).empty());
    pressKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(topPage(book), kPageTwo);
}

// A message box over a dialog has the keyboard to itself. The dialog has no
// default button, so that nothing of it can stand in for the box's own.
TEST_F(Keyboard, KeysInAMessageBoxOverADialogAreTheBoxs) {
    open(kListDialog);
    focusControl(dialog, kListFilter);
    struct Case {
        const char* what;
        ULONG style;
        std::vector<Qt::Key> keys;
        // The box's button with the focus after each key but the last.
        std::vector<QMessageBox::StandardButton> focus;
        ULONG answer;
    };
    const Case cases[] = {
        {"Enter presses the default button", MB_OK, {Qt::Key_Return}, {}, MBID_OK},
        {"Enter of the keypad too", MB_OKCANCEL, {Qt::Key_Enter}, {}, MBID_OK},
        {"Esc is Cancel", MB_OKCANCEL, {Qt::Key_Escape}, {}, MBID_CANCEL},
        {"Esc is OK without Cancel", MB_OK | MB_WARNING, {Qt::Key_Escape}, {}, MBID_OK},
        {"Tab walks the buttons; Enter presses the one with the focus",
         MB_OKCANCEL,
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
         {QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel},
         MBID_CANCEL},
        {"F1 asks nobody for help",
         MB_OKCANCEL,
         {Qt::Key_F1, Qt::Key_Escape},
         {QMessageBox::Ok},
         MBID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QMessageBox::StandardButton> focus;
        whenMessageBox([&](QMessageBox* box) {
            EXPECT_EQ(
                box->standardButton(qobject_cast<QAbstractButton*>(QApplication::focusWidget())),
                QMessageBox::Ok);
            for (Qt::Key key : c.keys) {
                pressKey(key);
                if (!box->isVisible()) break;
                focus.push_back(box->standardButton(
                    qobject_cast<QAbstractButton*>(QApplication::focusWidget())));
            }
        });
        EXPECT_EQ(WinMessageBox(HWND_DESKTOP, dialog, "Text", "Title", 0, c.style), c.answer);
        EXPECT_EQ(focus, c.focus);
        EXPECT_TRUE(WinIsWindowVisible(dialog));
    }
    // The icon is a value of the style, not a bit: information is no warning.
    const struct {
        ULONG style;
        QMessageBox::Icon icon;
    } icons[] = {{MB_OK, QMessageBox::NoIcon},
                 {MB_OK | MB_INFORMATION, QMessageBox::Information},
                 {MB_OK | MB_WARNING, QMessageBox::Warning},
                 {MB_OKCANCEL | MB_ERROR, QMessageBox::Critical}};
    for (const auto& c : icons) {
        SCOPED_TRACE(c.style);
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        whenMessageBox([&](QMessageBox* box) {
            shown = box->icon();
            pressKey(Qt::Key_Return);
        });
        EXPECT_EQ(WinMessageBox(HWND_DESKTOP, dialog, "Text", "Title", 0, c.style), MBID_OK);
        EXPECT_EQ(shown, c.icon);
    }
    EXPECT_TRUE(Recorder::instance().only(WM_COMMAND).empty());
    EXPECT_TRUE(Recorder::instance().only(WM_HELP).empty());
    // The dialog has its keys again once the box is gone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(pmWidgetOf(dialog)));
    focusControl(dialog, kListFilter);
    pressKey(Qt::Key_Escape);
    const auto commands = Recorder::instance().only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp1), DID_CANCEL);
}

}  // namespace
