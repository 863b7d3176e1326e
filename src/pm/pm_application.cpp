// The anchor block and message queue over the QApplication, posted messages,
// system values, the Window List and the alarm.
#include "pm/pm_application.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "pm/pm_keyboard.h"
#include "pm/pm_text.h"
#include "pm/pm_window.h"

namespace {

// The application of a program that called WinInitialize without creating
// one. Qt keeps the arguments for the application's life.
std::unique_ptr<QApplication> ownApplication;
int ownArgc = 1;
char* ownArgv[] = {nullptr, nullptr};

}  // namespace

struct PmAnchor {};
struct PmQueue {
    bool quit = false;  // WM_QUIT posted
};

namespace {
PmQueue theQueue;  // the one thread's queue
}  // namespace

void pmEnsureApplication() {
    if (QApplication::instance() == nullptr) {
        // The application (and its windows, for the window manager) goes
        // by the name the process was started under.
        ownArgv[0] = program_invocation_name;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 scales windows by the screen's device pixel ratio, fractions
        // included, and draws pixmaps at that resolution. Qt 5 does none of
        // this unless told before the application is made; told here, the
        // dialogs have the same size on a high-density screen under both.
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
        ownApplication = std::make_unique<QApplication>(ownArgc, ownArgv);
    }
    static bool keyboardInstalled = false;
    if (!keyboardInstalled) {
        keyboardInstalled = true;
        // Dialogs end by WinDismissDlg only, never because the last one closed.
        QApplication::setQuitOnLastWindowClosed(false);
        pmInstallKeyboard();
    }
}

HAB WinInitialize(ULONG) {
    static PmAnchor anchor;
    pmEnsureApplication();
    return &anchor;
}

BOOL WinTerminate(HAB hab) {
    if (hab == nullptr) return FALSE;
    // The application the layer made ends here, while Qt is still whole;
    // windows the program left behind go first.
    if (ownApplication) {
        for (HWND h : pmTopLevelDialogs()) pmDestroyWindow(h);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ownApplication.reset();
    }
    return TRUE;
}

HMQ WinCreateMsgQueue(HAB hab, LONG) {
    if (hab == nullptr) return nullptr;
    theQueue.quit = false;
    return &theQueue;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
    if (hmq == nullptr) return FALSE;
    hmq->quit = false;
    return TRUE;
}

bool pmQuitPosted() {
    return theQueue.quit;
}

BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM, MPARAM) {
    if (hmq == nullptr || msg != WM_QUIT) return FALSE;
    hmq->quit = true;
    // As PM's modal loops end on WM_QUIT and pass it outwards: every dialog
    // in a loop is dismissed; each loop returns as the ones inside it unwind.
    for (HWND h : pmTopLevelDialogs())
        if (h->loop != nullptr) WinDismissDlg(h, DID_CANCEL);
    if (QApplication::instance() != nullptr) {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                box->done(QMessageBox::Cancel);
    }
    return TRUE;
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (pmCheck(hwnd) == nullptr) return FALSE;
    pmEnsureApplication();
    // Delivered from the event loop; a window destroyed meanwhile gets nothing.
    QTimer::singleShot(0, qApp, [hwnd, msg, mp1, mp2] {
        if (pmCheck(hwnd) != nullptr) WinSendMsg(hwnd, msg, mp1, mp2);
    });
    return TRUE;
}

LONG WinQuerySysValue(HWND, LONG index) {
    pmEnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 0;
    if (index == SV_CXSCREEN) return screen->geometry().width();
    if (index == SV_CYSCREEN) return screen->geometry().height();
    return 0;
}

HSWITCH WinAddSwitchEntry(const SWCNTRL* entry) {
    static HSWITCH lastSwitch = 0;
    if (entry == nullptr) return 0;
    PmWindow* w = pmCheck(entry->hwnd);
    if (w == nullptr || !w->widget) return 0;
    // The taskbar is this desktop's Window List: the window appears there with
    // the entry's title as long as it is a window of its own.
    const std::string title(entry->szSwtitle, strnlen(entry->szSwtitle, sizeof entry->szSwtitle));
    QWidget* window = w->widget->window();
    window->setWindowTitle(pmToQt(title));
    return ++lastSwitch;
}

BOOL WinAlarm(HWND, ULONG) {
    pmEnsureApplication();
    QApplication::beep();
    return TRUE;
}
