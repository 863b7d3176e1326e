// Keyboard and pointer as a sysop expects: the application form's pages turn
// with the page keys, and every push button that shows only an icon tells
// what it does on hovering and to a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QTabWidget>

#include "app/areas/area_mark_dialog.h"
#include "app/form/form_dialog.h"
#include "app/main_dialog.h"
#include "pm_test_support.h"
#include "work_dir_test.h"

namespace {

using KeysAndNames = WorkDirTest;

USHORT focusId() {
    return WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID);
}

TEST_F(KeysAndNames, FormPagesTurnWithPageKeysWithoutWrapping) {
    // Each step focuses a control (0: the notebook's tabs), presses a key
    // and expects the page on top and the control with the focus.
    struct Step {
        USHORT focus;
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        int page;
        USHORT focusAfter;
    };
    const Step steps[] = {
        {kFormNotebook, Qt::Key_PageDown, Qt::AltModifier, 1, kFormNotebook},
        {kFormFidoZone, Qt::Key_PageDown, Qt::ControlModifier, 2, kFormNotebook},
        {kFormUplink, Qt::Key_PageDown, Qt::AltModifier, 3, kFormNotebook},
        {kFormServerWanted, Qt::Key_PageDown, Qt::ControlModifier, 3, kFormServerWanted},
        {kFormNotebook, Qt::Key_PageDown, Qt::AltModifier, 3, kFormNotebook},
        {kFormServerWanted, Qt::Key_PageUp, Qt::AltModifier, 2, kFormNotebook},
        {kFormNotebook, Qt::Key_PageUp, Qt::ControlModifier, 1, kFormNotebook},
        {kFormFidoZone, Qt::Key_PageUp, Qt::ControlModifier, 0, kFormNotebook},
        {kFormSurname, Qt::Key_PageUp, Qt::AltModifier, 0, kFormSurname},
    };
    std::vector<std::pair<int, USHORT>> seen;
    whenModal([&](HWND form) {
        auto* tabs = pmWidgetOf(form)->findChild<QTabWidget*>();
        const HWND pages[] = {
            WinWindowFromID(form, kFormGeneralPageId), WinWindowFromID(form, kFormLinesPageId),
            WinWindowFromID(form, kFormNetworkPageId), WinWindowFromID(form, kFormServerPageId)};
        for (const Step& step : steps) {
            if (step.focus == kFormNotebook)
                focusControl(form, kFormNotebook);
            else
                focusControl(pages[tabs->currentIndex()], step.focus);
            pressKey(step.key, step.modifier);
            seen.emplace_back(tabs->currentIndex(), focusId());
        }
        clickControl(form, kFormCancel);
    });
    WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, FormDlgProc, 0, kFormDialogId, &session);
    ASSERT_EQ(seen.size(), std::size(steps));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i], std::make_pair(steps[i].page, steps[i].focusAfter));
    }
}

// The tooltip and the name a screen reader announces of a dialog's button.
std::pair<QString, QString> shownName(HWND dialog, ULONG id) {
    auto* button = qobject_cast<QPushButton*>(widgetOf(dialog, id));
    if (button == nullptr) return {};
    EXPECT_TRUE(button->text().isEmpty()) << id;  // the icon is all that is drawn
    EXPECT_FALSE(button->icon().isNull()) << id;
    return {button->toolTip(),
            QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name)};
}

struct NamedButton {
    USHORT id;
    QString name;
};

TEST_F(KeysAndNames, MainWindowButtonsAreNamedAfterTheirMenuItems) {
    const NamedButton buttons[] = {
        {kMainIdeaButton, "Die Idee"},
        {kMainRealisationButton, "Realisierung"},
        {kMainEchosButton, "Mail- & File-Echos"},
        {kMainRoutingButton, "Routing im QEL Net"},
        {kMainMembersButton, "Teilnehmer im QEL-Net"},
        {kMainMagicsButton, "Magics"},
        {kMainAreaMarkButton, "Areas markieren"},
        {kMainFormButton, "Antrag"},
        {kMainHelpButton, "Allgemeine Hilfe"},
    };
    HWND main = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, MainDlgProc, 0, kMainDialogId, &session);
    ASSERT_NE(main, nullptr);
    for (const NamedButton& b : buttons) {
        SCOPED_TRACE(b.id);
        EXPECT_EQ(shownName(main, b.id), std::make_pair(b.name, b.name));
    }
    WinDestroyWindow(main);
}

TEST_F(KeysAndNames, DialogButtonsAreNamedAfterWhatTheyDo) {
    const NamedButton buttons[] = {
        {kAreaMarkOk, "OK"},
        {kAreaMarkCancel, "Abbrechen"},
        {kAreaMarkSelectAll, "Alle markieren"},
        {kAreaMarkDeselectAll, "Keine markieren"},
        {kAreaMarkHelp, "Hilfe"},
    };
    std::vector<std::pair<QString, QString>> names;
    whenModal([&](HWND dialog) {
        for (const NamedButton& b : buttons) names.push_back(shownName(dialog, b.id));
        pressKey(Qt::Key_Escape);
    });
    WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, AreaMarkDlgProc, 0, kAreaMarkDialogId, &session);
    ASSERT_EQ(names.size(), std::size(buttons));
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(buttons[i].id);
        EXPECT_EQ(names[i], std::make_pair(buttons[i].name, buttons[i].name));
    }
}

}  // namespace
