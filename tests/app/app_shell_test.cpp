// The program from start to stop, driven through its real windows: start-up
// notices, the main dialog's commands and menu, help, and the settings
// written at exit.
#include <gtest/gtest.h>

#include <unistd.h>
#include "app/resources/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/help_integration.h"
#include "app/main_dialog.h"
#include "app/startup.h"
#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/startup/notice_text.h"
#include "main_window_steps.h"
#include "pm/help_manager.h"
#include "pm/help_window.h"
#include "pm_test_support.h"
#include "work_dir_test.h"

namespace fs = std::filesystem;

namespace {

std::string itemText(HWND dialog, ULONG id) {
    char text[500] = {};
    WinQueryDlgItemText(dialog, id, sizeof text, text);
    return text;
}

HelpWindow* shownHelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = dynamic_cast<HelpWindow*>(w); help && help->isVisible()) return help;
    return nullptr;
}

// Resource number of the panel the help window shows, 0 when none.
int shownPanelRes() {
    HelpWindow* help = shownHelpWindow();
    const IpfLibrary* library = hmLibrary(helpInstance);
    if (!help || !library || help->currentPanel() < 0) return 0;
    return library->panels[help->currentPanel()].res;
}

QMenu* pulldown(HWND mainDialog, const QString& title) {
    for (QMenu* menu : pmWidgetOf(mainDialog)->findChildren<QMenu*>())
        if (menu->title() == title) return menu;
    return nullptr;
}

bool itemDisabled(HWND mainDialog, USHORT item) {
    const HWND menu = WinWindowFromID(mainDialog, FID_MENU);
    return WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(item, TRUE),
                      MPFROMSHORT(MIA_DISABLED)) != 0;
}

// Opens the pull-down `title` of the main window as the user does: the
// window active, Alt and the mnemonic; the open pull-down, or nullptr.
QMenu* openPulldown(HWND mainDialog, Qt::Key mnemonic, const QString& title) {
    QWidget* frame = pmWidgetOf(mainDialog);
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame)) {
        ADD_FAILURE() << "the main window did not become active";
        return nullptr;
    }
    pressKey(mnemonic, Qt::AltModifier);
    QMenu* menu = pulldown(mainDialog, title);
    if (menu == nullptr || !QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        ADD_FAILURE() << "the pull-down " << title.toStdString() << " did not open";
        return nullptr;
    }
    return menu;
}

// Opens the "~Areaverwaltung" pull-down as the user does and closes it again.
void openAndCloseAreasMenu(HWND mainDialog) {
    QMenu* menu = openPulldown(mainDialog, Qt::Key_A, "&Areaverwaltung");
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::qWait(10);
    if (menu->isVisible()) menu->close();
}

class AppShellTest : public WorkDirTest {
  protected:
    // Runs the program; `inMain` acts inside the main dialog's loop and must
    // end it.
    int runWithMain(std::function<void(HWND)> inMain) {
        whenModal(std::move(inMain));
        return runQelInfo();
    }
};

