// Help instances over a small test library: creation, panels by name and
// number, the application's dynamic data, links, history, index, contents
// and the cover page geometry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <functional>

#include "pm/help_manager.h"
#include "pm/pm.h"
#include "pm_test_templates.h"

namespace {

struct Recorded {
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
};

// The application's object communication window: records what the help
// manager sends and answers through `answer`.
std::vector<Recorded> recorded;
std::function<MRESULT(ULONG, MPARAM, MPARAM)> answer;

MRESULT RecorderProc(HWND, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != HM_QUERY_DDF_DATA && msg != HM_INFORM) return 0;
    recorded.push_back({msg, mp1, mp2});
    return answer ? answer(msg, mp1, mp2) : 0;
}

HELPINIT helpInit(PCSZ library, ULONG table = 0xFFFF0000u | kHelpTable) {
    HELPINIT init;
    init.phtHelpTable = table;
    init.pszHelpWindowTitle = "QEL-Info";
    init.pszHelpLibraryName = library;
    return init;
}

QWidget* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "helpWindow") return w;
    }
    return nullptr;
}

QString shownText() {
    QWidget* w = helpWindow();
    return w == nullptr ? QString() : w->findChild<QTextBrowser*>("helpText")->toPlainText();
}

// The first line of the panel shown (its title), UTF-8.
std::string shownTitle() {
    return shownText().section('\n', 0, 0).toStdString();
}

QStringList treeTexts(QTreeWidget* tree) {
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        texts << ((*it)->parent() != nullptr ? "  " : "") + (*it)->text(0);
    }
    return texts;
}

class HelpManager : public testing::Test {
  protected:
    void SetUp() override {
        savedDir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QEL_TEST_DATA "/help"));
        HELPINIT init = helpInit("HELPTEST.HLP");
        help = WinCreateHelpInstance(nullptr, &init);
        ASSERT_NE(help, nullptr);
        ASSERT_EQ(init.ulReturnCode, 0u);
        objectWindow = WinCreateObjectWindow(RecorderProc);
        ASSERT_NE(objectWindow, nullptr);
    }
    void TearDown() override {
        if (help != nullptr) WinDestroyHelpInstance(help);
        if (objectWindow != nullptr) WinDestroyWindow(objectWindow);
        recorded.clear();
        answer = nullptr;
        QDir::setCurrent(savedDir_);
    }

    MRESULT displayName(PCSZ name) {
        return WinSendMsg(help, HM_DISPLAY_HELP, MPFROMP(name), HM_PANELNAME);
    }
    MRESULT displayRes(USHORT res) {
        return WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(res), HM_RESOURCEID);
    }
    // Sends `request` (index or contents), which must show the help window
    // with the tree `name` as its current page, its entries `texts` (joined
    // by '|', sub-entries indented); the tree.
    QTreeWidget* requestTree(ULONG request, const char* name, const char* texts) {
        EXPECT_EQ(WinSendMsg(help, request, 0, 0), 0);
        QWidget* w = helpWindow();
        if (w == nullptr) {
            ADD_FAILURE() << "no help window";
            return nullptr;
        }
        EXPECT_TRUE(w->isVisible());
        auto* tree = w->findChild<QTreeWidget*>(name);
        EXPECT_EQ(w->findChild<QTabWidget*>()->currentWidget(), tree);
        if (tree != nullptr) {
            EXPECT_EQ(treeTexts(tree).join('|').toStdString(), texts);
        }
        return tree;
    }
    // Shortcuts of the help window need it to be the active window.
    QWidget* activeHelpWindow() {
        QWidget* w = helpWindow();
        if (w == nullptr) return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    HWND help = nullptr;
    HWND objectWindow = nullptr;

  private:
    QString savedDir_;
};

TEST(HelpInstanceCreation, FailsWithCodeAndNoInstance) {
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QEL_TEST_DATA "/help"));
    struct Case {
        const char* name;
        PCSZ library;
        ULONG table;
        ULONG code;
    } const cases[] = {
        {"LibraryMissing", "NOSUCHLIB.HLP", 0xFFFF0000u | kHelpTable, HELPERR_LIBRARY_NOT_FOUND},
        {"LibraryWithoutPanels", "NOPANEL.HLP", 0xFFFF0000u | kHelpTable, HELPERR_LIBRARY_EMPTY},
        {"NoLibraryName", nullptr, 0xFFFF0000u | kHelpTable, HELPERR_NO_INIT},
        {"UnknownHelpTable", "HELPTEST.HLP", 0xFFFF0000u | (kHelpTable + 1), HELPERR_HELP_TABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HELPINIT init = helpInit(c.library, c.table);
        EXPECT_EQ(WinCreateHelpInstance(nullptr, &init), nullptr);
        EXPECT_EQ(init.ulReturnCode, c.code);
    }
    // The help table is looked for in the module HELPINIT names.
    HELPINIT elsewhere = helpInit("HELPTEST.HLP");
    elsewhere.hmodHelpTableModule = 7;  // registered nowhere
    EXPECT_EQ(WinCreateHelpInstance(nullptr, &elsewhere), nullptr);
    EXPECT_EQ(elsewhere.ulReturnCode, HELPERR_HELP_TABLE);
    EXPECT_EQ(WinCreateHelpInstance(nullptr, nullptr), nullptr);
    QDir::setCurrent(saved);
}

