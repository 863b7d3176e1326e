// Window handles, messages, window words and texts of the windowing layer.
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <charconv>
#include <map>

#include "core/host/cp437.h"
#include "pm/pm_internal.h"
#include "pm/pm_qt.h"

namespace {

std::map<const PmWindow*, std::unique_ptr<PmWindow>>& registry() {
    static std::map<const PmWindow*, std::unique_ptr<PmWindow>> windows;
    return windows;
}

QHash<const QWidget*, HWND>& widgetIndex() {
    static QHash<const QWidget*, HWND> index;
    return index;
}

HWND makeFixed(PmKind kind) {
    auto w = std::make_unique<PmWindow>();
    w->kind = kind;
    return pmRegister(std::move(w));
}

// The application of a program that called WinInitialize without creating one.
std::unique_ptr<QApplication> ownApplication;
int ownArgc = 1;
char ownArg0[] = "qelinfo";
char* ownArgv[] = {ownArg0, nullptr};

}  // namespace

const HWND HWND_DESKTOP = makeFixed(PmKind::Desktop);
const HWND HWND_OBJECT = makeFixed(PmKind::Object);

struct PmAnchor {};
struct PmQueue {
    bool quit = false;  // WM_QUIT posted
};

namespace {
PmQueue theQueue;  // the one thread's queue
}  // namespace

// --- Registry -----------------------------------------------------------------

HWND pmRegister(std::unique_ptr<PmWindow> window) {
    HWND h = window.get();
    if (window->widget) widgetIndex().insert(window->widget.data(), h);
    registry().emplace(h, std::move(window));
    return h;
}

PmWindow* pmCheck(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    auto it = registry().find(hwnd);
    return it == registry().end() ? nullptr : it->second.get();
}

HWND pmFromWidget(const QWidget* w) {
    for (; w != nullptr; w = w->parentWidget()) {
        auto it = widgetIndex().constFind(w);
        if (it != widgetIndex().constEnd()) return it.value();
    }
    return nullptr;
}

void pmIndexWidget(HWND hwnd, QWidget* w) {
    widgetIndex().insert(w, hwnd);
}

HWND pmOwningDialog(HWND hwnd) {
    for (PmWindow* w = pmCheck(hwnd); w != nullptr; w = pmCheck(w->parent)) {
        if (w->kind == PmKind::Dialog) return w;
    }
    return nullptr;
}

HWND pmFrameDialog(HWND hwnd) {
    HWND dialog = pmOwningDialog(hwnd);
    // A page window is a child dialog inside another dialog's notebook.
    while (PmWindow* d = pmCheck(dialog)) {
        if (!d->widget || d->widget->isWindow()) return d;
        HWND outer = pmOwningDialog(pmFromWidget(d->widget->parentWidget()));
        if (outer == nullptr || outer == dialog) return d;
        dialog = outer;
    }
    return nullptr;
}

void pmDestroyWindow(HWND hwnd) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr || w->kind == PmKind::Desktop || hwnd == HWND_OBJECT) return;
    if (w->proc != nullptr) w->proc(hwnd, WM_DESTROY, 0, 0);
    w = pmCheck(hwnd);
    if (w == nullptr) return;  // the procedure destroyed it itself
    if (w->loop != nullptr) w->loop->exit(0);
    // Children go last-made first: notebook pages (children of the dialog in
    // handle terms) still have their widgets when they hear WM_DESTROY.
    const std::vector<HWND> children(w->children.rbegin(), w->children.rend());
    for (HWND child : children) pmDestroyWindow(child);
    if (PmWindow* parent = pmCheck(w->parent)) std::erase(parent->children, hwnd);
    if (PmWindow* frameDialog = pmCheck(w->frame); frameDialog && frameDialog->menu == hwnd)
        frameDialog->menu = nullptr;
    for (auto it = widgetIndex().begin(); it != widgetIndex().end();) {
        it = it.value() == hwnd ? widgetIndex().erase(it) : std::next(it);
    }
    std::unique_ptr<PmWindow> owned = std::move(registry()[hwnd]);
    registry().erase(hwnd);
    if (owned->widget) {
        owned->widget->hide();
        // A window destroyed from inside its own procedure may still have
        // Qt code of its widgets on the stack: those go when it has unwound.
        if (owned->busy > 0)
            owned->widget->deleteLater();
        else
            delete owned->widget.data();
    }
}

