// The controls of dialog templates over Qt widgets, the messages the dialog
// procedures send them, and the texts and window words of every window.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <charconv>
#include <cstring>

#include "pm/pm_controls.h"
#include "pm/pm_notebook.h"
#include "pm/pm_presentation.h"
#include "pm/pm_resources.h"
#include "pm/pm_text.h"
#include "pm/pm_window.h"

namespace {

// A static text in an outline font (".Outline" in its font parameter): only
// the contours of the glyphs are drawn, in the text colour.
class OutlineLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFontMetricsF metrics(font());
        const QString t = text();
        double x = 0;
        if (alignment() & Qt::AlignHCenter) x = (width() - metrics.horizontalAdvance(t)) / 2;
        if (alignment() & Qt::AlignRight) x = width() - metrics.horizontalAdvance(t);
        double baseline = metrics.ascent();
        if (alignment() & Qt::AlignVCenter)
            baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
        QPainterPath path;
        path.addText(QPointF(x, baseline), font(), t);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
};

// A group box as PM draws it: an etched frame over the whole rectangle whose
// top line runs through the middle of the title.
class GroupFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QString t = title().replace(QStringLiteral("&&"), QStringLiteral("&"));
        const int lineY = t.isEmpty() ? 1 : metrics.height() / 2;
        const QRect frame = rect().adjusted(0, lineY, -2, -2);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        if (t.isEmpty()) return;
        const QRect text(6, 0, metrics.horizontalAdvance(t) + 6, metrics.height());
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter, t);
    }
};

// List boxes report selections made by the user only, not those of LM_ messages.
constexpr char kQuietProperty[] = "pmQuiet";

void notifyOwner(HWND control, USHORT code) {
    PmWindow* w = pmCheck(control);
    if (w == nullptr || w->widget == nullptr || w->widget->property(kQuietProperty).toBool())
        return;
    WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMHWND(control));
}

Qt::Alignment staticAlignment(ULONG style) {
    Qt::Alignment a = Qt::AlignLeft;
    if (style & DT_CENTER) a = Qt::AlignHCenter;
    if (style & DT_RIGHT) a = Qt::AlignRight;
    if (style & DT_VCENTER)
        a |= Qt::AlignVCenter;
    else if (style & DT_BOTTOM)
        a |= Qt::AlignBottom;
    else
        a |= Qt::AlignTop;
    return a;
}

// "#1005" names icon 1005 of the dialog's module.
HPOINTER iconFromText(HMODULE module, const std::string& text) {
    if (text.size() < 2 || text[0] != '#') return nullptr;
    const ULONG id = std::strtoul(text.c_str() + 1, nullptr, 10);
    return id != 0 ? WinLoadPointer(HWND_DESKTOP, module, id) : nullptr;
}

void applyPresParams(QWidget* widget, const PresParams& pp) {
    if (pp.font != nullptr) widget->setFont(pmFontFromPresParam(pp.font));
    QPalette palette = widget->palette();
    if (pp.foreground != kNoColour) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, pmColour(pp.foreground));
    }
    if (pp.background != kNoColour) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, pmColour(pp.background));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// The buttons of one group: from the nearest group start at or before the
// control up to the next group start.
std::vector<HWND> groupOf(HWND control) {
    PmWindow* w = pmCheck(control);
    PmWindow* parent = w != nullptr ? pmCheck(w->parent) : nullptr;
    if (parent == nullptr) return {};
    const auto& all = parent->children;
    auto it = std::find(all.begin(), all.end(), control);
    if (it == all.end()) return {};
    auto first = it;
    while (first != all.begin() && !(pmCheck(*first)->style & WS_GROUP)) --first;
    auto last = it + 1;
    while (last != all.end() && !(pmCheck(*last)->style & WS_GROUP)) ++last;
    return {first, last};
}

QAbstractButton* asButton(PmWindow* w) {
    return w != nullptr ? qobject_cast<QAbstractButton*>(w->widget.data()) : nullptr;
}