TEST_F(AppShellTest, FirstStartShowsBothNoticesThenMainWindowAndWritesDefaults) {
    std::vector<std::string> notices;
    std::vector<bool> ownerHidden;
    const auto answerNotice = [&](HWND notice) {
        notices.push_back(itemText(notice, kNoticeText));
        ownerHidden.push_back(!WinIsWindowVisible(WinQueryWindow(notice, QW_OWNER)));
        pressKey(Qt::Key_Return);  // OK is the default button
    };
    bool stillOpenAfterEsc = false;
    whenModal([&](HWND first) {
        whenModal([&](HWND second) {
            whenModal([&](HWND mainDialog) {
                pressKey(Qt::Key_Escape);
                QApplication::processEvents();
                stillOpenAfterEsc = WinIsWindowVisible(mainDialog);
                // "~Dienste", then "~Ende", from the keyboard.
                pressKey(Qt::Key_D, Qt::AltModifier);
                QMenu* menu = pulldown(mainDialog, "&Dienste");
                ASSERT_TRUE(menu && QTest::qWaitFor([menu] { return menu->isVisible(); }));
                QTest::keyClick(menu, Qt::Key_E);
            });
            answerNotice(second);
        });
        answerNotice(first);
    });
    EXPECT_EQ(runQelInfo(), 0);

    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], std::string(resFindString(kStrConfigMissing)));
    EXPECT_EQ(notices[1],
              std::string(resFindString(kStrAreasMissing)) + resFindString(kStrAreasUnavailable));
    EXPECT_EQ(ownerHidden, (std::vector<bool>{true, true}));
    EXPECT_TRUE(stillOpenAfterEsc);
    EXPECT_EQ(readFile("VuzEduv.CFG"),
              readFile(fs::path(QEL_TEST_DATA) / "config" / "defaults.CFG"));
    EXPECT_TRUE(messageBoxes_.empty());
}

TEST_F(AppShellTest, CountedProblemsFillTheNoticeTexts) {
    writeFile(
        "VuzEduv.CFG",
        "; settings\r\n\r\n\r\n\r\n\r\n\r\nBogus 1\r\nUseAreaNames Maybe\r\nAreaNoDiff x\r\n");
    std::vector<std::string> notices;
    whenModal([&](HWND first) {
        whenModal([&](HWND second) {
            whenModal([](HWND mainDialog) {
                WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
            });
            notices.push_back(itemText(second, kNoticeText));
            clickControl(second, kNoticeOk);
        });
        notices.push_back(itemText(first, kNoticeText));
        clickControl(first, kNoticeOk);
    });
    EXPECT_EQ(runQelInfo(), 0);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0],
              "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) 3 Fehler entdeckt, der "
              "erste in der Zeile 7.");
    EXPECT_EQ(notices[1],
              std::string(resFindString(kStrAreasMissing)) + resFindString(kStrAreasUnavailable));
}

