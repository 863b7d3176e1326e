// Dialogs of the windowing layer driven by real key presses and clicks: the
// messages that reach a dialog procedure and how default processing ends the
// modal loops.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "pm_test_support.h"
#include "pm_test_templates.h"

namespace {

// Loads dialogs from test templates with a recording procedure and compares the logged messages
// and dismiss results with what a key press, click or API call must give. A modal test registers
// its script with whenModal first, because WinDlgBox and WinProcessDlg return only once the dialog
// has ended; the script then acts from inside the loop. Through rec.react a test steers the
// procedure: true takes the message with the result set there, false leaves it to default
// processing. The recorder and the two handlers are global state, so the fixture resets them
// around each test.
class PmDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        Recorder::instance().reset();
        pmSetHelpRequestHandler(nullptr);
        pmSetModalHook(nullptr);
    }
    // The handlers the tests install capture locals of the test body by reference, so they must
    // not stay registered once the body has returned.
    void TearDown() override {
        pmSetHelpRequestHandler(nullptr);
        pmSetModalHook(nullptr);
    }
    Recorder& rec = Recorder::instance();
};

USHORT commandId(const Recorded& r) {
    return SHORT1FROMMP(r.mp1);
}
// WM_HELP carries its source in the same word as WM_COMMAND, so this serves both messages.
USHORT commandSource(const Recorded& r) {
    return SHORT1FROMMP(r.mp2);
}

TEST_F(PmDialog, InitDialogRunsBeforeTheDialogIsShown) {
    HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kBoxDialog, nullptr);
    ASSERT_NE(d, nullptr);
    const auto init = rec.only(WM_INITDLG);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].hwnd, d);
    // The flag was taken when the message arrived, so it tells about the moment of initialisation,
    // not about now.
    EXPECT_FALSE(init[0].visible);
    // The template is not visible: loading alone does not show it.
    EXPECT_FALSE(WinIsWindowVisible(d));
    EXPECT_EQ(WinQueryWindowUShort(d, QWS_ID), kBoxDialog);
    // WinLoadDlg runs no loop and ends nothing, so the test has to destroy the dialog itself.
    WinDestroyWindow(d);
}

TEST_F(PmDialog, NoticeOpenedDuringInitialisationRunsBeforeItsOwnerIsShown) {
    // As a program's start-up may do: the main dialog's WM_INITDLG shows a
    // modal notice.
    std::vector<std::pair<ULONG, bool>> order;
    HWND mainDialog = nullptr;
    rec.react = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT&) {
        // Both dialogs share this procedure. Without the id check the notice's own WM_INITDLG
        // would open another notice, and so on without end.
        if (msg == WM_INITDLG && WinQueryWindowUShort(hwnd, QWS_ID) == kFrameDialog) {
            // WinLoadDlg has not returned yet, so the handle can be had only from the message.
            mainDialog = hwnd;
            whenModal([](HWND notice) { clickControl(notice, kBoxOk); });
            const ULONG result =
                WinDlgBox(HWND_DESKTOP, hwnd, RecordingDlgProc, 0, kBoxDialog, nullptr);
            // Reached once the notice is gone. The pair should be (kBoxOk, false): the notice ran
            // to its end while the main dialog was still hidden.
            order.emplace_back(result, pmWidgetOf(hwnd)->isVisible());
        }
        return false;
    };
    HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kFrameDialog, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d, mainDialog);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].first, ULONG{kBoxOk});
    EXPECT_FALSE(order[0].second);
    EXPECT_FALSE(WinIsWindowVisible(d));
    WinDestroyWindow(d);
}

// One user action in a running dialog, the message it must produce, and the
// result with which the modal loop ends.
struct ActionCase {
    const char* name;
    ULONG dialog;
    // Runs inside the modal loop with the handle of the dialog shown.
    std::function<void(HWND)> act;
    ULONG msg;      // message the action sends to the procedure
    USHORT id;      // its mp1 low word
    USHORT source;  // its mp2 low word (command source), where it has one
    ULONG result;   // the dismiss result
};

