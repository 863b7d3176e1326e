// Controls of the windowing layer: list boxes, entry fields, buttons, texts
// and numbers, icon buttons and the conversion of dialog units.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>
#include <string>

#include "pm/pm_resources.h"
#include "pm_test_support.h"
#include "pm_test_templates.h"

namespace {

// A loaded (not shown) dialog with the recording procedure, destroyed at the end.
class LoadedDialog : public LoadedDialogTest {
  protected:
    void show() { ASSERT_TRUE(showActive(dialog)); }
    MRESULT send(ULONG id, ULONG msg, MPARAM mp1 = 0, MPARAM mp2 = 0) {
        return WinSendDlgItemMsg(dialog, id, msg, mp1, mp2);
    }
    std::string text(ULONG id, LONG size = 300) {
        std::string buffer(size, '\x7f');
        const ULONG n = WinQueryDlgItemText(dialog, id, size, buffer.data());
        return buffer.substr(0, n);
    }
    Recorder& rec = Recorder::instance();
};

using ListBox = LoadedDialog;

TEST_F(ListBox, MultipleSelectionRoundTrip) {
    load(kListDialog);
    send(kList, LM_DELETEALL);
    const char* lines[] = {"QEL_ALPHA             Erste Area", "QEL_BETA              f\x81r OS/2",
                           "QEL_GAMMA             Dritte", "QEL_DELTA             Vierte"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(send(kList, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(lines[i])), i);
    }
    EXPECT_EQ(send(kList, LM_QUERYITEMCOUNT), 4);
    EXPECT_EQ(send(kList, LM_SELECTITEM, MPFROMSHORT(1), TRUE), TRUE);
    EXPECT_EQ(send(kList, LM_SELECTITEM, MPFROMSHORT(3), TRUE), TRUE);

    std::vector<SHORT> selected;
    for (auto i = static_cast<SHORT>(send(kList, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)));
         i != LIT_NONE; i = static_cast<SHORT>(send(kList, LM_QUERYSELECTION, MPFROMSHORT(i)))) {
        selected.push_back(i);
    }
    EXPECT_EQ(selected, (std::vector<SHORT>{1, 3}));

    // The text comes back in code page 437, cut to the limit with its terminator.
    char buffer[50];
    EXPECT_EQ(send(kList, LM_QUERYITEMTEXT, MPFROM2SHORT(1, 50), MPFROMP(buffer)), 30);
    EXPECT_STREQ(buffer, lines[1]);
    EXPECT_EQ(send(kList, LM_QUERYITEMTEXT, MPFROM2SHORT(1, 9), MPFROMP(buffer)), 8);
    EXPECT_STREQ(buffer, "QEL_BETA");

    // Deselecting one, then all.
    send(kList, LM_SELECTITEM, MPFROMSHORT(1), FALSE);
    EXPECT_EQ(send(kList, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), 3);
    send(kList, LM_SELECTITEM, MPFROMSHORT(LIT_NONE), FALSE);
    EXPECT_EQ(static_cast<SHORT>(send(kList, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST))), LIT_NONE);
    // Messages change the list without notifying the dialog.
    EXPECT_TRUE(rec.only(WM_CONTROL).empty());
}

TEST_F(ListBox, UserSelectsWithPointerAndSpace) {
    load(kListDialog);
    for (const char* line : {"A", "B", "C"})
        send(kList, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(line));
    show();
    auto* list = qobject_cast<QListWidget*>(widgetOf(dialog, kList));
    ASSERT_NE(list, nullptr);
    // Clicks toggle lines in a multiple-selection list; Space toggles the current one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    list->setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_EQ(send(kList, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), 0);
    EXPECT_EQ(static_cast<SHORT>(send(kList, LM_QUERYSELECTION, MPFROMSHORT(0))), LIT_NONE);
    const auto notes = rec.only(WM_CONTROL);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(SHORT1FROMMP(notes[0].mp1), kList);
    EXPECT_EQ(SHORT2FROMMP(notes[0].mp1), LN_SELECT);
}