// A changed catalogue: its notice comes after the existing ones, comes again
// after a start that did not acknowledge, and "Areaverwaltung",
// "Katalog-Änderungen" acknowledges it from the keyboard.
TEST_F(AppShellTest, TheCatalogueNoticeFollowsTheOthersUntilAcknowledged) {
    writeFile("VuzEduv.CFG", "Bogus 1\r\nAreaLink QEL.ONE\r\n");
    writeFile("QelAreas.ACK", "QEL.ONE A One First area\r\n");
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\nQEL.TWO B Two Second area\r\n");
    const std::string catalogueNotice =
        "Der Area-Katalog QelAreas.DAT hat sich seit der letzten Best\x84tigung ge\x84ndert: 1 "
        "neu, 0 entfallen, 0 ge\x84ndert. Die Liste zeigt Areaverwaltung, Katalog-\x8Enderungen; "
        "dort markieren Sie neue Areas und best\x84tigen mit OK.";
    struct Notice {
        std::string title, text;
    };
    const auto answer = [](std::vector<Notice>& notices, HWND notice) {
        char title[200] = {};
        WinQueryWindowText(notice, sizeof title, title);
        notices.push_back({title, itemText(notice, kNoticeText)});
        pressKey(Qt::Key_Return);
    };
    const auto exitFrom = [](HWND mainDialog) {
        WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
    };

    // First start: the settings' notice, then the catalogue's; ended at once.
    std::vector<Notice> first;
    whenModal([&](HWND config) {
        whenModal([&](HWND changes) {
            whenModal(exitFrom);
            answer(first, changes);
        });
        answer(first, config);
    });
    EXPECT_EQ(runQelInfo(), 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].text,
              "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) 1 Fehler entdeckt, der "
              "erste in der Zeile 1.");
    EXPECT_EQ(first[1].title, "QEL Info - Katalog-\x8Enderungen");
    EXPECT_EQ(first[1].text, catalogueNotice);
    EXPECT_EQ(readFile("QelAreas.ACK"), "QEL.ONE A One First area\r\n");

    // Second start: the notice again; the dialog from the menu by keys marks
    // the new area and OK acknowledges.
    std::vector<Notice> second;
    whenModal([&](HWND changes) {
        whenModal([&](HWND mainDialog) {
            whenModal([](HWND dialog) {
                focusControl(dialog, kChangesNew);
                pressKey(Qt::Key_Home);
                pressKey(Qt::Key_Space);
                pressKey(Qt::Key_Return);
            });
            QMenu* menu = openPulldown(mainDialog, Qt::Key_A, "&Areaverwaltung");
            ASSERT_NE(menu, nullptr);
            QTest::keyClick(menu, Qt::Key_K);
            exitFrom(mainDialog);
        });
        answer(second, changes);
    });
    EXPECT_EQ(runQelInfo(), 0);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, catalogueNotice);
    EXPECT_EQ(readFile("QelAreas.ACK"),
              "QEL.ONE A One First area\r\nQEL.TWO B Two Second area\r\n");
    EXPECT_NE(readFile("VuzEduv.CFG").find("AreaLink      QEL.ONE\r\nAreaLink      QEL.TWO\r\n"),
              std::string::npos);

    // Third start: nothing to tell.
    bool noticeShown = false;
    whenModal([&](HWND dialog) {
        noticeShown = WinQueryWindowUShort(dialog, QWS_ID) == kNoticeDialogId;
        if (!noticeShown) return exitFrom(dialog);
        whenModal(exitFrom);
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(runQelInfo(), 0);
    EXPECT_FALSE(noticeShown);
    EXPECT_TRUE(messageBoxes_.empty());
}

// A damaged QelAreas.ACK: the start says so in the catalogue's notice, and
// "Katalog-\x8Enderungen" acknowledges the current catalogue in its place.
TEST_F(AppShellTest, ADamagedAcknowledgementIsToldAtStart) {
    const std::string damaged = std::string("QEL.ONE A One First\0 area\r\n", 27);
    const std::string current = "QEL.ONE A One First area\r\nQEL.TWO B Two Second area\r\n";
    writeFile("VuzEduv.CFG", "AreaLink QEL.ONE\r\n");
    writeFile("QelAreas.ACK", damaged);
    writeFile("QelAreas.DAT", current);
    std::vector<std::string> titles, texts;
    whenModal([&](HWND notice) {
        char title[200] = {};
        WinQueryWindowText(notice, sizeof title, title);
        titles.push_back(title);
        texts.push_back(itemText(notice, kNoticeText));
        whenModal([](HWND mainDialog) {
            whenModal([](HWND dialog) {
                focusControl(dialog, kChangesNew);
                pressKey(Qt::Key_Return);
            });
            QMenu* menu = openPulldown(mainDialog, Qt::Key_A, "&Areaverwaltung");
            ASSERT_NE(menu, nullptr);
            QTest::keyClick(menu, Qt::Key_K);
            WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
        });
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(runQelInfo(), 0);
    EXPECT_EQ(titles, std::vector<std::string>{buildNoticeTitle(NoticeAckUnreadable)});
    EXPECT_EQ(texts, std::vector<std::string>{buildAckUnreadableNotice()});
    EXPECT_EQ(readFile("QelAreas.ACK"), current);

    // The next start: nothing to tell.
    bool noticeShown = false;
    whenModal([&](HWND dialog) {
        noticeShown = WinQueryWindowUShort(dialog, QWS_ID) == kNoticeDialogId;
        WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(noticeShown ? kNoticeOk : kCmdExit), 0);
        if (noticeShown)
            whenModal([](HWND mainDialog) {
                WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
            });
    });
    EXPECT_EQ(runQelInfo(), 0);
    EXPECT_FALSE(noticeShown);
    EXPECT_TRUE(messageBoxes_.empty());
}

TEST_F(AppShellTest, GeneratorItemsFollowTheLinkList) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\n");
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\nQEL.TWO A Two Second area\r\n");
    std::vector<bool> disabledBefore, disabledAfter;
    bool markingAlwaysEnabled = true;
    bool orderDisabledBefore = false, orderDisabledAfter = true;
    EXPECT_EQ(
        runWithMain([&](HWND mainDialog) {
            openAndCloseAreasMenu(mainDialog);
            for (USHORT item : {kCmdMaximus, kCmdTicker, kCmdDummyTics, kCmdAdept, kCmdFilebone})
                disabledBefore.push_back(itemDisabled(mainDialog, item));
            markingAlwaysEnabled = !itemDisabled(mainDialog, kCmdMarkAreas);
            orderDisabledBefore = itemDisabled(mainDialog, kCmdOrderAreas);
            // Mark the second area in the marking dialog and confirm.
            markLastAreaFromMain(mainDialog);
            openAndCloseAreasMenu(mainDialog);
            for (USHORT item : {kCmdMaximus, kCmdTicker, kCmdDummyTics, kCmdAdept, kCmdFilebone})
                disabledAfter.push_back(itemDisabled(mainDialog, item));
            orderDisabledAfter = itemDisabled(mainDialog, kCmdOrderAreas);
            WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
        }),
        0);
    EXPECT_EQ(disabledBefore, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(markingAlwaysEnabled);
    // Nothing marked and nothing ordered: nothing to tell the uplink.
    EXPECT_TRUE(orderDisabledBefore);
    EXPECT_FALSE(orderDisabledAfter);
    EXPECT_EQ(disabledAfter, (std::vector<bool>{false, false, false, false, false}));
    const std::string cfg = readFile("VuzEduv.CFG");
    EXPECT_NE(cfg.find("\r\nAreaLink      QEL.TWO\r\n\r\n;****"), std::string::npos);
    EXPECT_EQ(cfg.find("QEL.ONE"), std::string::npos);
}

TEST_F(AppShellTest, ButtonAndMenuItemOfOneCommandActAlike) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\n");
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\n");
    int byButton = -1, byMenu = -1, idea = -1, ideaPanelByName = -1;
    runWithMain([&](HWND mainDialog) {
        clickControl(mainDialog, kMainHelpButton);
        byButton = shownPanelRes();
        shownHelpWindow()->hide();
        runMainCommand(mainDialog, kCmdGeneralHelp);
        byMenu = shownPanelRes();
        shownHelpWindow()->hide();
        clickControl(mainDialog, kMainIdeaButton);
        idea = shownPanelRes();
        shownHelpWindow()->hide();
        helpShowPanel("idee");
        ideaPanelByName = shownPanelRes();
        WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
    });
    EXPECT_EQ(byButton, kPanelMain);
    EXPECT_EQ(byMenu, kPanelMain);
    EXPECT_NE(idea, 0);
    EXPECT_EQ(idea, ideaPanelByName);
}

TEST_F(AppShellTest, HelpInDialogsShowsEachDialogsPanel) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\n");
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\n");
    std::vector<int> panels;
    runWithMain([&](HWND mainDialog) {
        for (ULONG button :
             {kMainFormButton, kMainAreaMarkButton}) {  // application form, area marking
            whenModal([&](HWND dialog) {
                focusControl(dialog, button == kMainFormButton
                                         ? kFormCancel
                                         : kAreaMarkCancel);  // its cancel button
                pressKey(Qt::Key_F1);
                panels.push_back(shownPanelRes());
                shownHelpWindow()->hide();
                pressKey(Qt::Key_Escape);
                if (WinIsWindowVisible(dialog)) WinDismissDlg(dialog, DID_CANCEL);
            });
            clickControl(mainDialog, button);
        }
        WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
    });
    EXPECT_EQ(panels, (std::vector<int>{kPanelForm, kPanelAreaMark}));
}