TEST(HelpInstanceCreation, SearchesTheProgramsDirectoriesElseTheCurrentOne) {
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QEL_TEST_DATA "/pm"));
    // Without the program's word: the current directory alone.
    EXPECT_EQ(hmLibrarySearchPaths("C:\\OS2\\HELP\\NOSUCHLIB.HLP"),
              std::vector<std::string>{QDir::current().filePath("NOSUCHLIB.IPF").toStdString()});
    EXPECT_EQ(hmFindLibrary("HELPTEST.HLP"), "");
    // The program's directories, in its order, and no other.
    const std::string first = QEL_TEST_DATA "/pm", second = QEL_TEST_DATA "/help";
    hmSetSearchDirectories({first, second});
    EXPECT_EQ(hmLibrarySearchPaths("C:\\OS2\\HELP\\NOSUCHLIB.HLP"),
              (std::vector<std::string>{first + "/NOSUCHLIB.IPF", second + "/NOSUCHLIB.IPF"}));
    EXPECT_EQ(hmFindLibrary("NOSUCHLIB.HLP"), "");
    // The file name's letter case does not matter.
    EXPECT_EQ(hmFindLibrary("helptest.hlp"), second + "/HELPTEST.IPF");
    ASSERT_TRUE(QDir::setCurrent(QEL_TEST_DATA "/help"));
    hmSetSearchDirectories({first});
    EXPECT_EQ(hmFindLibrary("HELPTEST.HLP"), "");
    hmSetSearchDirectories({});
    EXPECT_EQ(hmFindLibrary("HELPTEST.HLP"),
              QDir::current().filePath("HELPTEST.IPF").toStdString());
    QDir::setCurrent(saved);
}

TEST_F(HelpManager, ShowsPanelsByNameAndByNumber) {
    EXPECT_EQ(helpWindow(), nullptr);  // made on the first request
    struct Case {
        const char* request;
        std::function<MRESULT()> send;
        std::string title;
    } const cases[] = {
        {"name", [&] { return displayName("idee"); }, "Die Idee"},
        {"name in capitals", [&] { return displayName("HAUPT"); }, "Hauptfenster"},
        {"id", [&] { return displayName("Maximus"); }, "Maximus"},
        {"number", [&] { return displayRes(5201); }, "Areas markieren"},
        {"number of a level 2 panel", [&] { return displayRes(5601); }, "Maximus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(c.send(), 0);
        ASSERT_NE(helpWindow(), nullptr);
        EXPECT_TRUE(helpWindow()->isVisible());
        EXPECT_EQ(helpWindow()->windowTitle().toStdString(), "QEL-Info");
        EXPECT_EQ(shownTitle(), c.title);
    }
    displayName("idee");
    EXPECT_TRUE(shownText().contains(QString::fromUtf8("Idee-Text \u00fcber alles.")));
}

TEST_F(HelpManager, UnknownPanelsAreReportedAndChangeNothing) {
    displayRes(5101);
    EXPECT_EQ(displayName("nirgends"), MRESULT(HELPERR_PANEL_NOT_FOUND));
    EXPECT_EQ(displayRes(4711), MRESULT(HELPERR_PANEL_NOT_FOUND));
    EXPECT_EQ(displayName(nullptr), MRESULT(HELPERR_BAD_ARGUMENT));
    EXPECT_EQ(shownTitle(), "Hauptfenster");
}

TEST_F(HelpManager, HelpForHelpIsTheManagersOwnPanel) {
    EXPECT_EQ(WinSendMsg(help, HM_DISPLAY_HELP, 0, HM_RESOURCEID), 0);
    EXPECT_EQ(shownTitle(), "Hilfe f\u00fcr die Hilfe");
}

TEST_F(HelpManager, DynamicDataComesFromTheObjectWindow) {
    EXPECT_EQ(WinSendMsg(help, HM_SET_OBJCOM_WINDOW, MPFROMHWND(objectWindow), 0), 0);
    EXPECT_EQ(HWNDFROMMP(WinSendMsg(help, HM_SET_OBJCOM_WINDOW, MPFROMHWND(objectWindow), 0)),
              objectWindow);
    answer = [&](ULONG, MPARAM, MPARAM mp2) -> MRESULT {
        if (SHORT1FROMMP(mp2) != 1) return 0;
        HDDF ddf = DdfInitialize(help, 30, 0);
        EXPECT_TRUE(DdfBeginList(ddf, 30, HMBT_NONE, HMLS_SINGLELINE));
        EXPECT_TRUE(DdfListItem(ddf, "QEL_A", "Erste Area"));
        EXPECT_TRUE(DdfListItem(ddf, "QEL_B", "Zweite \x84rea"));
        EXPECT_TRUE(DdfListItem(ddf, "QEL_EIN_SEHR_LANGER_AREANAME_X", "Dritte"));
        EXPECT_TRUE(DdfEndList(ddf));
        return MRFROMP(ddf);
    };
    displayRes(5201);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].msg, HM_QUERY_DDF_DATA);
    EXPECT_EQ(recorded[0].mp1, 0);
    EXPECT_EQ(recorded[0].mp2, 1);
    EXPECT_TRUE(
        shownText().contains(QString::fromUtf8("Die Areas:\n"
                                               "QEL_A                         Erste Area\n"
                                               "QEL_B                         Zweite \u00e4rea\n"
                                               "QEL_EIN_SEHR_LANGER_AREANAME_X Dritte\n"
                                               "Ende der Liste.")))
        << shownText().toStdString();

    // The list is asked for afresh each time the panel is shown.
    answer = nullptr;
    displayRes(5101);
    displayRes(5201);
    EXPECT_EQ(recorded.size(), 2u);
    EXPECT_FALSE(shownText().contains("QEL_A"));
    EXPECT_TRUE(shownText().contains("Die Areas:\nEnde der Liste."));
}