// --- Application --------------------------------------------------------------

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
        std::vector<HWND> left;
        for (const auto& [h, w] : registry()) {
            if (w->kind == PmKind::Dialog && w->widget && w->widget->isWindow())
                left.push_back(const_cast<HWND>(h));
        }
        for (HWND h : left) pmDestroyWindow(h);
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
    std::vector<HWND> running;
    for (const auto& [h, w] : registry())
        if (w->kind == PmKind::Dialog && w->loop != nullptr) running.push_back(const_cast<HWND>(h));
    for (HWND h : running) WinDismissDlg(h, DID_CANCEL);
    if (QApplication::instance() != nullptr) {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                box->done(QMessageBox::Cancel);
    }
    return TRUE;
}

void pmEnsureApplication() {
    if (QApplication::instance() == nullptr)
        ownApplication = std::make_unique<QApplication>(ownArgc, ownArgv);
    static bool keyboardInstalled = false;
    if (!keyboardInstalled) {
        keyboardInstalled = true;
        // Dialogs end by WinDismissDlg only, never because the last one closed.
        QApplication::setQuitOnLastWindowClosed(false);
        pmInstallKeyboard();
    }
}

// --- Texts ----------------------------------------------------------------------

QString pmToQt(const std::string& cp437) {
    return QString::fromStdString(cp437ToUtf8(cp437));
}

std::string pmFromQt(const QString& text) {
    return utf8ToCp437(text.toStdString());
}

QString pmMnemonicText(const std::string& cp437) {
    QString text = pmToQt(cp437);
    text.replace(u'&', QStringLiteral("&&"));
    text.replace(u'~', u'&');
    return text;
}

LONG pmCopyText(const std::string& text, LONG bufferSize, PSZ buffer) {
    if (buffer == nullptr || bufferSize <= 0) return 0;
    const auto n = static_cast<LONG>(std::min<std::size_t>(text.size(), bufferSize - 1));
    std::copy_n(text.data(), n, buffer);
    buffer[n] = '\0';
    return n;
}

LONG WinQueryWindowText(HWND hwnd, LONG bufferSize, PSZ buffer) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) {
        pmCopyText("", bufferSize, buffer);
        return 0;
    }
    return pmCopyText(pmControlText(w), bufferSize, buffer);
}

BOOL WinSetWindowText(HWND hwnd, PCSZ text) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return FALSE;
    pmSetControlText(w, text != nullptr ? text : "");
    return TRUE;
}

ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG bufferSize, PSZ buffer) {
    return static_cast<ULONG>(WinQueryWindowText(WinWindowFromID(dialog, id), bufferSize, buffer));
}

BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text) {
    return WinSetWindowText(WinWindowFromID(dialog, id), text);
}

BOOL WinQueryDlgItemShort(HWND dialog, ULONG id, SHORT* result, BOOL isSigned) {
    if (result != nullptr) *result = 0;
    PmWindow* w = pmCheck(WinWindowFromID(dialog, id));
    if (w == nullptr || result == nullptr) return FALSE;
    std::string text = pmControlText(w);
    // Blanks around the number are allowed; anything else makes it no number.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return FALSE;
    text = text.substr(first, last - first + 1);
    if (text[0] == '+') text.erase(0, 1);
    if (text.empty() || (!isSigned && text[0] == '-')) return FALSE;
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return FALSE;
    const long low = isSigned ? -32768 : 0;
    const long high = isSigned ? 32767 : 65535;
    if (value < low || value > high) return FALSE;
    *result = static_cast<SHORT>(static_cast<USHORT>(value));
    return TRUE;
}

BOOL WinSetDlgItemShort(HWND dialog, ULONG id, USHORT value, BOOL isSigned) {
    const std::string text =
        isSigned ? std::to_string(static_cast<SHORT>(value)) : std::to_string(value);
    return WinSetDlgItemText(dialog, id, text.c_str());
}

// --- Window relations and state -------------------------------------------------

HWND WinWindowFromID(HWND parent, ULONG id) {
    PmWindow* p = pmCheck(parent);
    if (p == nullptr) return nullptr;
    for (HWND child : p->children) {
        if (PmWindow* c = pmCheck(child); c != nullptr && c->id == id) return child;
    }
    return nullptr;
}

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return nullptr;
    if (cmd == QW_OWNER) return w->owner;
    if (cmd == QW_PARENT) return w->parent;
    return nullptr;
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
    PmWindow* w = pmCheck(hwnd);
    return (w != nullptr && index == QWS_ID) ? w->id : 0;
}

