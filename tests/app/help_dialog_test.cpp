// Help requests from real dialogs: F1 and help buttons reach the help
// instance of the main dialog through the owner chain and end at the
// dialog's panel of help table 5000.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "app/resources/ids.h"
#include "pm/help_manager.h"
#include "pm/pm.h"
#include "pm/pm_qt.h"

namespace {

MRESULT PlainDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

QWidget* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "helpWindow") return w;
    }
    return nullptr;
}

bool helpShown() {
    return helpWindow() != nullptr && helpWindow()->isVisible();
}

// The first line of the panel shown (its title), UTF-8.
std::string shownTitle() {
    if (!helpShown()) return {};
    return helpWindow()
        ->findChild<QTextBrowser*>("helpText")
        ->toPlainText()
        .section('\n', 0, 0)
        .toStdString();
}

class HelpFromDialogs : public testing::Test {
  protected:
    void SetUp() override {
        savedDir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QEL_TEST_DATA "/help"));
        HELPINIT init;
        init.phtHelpTable = 0xFFFF0000u | kHelpTable;
        init.pszHelpWindowTitle = "QEL-Info";
        init.pszHelpLibraryName = "HELPTEST.HLP";
        help = WinCreateHelpInstance(nullptr, &init);
        ASSERT_NE(help, nullptr);
        main = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, PlainDlgProc, 0, kMainDialogId, nullptr);
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override {
        pmSetModalHook(nullptr);
        if (help != nullptr) WinDestroyHelpInstance(help);
        if (main != nullptr) WinDestroyWindow(main);
        QDir::setCurrent(savedDir_);
    }

    // Runs dialog `id` modally, owned by the main dialog; `inside` acts
    // while its loop runs, then the dialog is dismissed.
    void runDialog(ULONG id, const std::function<void(HWND, QWidget*)>& inside) {
        pmSetModalHook([&](HWND dialog) {
            inside(dialog, pmWidgetOf(dialog));
            WinDismissDlg(dialog, DID_CANCEL);
        });
        WinDlgBox(HWND_DESKTOP, main, PlainDlgProc, 0, id, nullptr);
        pmSetModalHook(nullptr);
    }

    static void pressF1(QWidget* dialog) {
        QWidget* focus = dialog->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_F1);
    }

    HWND help = nullptr;
    HWND main = nullptr;

  private:
    QString savedDir_;
};

TEST_F(HelpFromDialogs, F1InAnOwnedDialogShowsItsPanelWhicheverControlHasFocus) {
    ASSERT_TRUE(WinAssociateHelpInstance(help, main));
    int requests = 0;
    runDialog(kAreaMarkDialogId, [&](HWND, QWidget* dialog) {
        for (; requests < 4; ++requests) {
            SCOPED_TRACE(requests);
            if (helpWindow() != nullptr) helpWindow()->hide();
            pressF1(dialog);
            EXPECT_EQ(shownTitle(), "Areas markieren");
            QTest::keyClick(dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog,
                            Qt::Key_Tab);
        }
        // The help window stays usable while the modal dialog runs: a click
        // that comes the way the window system's clicks come gets through.
        QWidget* next = helpWindow()->findChild<QAbstractButton*>("helpNext");
        QTest::mouseClick(helpWindow()->windowHandle(), Qt::LeftButton, {},
                          next->mapTo(helpWindow(), next->rect().center()));
        EXPECT_EQ(shownTitle(), "Maximus");
    });
    EXPECT_EQ(requests, 4);
}

TEST_F(HelpFromDialogs, HelpButtonShowsTheDialogsPanel) {
    ASSERT_TRUE(WinAssociateHelpInstance(help, main));
    runDialog(kMaximusDialogId, [&](HWND dialog, QWidget*) {
        QWidget* button = pmWidgetOf(WinWindowFromID(dialog, kGeneratorHelp));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(shownTitle(), "Maximus");
    });
}

TEST_F(HelpFromDialogs, F1InTheMainDialogShowsItsPanel) {
    ASSERT_TRUE(WinAssociateHelpInstance(help, main));
    pmSetModalHook([&](HWND dialog) {
        pressF1(pmWidgetOf(dialog));
        EXPECT_EQ(shownTitle(), "Hauptfenster");
        WinDismissDlg(dialog, DID_OK);
    });
    WinProcessDlg(main);
    EXPECT_EQ(shownTitle(), "Hauptfenster");
}

TEST_F(HelpFromDialogs, NoHelpWithoutAnAssociatedOwner) {
    // As for the start-up notices, which come before the help instance.
    runDialog(kNoticeDialogId, [&](HWND, QWidget* dialog) {
        pressF1(dialog);
        EXPECT_FALSE(helpShown());
    });
    EXPECT_EQ(WinQueryHelpInstance(main), nullptr);
}

TEST_F(HelpFromDialogs, AssociationsAndExtendedHelp) {
    HWND maximus = WinLoadDlg(HWND_DESKTOP, main, PlainDlgProc, 0, kMaximusDialogId, nullptr);
    ASSERT_NE(maximus, nullptr);
    EXPECT_EQ(WinSendMsg(help, HM_EXT_HELP, 0, 0), MRESULT(HELPERR_NO_EXTENDED_HELP));

    EXPECT_TRUE(WinAssociateHelpInstance(help, main));
    EXPECT_EQ(WinQueryHelpInstance(main), help);
    EXPECT_EQ(WinQueryHelpInstance(maximus), help);  // through its owner
    EXPECT_EQ(WinSendMsg(help, HM_EXT_HELP, 0, 0), 0);
    EXPECT_EQ(shownTitle(), "Hauptfenster");

    // A dialog that becomes active takes over extended help; its becoming
    // inactive (a null window) takes nothing away.
    EXPECT_TRUE(WinAssociateHelpInstance(help, maximus));
    EXPECT_TRUE(WinAssociateHelpInstance(help, nullptr));
    WinSendMsg(help, HM_EXT_HELP, 0, 0);
    EXPECT_EQ(shownTitle(), "Maximus");

    EXPECT_TRUE(WinAssociateHelpInstance(nullptr, maximus));
    EXPECT_EQ(WinQueryHelpInstance(maximus), help);  // the main dialog's still holds
    EXPECT_TRUE(WinAssociateHelpInstance(nullptr, main));
    EXPECT_EQ(WinQueryHelpInstance(maximus), nullptr);
    EXPECT_EQ(WinQueryHelpInstance(main), nullptr);
    EXPECT_FALSE(WinAssociateHelpInstance(main, main));  // not a help instance
    WinDestroyWindow(maximus);
}

}  // namespace