void radioClicked(HWND control) {
    PmWindow* w = pmCheck(control);
    QAbstractButton* button = asButton(w);
    if (button == nullptr) return;
    if ((w->style & BS_PRIMARYSTYLES) == BS_AUTORADIOBUTTON) {
        // An automatic radio button selects itself and clears the others of its group.
        button->setChecked(true);
        for (HWND other : groupOf(control)) {
            PmWindow* o = pmCheck(other);
            if (other != control && o->kind == PmKind::RadioButton) asButton(o)->setChecked(false);
        }
    } else {
        button->setChecked(w->lastChecked);
    }
    w->lastChecked = button->isChecked();
    notifyOwner(control, BN_CLICKED);
}

void checkClicked(HWND control) {
    PmWindow* w = pmCheck(control);
    QAbstractButton* button = asButton(w);
    if (button == nullptr) return;
    // Only an automatic check box changes its state by itself.
    if ((w->style & BS_PRIMARYSTYLES) != BS_AUTOCHECKBOX) button->setChecked(w->lastChecked);
    w->lastChecked = button->isChecked();
    notifyOwner(control, BN_CLICKED);
}

void refreshButtonFace(PmWindow* w) {
    if (w->kind == PmKind::IconStatic) {
        auto* label = qobject_cast<QLabel*>(w->widget.data());
        if (label == nullptr) return;
        const int side = std::min(label->width(), label->height());
        label->setPixmap(w->image != nullptr ? w->image->icon.pixmap(side, side) : QPixmap());
        return;
    }
    if (w->kind != PmKind::PushButton) return;
    auto* button = qobject_cast<QPushButton*>(w->widget.data());
    if (button == nullptr) return;
    const bool named = !w->name.empty();
    button->setAccessibleName(named ? pmPlainText(w->name) : pmToQt(w->text));
    if ((w->style & BS_ICON) && w->image != nullptr) {
        // The icon fills the button inside its bevel; its name says on
        // hovering what the button does.
        const int side = std::max(8, std::min(button->width(), button->height()) - 8);
        button->setText(QString());
        button->setIcon(w->image->icon);
        button->setIconSize(QSize(side, side));
        button->setToolTip(named ? pmPlainText(w->name) : QString());
    } else {
        button->setIcon(QIcon());
        button->setText(pmMnemonicText(w->text));
        button->setToolTip(QString());
    }
}

void applyStyle(PmWindow* w, ULONG oldStyle) {
    const ULONG changed = w->style ^ oldStyle;
    if (w->widget) {
        if (changed & WS_VISIBLE) w->widget->setVisible((w->style & WS_VISIBLE) != 0);
        if (changed & WS_DISABLED) w->widget->setEnabled(!(w->style & WS_DISABLED));
    }
    if (w->kind == PmKind::PushButton) {
        if (auto* button = qobject_cast<QPushButton*>(w->widget.data()))
            button->setDefault((w->style & BS_DEFAULT) != 0);
        refreshButtonFace(w);
    }
}

std::string controlText(PmWindow* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w->widget.data())) return pmFromQt(edit->text());
    if (auto* mle = qobject_cast<QPlainTextEdit*>(w->widget.data())) {
        std::string text = pmFromQt(mle->toPlainText());
        std::string crlf;
        for (char c : text) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        return crlf;
    }
    return w->text;
}