TEST_F(PmDialog, UserActionsArriveAsMessagesAndDefaultProcessingEndsTheDialog) {
    const ActionCase cases[] = {
        {"click OK", kBoxDialog, [](HWND d) { clickControl(d, kBoxOk); }, WM_COMMAND, kBoxOk,
         CMDSRC_PUSHBUTTON, kBoxOk},
        {"Esc", kBoxDialog, [](HWND) { pressKey(Qt::Key_Escape); }, WM_COMMAND, DID_CANCEL,
         CMDSRC_ACCELERATOR, DID_CANCEL},
        {"Enter in an entry field presses the default button", kFieldsDialog,
         [](HWND d) {
             // The focus is on a field, not a button, so Enter has to find the default button: the
             // command is kFieldsOk.
             focusControl(d, kFieldsPath);
             pressKey(Qt::Key_Return);
         },
         WM_COMMAND, kFieldsOk, CMDSRC_PUSHBUTTON, kFieldsOk},
        {"Enter on a focused push button presses it", kFieldsDialog,
         [](HWND d) {
             // Same dialog and key as the row before, but a button with the focus goes before the
             // default one: the command is kFieldsCancel, not kFieldsOk.
             focusControl(d, kFieldsCancel);
             pressKey(Qt::Key_Return);
         },
         WM_COMMAND, kFieldsCancel, CMDSRC_PUSHBUTTON, kFieldsCancel},
        {"Space on a push button", kListDialog,
         [](HWND d) {
             focusControl(d, kListCancel);
             pressKey(Qt::Key_Space);
         },
         WM_COMMAND, kListCancel, CMDSRC_PUSHBUTTON, kListCancel},
        {"close request", kBoxDialog, [](HWND d) { pmWidgetOf(d)->close(); }, WM_CLOSE, 0, 0,
         DID_CANCEL},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row expects exactly one message of its kind. Without the reset the Esc row would
        // also find the WM_COMMAND of the "click OK" row and count two.
        rec.reset();
        whenModal(c.act);
        const ULONG result =
            WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, c.dialog, nullptr);
        EXPECT_EQ(result, c.result);
        const auto got = rec.only(c.msg);
        ASSERT_EQ(got.size(), 1u);
        // The dialog has already ended here, so its visibility must come from the record, not from
        // the window.
        EXPECT_TRUE(got[0].visible);
        // The close request row has no id or source; its zeros are placeholders and are not
        // compared.
        if (c.msg == WM_COMMAND) {
            EXPECT_EQ(commandId(got[0]), c.id);
            EXPECT_EQ(commandSource(got[0]), c.source);
        }
        // The close request ends the dialog without a command.
        if (c.msg == WM_CLOSE) {
            EXPECT_TRUE(rec.only(WM_COMMAND).empty());
        }
    }
}

TEST_F(PmDialog, HelpButtonAndF1AskForHelpInsteadOfACommand) {
    std::vector<std::pair<HWND, USHORT>> requests;
    pmSetHelpRequestHandler([&](HWND dialog, USHORT focusId) {
        requests.emplace_back(dialog, focusId);
        return true;
    });
    // WinDlgBox gives back a result, not a handle, so the script keeps the handle for the
    // comparisons after the loop.
    HWND shown = nullptr;
    whenModal([&](HWND d) {
        shown = d;
        clickControl(d, kListHelp);  // help button: takes no focus from the pointer
        focusControl(d, kList);
        pressKey(Qt::Key_F1);
        // Help leaves the dialog open; without this key the loop would not end.
        pressKey(Qt::Key_Escape);
    });
    WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kListDialog, nullptr);
    const auto help = rec.only(WM_HELP);
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(SHORT1FROMMP(help[0].mp1), kListHelp);
    // The records keep the order of the script: first the click on the help button, then F1, which
    // counts as an accelerator.
    EXPECT_EQ(commandSource(help[0]), CMDSRC_PUSHBUTTON);
    EXPECT_EQ(commandSource(help[1]), CMDSRC_ACCELERATOR);
    // Only Esc gave a command.
    const auto commands = rec.only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commandId(commands[0]), DID_CANCEL);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].first, shown);
    EXPECT_NE(requests[0].second, kListHelp);  // the button did not take the focus
    EXPECT_EQ(requests[1], std::make_pair(shown, USHORT{kList}));
}

TEST_F(PmDialog, EnterWithoutDefaultButtonDoesNothing) {
    whenModal([](HWND d) {
        focusControl(d, kListFilter);
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Escape);
    });
    const ULONG result =
        WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kListDialog, nullptr);
    EXPECT_EQ(result, DID_CANCEL);
    // The one command is that of Esc. Had Enter given one as well, there would be two, or the
    // dialog would have ended with another result.
    ASSERT_EQ(rec.only(WM_COMMAND).size(), 1u);
}