BOOL WinShowWindow(HWND hwnd, BOOL show) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr || !w->widget) return FALSE;
    w->widget->setVisible(show != FALSE);
    return TRUE;
}

BOOL WinIsWindowVisible(HWND hwnd) {
    PmWindow* w = pmCheck(hwnd);
    return (w != nullptr && w->widget && w->widget->isVisible()) ? TRUE : FALSE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL enable) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr || !w->widget) return FALSE;
    w->widget->setEnabled(enable != FALSE);
    return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
    PmWindow* w = pmCheck(hwnd);
    return (w != nullptr && w->widget && w->widget->isEnabled()) ? TRUE : FALSE;
}

ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return 0;
    if (index == static_cast<LONG>(QWL_STYLE)) {
        ULONG style = w->style & ~(WS_VISIBLE | WS_DISABLED);
        if (w->widget && !w->widget->isHidden()) style |= WS_VISIBLE;
        if (w->widget && !w->widget->isEnabled()) style |= WS_DISABLED;
        return style;
    }
    if (index == static_cast<LONG>(QWL_USER)) return static_cast<ULONG>(w->user);
    return 0;
}

BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG value) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return FALSE;
    if (index == static_cast<LONG>(QWL_STYLE)) {
        const ULONG old = w->style;
        w->style = value;
        pmApplyStyle(w, old);
        return TRUE;
    }
    if (index == static_cast<LONG>(QWL_USER)) {
        w->user = value;
        return TRUE;
    }
    return FALSE;
}

void* WinQueryWindowPtr(HWND hwnd, LONG index) {
    PmWindow* w = pmCheck(hwnd);
    return (w != nullptr && index == static_cast<LONG>(QWL_USER)) ? reinterpret_cast<void*>(w->user)
                                                                  : nullptr;
}

BOOL WinSetWindowPtr(HWND hwnd, LONG index, void* p) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr || index != static_cast<LONG>(QWL_USER)) return FALSE;
    w->user = reinterpret_cast<std::uintptr_t>(p);
    return TRUE;
}

BOOL WinDestroyWindow(HWND hwnd) {
    if (pmCheck(hwnd) == nullptr || hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return FALSE;
    pmDestroyWindow(hwnd);
    return TRUE;
}

BOOL WinSetFocus(HWND, HWND hwnd) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr || !w->widget) return FALSE;
    w->widget->setFocus(Qt::OtherFocusReason);
    return TRUE;
}

HWND WinQueryFocus(HWND) {
    return pmFromWidget(QApplication::focusWidget());
}

HWND WinCreateObjectWindow(PFNWP proc) {
    auto w = std::make_unique<PmWindow>();
    w->kind = PmKind::Object;
    w->proc = proc;
    w->parent = HWND_OBJECT;
    HWND h = pmRegister(std::move(w));
    if (proc != nullptr) proc(h, WM_CREATE, 0, 0);
    return h;
}

// --- Messages -------------------------------------------------------------------

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return 0;
    if (w->proc != nullptr) {
        ++w->busy;
        const MRESULT result = w->proc(hwnd, msg, mp1, mp2);
        if (PmWindow* still = pmCheck(hwnd)) --still->busy;
        return result;
    }
    switch (w->kind) {
        case PmKind::Dialog:
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
        case PmKind::Menu:
            return pmMenuMessage(w, msg, mp1, mp2);
        case PmKind::Notebook:
            return pmNotebookMessage(w, msg, mp1, mp2);
        case PmKind::Desktop:
        case PmKind::Object:
            return 0;
        default:
            return pmControlMessage(w, msg, mp1, mp2);
    }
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

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinSendMsg(WinWindowFromID(dialog, id), msg, mp1, mp2);
}

// --- System values, Window List, alarm ------------------------------------------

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

// --- Qt side of the handles -----------------------------------------------------

QWidget* pmWidgetOf(HWND hwnd) {
    PmWindow* w = pmCheck(hwnd);
    return w != nullptr ? w->widget.data() : nullptr;
}

HWND pmWindowOf(const QWidget* widget) {
    return pmFromWidget(widget);
}

QSizeF pmDialogUnitSize() {
    return pmDialogUnit();
}