void setControlText(PmWindow* w, const std::string& text) {
    QWidget* widget = w->widget.data();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(pmToQt(text));
        edit->setCursorPosition(0);
        return;
    }
    if (auto* mle = qobject_cast<QPlainTextEdit*>(widget)) {
        std::string lf;
        for (char c : text) {
            if (c != '\r') lf += c;
        }
        mle->setPlainText(pmToQt(lf));
        return;
    }
    w->text = text;
    if (w->kind == PmKind::Dialog) {
        if (widget != nullptr) widget->setWindowTitle(pmToQt(text));
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(pmMnemonicText(text));
    } else if (w->kind == PmKind::PushButton) {
        refreshButtonFace(w);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(pmMnemonicText(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && w->kind == PmKind::Static) {
        label->setText(pmToQt(text));
    }
}

MRESULT plainProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT buttonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT entryProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT listProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// One function per window class: each sets the control's kind and class
// procedure and gives its widget.

QWidget* createStatic(PmWindow* w, const ControlTemplate& item, const PmWindow* dialog) {
    QWidget* client = dialog->client;
    const ULONG kind = item.style & SS_PRIMARYSTYLES;
    w->classProc = plainProc;
    if (kind == SS_GROUPBOX) {
        w->kind = PmKind::GroupBox;
        auto* box = new GroupFrame(pmMnemonicText(item.text), client);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    }
    if (kind == SS_ICON) {
        w->kind = PmKind::IconStatic;
        auto* label = new QLabel(client);
        label->setAlignment(Qt::AlignCenter);
        w->image = iconFromText(dialog->module, item.text);
        return label;
    }
    w->kind = PmKind::Static;
    const bool outline = item.pp.font != nullptr && std::strstr(item.pp.font, ".Outline");
    QLabel* label = outline ? new OutlineLabel(client) : new QLabel(client);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(staticAlignment(item.style));
    label->setWordWrap((item.style & DT_WORDBREAK) != 0);
    label->setText(pmToQt(item.text));
    return label;
}

QWidget* createPushButton(HWND hwnd, PmWindow* w, const ControlTemplate& item,
                          const PmWindow* dialog) {
    const ULONG style = item.style;
    w->kind = PmKind::PushButton;
    w->classProc = buttonProc;
    auto* button = new QPushButton(dialog->client);
    button->setAutoDefault(false);
    button->setDefault((style & BS_DEFAULT) != 0);
    if (style & BS_ICON) w->image = iconFromText(dialog->module, item.text);
    const bool help = (style & BS_HELP) != 0;
    QObject::connect(button, &QAbstractButton::clicked, button, [hwnd, help] {
        PmWindow* b = pmCheck(hwnd);
        if (b == nullptr) return;
        // A help button asks for help instead of giving a command.
        if (help)
            WinSendMsg(b->owner, WM_HELP, MPFROMSHORT(b->id),
                       MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
        else
            WinSendMsg(b->owner, WM_COMMAND, MPFROMSHORT(b->id),
                       MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    });
    return button;
}

QWidget* createButton(HWND hwnd, PmWindow* w, const ControlTemplate& item, const PmWindow* dialog) {
    QWidget* client = dialog->client;
    const ULONG kind = item.style & BS_PRIMARYSTYLES;
    if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
        w->kind = PmKind::CheckBox;
        w->classProc = buttonProc;
        auto* box = new QCheckBox(pmMnemonicText(item.text), client);
        QObject::connect(box, &QAbstractButton::clicked, box, [hwnd] { checkClicked(hwnd); });
        return box;
    }
    if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
        w->kind = PmKind::RadioButton;
        w->classProc = buttonProc;
        auto* radio = new QRadioButton(pmMnemonicText(item.text), client);
        radio->setAutoExclusive(false);
        QObject::connect(radio, &QAbstractButton::clicked, radio, [hwnd] { radioClicked(hwnd); });
        return radio;
    }
    return createPushButton(hwnd, w, item, dialog);
}

QWidget* createEntry(HWND hwnd, PmWindow* w, ULONG style, QWidget* client) {
    w->kind = PmKind::Entry;
    w->classProc = entryProc;
    auto* edit = new QLineEdit(client);
    edit->setMaxLength(static_cast<int>(kEntryFieldDefaultLimit));
    if (style & ES_UNREADABLE) edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly((style & ES_READONLY) != 0);
    edit->setFrame((style & ES_MARGIN) != 0);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [hwnd] { notifyOwner(hwnd, EN_CHANGE); });
    return edit;
}

