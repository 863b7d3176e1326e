// Menus from the program's resources as the dialog's action bar.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "pm/pm_menu.h"
#include "pm/pm_resources.h"
#include "pm/pm_text.h"
#include "pm/pm_window.h"

namespace {

constexpr char kIdProperty[] = "pmItemId";

QAction* findItem(QWidget* menu, USHORT id, bool includeSubmenus) {
    for (QAction* action : menu->actions()) {
        if (action->property(kIdProperty).toInt() == id && !action->isSeparator()) return action;
        if (includeSubmenus && action->menu() != nullptr) {
            if (QAction* inner = findItem(action->menu(), id, true)) return inner;
        }
    }
    return nullptr;
}

MRESULT menuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return 0;
    QWidget* menu = w->popup != nullptr ? static_cast<QWidget*>(w->popup) : w->menuBar;
    if (menu == nullptr) return 0;
    const USHORT id = SHORT1FROMMP(mp1);
    const bool includeSubmenus = SHORT2FROMMP(mp1) != 0;
    QAction* item = findItem(menu, id, includeSubmenus);
    // The help pull-down lives in the corner of the action bar.
    if (item == nullptr && w->menuBar != nullptr) {
        if (auto* corner = qobject_cast<QMenuBar*>(w->menuBar->cornerWidget(Qt::TopRightCorner)))
            item = findItem(corner, id, includeSubmenus);
    }
    if (item == nullptr) return msg == MM_SETITEMATTR ? FALSE : 0;
    const USHORT mask = SHORT1FROMMP(mp2);
    if (msg == MM_SETITEMATTR) {
        const USHORT value = SHORT2FROMMP(mp2);
        if (mask & MIA_DISABLED) item->setEnabled(!(value & MIA_DISABLED));
        if (mask & MIA_CHECKED) {
            item->setCheckable(true);
            item->setChecked((value & MIA_CHECKED) != 0);
        }
        return TRUE;
    }
    if (msg == MM_QUERYITEMATTR) {
        USHORT attributes = 0;
        if (!item->isEnabled()) attributes |= MIA_DISABLED;
        if (item->isChecked()) attributes |= MIA_CHECKED;
        return attributes & mask;
    }
    return 0;
}

HWND addPullDown(HWND bar, HWND frame, QMenuBar* into, const MenuItemTemplate& item) {
    auto owned = std::make_unique<PmWindow>();
    PmWindow* w = owned.get();
    w->kind = PmKind::Menu;
    w->classProc = menuProc;
    w->id = item.id;
    w->style = item.style;
    w->parent = bar;
    w->owner = frame;
    w->frame = frame;
    w->text = item.text;
    QMenu* menu = into->addMenu(pmMnemonicText(item.text));
    menu->menuAction()->setProperty(kIdProperty, item.id);
    w->popup = menu;
    w->widget = menu;
    HWND hwnd = pmRegister(std::move(owned));
    // The owner hears of a pull-down before it opens, so it can set its items.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [hwnd] {
        if (PmWindow* m = pmCheck(hwnd))
            WinSendMsg(m->frame, WM_INITMENU, MPFROMSHORT(m->id), MPFROMHWND(hwnd));
    });
    return hwnd;
}

}  // namespace

HWND WinLoadMenu(HWND frame, HMODULE module, ULONG id) {
    const MenuTemplate* tmpl = pmFindMenu(module, id);
    PmWindow* f = pmCheck(frame);
    if (tmpl == nullptr || f == nullptr || !f->widget) return nullptr;

    auto owned = std::make_unique<PmWindow>();
    PmWindow* w = owned.get();
    w->kind = PmKind::Menu;
    w->classProc = menuProc;
    w->id = FID_MENU;
    w->parent = frame;
    w->owner = frame;
    w->frame = frame;
    auto* bar = new QMenuBar(f->widget);
    bar->setNativeMenuBar(false);
    bar->hide();
    w->menuBar = bar;
    w->widget = bar;
    HWND hwnd = pmRegister(std::move(owned));
    f->children.push_back(hwnd);

    // A pull-down marked MIS_HELP stands apart at the right end of the bar.
    QMenuBar* helpBar = nullptr;
    PmWindow* current = nullptr;
    for (const MenuItemTemplate& item : tmpl->items) {
        if (item.level == 0) {
            QMenuBar* into = bar;
            if (item.style & MIS_HELP) {
                if (helpBar == nullptr) {
                    helpBar = new QMenuBar(bar);
                    helpBar->setNativeMenuBar(false);
                    bar->setCornerWidget(helpBar, Qt::TopRightCorner);
                }
                into = helpBar;
            }
            HWND pullDown = addPullDown(hwnd, frame, into, item);
            w->children.push_back(pullDown);
            current = pmCheck(pullDown);
            continue;
        }
        if (current == nullptr) continue;
        if (item.style & MIS_SEPARATOR) {
            current->popup->addSeparator()->setProperty(kIdProperty, item.id);
            continue;
        }
        QAction* action = current->popup->addAction(pmMnemonicText(item.text));
        action->setProperty(kIdProperty, item.id);
        const USHORT itemId = item.id;
        const bool help = (item.style & MIS_HELP) != 0;
        QObject::connect(action, &QAction::triggered, action, [hwnd, itemId, help] {
            if (PmWindow* m = pmCheck(hwnd))
                WinSendMsg(m->frame, help ? WM_HELP : WM_COMMAND, MPFROMSHORT(itemId),
                           MPFROM2SHORT(CMDSRC_MENU, FALSE));
        });
    }
    f->menu = hwnd;
    return hwnd;
}

void pmAttachMenu(HWND dialog, HWND menu) {
    PmWindow* d = pmCheck(dialog);
    PmWindow* m = pmCheck(menu);
    if (d == nullptr || m == nullptr || m->menuBar == nullptr || !d->widget) return;
    if (auto* layout = qobject_cast<QVBoxLayout*>(d->widget->layout())) {
        layout->setMenuBar(m->menuBar);
        m->menuBar->show();
        layout->activate();
        d->widget->adjustSize();
    }
}