TEST_F(PmDialog, ConsumedCancelKeepsTheDialogButTheCloseRequestEndsIt) {
    // Like the main dialog: DID_CANCEL from Esc is consumed.
    rec.react = [](HWND, ULONG msg, MPARAM mp1, MPARAM, MRESULT& result) {
        result = 0;
        return msg == WM_COMMAND && SHORT1FROMMP(mp1) == DID_CANCEL;
    };
    bool stillOpen = false;
    whenModal([&](HWND d) {
        pressKey(Qt::Key_Escape);
        // Lets pending events run first, so that a dialog about to close would be seen as closed.
        QApplication::processEvents();
        stillOpen = pmWidgetOf(d)->isVisible();
        // This sends WM_CLOSE, which the reaction above does not take, so default processing ends
        // the loop with DID_CANCEL.
        pmWidgetOf(d)->close();
    });
    HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kFrameDialog, nullptr);
    EXPECT_EQ(WinProcessDlg(d), DID_CANCEL);
    EXPECT_TRUE(stillOpen);
    // The end of the loop hides a dialog loaded with WinLoadDlg but does not destroy it; the
    // handle stays valid until the call below.
    EXPECT_FALSE(WinIsWindowVisible(d));
    WinDestroyWindow(d);
}

TEST_F(PmDialog, NestedModalDialogsEndInnerFirst) {
    std::vector<std::string> trail;
    rec.react = [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM, MRESULT& result) {
        // The notice's commands come through here too. Returning false leaves its kBoxOk to
        // default processing, which ends the inner loop.
        if (msg != WM_COMMAND || WinQueryWindowUShort(hwnd, QWS_ID) != kListDialog) return false;
        if (SHORT1FROMMP(mp1) != kListAll) return false;
        // A notice from inside the list dialog's command handling.
        whenModal([&](HWND notice) {
            trail.push_back(WinIsWindowVisible(hwnd) ? "outer visible" : "outer hidden");
            clickControl(notice, kBoxOk);
        });
        // Blocks the outer dialog's command handling until the notice is dismissed, so the outer
        // script's click on kListAll does not return before that.
        const ULONG inner = WinDlgBox(HWND_DESKTOP, hwnd, RecordingDlgProc, 0, kBoxDialog, nullptr);
        trail.push_back("inner " + std::to_string(inner));
        result = 0;
        // Taking the command keeps the outer dialog open; default processing would dismiss it with
        // kListAll.
        return true;
    };
    whenModal([&](HWND outer) {
        clickControl(outer, kListAll);
        trail.push_back("back in outer");
        // Not taken by the reaction, so it ends the outer loop with kListCancel.
        clickControl(outer, kListCancel);
    });
    const ULONG outer =
        WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kListDialog, nullptr);
    EXPECT_EQ(outer, ULONG{kListCancel});
    EXPECT_EQ(trail, (std::vector<std::string>{"outer visible", "inner " + std::to_string(kBoxOk),
                                               "back in outer"}));
}

TEST_F(PmDialog, DismissDuringInitialisationNeverShowsTheDialog) {
    rec.react = [](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT&) {
        if (msg == WM_INITDLG) WinDismissDlg(hwnd, 7);
        return false;
    };
    bool hookRan = false;
    // Set directly and not through whenModal, as there is nothing to act on: the flag only tells
    // whether a modal loop was entered.
    pmSetModalHook([&](HWND) { hookRan = true; });
    // The value given to WinDismissDlg during WM_INITDLG comes back as the result, although no
    // loop ran.
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kBoxDialog, nullptr), 7u);
    EXPECT_FALSE(hookRan);
}

TEST_F(PmDialog, UnknownTemplateGivesNoDialog) {
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, 4711, nullptr), nullptr);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, 4711, nullptr),
              ULONG{DID_ERROR});
    // Without a template no window comes into being, so the procedure is not called even once.
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PmDialog, ActivationIsReported) {
    whenModal([](HWND) { pressKey(Qt::Key_Escape); });
    WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kBoxDialog, nullptr);
    const auto activate = rec.only(WM_ACTIVATE);
    // How many activation messages arrive is left open; only the first is looked at, and it must
    // report a gain (mp1 TRUE).
    ASSERT_FALSE(activate.empty());
    EXPECT_EQ(LONGFROMMP(activate.front().mp1), TRUE);
}