QWidget* createMle(PmWindow* w, ULONG style, QWidget* client) {
    w->kind = PmKind::Mle;
    w->classProc = plainProc;
    auto* edit = new QPlainTextEdit(client);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode((style & MLS_WORDWRAP) ? QPlainTextEdit::WidgetWidth
                                                 : QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy((style & MLS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy((style & MLS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    if (!(style & MLS_BORDER)) edit->setFrameShape(QFrame::NoFrame);
    edit->setReadOnly((style & MLS_READONLY) != 0);
    return edit;
}

QWidget* createListBox(HWND hwnd, PmWindow* w, ULONG style, QWidget* client) {
    w->kind = PmKind::ListBox;
    w->classProc = listProc;
    auto* list = new QListWidget(client);
    list->setSelectionMode((style & LS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy((style & LS_HORZSCROLL) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [hwnd] { notifyOwner(hwnd, LN_SELECT); });
    QObject::connect(list, &QListWidget::itemActivated, list,
                     [hwnd] { notifyOwner(hwnd, LN_ENTER); });
    return list;
}

QWidget* createWidget(HWND hwnd, PmWindow* w, const ControlTemplate& item, const PmWindow* dialog) {
    switch (item.windowClass) {
        case WC_STATIC:
            return createStatic(w, item, dialog);
        case WC_BUTTON:
            return createButton(hwnd, w, item, dialog);
        case WC_ENTRYFIELD:
            return createEntry(hwnd, w, item.style, dialog->client);
        case WC_MLE:
            return createMle(w, item.style, dialog->client);
        case WC_LISTBOX:
            return createListBox(hwnd, w, item.style, dialog->client);
        case WC_NOTEBOOK:
            return pmCreateNotebook(w, dialog->client);
        default:
            return nullptr;
    }
}

// Entry fields with a margin draw their frame around the template's text area.
QRect entryFieldGeometry(QRect r, const QFont& font) {
    const int wanted = QFontMetrics(font).height() + 8;
    if (r.height() < wanted) {
        const int grow = wanted - r.height();
        r.adjust(0, -grow / 2, 0, grow - grow / 2);
    }
    return r.adjusted(-2, 0, 2, 0);
}

QListWidget* asList(PmWindow* w) {
    return qobject_cast<QListWidget*>(w->widget.data());
}

// Runs a change of the list without LN_SELECT notifications.
template <typename F>
void quietly(QWidget* widget, F change) {
    widget->setProperty(kQuietProperty, true);
    change();
    widget->setProperty(kQuietProperty, false);
}

MRESULT listMessages(PmWindow* w, ULONG msg, MPARAM mp1, MPARAM mp2) {
    QListWidget* list = asList(w);
    if (list == nullptr) return 0;
    const auto index = static_cast<SHORT>(SHORT1FROMMP(mp1));
    const bool valid = index >= 0 && index < list->count();
    switch (msg) {
        case LM_QUERYITEMCOUNT:
            return list->count();
        case LM_INSERTITEM: {
            const QString text = pmToQt(mp2 != 0 ? static_cast<PCSZ>(PVOIDFROMMP(mp2)) : "");
            int at = list->count();
            if (index == LIT_SORTASCENDING) {
                at = 0;
                while (at < list->count() && list->item(at)->text().compare(text) <= 0) ++at;
            } else if (index >= 0 && index < list->count()) {
                at = index;
            }
            quietly(list, [&] { list->insertItem(at, text); });
            return at;
        }
        case LM_DELETEITEM:
            if (valid) quietly(list, [&] { delete list->takeItem(index); });
            return list->count();
        case LM_DELETEALL:
            quietly(list, [&] { list->clear(); });
            return TRUE;
        case LM_SELECTITEM: {
            const bool select = LONGFROMMP(mp2) != 0;
            if (index == LIT_NONE) {
                quietly(list, [&] { list->clearSelection(); });
                return TRUE;
            }
            if (!valid) return FALSE;
            quietly(list, [&] {
                if (select && list->selectionMode() == QAbstractItemView::SingleSelection)
                    list->setCurrentRow(index);
                list->item(index)->setSelected(select);
            });
            return TRUE;
        }
        case LM_QUERYSELECTION: {
            // The next selected item after the given one, from the top for LIT_FIRST.
            for (int i = index == LIT_FIRST ? 0 : index + 1; i < list->count(); ++i) {
                if (list->item(i)->isSelected()) return i;
            }
            return LIT_NONE;
        }
        case LM_QUERYITEMTEXT: {
            const auto limit = static_cast<LONG>(SHORT2FROMMP(mp1));
            const std::string text = valid ? pmFromQt(list->item(index)->text()) : std::string();
            return pmCopyText(text, limit, static_cast<PSZ>(PVOIDFROMMP(mp2)));
        }
        case LM_QUERYITEMTEXTLENGTH:
            return valid ? static_cast<MRESULT>(pmFromQt(list->item(index)->text()).size())
                         : LIT_NONE;
        case LM_SETITEMTEXT:
            if (!valid) return FALSE;
            list->item(index)->setText(pmToQt(static_cast<PCSZ>(PVOIDFROMMP(mp2))));
            return TRUE;
        case LM_SETTOPINDEX:
            if (!valid) return FALSE;
            list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
            return TRUE;
        default:
            return 0;
    }
}

MRESULT buttonMessages(PmWindow* w, ULONG msg, MPARAM mp1, MPARAM) {
    QAbstractButton* button = asButton(w);
    if (button == nullptr) return 0;
    switch (msg) {
        case BM_QUERYCHECK:
            return button->isChecked() ? 1 : 0;
        case BM_SETCHECK: {
            const MRESULT previous = button->isChecked() ? 1 : 0;
            if (button->isCheckable()) button->setChecked(SHORT1FROMMP(mp1) != 0);
            w->lastChecked = button->isChecked();
            return previous;
        }
        case BM_QUERYCHECKINDEX: {
            SHORT i = 0;
            for (HWND other : groupOf(w)) {
                PmWindow* o = pmCheck(other);
                if (o->kind != PmKind::RadioButton) continue;
                if (asButton(o)->isChecked()) return i;
                ++i;
            }
            return -1;
        }
        case BM_CLICK:
            button->click();
            return 0;
        case BM_QUERYHILITE:
            return button->isDown() ? TRUE : FALSE;
        case BM_SETHILITE:
            button->setDown(SHORT1FROMMP(mp1) != 0);
            return TRUE;
        case BM_SETDEFAULT:
            if (auto* push = qobject_cast<QPushButton*>(button))
                push->setDefault(SHORT1FROMMP(mp1));
            w->style = SHORT1FROMMP(mp1) ? (w->style | BS_DEFAULT) : (w->style & ~BS_DEFAULT);
            return TRUE;
        default:
            return 0;
    }
}

MRESULT windowParams(PmWindow* w, ULONG msg, MPARAM mp1) {
    auto* params = static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1));
    if (params == nullptr) return FALSE;
    const bool isButton = w->kind == PmKind::PushButton || w->kind == PmKind::CheckBox ||
                          w->kind == PmKind::RadioButton;
    if (msg == WM_QUERYWINDOWPARAMS) {
        if (params->fsStatus & WPM_TEXT)
            params->cchText =
                pmCopyText(controlText(w), static_cast<LONG>(params->cchText), params->pszText);
        if ((params->fsStatus & WPM_CTLDATA) && params->pCtlData != nullptr && isButton) {
            auto* data = static_cast<BTNCDATA*>(params->pCtlData);
            data->fsCheckState = asButton(w)->isChecked() ? 1 : 0;
            data->fsHiliteState = asButton(w)->isDown() ? 1 : 0;
            data->hImage = w->image;
        }
        return TRUE;
    }
    if (params->fsStatus & WPM_TEXT)
        setControlText(w, params->pszText != nullptr ? params->pszText : "");
    if ((params->fsStatus & WPM_CTLDATA) && params->pCtlData != nullptr && isButton) {
        w->image = static_cast<BTNCDATA*>(params->pCtlData)->hImage;
        refreshButtonFace(w);
    }
    return TRUE;
}

MRESULT noMessages(PmWindow*, ULONG, MPARAM, MPARAM) {
    return 0;
}

MRESULT entryMessages(PmWindow* w, ULONG msg, MPARAM mp1, MPARAM) {
    auto* edit = qobject_cast<QLineEdit*>(w->widget.data());
    if (edit == nullptr) return 0;
    switch (msg) {
        case EM_SETTEXTLIMIT:
            edit->setMaxLength(std::max(1, static_cast<int>(SHORT1FROMMP(mp1))));
            return TRUE;
        case EM_SETSEL:
            edit->setSelection(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) - SHORT1FROMMP(mp1));
            return TRUE;
        default:
            return 0;
    }
}

// The procedure of a control class: the text and control data every control
// has, then the messages of its class.
template <MRESULT (*ClassMessages)(PmWindow*, ULONG, MPARAM, MPARAM)>
MRESULT controlProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return 0;
    if (msg == WM_QUERYWINDOWPARAMS || msg == WM_SETWINDOWPARAMS) return windowParams(w, msg, mp1);
    return ClassMessages(w, msg, mp1, mp2);
}

MRESULT plainProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return controlProc<noMessages>(hwnd, msg, mp1, mp2);
}
MRESULT buttonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return controlProc<buttonMessages>(hwnd, msg, mp1, mp2);
}
MRESULT entryProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return controlProc<entryMessages>(hwnd, msg, mp1, mp2);
}
MRESULT listProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return controlProc<listMessages>(hwnd, msg, mp1, mp2);
}

}  // namespace