// The outputs for today's systems from the keyboard: "Areaverwaltung" and
// "FILEBONE.NA-Liste" open the list's dialog, F1 shows its panel, and the
// list is written and its name kept; F1 on the Maximus 3 and fidoconfig
// buttons shows the panel of that format.
TEST_F(AppShellTest, TodaysOutputsFromTheKeyboardWithTheirHelp) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\nAreaLink QEL.ONE\r\n");
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\n");
    fs::create_directories(drive('D'));
    std::vector<int> panels;
    const auto fromAreasMenu = [](HWND mainDialog, Qt::Key item) {
        QMenu* menu = openPulldown(mainDialog, Qt::Key_A, "&Areaverwaltung");
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, item);
    };
    const auto helpOn = [&](HWND dialog, ULONG control) {
        focusControl(dialog, control);
        pressKey(Qt::Key_F1);
        panels.push_back(shownPanelRes());
        if (HelpWindow* help = shownHelpWindow()) help->hide();
        pmWidgetOf(dialog)->activateWindow();
        (void)QTest::qWaitForWindowActive(pmWidgetOf(dialog));
    };
    EXPECT_EQ(runWithMain([&](HWND mainDialog) {
                  whenModal([&](HWND list) {
                      helpOn(list, kFileboneList);
                      focusControl(list, kFileboneList);
                      pressKey(Qt::Key_A, Qt::ControlModifier);
                      QTest::keyClicks(QApplication::focusWidget(), "D:\\FILEBONE.NA");
                      pressKey(Qt::Key_Return);
                  });
                  fromAreasMenu(mainDialog, Qt::Key_F);
                  whenModal([&](HWND maximus) {
                      helpOn(maximus, kMaximusGrammar3);
                      pressKey(Qt::Key_Escape);
                  });
                  fromAreasMenu(mainDialog, Qt::Key_M);
                  whenModal([&](HWND ticker) {
                      helpOn(ticker, kTickerFidoconfig);
                      pressKey(Qt::Key_Escape);
                  });
                  fromAreasMenu(mainDialog, Qt::Key_T);
                  WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
              }),
              0);
    EXPECT_EQ(panels, (std::vector<int>{kPanelFilebone, kPanelMaximus3, kPanelFidoconfig}));
    EXPECT_NE(
        readFile(drive('D') / "FILEBONE.NA").find("\r\nArea QEL.ONE          0 ! First area\r\n"),
        std::string::npos);
    const std::string config = readFile("VuzEduv.CFG");
    EXPECT_NE(config.find("\r\nFileboneList  D:\\FILEBONE.NA\r\n"), std::string::npos);
    EXPECT_EQ(config.find("MaximusVersion"), std::string::npos);  // Esc stored nothing
    EXPECT_TRUE(messageBoxes_.empty());
}

