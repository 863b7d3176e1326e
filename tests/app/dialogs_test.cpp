// The program's modal dialogs driven like a sysop does: area marking, the
// four generator dialogs and the application form.
#include <gtest/gtest.h>

#include "app/resources/resources.h"

#include <QLineEdit>
#include <QTabWidget>

#include "app/areas/area_mark_dialog.h"
#include "app/form/form_dialog.h"
#include "app/generators/adept_dialog.h"
#include "app/generators/dummy_tics_dialog.h"
#include "app/generators/maximus_dialog.h"
#include "app/generators/ticker_dialog.h"
#include "app/notice_dialog.h"
#include "pm_test_support.h"
#include "work_dir_test.h"

namespace fs = std::filesystem;

namespace {

// Replaces a field's text by typing, as the user does.
void typeInto(HWND dialog, ULONG id, const char* text) {
    QWidget* field = widgetOf(dialog, id);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

std::string fieldText(HWND dialog, ULONG id) {
    char text[300] = {};
    WinQueryDlgItemText(dialog, id, sizeof text, text);
    return text;
}

class DialogsTest : public WorkDirTest {
  protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        write("QelAreas.DAT",
              "QEL.ONE A One First area\r\n"
              "QEL.TWO B *Two Second area\r\n"
              "QEL.THREE C Three Third area\r\n");
        ASSERT_EQ(areasRead(), 0);
    }
    // Opens dialog `id` modally from a hidden owner; `steps` act inside it.
    ULONG run(ULONG id, PFNWP procedure, std::function<void(HWND)> steps) {
        whenModal(std::move(steps));
        return WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, procedure, 0, id, nullptr);
    }
};

TEST_F(DialogsTest, AreaMarkingPreselectsLinksAndOkTakesTheSelection) {
    linksAdd("qel.three");  // other letter case than the catalogue
    linksAdd("OLD.AREA");   // not in the catalogue
    run(kAreaMarkDialogId, AreaMarkDlgProc, [](HWND d) {
        const SHORT first = SHORT1FROMMR(
            WinSendDlgItemMsg(d, 3011, LM_QUERYSELECTION, MPFROMSHORT(USHORT(LIT_FIRST)), 0));
        EXPECT_EQ(first, 2);
        focusControl(d, 3011);
        pressKey(Qt::Key_Home);
        pressKey(Qt::Key_Space);  // selects QEL.ONE too
        clickControl(d, 3012);
    });
    EXPECT_EQ(linkList[0], "QEL.ONE");
    EXPECT_EQ(linkList[1], "QEL.THREE");  // the catalogue's spelling
    EXPECT_FALSE(linkList[2]);
}

TEST_F(DialogsTest, AreaMarkingCancelKeepsLinksAndButtonsSelectAll) {
    linksAdd("OLD.AREA");
    run(kAreaMarkDialogId, AreaMarkDlgProc, [](HWND d) {
        clickControl(d, 3014);  // select all
        EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(d, 3011, LM_QUERYSELECTION, MPFROMSHORT(2), 0)),
                  LIT_NONE);
        clickControl(d, 3013);
    });
    EXPECT_EQ(linkList[0], "OLD.AREA");
    EXPECT_FALSE(linkList[1]);

    run(kAreaMarkDialogId, AreaMarkDlgProc, [](HWND d) {
        clickControl(d, 3014);
        clickControl(d, 3015);  // deselect all
        clickControl(d, 3012);
    });
    EXPECT_FALSE(linkList[0]);
}

TEST_F(DialogsTest, AreaMarkingKeepsLongTagsWhole) {
    const std::string tag = "QEL." + std::string(60, 'L');
    write("QelAreas.DAT", tag + " A Long " + std::string(600, 'd') + "\r\n");
    ASSERT_EQ(areasRead(), 0);
    linksAdd(tag);
    std::string line;
    run(kAreaMarkDialogId, AreaMarkDlgProc, [&](HWND d) {
        char text[1024] = {};
        WinSendDlgItemMsg(d, 3011, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof text), MPFROMP(text));
        line = text;
        clickControl(d, 3012);
    });
    EXPECT_EQ(line.size(), 511u);  // the description is cut, the tag is not
    EXPECT_EQ(line.substr(0, tag.size() + 3), tag + "  d");
    EXPECT_EQ(linkList[0], tag);
}