HWND pmCreateControl(HWND dialog, const ControlTemplate& item, int dialogCyDu) {
    PmWindow* d = pmCheck(dialog);
    if (d == nullptr || !d->client) return nullptr;
    auto owned = std::make_unique<PmWindow>();
    PmWindow* w = owned.get();
    w->id = item.id;
    w->style = item.style;
    w->parent = dialog;
    w->owner = dialog;
    w->text = item.text != nullptr ? item.text : "";
    QWidget* widget = createWidget(w, w, item, d);
    if (widget == nullptr) return nullptr;
    w->widget = widget;
    HWND hwnd = pmRegister(std::move(owned));
    for (QWidget* inner : widget->findChildren<QWidget*>()) pmIndexWidget(hwnd, inner);
    d->children.push_back(hwnd);

    applyPresParams(widget, item.pp);
    QRect r = pmDialogUnitsToPixels(item.x, item.y, item.cx, item.cy, dialogCyDu);
    if (w->kind == PmKind::Entry && (item.style & ES_MARGIN))
        r = entryFieldGeometry(r, widget->font());
    widget->setGeometry(r);
    // Tab stops take the focus by keyboard and pointer; BS_NOPOINTERFOCUS
    // buttons never by pointer. Static controls never take it.
    if (w->kind == PmKind::Static || w->kind == PmKind::GroupBox || w->kind == PmKind::IconStatic)
        widget->setFocusPolicy(Qt::NoFocus);
    else if (item.style & BS_NOPOINTERFOCUS && w->kind == PmKind::PushButton)
        widget->setFocusPolicy(Qt::TabFocus);
    else
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->setEnabled(!(item.style & WS_DISABLED));
    widget->setVisible((item.style & WS_VISIBLE) != 0);
    if (auto* button = asButton(w)) button->setCheckable(w->kind != PmKind::PushButton);
    refreshButtonFace(w);
    return hwnd;
}

// --- Texts and window words of every window ------------------------------------

LONG WinQueryWindowText(HWND hwnd, LONG bufferSize, PSZ buffer) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) {
        pmCopyText("", bufferSize, buffer);
        return 0;
    }
    return pmCopyText(controlText(w), bufferSize, buffer);
}

BOOL WinSetWindowText(HWND hwnd, PCSZ text) {
    PmWindow* w = pmCheck(hwnd);
    if (w == nullptr) return FALSE;
    setControlText(w, text != nullptr ? text : "");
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
    std::string text = controlText(w);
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
        applyStyle(w, old);
        return TRUE;
    }
    if (index == static_cast<LONG>(QWL_USER)) {
        w->user = value;
        return TRUE;
    }
    return FALSE;
}

BOOL WinSetControlName(HWND control, PCSZ name) {
    PmWindow* w = pmCheck(control);
    if (w == nullptr || w->kind == PmKind::Dialog || !w->widget) return FALSE;
    w->name = name != nullptr ? name : "";
    if (w->kind == PmKind::PushButton)
        refreshButtonFace(w);
    else
        w->widget->setAccessibleName(pmPlainText(w->name));
    return TRUE;
}
