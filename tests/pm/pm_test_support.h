// Shared helpers of the windowing layer tests: a recording dialog procedure,
// real key presses and clicks inside modal loops; dialogs use
// the program's SetButtonIcon for "#<icon>" push buttons.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/button_icon.h"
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

// The application form's notebook set up the way the form dialog does it:
// four pages from their templates, each with RecordingDlgProc.
inline MRESULT FormNotebookProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        HWND book = WinWindowFromID(hwnd, 3501);
        WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(100, 35), MPFROMSHORT(BKA_MAJORTAB));
        WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(25, 25), MPFROMSHORT(BKA_PAGEBUTTON));
        WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
                   MPFROMLONG(BKA_BACKGROUNDPAGECOLOR));
        WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
                   MPFROMLONG(BKA_BACKGROUNDMAJORCOLOR));
        const std::pair<ULONG, ULONG> pages[] = {
            {3510, 4050}, {3530, 4051}, {3550, 4052}, {3570, 4053}};
        for (auto [page, tab] : pages) {
            const auto id = static_cast<ULONG>(WinSendMsg(
                book, BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE, BKA_LAST)));
            HWND window = WinLoadPageDlg(hwnd, book, RecordingDlgProc, page);
            WinSendMsg(book, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(window));
            char text[50];
            WinLoadString(nullptr, 0, tab, sizeof text, text);
            WinSendMsg(book, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(text));
        }
    }
    return RecordingDlgProc(hwnd, msg, mp1, mp2);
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