TEST_F(HelpManager, AListOf512AreasAppearsWhole) {
    WinSendMsg(help, HM_SET_OBJCOM_WINDOW, MPFROMHWND(objectWindow), 0);
    answer = [&](ULONG, MPARAM, MPARAM) -> MRESULT {
        HDDF ddf = DdfInitialize(help, 0, 0);
        DdfBeginList(ddf, 30, HMBT_NONE, HMLS_SINGLELINE);
        for (int i = 0; i < 512; ++i) {
            const std::string tag = "AREA" + std::to_string(i);
            DdfListItem(ddf, tag.c_str(), ("Beschreibung " + std::to_string(i)).c_str());
        }
        DdfEndList(ddf);
        return MRFROMP(ddf);
    };
    displayRes(5201);
    const QString text = shownText();
    EXPECT_EQ(text.count("Beschreibung"), 512);
    EXPECT_LT(text.indexOf("AREA0 "), text.indexOf("AREA511 "));
}

TEST_F(HelpManager, AnswersThatAreNoDynamicDataAreIgnored) {
    WinSendMsg(help, HM_SET_OBJCOM_WINDOW, MPFROMHWND(objectWindow), 0);
    int notData = 0;
    answer = [&](ULONG, MPARAM, MPARAM) { return MRFROMP(&notData); };
    EXPECT_EQ(displayRes(5201), 0);
    EXPECT_TRUE(shownText().contains("Die Areas:\nEnde der Liste."));
}

TEST_F(HelpManager, InstanceCannotBeEndedFromInsideItsOwnRequest) {
    WinSendMsg(help, HM_SET_OBJCOM_WINDOW, MPFROMHWND(objectWindow), 0);
    answer = [&](ULONG, MPARAM, MPARAM) -> MRESULT {
        EXPECT_FALSE(WinDestroyHelpInstance(help));
        return 0;
    };
    EXPECT_EQ(displayRes(5201), 0);
    EXPECT_EQ(shownTitle(), "Areas markieren");
    EXPECT_NE(hmLibrary(help), nullptr);
}

TEST_F(HelpManager, DynamicDataCallsRejectMisuse) {
    EXPECT_EQ(DdfInitialize(nullptr, 10, 0), nullptr);
    EXPECT_EQ(DdfInitialize(objectWindow, 10, 0), nullptr);  // no help instance
    EXPECT_FALSE(DdfBeginList(nullptr, 30, HMBT_NONE, HMLS_SINGLELINE));
    HDDF ddf = DdfInitialize(help, 0, 0);
    ASSERT_NE(ddf, nullptr);
    EXPECT_FALSE(DdfListItem(ddf, "A", "B"));  // no list begun
    EXPECT_FALSE(DdfEndList(ddf));
    EXPECT_FALSE(DdfBeginList(ddf, 30, 99, HMLS_SINGLELINE));
    EXPECT_TRUE(DdfBeginList(ddf, 30, HMBT_NONE, HMLS_SINGLELINE));
    EXPECT_FALSE(DdfBeginList(ddf, 30, HMBT_NONE, HMLS_SINGLELINE));  // lists do not nest
    EXPECT_TRUE(DdfListItem(ddf, nullptr, nullptr));
    EXPECT_TRUE(DdfEndList(ddf));
    EXPECT_FALSE(DdfEndList(ddf));
}