TEST_F(PmDialog, MinimiseAndRestoreReachTheProcedure) {
    HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kFrameDialog, nullptr);
    std::vector<ULONG> flags;
    rec.react = [&](HWND, ULONG msg, MPARAM mp1, MPARAM, MRESULT&) {
        // Only the flags are copied out, so nothing depends on the SWP structure outliving the
        // message.
        if (msg == WM_WINDOWPOSCHANGED) flags.push_back(static_cast<SWP*>(PVOIDFROMMP(mp1))->fl);
        return false;
    };
    QWidget* w = pmWidgetOf(d);
    w->show();
    w->setWindowState(Qt::WindowMinimized);
    w->setWindowState(Qt::WindowNoState);
    // One message for each change of state; showing the window adds none.
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_TRUE(flags[0] & SWP_MINIMIZE);
    EXPECT_TRUE(flags[1] & SWP_RESTORE);
    WinDestroyWindow(d);
}

TEST_F(PmDialog, FirstTabStopHasTheFocusUnlessInitialisationChoseOne) {
    struct Case {
        bool chooses;
        USHORT expected;
    };
    for (const Case& c : {Case{false, kList}, Case{true, kListCancel}}) {
        SCOPED_TRACE(c.expected);
        rec.reset();
        rec.react = [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM, MRESULT& r) {
            // Without a choice of its own the procedure leaves the message to default processing,
            // and the focus goes to the first tab stop, kList.
            if (msg != WM_INITDLG || !c.chooses) return false;
            EXPECT_EQ(WinQueryWindowUShort(HWNDFROMMP(mp1), QWS_ID), kList);  // first tab stop
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, kListCancel));
            // TRUE as the answer to WM_INITDLG says that the procedure has set the focus itself;
            // otherwise it would be moved to the first tab stop.
            r = TRUE;
            return true;
        };
        USHORT focused = 0;
        whenModal([&](HWND) {
            // Has to be read while the loop runs, since the dialog and its focus are gone
            // afterwards.
            focused = WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID);
            pressKey(Qt::Key_Escape);
        });
        WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kListDialog, nullptr);
        EXPECT_EQ(focused, c.expected);
    }
}

TEST_F(PmDialog, DialogDestroyedFromItsOwnButtonHandler) {
    // A dialog shown without a modal loop that ends itself on a command.
    HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kBoxDialog, nullptr);
    rec.react = [](HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT& r) {
        if (msg != WM_COMMAND) return false;
        // Called while the button's click is still being handled, so the widgets must outlive this
        // call although the handle does not.
        WinDestroyWindow(hwnd);
        r = 0;
        return true;
    };
    ASSERT_TRUE(showActive(d));
    // A QPointer turns null when its object is deleted, so the widget can be watched past its end;
    // a plain pointer would dangle.
    QPointer<QWidget> widget = pmWidgetOf(d);
    clickControl(d, kBoxOk);
    EXPECT_EQ(WinQueryWindowUShort(d, QWS_ID), 0);  // the handle is gone at once
    ASSERT_EQ(rec.only(WM_DESTROY).size(), 1u);
    QTRY_VERIFY(widget.isNull());  // the widgets once the click is over
}

TEST_F(PmDialog, WindowListEntryNamesTheWindow) {
    HAB hab = WinInitialize(0);
    ASSERT_NE(hab, nullptr);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    ASSERT_NE(hmq, nullptr);
    HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kFrameDialog, nullptr);
    SWCNTRL entry;
    entry.hwnd = d;
    entry.uchVisibility = SWL_VISIBLE;
    entry.fbJump = SWL_JUMPABLE;
    WinQueryWindowText(d, sizeof entry.szSwtitle, entry.szSwtitle);
    EXPECT_NE(WinAddSwitchEntry(&entry), 0u);
    EXPECT_EQ(pmWidgetOf(d)->windowTitle(), QStringLiteral("Testrahmen - ein Fenster mit Menü"));
    // Never given a window, so there is nothing to list and the call returns 0.
    SWCNTRL nobody;
    EXPECT_EQ(WinAddSwitchEntry(&nobody), 0u);
    // Taken down in the reverse order of creation: the window, then its queue, then the anchor
    // block.
    WinDestroyWindow(d);
    EXPECT_TRUE(WinDestroyMsgQueue(hmq));
    EXPECT_TRUE(WinTerminate(hab));
}

}  // namespace
