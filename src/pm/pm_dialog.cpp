// Dialogs: building them from templates, modal loops and default processing.
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "pm/pm_application.h"
#include "pm/pm_controls.h"
#include "pm/pm_keyboard.h"
#include "pm/pm_menu.h"
#include "pm/pm_presentation.h"
#include "pm/pm_resources.h"
#include "pm/pm_text.h"
#include "pm/pm_window.h"

namespace {

std::function<bool(HWND, USHORT)>& helpHandler() {
    static std::function<bool(HWND, USHORT)> handler;
    return handler;
}

std::function<void(HWND)>& modalHook() {
    static std::function<void(HWND)> hook;
    return hook;
}

// The frame of a dialog: turns the window system's events into the messages
// the dialog procedure expects.
class DialogWidget : public QWidget {
  public:
    DialogWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}
    HWND hwnd = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override {
        // The title bar's close button and Alt+F4 are a request; the procedure
        // (or default processing) decides.
        event->ignore();
        if (pmCheck(hwnd) != nullptr) WinSendMsg(hwnd, WM_CLOSE, 0, 0);
    }

    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (pmCheck(hwnd) == nullptr || !isWindow()) return;
        if (event->type() == QEvent::ActivationChange) {
            const bool active = isActiveWindow();
            if (active != lastActive_) {
                lastActive_ = active;
                WinSendMsg(hwnd, WM_ACTIVATE, active ? TRUE : FALSE, MPFROMHWND(hwnd));
            }
        } else if (event->type() == QEvent::WindowStateChange) {
            const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
            SWP swp[2];
            swp[0].hwnd = hwnd;
            if (windowState() & Qt::WindowMinimized)
                swp[0].fl = SWP_MINIMIZE;
            else if (windowState() & Qt::WindowMaximized)
                swp[0].fl = SWP_MAXIMIZE;
            else if (old & (Qt::WindowMinimized | Qt::WindowMaximized))
                swp[0].fl = SWP_RESTORE;
            if (swp[0].fl != 0) WinSendMsg(hwnd, WM_WINDOWPOSCHANGED, MPFROMP(swp), 0);
        }
    }

  private:
    bool lastActive_ = false;
};

// Top-level dialogs open centred over their owner, or on the screen.
void placeDialog(PmWindow* w) {
    QWidget* widget = w->widget;
    widget->adjustSize();
    QRect area;
    if (PmWindow* owner = pmCheck(w->owner); owner && owner->widget && owner->widget->isVisible())
        area = owner->widget->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) {
        QRect r(QPoint(), widget->size());
        r.moveCenter(area.center());
        widget->move(r.topLeft());
    }
}

