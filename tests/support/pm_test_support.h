// Shared helpers of the GUI tests: a recording dialog procedure, real key
// presses and clicks inside modal loops.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <vector>

#include "pm/pm.h"
#include "pm/pm_qt.h"

struct Recorded {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    bool visible;  // whether the dialog was visible when the message arrived
};

// Every message that reaches RecordingDlgProc is kept here. A test may put a
// reaction in front of default processing: it answers instead of it when it
// returns true.
struct Recorder {
    std::vector<Recorded> messages;
    std::function<bool(HWND, ULONG, MPARAM, MPARAM, MRESULT&)> react;

    static Recorder& instance() {
        static Recorder r;
        return r;
    }
    void reset() {
        messages.clear();
        react = nullptr;
    }
    std::vector<Recorded> only(ULONG msg) const {
        std::vector<Recorded> out;
        for (const Recorded& r : messages) {
            if (r.msg == msg) out.push_back(r);
        }
        return out;
    }
};

inline MRESULT RecordingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    QWidget* w = pmWidgetOf(hwnd);
    Recorder::instance().messages.push_back({hwnd, msg, mp1, mp2, w != nullptr && w->isVisible()});
    MRESULT result = 0;
    if (auto react = Recorder::instance().react; react && react(hwnd, msg, mp1, mp2, result))
        return result;
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// A dialog of the test templates, loaded (not shown) with a fresh recorder
// and destroyed at the end of the test.
class LoadedDialogTest : public ::testing::Test {
  protected:
    void load(ULONG id, PFNWP proc = RecordingDlgProc) {
        Recorder::instance().reset();
        dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, proc, 0, id, nullptr);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override {
        if (dialog != nullptr) WinDestroyWindow(dialog);
    }
    HWND dialog = nullptr;
};

// Runs `steps` inside the next modal loop, once its dialog is active.
inline void whenModal(std::function<void(HWND)> steps) {
    pmSetModalHook([steps](HWND dialog) {
        pmSetModalHook(nullptr);
        QTimer::singleShot(0, [steps, dialog] {
            QWidget* w = pmWidgetOf(dialog);
            if (w != nullptr) (void)QTest::qWaitForWindowActive(w);
            steps(dialog);
        });
    });
}

// Runs `steps` inside the next message box, once it has the keyboard; the
// steps are to end it. A box they leave open fails the test and is closed,
// so that the test goes on.
inline void whenMessageBox(std::function<void(QMessageBox*)> steps) {
    QTimer::singleShot(0, [steps] {
        QMessageBox* box = nullptr;
        const bool shown = QTest::qWaitFor([&box] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr && box->isActiveWindow();
        });
        if (!shown) {
            ADD_FAILURE() << "no message box has the keyboard";
            return;
        }
        steps(box);
        if (box->isVisible()) {
            ADD_FAILURE() << "the message box is still open";
            box->done(QMessageBox::Cancel);
        }
    });
}

// A key pressed and released where the keyboard focus is, as the user types.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // An open pull-down menu has the keyboard, as on the screen.
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) {
        ADD_FAILURE() << "no window has the keyboard";
        return;
    }
    QTest::keyClick(target, key, modifiers);
}

// Shows a dialog outside a modal loop and waits until it has the keyboard.
inline bool showActive(HWND dialog) {
    QWidget* w = pmWidgetOf(dialog);
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

inline QWidget* widgetOf(HWND dialog, ULONG id) {
    return pmWidgetOf(WinWindowFromID(dialog, id));
}

// A click with the mouse in the middle of a control.
inline void clickControl(HWND dialog, ULONG id) {
    QWidget* w = widgetOf(dialog, id);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

inline void focusControl(HWND dialog, ULONG id) {
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, id));
    QApplication::processEvents();
}