TEST_F(ListBox, LongLinesScrollSideways) {
    load(kListDialog);
    send(kList, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("QEL_A"));
    const std::string wide = "QEL_B                 " + std::string(200, 'x');
    send(kList, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(wide.c_str()));
    show();
    auto* list = qobject_cast<QListWidget*>(widgetOf(dialog, kList));
    QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
}

using EntryField = LoadedDialog;

TEST_F(EntryField, TextLimitDefaultAndSet) {
    load(kFieldsDialog);
    show();
    send(kFieldsName, EM_SETTEXTLIMIT, MPFROMSHORT(5));
    focusControl(dialog, kFieldsName);
    QTest::keyClicks(QApplication::focusWidget(), "abcdefgh");
    EXPECT_EQ(text(kFieldsName), "abcde");
    // Without EM_SETTEXTLIMIT a field takes 32 characters.
    focusControl(dialog, kFieldsStart);
    QTest::keyClicks(QApplication::focusWidget(), QString(40, u'7'));
    EXPECT_EQ(text(kFieldsStart), std::string(32, '7'));
}

TEST_F(EntryField, MaskedFieldHidesButKeepsItsText) {
    load(kFieldsDialog);
    WinSetDlgItemText(dialog, kFieldsSecret, "geheim");
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(dialog, kFieldsSecret));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(text(kFieldsSecret), "geheim");
}

TEST_F(EntryField, TextsCrossTheBoundaryInCodePage437) {
    load(kFieldsDialog);
    const std::string umlauts = "f\x81r \x94l \x84rger \xe1";  // für öl ärger ß
    WinSetDlgItemText(dialog, kFieldsName, umlauts.c_str());
    EXPECT_EQ(qobject_cast<QLineEdit*>(widgetOf(dialog, kFieldsName))->text(),
              QStringLiteral("für öl ärger ß"));
    EXPECT_EQ(text(kFieldsName), umlauts);
    // The buffer size counts the terminator; the text is cut to fit.
    EXPECT_EQ(text(kFieldsName, 4), "f\x81r");
    char none[1] = {'x'};
    EXPECT_EQ(WinQueryDlgItemText(dialog, kFieldsName, 0, none), 0u);
    EXPECT_EQ(none[0], 'x');
    // Titles too.
    WinSetWindowText(dialog,
                     "Gr\x81\xe1"
                     "e");
    EXPECT_EQ(pmWidgetOf(dialog)->windowTitle(), QStringLiteral("Grüße"));
    char title[64];
    EXPECT_EQ(WinQueryWindowText(dialog, sizeof title, title), 5);
    EXPECT_STREQ(title,
                 "Gr\x81\xe1"
                 "e");
}

TEST_F(EntryField, MultiLineFieldSeparatesLinesWithCrLf) {
    HWND book = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, BookDlgProc, 0, kBookDialog, nullptr);
    HWND page = WinWindowFromID(book, kPageThree);
    ASSERT_NE(page, nullptr);
    WinSetDlgItemText(page, kPageThreeLines, "Fido\r\nInternet");
    auto* mle = qobject_cast<QPlainTextEdit*>(widgetOf(page, kPageThreeLines));
    ASSERT_NE(mle, nullptr);
    EXPECT_EQ(mle->toPlainText(), QStringLiteral("Fido\nInternet"));
    char buffer[200];
    WinQueryDlgItemText(page, kPageThreeLines, sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "Fido\r\nInternet");
    WinDestroyWindow(book);
}

using Numbers = LoadedDialog;