TEST_F(DialogsTest, MaximusCorrectsZeroNumbersOnceThenWrites) {
    linksAdd("QEL.ONE");
    linksAdd("QEL.TWO");
    linksAdd("QEL.THREE");
    cfgSetUseAreaNames(1);
    fs::create_directories(root_ / "drives" / "D" / "Max");
    std::vector<std::string> afterFirstPress;
    bool openAfterFirstPress = false;
    run(kMaximusDialogId, MaximusDlgProc, [&](HWND d) {
        typeInto(d, 3054, "D:\\Max\\QelAreas.CTL");
        typeInto(d, 3055, "D:\\Files");
        typeInto(d, 3057, "d:\\files");
        clickControl(d, 3061);  // names off
        typeInto(d, 3062, "0");
        typeInto(d, 3063, "0");
        clickControl(d, 3043);
        QApplication::processEvents();
        openAfterFirstPress = WinIsWindowVisible(d);
        afterFirstPress = {fieldText(d, 3062), fieldText(d, 3063)};
        clickControl(d, 3043);
    });
    EXPECT_TRUE(openAfterFirstPress);
    EXPECT_EQ(afterFirstPress, (std::vector<std::string>{"100", "1"}));
    EXPECT_EQ(cfgGetUseAreaNames(), 0);
    EXPECT_EQ(cfgGetAreaNoStart(), 100);
    const std::string ctl = read(root_ / "drives" / "D" / "Max" / "QelAreas.CTL");
    // The '*' area gets no block and no number; the upload path equals the
    // base but for letter case, so each area uploads into its own directory.
    EXPECT_NE(ctl.find("AREA 100\r\n"), std::string::npos);
    EXPECT_NE(ctl.find("AREA 101\r\n"), std::string::npos);
    EXPECT_EQ(ctl.find("AREA 102"), std::string::npos);
    EXPECT_NE(ctl.find("     Upload       D:\\Files\\QEL\\THREE\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(root_ / "drives" / "D" / "Files" / "QEL" / "ONE" / "FILES.BBS"));
    EXPECT_TRUE(messageBoxes_.empty());
}

TEST_F(DialogsTest, MaximusCancelStoresNothingAndFailureIsReported) {
    linksAdd("QEL.ONE");
    run(kMaximusDialogId, MaximusDlgProc, [](HWND d) {
        typeInto(d, 3054, "X:\\elsewhere.ctl");
        pressKey(Qt::Key_Escape);
    });
    EXPECT_STREQ(cfgGetMaximusCtl(), "C:\\QelAreas.CTL");
    EXPECT_TRUE(messageBoxes_.empty());

    run(kMaximusDialogId, MaximusDlgProc, [](HWND d) {
        typeInto(d, 3054, "Q:\\no\\such\\dir\\a.ctl");
        clickControl(d, 3043);
    });
    EXPECT_STREQ(cfgGetMaximusCtl(), "Q:\\no\\such\\dir\\a.ctl");
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_NE(messageBoxes_[0].find("'Q:\\no\\such\\dir\\a.ctl'"), std::string::npos);
}

// The two upload rules: in the Maximus/2 dialog the entered directories
// decide and its check box only shows them; in the AdeptXBBS dialog the
// check box decides.
TEST_F(DialogsTest, MaximusUploadFollowsTheTextsAdeptFollowsItsCheckBox) {
    linksAdd("QEL.ONE");
    fs::create_directories(root_ / "drives" / "D");
    cfgSetAreasPath("D:\\Files");
    cfgSetUploadPath("D:\\Up");
    bool maximusBoxAtOpening = false;
    run(kMaximusDialogId, MaximusDlgProc, [&](HWND d) {
        typeInto(d, 3054, "D:\\Max.CTL");
        maximusBoxAtOpening = SHORT1FROMMR(WinSendDlgItemMsg(d, 3056, BM_QUERYCHECK, 0, 0)) != 0;
        clickControl(d, 3056);  // cleared: changes nothing
        clickControl(d, 3043);
    });
    EXPECT_TRUE(maximusBoxAtOpening);
    EXPECT_NE(read(root_ / "drives" / "D" / "Max.CTL").find("     Upload       D:\\Up\r\n"),
              std::string::npos);

    run(kAdeptDialogId, AdeptDlgProc, [](HWND d) {
        typeInto(d, 3603, "D:\\Adept.One");
        clickControl(d, 3606);  // cleared although the directories differ
        clickControl(d, 3043);
    });
    EXPECT_NE(read(root_ / "drives" / "D" / "Adept.One").find("  ULPATH D:\\Files\\QEL\\ONE\r\n"),
              std::string::npos);

    run(kAdeptDialogId, AdeptDlgProc, [](HWND d) {
        typeInto(d, 3603, "D:\\Adept.Two");
        // Ticked at opening; stays so while the directories become equal.
        typeInto(d, 3607, "d:\\files");
        clickControl(d, 3043);
    });
    EXPECT_NE(read(root_ / "drives" / "D" / "Adept.Two").find("  ULPATH d:\\files\r\n"),
              std::string::npos);
    EXPECT_TRUE(messageBoxes_.empty());
}

TEST_F(DialogsTest, TickerFormatButtonsEnableParametersAndChooseTheWriter) {
    linksAdd("QEL.TWO");
    fs::create_directories(root_ / "drives" / "D" / "Tick");
    std::vector<bool> paramsEnabled;
    run(kTickerDialogId, TickerDlgProc, [&](HWND d) {
        const auto enabled = [&] {
            paramsEnabled.push_back(WinIsWindowEnabled(WinWindowFromID(d, 3084)));
        };
        enabled();
        clickControl(d, 3081);  // NEF 2.14
        enabled();
        clickControl(d, 3080);  // JunkTick
        enabled();
        clickControl(d, 3082);  // TTick
        enabled();
        typeInto(d, 3066, "D:\\Tick\\Qel.INC");
        typeInto(d, 3067, "2:2448/1 2:2448/2");
        typeInto(d, 3084, "-p");
        typeInto(d, 3055, "D:\\Files");
        clickControl(d, 3043);
    });
    EXPECT_EQ(paramsEnabled, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(read(root_ / "drives" / "D" / "Tick" / "Qel.INC"),
              "; File created by VUZEduv\r\n"
              "Group QEL\r\n"
              "Area  QEL.TWO       D:\\Files\\QEL\\TWO\\ -$B -p Second area\r\n"
              "Links 2:2448/1 2:2448/2\r\n"
              "Endgroup\r\n");
}

TEST_F(DialogsTest, DummyTicsWritesOnePairPerLinkedArea) {
    linksAdd("QEL.THREE");
    run(kDummyTicsDialogId, DummyTicDlgProc, [](HWND d) {
        typeInto(d, 3069, "E:\\Dummy\\");
        typeInto(d, 3070, "2:2448/1");
        typeInto(d, 3071, "secret");
        EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(d, 3071))->echoMode(), QLineEdit::Password);
        clickControl(d, 3043);
    });
    const fs::path dir = root_ / "drives" / "E" / "Dummy";
    EXPECT_EQ(read(dir / "DUMMY.2"),
              "Dummy file created by QEL Info for file area import.\r\n(QEL.THREE)\r\n");
    EXPECT_EQ(read(dir / "00000002.TIC"),
              "File DUMMY.2\r\nDesc DUMMY.2\r\nArea QEL.THREE\r\nAreaDesc Third area\r\n"
              "Origin 2:2448/1\r\nFrom 2:2448/1\r\nSeenby 2:2448/1\r\nPw secret\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// Fills every field the form requires, page by page.
void fillForm(HWND form) {
    const std::pair<ULONG, const char*> fields[] = {
        {3018, "Muster"}, {3019, "Erika"},    {3515, "1234567"}, {3020, "Kiel"}, {3022, "0431"},
        {3023, "12345"},  {3028, "2448"},     {3029, "12"},      {3025, "0431"}, {3026, "54321"},
        {3035, "KIEL"},   {3551, "2:2448/1"}, {3031, "sess"},    {3032, "act"},
    };
    for (const auto& [id, text] : fields) {
        // Page fields live in the page windows below the form's notebook.
        for (QWidget* w : pmWidgetOf(form)->findChildren<QWidget*>()) {
            if (HWND h = pmWindowOf(w);
                h && WinQueryWindowUShort(h, QWS_ID) == id && pmWidgetOf(h) == w) {
                w->setFocus();
                QTest::keyClicks(w, text);
                break;
            }
        }
    }
}

TEST_F(DialogsTest, FormReportsFirstIncompletePageAndTurnsToIt) {
    std::string noticeText;
    int pageShown = -1;
    bool stillOpen = false;
    run(kFormDialogId, FormDlgProc, [&](HWND form) {
        whenModal([&](HWND notice) {
            noticeText = fieldText(notice, 3042);
            clickControl(notice, 3043);
        });
        clickControl(form, 3502);
        QApplication::processEvents();
        stillOpen = WinIsWindowVisible(form);
        pageShown = pmWidgetOf(form)->findChild<QTabWidget*>()->currentIndex();
        clickControl(form, 3503);
    });
    EXPECT_EQ(noticeText, std::string(resFindString(4009)));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(pageShown, 0);
    EXPECT_FALSE(fs::exists(root_ / "24480012.QEL"));
}

TEST_F(DialogsTest, CompleteFormIsWrittenOnCloseRequestAndNamedInTheNotice) {
    std::string noticeText;
    run(kFormDialogId, FormDlgProc, [&](HWND form) {
        fillForm(form);
        whenModal([&](HWND notice) {
            noticeText = fieldText(notice, 3042);
            clickControl(notice, 3043);
        });
        WinPostMsg(form, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(std::string(formData.PostCode), "12345");  // cut to the field's width
    EXPECT_NE(noticeText.find("'24480012.QEL'"), std::string::npos) << noticeText;
    const std::string file = read("24480012.QEL");
    EXPECT_NE(file.find("\r\nStadt.........: 12345 Kiel\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nUplink........: 2:2448/1\r\n\r\n\r\n****"), std::string::npos);
}

}  // namespace
