// A dialog's action bar: a menu from the resources, WM_INITMENU before a
// pull-down opens, item attributes, and commands from the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "pm_test_support.h"
#include "pm_test_templates.h"

namespace {

// Checks the menu as Qt shows it against the messages the dialog procedure records. The fixture
// loads the frame dialog, loads the menu for it and has the frame take the menu in; only then is
// there a QMenuBar to look up. Tests open pull-downs by keys or through the bar and read item
// states from the QActions, while attributes are set and queried by messages to the menu windows.
// Opening and closing is awaited with QTRY_VERIFY.
class ActionBar : public LoadedDialogTest {
  protected:
    void SetUp() override {
        // A fatal failure inside load leaves only load itself; the macro makes SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(load(kFrameDialog));
        menu = WinLoadMenu(dialog, 0, kFrameMenu);
        ASSERT_NE(menu, nullptr);
        WinSendMsg(dialog, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), 0);
        bar = pmWidgetOf(dialog)->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        // The test owns the menu window and gives it back before the base class takes down the
        // dialog.
        WinDestroyWindow(menu);
        LoadedDialogTest::TearDown();
    }
    // Compares the whole text with its mnemonic mark, so "Ein&fügen" matches and "Einfügen" does
    // not. Null if no item has the text.
    QAction* item(QMenu* pullDown, const QString& text) {
        for (QAction* a : pullDown->actions()) {
            if (a->text() == text) return a;
        }
        return nullptr;
    }
    // Counts the entries of the bar from 0: 1 is "&Bearbeiten", 2 is "&Extras". "&Hilfe" sits in
    // the corner widget and cannot be reached this way.
    QMenu* pullDown(int index) { return bar->actions().at(index)->menu(); }

    HWND menu = nullptr;
    QMenuBar* bar = nullptr;
};

TEST_F(ActionBar, MenuOfTheResources) {
    QStringList top;
    for (QAction* a : bar->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&Datei", "&Bearbeiten", "&Extras"}));
    // "~Hilfe" stands apart at the right end.
    auto* corner = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(corner, nullptr);
    ASSERT_EQ(corner->actions().size(), 1);
    EXPECT_EQ(corner->actions()[0]->text(), QStringLiteral("&Hilfe"));
    QStringList help;
    for (QAction* a : corner->actions()[0]->menu()->actions())
        help << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(help,
              (QStringList{"Hilfe &Index", "Hilfe über &Hilfe", "-", "&Produkt Information"}));
    // In Qt "&&" shows one "&" and a single "&" marks the mnemonic, so "Suchen && &Ersetzen" reads
    // "Suchen & Ersetzen" with E as its key.
    QStringList file;
    for (QAction* a : pullDown(0)->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // A literal "&" of the text stays a character.
    EXPECT_EQ(file, (QStringList{"&Neu", "-", "Suchen && &Ersetzen"}));
}

TEST_F(ActionBar, InitMenuLetsTheOwnerDisableItems) {
    Recorder::instance().react = [](HWND, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT&) {
        // mp1 holds the id of the pull-down about to open and mp2 its window, so items can be
        // changed before the user sees them.
        if (msg == WM_INITMENU && SHORT1FROMMP(mp1) == kMenuEdit) {
            // The TRUE beside the id asks for a search in submenus too. The second pair is mask
            // and value: MIA_DISABLED twice sets the bit, MIA_DISABLED with 0, as used further
            // down, clears it.
            for (USHORT id : {kMenuPaste, kMenuMark})
                WinSendMsg(HWNDFROMMP(mp2), MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
                           MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
        }
        return false;
    };
    ASSERT_TRUE(showActive(dialog));
    QMenu* edit = pullDown(1);
    bar->setActiveAction(bar->actions().at(1));
    QTRY_VERIFY(edit->isVisible());
    const auto init = Recorder::instance().only(WM_INITMENU);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(SHORT1FROMMP(init[0].mp1), kMenuEdit);
    HWND editWindow = HWNDFROMMP(init[0].mp2);
    EXPECT_EQ(WinQueryWindowUShort(editWindow, QWS_ID), kMenuEdit);
    EXPECT_FALSE(item(edit, "Ein&fügen")->isEnabled());
    EXPECT_FALSE(item(edit, "&Markieren")->isEnabled());
    EXPECT_TRUE(item(edit, "&Kopieren")->isEnabled());
    EXPECT_EQ(WinSendMsg(editWindow, MM_QUERYITEMATTR, MPFROM2SHORT(kMenuMark, TRUE),
                         MPFROMSHORT(MIA_DISABLED)),
              MIA_DISABLED);
    // Through the action bar's window with the search in the pull-downs.
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(kMenuMark, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
    EXPECT_TRUE(item(edit, "&Markieren")->isEnabled());
    // No item has this id in the bar or its pull-downs, so the call reports FALSE.
    EXPECT_EQ(WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(4711, TRUE), MPFROM2SHORT(0, 0)),
              FALSE);

    // Choosing an item by its mnemonic gives its command.
    pressKey(Qt::Key_K);
    QTRY_VERIFY(!edit->isVisible());
    const auto commands = Recorder::instance().only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp1), kMenuCopy);
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp2), CMDSRC_MENU);
}

TEST_F(ActionBar, F10AndAltOpenTheActionBar) {
    // Without this, default processing would dismiss the dialog on the "~Ende" command, and the
    // Alt step after it would have no dialog to work on.
    Recorder::instance().react = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT& r) {
        r = 0;
        return msg == WM_COMMAND;  // a main dialog consumes its commands
    };
    ASSERT_TRUE(showActive(dialog));
    focusControl(dialog, kFrameButton);
    pressKey(Qt::Key_F10);
    QTRY_VERIFY(pullDown(0)->isVisible());
    pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!pullDown(0)->isVisible());
    // The Escape closed the pull-down only.
    EXPECT_TRUE(Recorder::instance().only(WM_COMMAND).empty());
    // Alt+E opens "~Extras"; its "~Ende" gives its command.
    pressKey(Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(pullDown(2)->isVisible());
    // With the pull-down open the plain letter picks from its items, so E means "~Ende" here and
    // not "~Extras" again.
    pressKey(Qt::Key_E);
    const auto commands = Recorder::instance().only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp1), kMenuExit);
    // Alt pressed and released alone goes to the action bar too.
    pressKey(Qt::Key_Alt);
    QTRY_VERIFY(pullDown(0)->isVisible());
    pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!pullDown(0)->isVisible());
    std::vector<USHORT> opened;
    for (const Recorded& r : Recorder::instance().only(WM_INITMENU))
        opened.push_back(SHORT1FROMMP(r.mp1));
    // One WM_INITMENU for each opening, in order: F10 gives the first pull-down, Alt+E the tools,
    // Alt alone the first again.
    EXPECT_EQ(opened, (std::vector<USHORT>{kMenuFile, kMenuTools, kMenuFile}));
}

TEST(Menu, UnknownMenuOrFrameGivesNoMenu) {
    // The desktop is no frame that could own a menu, so even an existing menu id gives null.
    EXPECT_EQ(WinLoadMenu(HWND_DESKTOP, 0, kFrameMenu), nullptr);
    HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, kBoxDialog, nullptr);
    // The other way round: a real dialog, but an id without a menu.
    EXPECT_EQ(WinLoadMenu(d, 0, 4711), nullptr);
    WinDestroyWindow(d);
}

}  // namespace