TEST_F(Numbers, UnsignedNumbersInEntryFields) {
    load(kFieldsDialog);
    struct Case {
        const char* text;
        BOOL ok;
        USHORT value;
    };
    const Case cases[] = {
        {"100", TRUE, 100}, {" 42 ", TRUE, 42},  {"0", TRUE, 0},    {"65535", TRUE, 65535},
        {"+7", TRUE, 7},    {"", FALSE, 0},      {"abc", FALSE, 0}, {"12x", FALSE, 0},
        {"-5", FALSE, 0},   {"65536", FALSE, 0}, {"   ", FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WinSetDlgItemText(dialog, kFieldsStart, c.text);
        SHORT value = 99;
        EXPECT_EQ(WinQueryDlgItemShort(dialog, kFieldsStart, &value, FALSE), c.ok);
        EXPECT_EQ(static_cast<USHORT>(value), c.value);
    }
    WinSetDlgItemShort(dialog, kFieldsStep, 40000, FALSE);
    EXPECT_EQ(text(kFieldsStep), "40000");
    WinSetDlgItemShort(dialog, kFieldsStep, static_cast<USHORT>(-3), TRUE);
    EXPECT_EQ(text(kFieldsStep), "-3");
}

using Buttons = LoadedDialog;

TEST_F(Buttons, CheckBoxesReportClicksAndKeepTheirState) {
    load(kFieldsDialog);
    show();
    EXPECT_EQ(send(kFieldsUpload, BM_QUERYCHECK), 0);
    send(kFieldsUpload, BM_SETCHECK, MPFROMSHORT(1));
    EXPECT_EQ(send(kFieldsUpload, BM_QUERYCHECK), 1);
    EXPECT_TRUE(rec.only(WM_CONTROL).empty());  // setting by message is no click

    clickControl(dialog, kFieldsUpload);  // pointer
    EXPECT_EQ(send(kFieldsUpload, BM_QUERYCHECK), 0);
    pressKey(Qt::Key_Space);  // the click gave it the focus
    EXPECT_EQ(send(kFieldsUpload, BM_QUERYCHECK), 1);
    focusControl(dialog, kFieldsName);
    pressKey(Qt::Key_N, Qt::AltModifier);  // mnemonic of "Sinnvolle ~Namen"
    QTRY_COMPARE(send(kFieldsNames, BM_QUERYCHECK), 1);

    const auto notes = rec.only(WM_CONTROL);
    ASSERT_EQ(notes.size(), 3u);
    for (const auto& [note, id] : {std::pair{notes[0], int{kFieldsUpload}},
                                   {notes[1], kFieldsUpload},
                                   {notes[2], kFieldsNames}}) {
        EXPECT_EQ(SHORT1FROMMP(note.mp1), id);
        EXPECT_EQ(SHORT2FROMMP(note.mp1), BN_CLICKED);
        EXPECT_EQ(HWNDFROMMP(note.mp2), WinWindowFromID(dialog, id));
    }
}

TEST_F(Buttons, RadioButtonsSelectOneOfTheirGroup) {
    load(kFieldsDialog);
    show();
    send(kFieldsJunk, BM_SETCHECK, MPFROMSHORT(1));
    clickControl(dialog, kFieldsTtick);
    EXPECT_EQ(send(kFieldsJunk, BM_QUERYCHECK), 0);
    EXPECT_EQ(send(kFieldsTtick, BM_QUERYCHECK), 1);
    EXPECT_EQ(send(kFieldsJunk, BM_QUERYCHECKINDEX), 2);
    const auto notes = rec.only(WM_CONTROL);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].mp1, MPFROM2SHORT(kFieldsTtick, BN_CLICKED));
}

TEST_F(Buttons, ControlDataAndStyleTurnTheTextIntoTheIcon) {
    load(kBoxDialog);
    HPOINTER square = WinLoadPointer(HWND_DESKTOP, 0, kIconSquare);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 0, kIconSquare), square);  // loaded once
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 0, 4711), nullptr);
    HWND ok = WinWindowFromID(dialog, kBoxOk);
    auto* button = qobject_cast<QPushButton*>(widgetOf(dialog, kBoxOk));
    EXPECT_EQ(button->text(), QStringLiteral("#10"));
    EXPECT_TRUE(button->icon().isNull());

    // The image through the control data, then the style BS_ICON.
    BTNCDATA data;
    data.hImage = square;
    WNDPARAMS params;
    params.fsStatus = WPM_CTLDATA;
    params.pCtlData = &data;
    WinSendMsg(ok, WM_SETWINDOWPARAMS, MPFROMP(&params), 0);
    EXPECT_EQ(button->text(), QStringLiteral("#10"));  // not yet an icon button
    WinSetWindowULong(ok, QWL_STYLE, WinQueryWindowULong(ok, QWL_STYLE) | BS_ICON);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(WinQueryWindowULong(ok, QWL_STYLE) & BS_ICON);
    // The window text still names the icon, and the control data hold it.
    EXPECT_EQ(text(kBoxOk), "#10");
    BTNCDATA queried;
    params.pCtlData = &queried;
    WinSendMsg(ok, WM_QUERYWINDOWPARAMS, MPFROMP(&params), 0);
    EXPECT_EQ(queried.hImage, square);

    // Without BS_ICON the image is kept but the text is shown.
    WinSetWindowULong(ok, QWL_STYLE, WinQueryWindowULong(ok, QWL_STYLE) & ~BS_ICON);
    EXPECT_EQ(button->text(), QStringLiteral("#10"));
    EXPECT_TRUE(button->icon().isNull());
}

