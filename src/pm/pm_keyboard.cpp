// The keyboard of OS/2 dialogs: Tab and Shift+Tab over the tab stops in
// template order, arrow keys within a group, Enter for the default button,
// Esc as the command DID_CANCEL, F1 as a help request, F10 or Alt for the
// action bar, Alt+PgDn and Alt+PgUp (or Ctrl+PgDn and Ctrl+PgUp, as on
// today's desktops) for the pages of a notebook. Mnemonics of buttons and
// menus are Qt's own shortcuts, and so is Ctrl+Tab in a notebook. A message
// box keeps Qt's keyboard: Enter for its default button, Esc for Cancel (or
// OK where it has no Cancel), Tab among its buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "pm/pm_keyboard.h"

namespace {

bool isButton(const PmWindow* w) {
    return w->kind == PmKind::PushButton || w->kind == PmKind::CheckBox ||
           w->kind == PmKind::RadioButton;
}

bool canFocus(const PmWindow* w) {
    return w != nullptr && w->widget && w->widget->isVisible() && w->widget->isEnabled();
}

// Buttons of the group of `control` that can take the focus, in template order.
std::vector<HWND> buttonGroup(HWND control) {
    std::vector<HWND> group;
    PmWindow* w = pmCheck(control);
    PmWindow* parent = w != nullptr ? pmCheck(w->parent) : nullptr;
    if (parent == nullptr) return group;
    const auto& all = parent->children;
    auto it = std::find(all.begin(), all.end(), control);
    if (it == all.end()) return group;
    auto first = it;
    while (first != all.begin() && !(pmCheck(*first)->style & WS_GROUP)) --first;
    for (auto i = first; i != all.end(); ++i) {
        if (i != first && (pmCheck(*i)->style & WS_GROUP)) break;
        PmWindow* c = pmCheck(*i);
        if (isButton(c) && canFocus(c)) group.push_back(*i);
    }
    return group;
}

// Entering a group of radio buttons by Tab lands on its selected button.
HWND tabTarget(HWND stop) {
    PmWindow* w = pmCheck(stop);
    if (w->kind != PmKind::RadioButton) return stop;
    for (HWND c : buttonGroup(stop)) {
        PmWindow* cw = pmCheck(c);
        if (cw->kind == PmKind::RadioButton &&
            static_cast<QAbstractButton*>(cw->widget.data())->isChecked())
            return c;
    }
    return stop;
}

void focus(HWND hwnd, Qt::FocusReason reason) {
    if (PmWindow* w = pmCheck(hwnd); w && w->widget) w->widget->setFocus(reason);
}

void moveTab(HWND frame, HWND current, bool forward) {
    const auto chain = pmFocusChain(frame);
    if (chain.empty()) return;
    const auto n = static_cast<long>(chain.size());
    long at = -1;
    for (long i = 0; i < n && at < 0; ++i) {
        if (chain[i] == current) at = i;
    }
    // A control without a tab stop (a radio button of a group) counts as
    // the tab stop of its group.
    if (at < 0) {
        const auto group = buttonGroup(current);
        for (long i = 0; i < n && at < 0; ++i) {
            if (std::find(group.begin(), group.end(), chain[i]) != group.end()) at = i;
        }
    }
    long next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    focus(tabTarget(chain[next]), forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void moveInGroup(HWND current, bool forward) {
    const auto group = buttonGroup(current);
    auto it = std::find(group.begin(), group.end(), current);
    if (group.size() < 2 || it == group.end()) return;
    const auto n = static_cast<long>(group.size());
    const long at = it - group.begin();
    HWND target = group[(at + (forward ? 1 : n - 1)) % n];
    focus(target, Qt::OtherFocusReason);
    // Moving onto an automatic radio button selects it, as a click would.
    PmWindow* t = pmCheck(target);
    if (t->kind == PmKind::RadioButton && (t->style & BS_PRIMARYSTYLES) == BS_AUTORADIOBUTTON)
        static_cast<QAbstractButton*>(t->widget.data())->click();
}

// Enter presses the push button that has the focus, else the default button.
void pressDefault(HWND frame, HWND current) {
    if (PmWindow* c = pmCheck(current); c && c->kind == PmKind::PushButton) {
        static_cast<QPushButton*>(c->widget.data())->click();
        return;
    }
    std::vector<HWND> candidates;
    if (PmWindow* f = pmCheck(frame)) candidates = f->children;
    if (HWND page = pmOwningDialog(current); page != frame) {
        if (PmWindow* p = pmCheck(page))
            candidates.insert(candidates.end(), p->children.begin(), p->children.end());
    }
    for (HWND h : candidates) {
        PmWindow* b = pmCheck(h);
        if (b && b->kind == PmKind::PushButton && (b->style & BS_DEFAULT) && canFocus(b)) {
            static_cast<QPushButton*>(b->widget.data())->click();
            return;
        }
    }
}

// The notebook whose tabs or page hold `widget`, or nullptr.
QTabWidget* notebookAround(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        PmWindow* p = pmCheck(pmFromWidget(w));
        if (p != nullptr && p->kind == PmKind::Notebook && p->widget == w)
            return static_cast<QTabWidget*>(w);
    }
    return nullptr;
}

// Turns to the next or previous page, if there is one: a notebook's pages
// do not wrap around. The tab of the new page gets the focus.
void turnPage(QTabWidget* book, bool forward) {
    const int next = book->currentIndex() + (forward ? 1 : -1);
    if (next < 0 || next >= book->count()) return;
    book->setCurrentIndex(next);
    book->setFocus(Qt::TabFocusReason);
}

void openActionBar(HWND frame) {
    PmWindow* f = pmCheck(frame);
    PmWindow* bar = f != nullptr ? pmCheck(f->menu) : nullptr;
    if (bar == nullptr || bar->menuBar == nullptr || !bar->menuBar->isVisible()) return;
    const auto actions = bar->menuBar->actions();
    if (!actions.isEmpty()) bar->menuBar->setActiveAction(actions.front());
}

class Keyboard : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || qobject_cast<QMenu*>(widget->window()) != nullptr) return false;
        // Key events travel up the parents; they are judged once, where they start.
        QWidget* focusWidget = QApplication::focusWidget();
        if (widget != focusWidget && !(focusWidget == nullptr && widget->isWindow())) return false;
        HWND current = pmFromWidget(widget);
        HWND frame = pmFrameDialog(current);
        // A window of its own over a dialog (a message box) is the widget
        // child of the dialog's frame, but its keys are its own.
        PmWindow* f = pmCheck(frame);
        if (f == nullptr || !f->widget || f->widget->window() != widget->window()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease) return altReleased(key, frame);
        return keyPressed(key, frame, current, widget);
    }

  private:
    bool altArmed_ = false;

    bool altReleased(QKeyEvent* key, HWND frame) {
        if (key->key() == Qt::Key_Alt && altArmed_ && !key->isAutoRepeat()) {
            altArmed_ = false;
            if (!qApp->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation))
                openActionBar(frame);
        }
        return false;
    }

    bool keyPressed(QKeyEvent* key, HWND frame, HWND current, QWidget* widget) {
        const auto mods = key->modifiers() & ~Qt::KeypadModifier;
        altArmed_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat();
        const bool pageKey = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp;
        if (pageKey && (mods == Qt::AltModifier || mods == Qt::ControlModifier)) {
            QTabWidget* book = notebookAround(widget);
            if (book == nullptr) return false;
            turnPage(book, key->key() == Qt::Key_PageDown);
            return true;
        }
        if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        PmWindow* c = pmCheck(current);
        switch (key->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                moveTab(frame, current, key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
                return true;
            case Qt::Key_F1:
                WinSendMsg(frame, WM_HELP, MPFROMSHORT(c != nullptr ? c->id : 0),
                           MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
                return true;
            case Qt::Key_Escape:
                WinSendMsg(frame, WM_COMMAND, MPFROMSHORT(DID_CANCEL),
                           MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (qobject_cast<QPlainTextEdit*>(widget) != nullptr) return false;
                pressDefault(frame, current);
                return true;
            case Qt::Key_F10:
                openActionBar(frame);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Left:
            case Qt::Key_Down:
            case Qt::Key_Right:
                if (c == nullptr || !isButton(c)) return false;
                moveInGroup(current, key->key() == Qt::Key_Down || key->key() == Qt::Key_Right);
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

bool pmTakesFocus(const PmWindow* c) {
    switch (c->kind) {
        case PmKind::PushButton:
        case PmKind::CheckBox:
        case PmKind::RadioButton:
        case PmKind::Entry:
        case PmKind::Mle:
        case PmKind::ListBox:
        case PmKind::Notebook:
            return c->widget && c->widget->isEnabled() && !c->widget->isHidden();
        default:
            return false;
    }
}

std::vector<HWND> pmFocusChain(HWND frameDialog) {
    std::vector<HWND> chain;
    PmWindow* d = pmCheck(frameDialog);
    if (d == nullptr) return chain;
    for (HWND c : d->children) {
        PmWindow* cw = pmCheck(c);
        if (cw == nullptr || cw->kind == PmKind::Dialog)
            continue;  // pages come with their notebook
        if (!(cw->style & WS_TABSTOP) || !pmTakesFocus(cw)) continue;
        chain.push_back(c);
        if (cw->kind == PmKind::Notebook) {
            const int current =
                cw->widget ? static_cast<QTabWidget*>(cw->widget.data())->currentIndex() : -1;
            if (current >= 0 && current < static_cast<int>(cw->pages.size())) {
                const auto inner = pmFocusChain(cw->pages[current].window);
                chain.insert(chain.end(), inner.begin(), inner.end());
            }
        }
    }
    return chain;
}

void pmInstallKeyboard() {
    qApp->installEventFilter(new Keyboard(qApp));
}
