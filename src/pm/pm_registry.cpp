// The registry of windows: handles, their relations and state, and messages
// sent to them.
#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <map>

#include "pm/pm_qt.h"
#include "pm/pm_window.h"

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

// Visibility and enabled state of a window that has a widget; a handle
// without one (the desktop, an object window) has neither.
BOOL setWidgetState(HWND hwnd, void (QWidget::*set)(bool), BOOL on) {
    QWidget* widget = pmWidgetOf(hwnd);
    if (widget == nullptr) return FALSE;
    (widget->*set)(on != FALSE);
    return TRUE;
}

BOOL widgetState(HWND hwnd, bool (QWidget::*get)() const) {
    const QWidget* widget = pmWidgetOf(hwnd);
    return (widget != nullptr && (widget->*get)()) ? TRUE : FALSE;
}

}  // namespace

const HWND HWND_DESKTOP = makeFixed(PmKind::Desktop);
const HWND HWND_OBJECT = makeFixed(PmKind::Object);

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

std::vector<HWND> pmTopLevelDialogs() {
    std::vector<HWND> dialogs;
    for (const auto& [h, w] : registry()) {
        if (w->kind == PmKind::Dialog && w->widget && w->widget->isWindow())
            dialogs.push_back(const_cast<HWND>(h));
    }
    return dialogs;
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

// --- Messages -------------------------------------------------------------------

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return 0;
    const PFNWP procedure = w->proc != nullptr ? w->proc : w->classProc;
    if (procedure == nullptr) return 0;
    ++w->busy;
    const MRESULT result = procedure(hwnd, msg, mp1, mp2);
    if (PmWindow* still = pmCheck(hwnd)) --still->busy;
    return result;
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinSendMsg(WinWindowFromID(dialog, id), msg, mp1, mp2);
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
    return setWidgetState(hwnd, &QWidget::setVisible, show);
}

BOOL WinIsWindowVisible(HWND hwnd) {
    return widgetState(hwnd, &QWidget::isVisible);
}

BOOL WinEnableWindow(HWND hwnd, BOOL enable) {
    return setWidgetState(hwnd, &QWidget::setEnabled, enable);
}

BOOL WinIsWindowEnabled(HWND hwnd) {
    return widgetState(hwnd, &QWidget::isEnabled);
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

// --- Qt side of the handles -----------------------------------------------------

QWidget* pmWidgetOf(HWND hwnd) {
    PmWindow* w = pmCheck(hwnd);
    return w != nullptr ? w->widget.data() : nullptr;
}