TEST_F(Buttons, IconsFromTheTemplate) {
    load(kFrameDialog);
    // The icon button carries BS_ICON in its template: its icon shows from
    // the start. So does the icon static and the frame.
    EXPECT_FALSE(qobject_cast<QPushButton*>(widgetOf(dialog, kFrameIconButton))->icon().isNull());
    EXPECT_TRUE(qobject_cast<QPushButton*>(widgetOf(dialog, kFrameButton))->icon().isNull());
    auto* icon = qobject_cast<QLabel*>(widgetOf(dialog, kFrameIcon));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_FALSE(pmWidgetOf(dialog)->windowIcon().isNull());
    // WM_SETICON gives the frame its icon.
    pmWidgetOf(dialog)->setWindowIcon(QIcon());
    WinSendMsg(dialog, WM_SETICON, MPFROMP(WinLoadPointer(HWND_DESKTOP, 0, kIconRound)), 0);
    EXPECT_FALSE(pmWidgetOf(dialog)->windowIcon().isNull());
}

TEST_F(Buttons, IconButtonsAreNamedForTheirTooltipAndScreenReaders) {
    load(kFrameDialog);
    show();
    HWND iconButton = WinWindowFromID(dialog, kFrameIconButton);
    auto* button = qobject_cast<QPushButton*>(widgetOf(dialog, kFrameIconButton));
    const auto spoken = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // The name drops its mnemonic marker and crosses in code page 437; the
    // icon stays the only thing drawn.
    EXPECT_TRUE(WinSetControlName(iconButton,
                                  "~Gr\x81\xe1"
                                  "e"));
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Grüße"));
    EXPECT_EQ(spoken(button), QStringLiteral("Grüße"));
    // Hovering shows the tooltip.
    const QPoint centre = button->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, button->mapToGlobal(centre));
    QApplication::sendEvent(button, &hover);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Grüße"));
    QToolTip::hideText();

    // A button that shows its text needs no tooltip: its text is its name.
    WinSetWindowULong(iconButton, QWL_STYLE, WinQueryWindowULong(iconButton, QWL_STYLE) & ~BS_ICON);
    EXPECT_EQ(button->text(), QStringLiteral("#10"));
    EXPECT_TRUE(button->toolTip().isEmpty());
    auto* textButton = qobject_cast<QPushButton*>(widgetOf(dialog, kFrameButton));
    EXPECT_TRUE(textButton->toolTip().isEmpty());
    EXPECT_EQ(spoken(textButton), QStringLiteral("#11"));
    EXPECT_FALSE(WinSetControlName(nullptr, "x"));
}

using Windows = LoadedDialog;

