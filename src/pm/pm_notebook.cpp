// The notebook control: a tab widget with its major tabs on the right, whose
// pages are page dialogs built from their own templates.
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>

#include "pm/pm_notebook.h"
#include "pm/pm_presentation.h"
#include "pm/pm_text.h"

namespace {

// Major tabs on the right edge with their text upright, as the notebook of
// the form shows them; every tab has the size set by BKM_SETDIMENSIONS.
class MajorTabBar : public QTabBar {
  public:
    using QTabBar::QTabBar;
    QSize tabSize{100, 35};

  protected:
    QSize tabSizeHint(int) const override { return tabSize; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            painter.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                           QPalette::ButtonText));
            painter.drawText(tabRect(i), Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        }
    }
};

class Notebook : public QTabWidget {
  public:
    explicit Notebook(QWidget* parent) : QTabWidget(parent), bar(new MajorTabBar(this)) {
        setTabBar(bar);
        setTabPosition(QTabWidget::East);
        setDocumentMode(false);
    }
    MajorTabBar* bar;
};

Notebook* notebookOf(PmWindow* w) {
    return dynamic_cast<Notebook*>(w->widget.data());
}

int pageIndex(PmWindow* w, ULONG pageId) {
    for (std::size_t i = 0; i < w->pages.size(); ++i) {
        if (w->pages[i].id == pageId) return static_cast<int>(i);
    }
    return -1;
}

QWidget* pageWidget(const NotebookPage& page) {
    PmWindow* p = pmCheck(page.window);
    return (p != nullptr && p->widget) ? p->widget.data() : page.placeholder.data();
}

void paintPage(QWidget* page, const QColor& colour) {
    if (page == nullptr || !colour.isValid()) return;
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colour);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
}

// BKM_INSERTPAGE: an empty page (a placeholder until its window comes) at
// the place `order` names relative to the page at `index`; its id.
MRESULT insertPage(PmWindow* w, Notebook* book, int index, USHORT order) {
    int at = static_cast<int>(w->pages.size());
    if (order == BKA_FIRST) at = 0;
    if (order == BKA_NEXT && index >= 0) at = index + 1;
    if (order == BKA_PREV && index >= 0) at = index;
    NotebookPage page;
    page.id = w->nextPageId++;
    page.placeholder = new QWidget;
    paintPage(page.placeholder, book->property("pmPageColour").value<QColor>());
    book->insertTab(at, page.placeholder, QString());
    w->pages.insert(w->pages.begin() + at, page);
    return page.id;
}

// BKM_SETPAGEWINDOWHWND: the page's window takes the placeholder's tab.
MRESULT setPageWindow(PmWindow* w, Notebook* book, int index, HWND window) {
    PmWindow* page = pmCheck(window);
    if (index < 0 || page == nullptr || !page->widget) return FALSE;
    NotebookPage& entry = w->pages[index];
    const bool current = book->currentIndex() == index;
    book->removeTab(index);
    delete entry.placeholder.data();
    entry.window = window;
    paintPage(page->widget, book->property("pmPageColour").value<QColor>());
    book->insertTab(index, page->widget, entry.tabText);
    page->widget->show();
    if (current) book->setCurrentIndex(index);
    return TRUE;
}

// BKM_SETNOTEBOOKCOLORS: the pages' background or the tabs'.
MRESULT setColours(PmWindow* w, Notebook* book, ULONG colourIndex, ULONG which) {
    const QColor colour = pmColour(colourIndex);
    if (which == BKA_BACKGROUNDPAGECOLOR) {
        book->setProperty("pmPageColour", colour);
        for (const NotebookPage& page : w->pages) paintPage(pageWidget(page), colour);
    } else if (which == BKA_BACKGROUNDMAJORCOLOR) {
        QPalette palette = book->bar->palette();
        palette.setColor(QPalette::Button, colour);
        palette.setColor(QPalette::Window, colour);
        book->bar->setPalette(palette);
    }
    return TRUE;
}

// BKM_QUERYPAGEID: the id of the page `which` names, 0 when there is none.
MRESULT queryPageId(const PmWindow* w, const Notebook* book, int index, USHORT which) {
    int found = -1;
    const int count = static_cast<int>(w->pages.size());
    if (which == BKA_FIRST) found = count > 0 ? 0 : -1;
    if (which == BKA_LAST) found = count - 1;
    if (which == BKA_NEXT && index >= 0) found = index + 1 < count ? index + 1 : -1;
    if (which == BKA_PREV && index >= 0) found = index - 1;
    if (which == BKA_TOP) found = book->currentIndex();
    return (found >= 0 && found < count) ? w->pages[found].id : 0;
}

MRESULT notebookProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    PmWindow* w = pmCheck(hwnd);
    Notebook* book = w != nullptr ? notebookOf(w) : nullptr;
    if (book == nullptr) return 0;
    const ULONG pageId = LONGFROMMP(mp1);
    const int index = pageIndex(w, pageId);
    switch (msg) {
        case BKM_INSERTPAGE:
            return insertPage(w, book, index, SHORT2FROMMP(mp2));
        case BKM_SETPAGEWINDOWHWND:
            return setPageWindow(w, book, index, HWNDFROMMP(mp2));
        case BKM_SETTABTEXT: {
            if (index < 0) return FALSE;
            auto* text = static_cast<PCSZ>(PVOIDFROMMP(mp2));
            w->pages[index].tabText = pmMnemonicText(text != nullptr ? text : "");
            book->setTabText(index, w->pages[index].tabText);
            return TRUE;
        }
        case BKM_SETDIMENSIONS:
            if (SHORT1FROMMP(mp2) == BKA_MAJORTAB) {
                book->bar->tabSize = QSize(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
                book->bar->updateGeometry();
                book->bar->adjustSize();
                book->update();
            }
            // Page buttons: the tabs themselves turn the pages here.
            return TRUE;
        case BKM_SETNOTEBOOKCOLORS:
            return setColours(w, book, LONGFROMMP(mp1), LONGFROMMP(mp2));
        case BKM_QUERYPAGEID:
            return queryPageId(w, book, index, SHORT1FROMMP(mp2));
        case BKM_QUERYPAGEWINDOWHWND:
            return index >= 0 ? MRFROMP(w->pages[index].window) : 0;
        case BKM_TURNTOPAGE:
            if (index < 0) return FALSE;
            book->setCurrentIndex(index);
            return TRUE;
        case BKM_QUERYPAGECOUNT:
            return static_cast<MRESULT>(w->pages.size());
        default:
            return 0;
    }
}

}  // namespace

QWidget* pmCreateNotebook(PmWindow* w, QWidget* parent) {
    w->kind = PmKind::Notebook;
    w->classProc = notebookProc;
    return new Notebook(parent);
}