// "Dienste", "Mailer" from the keyboard: the outbound typed there is
// written to VuzEduv.CFG at exit, after the links; F1 shows the dialog's panel.
TEST_F(AppShellTest, MailerFromTheServicesMenuSetsTheOutbound) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\nAreaLink QEL.ONE\r\n");
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\n");
    const std::string outbound = (root_ / "binkd outb").string();
    int panel = 0;
    bool opened = false;
    runWithMain([&](HWND mainDialog) {
        whenModal([&](HWND mailer) {
            opened = WinQueryWindowUShort(mailer, QWS_ID) == kMailerDialogId;
            focusControl(mailer, kMailerOutbound);
            QWidget* field = widgetOf(mailer, kMailerOutbound);
            QTest::keyClick(field, Qt::Key_F1);
            panel = shownPanelRes();
            if (shownHelpWindow()) shownHelpWindow()->hide();
            focusControl(mailer, kMailerOutbound);
            QTest::keyClicks(field, QString::fromStdString(outbound));
            clickControl(mailer, kMailerOk);
        });
        QMenu* menu = openPulldown(mainDialog, Qt::Key_D, "&Dienste");
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_M);
        (void)QTest::qWaitFor([&] { return opened; });
        WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(panel, kPanelMailer);
    Config stored;
    ScanLog log;
    EXPECT_EQ(cfgRead(stored, log), LoadClean);
    EXPECT_EQ(stored.Outbound, outbound);
    const std::string tail = "AreaLink      QEL.ONE\r\n\r\nOutbound      " + outbound +
                             "\r\n\r\n;********************** End of File "
                             "**********************\r\n";
    const std::string config = readFile("VuzEduv.CFG");
    EXPECT_TRUE(endsWith(config, tail));
}