TEST_F(HelpManager, LinksHistoryAndInformByKeyboard) {
    WinSendMsg(help, HM_SET_OBJCOM_WINDOW, MPFROMHWND(objectWindow), 0);
    displayRes(5101);
    QWidget* w = activeHelpWindow();
    ASSERT_NE(w, nullptr);
    auto* text = w->findChild<QTextBrowser*>("helpText");
    text->setFocus();

    QTest::keyClick(text, Qt::Key_Tab);  // first link: to the areas panel
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(shownTitle(), "Areas markieren");

    QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(shownTitle(), "Hauptfenster");
    QTest::keyClick(w, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(shownTitle(), "Areas markieren");
    QTest::mouseClick(w->findChild<QPushButton*>("helpBack"), Qt::LeftButton);
    EXPECT_EQ(shownTitle(), "Hauptfenster");

    text->setFocus();
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Tab);  // second link: reftype=inform res=7
    recorded.clear();
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].msg, HM_INFORM);
    EXPECT_EQ(recorded[0].mp1, 7);
    EXPECT_EQ(recorded[0].mp2, 0);
    EXPECT_EQ(shownTitle(), "Hauptfenster");
}

TEST_F(HelpManager, EscapeClosesTheHelpWindow) {
    displayRes(5101);
    QWidget* w = activeHelpWindow();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w->findChild<QTextBrowser*>("helpText"), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    displayRes(5201);  // and a request brings it back
    EXPECT_TRUE(w->isVisible());
}

TEST_F(HelpManager, PreviousAndNextFollowTheContentsOrder) {
    displayRes(5101);
    QWidget* w = helpWindow();
    auto* previous = w->findChild<QPushButton*>("helpPrevious");
    auto* next = w->findChild<QPushButton*>("helpNext");
    EXPECT_FALSE(previous->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(shownTitle(), "Areas markieren");
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(shownTitle(), "Die Idee");
    EXPECT_FALSE(next->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(shownTitle(), "Maximus");
}

TEST_F(HelpManager, IndexIsSortedAndOpensPanels) {
    QTreeWidget* index = requestTree(HM_HELP_INDEX, "helpIndex",
                                     "Areas|Hauptfenster|  Aus dem Hauptfenster|Maximus");
    ASSERT_NE(index, nullptr);
    helpWindow()->activateWindow();
    index->setFocus();
    QTest::keyClick(index, Qt::Key_Down);  // from "Areas" to "Hauptfenster"
    QTest::keyClick(index, Qt::Key_Return);
    EXPECT_EQ(shownTitle(), "Hauptfenster");
}

TEST_F(HelpManager, ContentsFollowHeadingLevels) {
    EXPECT_NE(requestTree(HM_HELP_CONTENTS, "helpContents",
                          "Hauptfenster|Areas markieren|  Maximus|Die Idee"),
              nullptr);
}

TEST_F(HelpManager, CoverPageSetsTheWindowGeometry) {
    const LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    const LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    // The program's own request: full width, the upper three quarters.
    RECTL upper{0, cy * 25 / 100, cx, cy};
    EXPECT_EQ(WinSendMsg(help, HM_SET_COVERPAGE_SIZE, MPFROMP(&upper), 0), TRUE);
    displayRes(5101);
    EXPECT_EQ(helpWindow()->frameGeometry(), QRect(0, 0, cx, cy - cy * 25 / 100));

    // While the window is shown; PM counts from the lower left corner.
    RECTL box{10, 20, 710, 420};
    EXPECT_EQ(WinSendMsg(help, HM_SET_COVERPAGE_SIZE, MPFROMP(&box), 0), TRUE);
    EXPECT_EQ(helpWindow()->frameGeometry(), QRect(10, cy - 420, 700, 400));

    RECTL empty{10, 20, 10, 220};
    EXPECT_EQ(WinSendMsg(help, HM_SET_COVERPAGE_SIZE, MPFROMP(&empty), 0), FALSE);
    EXPECT_EQ(WinSendMsg(help, HM_SET_COVERPAGE_SIZE, 0, 0), FALSE);
    EXPECT_EQ(helpWindow()->frameGeometry(), QRect(10, cy - 420, 700, 400));
}

TEST_F(HelpManager, DestroyedInstanceTakesItsWindowAlong) {
    displayRes(5101);
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(WinDestroyHelpInstance(help));
    EXPECT_EQ(helpWindow(), nullptr);
    EXPECT_FALSE(WinDestroyHelpInstance(help));
    EXPECT_EQ(hmLibrary(help), nullptr);
    help = nullptr;
}

}  // namespace