// The dialog's top widget: a hidden child of the notebook for a page, else
// a window of its own with the template's title and frame buttons.
DialogWidget* newDialogWidget(const DialogTemplate* tmpl, HWND parent, HWND owner, bool page) {
    if (page) {
        PmWindow* p = pmCheck(parent);
        auto* widget = new DialogWidget(p && p->client ? p->client.data() : nullptr, Qt::Widget);
        widget->hide();
        return widget;
    }
    // Owned dialogs stay above their owner and share its taskbar entry.
    PmWindow* o = pmCheck(owner);
    QWidget* ownerWidget = (o && o->widget) ? o->widget->window() : nullptr;
    Qt::WindowFlags flags = (ownerWidget ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (tmpl->frameFlags & FCF_MINBUTTON) flags |= Qt::WindowMinimizeButtonHint;
    if (tmpl->frameFlags & FCF_MAXBUTTON) flags |= Qt::WindowMaximizeButtonHint;
    auto* widget = new DialogWidget(ownerWidget, flags);
    widget->setWindowTitle(pmToQt(tmpl->title));
    return widget;
}

// The template's colours, where it gives any.
void applyColours(QWidget* widget, const DialogTemplate* tmpl) {
    if (tmpl->pp.background == kNoColour && tmpl->pp.foreground == kNoColour) return;
    QPalette palette = widget->palette();
    if (tmpl->pp.background != kNoColour)
        palette.setColor(QPalette::Window, pmColour(tmpl->pp.background));
    if (tmpl->pp.foreground != kNoColour)
        palette.setColor(QPalette::WindowText, pmColour(tmpl->pp.foreground));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The widget the controls are placed on, of the template's size.
QWidget* addClient(QWidget* widget, const DialogTemplate* tmpl, bool page) {
    auto* client = new QWidget(widget);
    const QRect size = pmDialogUnitsToPixels(0, 0, tmpl->cx, tmpl->cy, tmpl->cy);
    client->setFixedSize(size.size());
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (page) {
        // The notebook sizes its pages; the controls stay together in the middle.
        layout->addWidget(client, 0, Qt::AlignCenter);
    } else {
        layout->addWidget(client);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    return client;
}

// WM_INITDLG with the first control that takes the focus by Tab; the
// procedure's answer tells whether it set the focus itself.
void sendInitDialog(HWND hwnd, const PmWindow* w, PFNWP proc, void* createParams) {
    HWND firstStop = nullptr;
    for (HWND c : w->children) {
        if (PmWindow* cw = pmCheck(c); cw && (cw->style & WS_TABSTOP) && pmTakesFocus(cw)) {
            firstStop = c;
            break;
        }
    }
    const MRESULT focusSet = proc(hwnd, WM_INITDLG, MPFROMHWND(firstStop), MPFROMP(createParams));
    if (PmWindow* d = pmCheck(hwnd)) d->focusSetByProc = focusSet != 0;
}

HWND createDialog(HWND parent, HWND owner, PFNWP proc, HMODULE module, ULONG id, void* createParams,
                  bool page) {
    const DialogTemplate* tmpl = pmFindDialog(module, id);
    if (tmpl == nullptr) return nullptr;
    pmEnsureApplication();

    auto owned = std::make_unique<PmWindow>();
    PmWindow* w = owned.get();
    w->kind = PmKind::Dialog;
    w->id = tmpl->id;
    w->style = tmpl->style;
    w->proc = proc;
    w->classProc = WinDefDlgProc;
    w->module = module;
    w->parent = pmCheck(parent) != nullptr ? parent : HWND_DESKTOP;
    w->owner = pmCheck(owner) != nullptr ? owner : nullptr;
    w->text = tmpl->title;
    w->dialogTemplate = tmpl;

    DialogWidget* widget = newDialogWidget(tmpl, parent, owner, page);
    widget->hwnd = w;
    widget->setFont(pmDialogFont());
    applyColours(widget, tmpl);
    QWidget* client = addClient(widget, tmpl, page);
    w->widget = widget;
    w->client = client;
    HWND hwnd = pmRegister(std::move(owned));
    pmIndexWidget(hwnd, client);
    if (PmWindow* p = pmCheck(parent); p != nullptr && page) p->children.push_back(hwnd);

    if (!page && (tmpl->frameFlags & FCF_ICON)) {
        if (HPOINTER icon = WinLoadPointer(HWND_DESKTOP, module, tmpl->id))
            widget->setWindowIcon(icon->icon);
    }
    for (const ControlTemplate& item : tmpl->controls) pmCreateControl(hwnd, item, tmpl->cy);

    if (proc != nullptr) sendInitDialog(hwnd, w, proc, createParams);
    if (PmWindow* d = pmCheck(hwnd); d && (d->style & WS_VISIBLE) && !page) {
        placeDialog(d);
        d->widget->show();
    }
    return pmCheck(hwnd) != nullptr ? hwnd : nullptr;
}

}  // namespace

void pmSetHelpRequestHandler(std::function<bool(HWND, USHORT)> handler) {
    helpHandler() = std::move(handler);
}

void pmSetModalHook(std::function<void(HWND)> hook) {
    modalHook() = std::move(hook);
}

HWND WinLoadDlg(HWND parent, HWND owner, PFNWP proc, HMODULE module, ULONG id, void* createParams) {
    return createDialog(parent, owner, proc, module, id, createParams, false);
}

HWND WinLoadPageDlg(HWND parent, HWND owner, PFNWP proc, ULONG id) {
    // Pages come from the module of the dialog that holds them.
    const PmWindow* p = pmCheck(parent);
    return createDialog(parent, owner, proc, p != nullptr ? p->module : 0, id, nullptr, true);
}

ULONG WinProcessDlg(HWND dialog) {
    PmWindow* w = pmCheck(dialog);
    if (w == nullptr || w->kind != PmKind::Dialog || !w->widget) return DID_ERROR;
    // A dialog dismissed during its initialisation is never shown, nor is
    // one after WM_QUIT.
    if (!w->dismissed && pmQuitPosted()) WinDismissDlg(dialog, DID_CANCEL);
    if (w->dismissed) return w->result;
    QWidget* widget = w->widget;
    placeDialog(w);
    // Like PM, a modal dialog disables its owner (and the owner's owners),
    // not every window: the help window stays usable beside it.
    widget->setWindowModality(widget->parentWidget() != nullptr ? Qt::WindowModal : Qt::NonModal);
    widget->show();
    widget->activateWindow();
    const bool focusInside =
        QApplication::focusWidget() != nullptr && widget->isAncestorOf(QApplication::focusWidget());
    if (!w->focusSetByProc && !focusInside) {
        const auto chain = pmFocusChain(dialog);
        if (!chain.empty()) pmCheck(chain.front())->widget->setFocus(Qt::TabFocusReason);
    }
    QEventLoop loop;
    w->loop = &loop;
    // A copy: the hook may replace itself while it runs.
    if (auto hook = modalHook()) hook(dialog);
    if (PmWindow* still = pmCheck(dialog); still && !still->dismissed)
        loop.exec(QEventLoop::DialogExec);
    w = pmCheck(dialog);
    if (w == nullptr) return DID_ERROR;
    w->loop = nullptr;
    return w->result;
}

ULONG WinDlgBox(HWND parent, HWND owner, PFNWP proc, HMODULE module, ULONG id, void* createParams) {
    HWND dialog = WinLoadDlg(parent, owner, proc, module, id, createParams);
    if (dialog == nullptr) return DID_ERROR;
    const ULONG result = WinProcessDlg(dialog);
    WinDestroyWindow(dialog);
    return result;
}

BOOL WinDismissDlg(HWND dialog, ULONG result) {
    PmWindow* w = pmCheck(dialog);
    if (w == nullptr || w->kind != PmKind::Dialog) return FALSE;
    w->dismissed = true;
    w->result = result;
    if (w->widget && w->widget->isWindow()) {
        w->widget->hide();
        w->widget->setWindowModality(Qt::NonModal);
    }
    if (w->loop != nullptr) w->loop->exit(0);
    return TRUE;
}

MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return 0;
    const bool isPage = w->kind == PmKind::Dialog && w->widget && !w->widget->isWindow();
    switch (msg) {
        case WM_INITDLG:
            return FALSE;
        case WM_COMMAND:
        case WM_CLOSE:
            // A notebook page is no frame of its own: commands and close
            // requests concern the dialog that holds it.
            if (isPage) return WinSendMsg(pmFrameDialog(hwnd), msg, mp1, mp2);
            // The close request ends the dialog directly, so that a dialog
            // that consumes DID_CANCEL can still be closed from its title bar.
            WinDismissDlg(hwnd, msg == WM_CLOSE ? ULONG{DID_CANCEL} : ULONG{SHORT1FROMMP(mp1)});
            return 0;
        case WM_HELP: {
            if (!helpHandler()) return 0;
            HWND focus = WinQueryFocus(HWND_DESKTOP);
            const USHORT focusId = (focus != nullptr && pmFrameDialog(focus) == pmFrameDialog(hwnd))
                                       ? WinQueryWindowUShort(focus, QWS_ID)
                                       : 0;
            helpHandler()(hwnd, focusId);
            return 0;
        }
        case WM_SETICON: {
            auto* icon = reinterpret_cast<HPOINTER>(mp1);
            if (w->widget) w->widget->setWindowIcon(icon != nullptr ? icon->icon : QIcon());
            return TRUE;
        }
        case WM_UPDATEFRAME:
            if ((LONGFROMMP(mp1) & FCF_MENU) && w->menu != nullptr) pmAttachMenu(hwnd, w->menu);
            return TRUE;
        case WM_QUERYWINDOWPARAMS:
        case WM_SETWINDOWPARAMS: {
            auto* params = static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1));
            if (params == nullptr || !(params->fsStatus & WPM_TEXT)) return FALSE;
            if (msg == WM_QUERYWINDOWPARAMS)
                params->cchText =
                    pmCopyText(w->text, static_cast<LONG>(params->cchText), params->pszText);
            else
                WinSetWindowText(hwnd, params->pszText);
            return TRUE;
        }
        default:
            return 0;
    }
}