TEST_F(AppShellTest, AreaListPanelShowsTheCatalogue) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\n");
    writeFile("QelAreas.DAT", "QEL.OS2.UTIL U Util Utilities for OS/2\r\nQEL.INFO A Info News\r\n");
    QString text;
    runWithMain([&](HWND mainDialog) {
        helpShowPanel("arealist");
        if (HelpWindow* help = shownHelpWindow())
            text = help->findChild<QTextBrowser*>()->toPlainText();
        WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
    });
    EXPECT_TRUE(text.contains("QEL.OS2.UTIL")) << text.toStdString();
    EXPECT_TRUE(text.contains("Utilities for OS/2"));
    EXPECT_TRUE(text.contains("QEL.INFO"));
    EXPECT_LT(text.indexOf("QEL.OS2.UTIL"), text.indexOf("QEL.INFO"));
}

TEST_F(AppShellTest, MinimisingHidesFirstButtonAndItsFrame) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\n");
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\n");
    std::vector<bool> visible;
    runWithMain([&](HWND mainDialog) {
        for (ULONG fl : {SWP_MINIMIZE, SWP_RESTORE}) {
            SWP swp;
            swp.fl = fl;
            WinSendMsg(mainDialog, WM_WINDOWPOSCHANGED, MPFROMP(&swp), 0);
            for (ULONG id : {kMainIdeaButton, kMainButtonBox, kMainRealisationButton})
                visible.push_back(WinIsWindowVisible(WinWindowFromID(mainDialog, id)));
        }
        WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
    });
    EXPECT_EQ(visible, (std::vector<bool>{false, false, true, true, true, true}));
}

// The program looks for its help library in the current directory, beside
// the executable, in an installation around it, then where the build was
// configured to install it; the library built beside the tests is found.
TEST_F(AppShellTest, HelpLibraryIsLookedForWhereTheProgramCanLie) {
    const QString bin = QCoreApplication::applicationDirPath();
    const std::vector<std::string> expected = {
        fs::current_path().string(),
        bin.toStdString(),
        QDir::cleanPath(bin + "/" QEL_DATA_FROM_GUIDIR).toStdString(),
        QEL_DATADIR,
    };
    EXPECT_EQ(helpLibraryDirectories(), expected);
    EXPECT_EQ(hmLibrarySearchPaths(kHelpLibraryName).front(),
              (fs::current_path() / "VUZEDUV.IPF").string());
    EXPECT_EQ(hmFindLibrary(kHelpLibraryName), QDir(bin).filePath("VUZEDUV.IPF").toStdString());
}

TEST_F(AppShellTest, MissingHelpLibraryIsReportedAndEndsWithFailure) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\n");
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\n");
    hmSetSearchDirectories({(root_ / "nowhere").string()});
    const std::vector<std::string> places = hmLibrarySearchPaths(kHelpLibraryName);
    EXPECT_NE(runQelInfo(), 0);
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_NE(messageBoxes_[0].find("VUZEDUV.HLP"), std::string::npos);
    EXPECT_NE(messageBoxes_[0].find(places.front()), std::string::npos);
    EXPECT_TRUE(fs::exists(root_ / "VuzEduv.CFG"));
    hmSetSearchDirectories({});
}

}  // namespace