TEST_F(Windows, RelationsStateAndWindowWords) {
    load(kFieldsDialog);
    HWND field = WinWindowFromID(dialog, kFieldsParams);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(WinQueryWindow(field, QW_PARENT), dialog);
    EXPECT_EQ(WinQueryWindow(field, QW_OWNER), dialog);
    EXPECT_EQ(WinQueryWindow(dialog, QW_PARENT), HWND_DESKTOP);
    EXPECT_EQ(WinQueryWindowUShort(field, QWS_ID), kFieldsParams);
    EXPECT_EQ(WinWindowFromID(dialog, 4711), nullptr);
    // The field is created disabled.
    EXPECT_FALSE(WinIsWindowEnabled(field));
    EXPECT_TRUE(WinQueryWindowULong(field, QWL_STYLE) & WS_DISABLED);
    WinEnableWindow(field, TRUE);
    EXPECT_TRUE(WinIsWindowEnabled(field));
    EXPECT_FALSE(WinQueryWindowULong(field, QWL_STYLE) & WS_DISABLED);
    // Visible in a visible dialog only.
    EXPECT_FALSE(WinIsWindowVisible(field));
    show();
    EXPECT_TRUE(WinIsWindowVisible(field));
    WinShowWindow(field, FALSE);
    EXPECT_FALSE(WinIsWindowVisible(field));
    int word = 0;
    EXPECT_TRUE(WinSetWindowPtr(dialog, QWL_USER, &word));
    EXPECT_EQ(WinQueryWindowPtr(dialog, QWL_USER), &word);
    // Destroyed handles are refused, not followed.
    WinDestroyWindow(dialog);
    dialog = nullptr;
    EXPECT_FALSE(WinEnableWindow(field, TRUE));
    EXPECT_EQ(WinQueryWindowUShort(field, QWS_ID), 0);
}

MRESULT objectProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Recorder::instance().messages.push_back({hwnd, msg, mp1, mp2, false});
    return msg == WM_USER ? 42 : 0;
}

TEST(ObjectWindow, SentAndPostedMessagesReachItsProcedure) {
    Recorder::instance().reset();
    HWND object = WinCreateObjectWindow(objectProc);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(WinSendMsg(object, WM_USER, 1, 2), 42);
    EXPECT_TRUE(WinPostMsg(object, WM_USER + 1, 3, 4));
    EXPECT_TRUE(Recorder::instance().only(WM_USER + 1).empty());  // not yet
    QTRY_COMPARE(Recorder::instance().only(WM_USER + 1).size(), std::size_t{1});
    // A message posted to a window that is gone by then is dropped.
    WinPostMsg(object, WM_USER + 2, 0, 0);
    WinDestroyWindow(object);
    QApplication::processEvents();
    EXPECT_TRUE(Recorder::instance().only(WM_USER + 2).empty());
    EXPECT_FALSE(WinPostMsg(object, WM_USER, 0, 0));
}

TEST(SystemValues, ScreenSizeOfThePrimaryScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), screen.width());
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), screen.height());
    EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 0);
}

using DialogUnits = LoadedDialog;

TEST_F(DialogUnits, ControlsSitWhereTheirTemplatePutsThem) {
    const QSizeF unit = pmDialogUnitSize();
    // A readable dialog font: a unit of roughly two pixels either way.
    EXPECT_GT(unit.width(), 1.2);
    EXPECT_LT(unit.width(), 3.0);
    EXPECT_GT(unit.height(), 1.2);
    EXPECT_LT(unit.height(), 3.0);
    const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    struct Case {
        ULONG dialog;
        ULONG control;
    };
    for (const Case& c :
         {Case{kBoxDialog, kBoxOk}, Case{kBoxDialog, kBoxHelp}, Case{kListDialog, kList},
          Case{kFrameDialog, kFrameGroup}, Case{kFieldsDialog, kFieldsUpload}}) {
        SCOPED_TRACE(c.control);
        load(c.dialog);
        const DialogTemplate* t = pmFindDialog(0, c.dialog);
        const ControlTemplate* item = nullptr;
        for (const ControlTemplate& i : t->controls) {
            if (i.id == c.control) item = &i;
        }
        ASSERT_NE(item, nullptr);
        // Origin at the lower left, y growing upwards in the template.
        const int height = px(t->cy * unit.height());
        const QRect expected(
            px(item->x * unit.width()), height - px((item->y + item->cy) * unit.height()),
            px((item->x + item->cx) * unit.width()) - px(item->x * unit.width()),
            px((item->y + item->cy) * unit.height()) - px(item->y * unit.height()));
        EXPECT_EQ(widgetOf(dialog, c.control)->geometry(), expected);
        EXPECT_EQ(widgetOf(dialog, c.control)->parentWidget()->size(),
                  QSize(px(t->cx * unit.width()), height));
        WinDestroyWindow(dialog);
        dialog = nullptr;
    }
}

}  // namespace
