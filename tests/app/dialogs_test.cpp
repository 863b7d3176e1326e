// The program's modal dialogs driven like a sysop does: area marking, the
// generator dialogs and the application form.
#include <gtest/gtest.h>

#include "app/resources/resources.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/areas/area_mark_dialog.h"
#include "app/form/form_dialog.h"
#include "app/generators/adept_dialog.h"
#include "app/generators/dummy_tics_dialog.h"
#include "app/generators/filebone_dialog.h"
#include "app/generators/maximus_dialog.h"
#include "app/generators/ticker_dialog.h"
#include "app/mailer/mailer_dialog.h"
#include "app/notice_dialog.h"
#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/form/form_data.h"
#include "core/host/cp437.h"
#include "core/host/host_files.h"
#include "core/text/str.h"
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

bool checked(HWND dialog, ULONG id) {
    return SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, 0, 0)) != 0;
}

// A fixed local time for the time stamps in the written files: Thu Mar  5
// 07:08:09 2026 in UTC. The caller's TZ comes back at the end.
class FixedClock {
  public:
    FixedClock() {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        hostSetClock([] { return std::time_t{1772694489}; });
    }
    ~FixedClock() {
        hostSetClock({});
        if (savedTz_)
            ::setenv("TZ", savedTz_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

  private:
    std::optional<std::string> savedTz_;
};

// The percent-sign header of a Maximus file with the fixed time stamp and
// the given title; lines end in `eol`.
std::string maximusHeader(const std::string& title, const char* eol) {
    const std::string percent = std::string(79, '%') + eol;
    const std::string frame = "%" + std::string(77, ' ') + "%" + eol;
    return percent + frame + title + eol + frame +
           "%  Created by QEL Info, Version 1.0                 Thu Mar  5 07:08:09 2026  %" + eol +
           frame + percent;
}

class DialogsTest : public WorkDirTest {
  protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        writeFile("QelAreas.DAT",
                  "QEL.ONE A One First area\r\n"
                  "QEL.TWO B *Two Second area\r\n"
                  "QEL.THREE C Three Third area\r\n");
        ASSERT_EQ(areasRead(catalogue, scan), 0);
    }
    // Opens dialog `id` modally from a hidden owner; `steps` act inside it.
    std::vector<std::string> linkedTags() const {
        return std::vector<std::string>(config.links.begin(), config.links.end());
    }
    // The formats recorded for "qelinfo update" (UpdateOutput).
    std::vector<std::string> recorded() const {
        return std::vector<std::string>(config.updateOutputs.begin(), config.updateOutputs.end());
    }

    ULONG run(ULONG id, PFNWP procedure, std::function<void(HWND)> steps) {
        whenModal(std::move(steps));
        return WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, procedure, 0, id, &session);
    }
};

TEST_F(DialogsTest, AreaMarkingPreselectsLinksAndOkTakesTheSelection) {
    config.links.add("qel.three");  // other letter case than the catalogue
    config.links.add("OLD.AREA");   // not in the catalogue
    run(kAreaMarkDialogId, AreaMarkDlgProc, [](HWND d) {
        const SHORT first = SHORT1FROMMR(WinSendDlgItemMsg(d, kAreaMarkList, LM_QUERYSELECTION,
                                                           MPFROMSHORT(USHORT(LIT_FIRST)), 0));
        EXPECT_EQ(first, 2);
        focusControl(d, kAreaMarkList);
        pressKey(Qt::Key_Home);
        pressKey(Qt::Key_Space);  // selects QEL.ONE too
        clickControl(d, kAreaMarkOk);
    });
    // The catalogue's spelling.
    EXPECT_EQ(linkedTags(), (std::vector<std::string>{"QEL.ONE", "QEL.THREE"}));
}

// A tag too long to read back from VuzEduv.CFG is not linked, and the sysop
// is told; the other selected areas are linked.
TEST_F(DialogsTest, AreaMarkingNamesTagsTooLongToStore) {
    const std::string longTag = "QEL." + std::string(kLinkTagCapacity - 3, 'L');
    writeFile("QelAreas.DAT", "QEL.ONE A One First area\r\n" + longTag + " B Long Long area\r\n");
    session = Session{};
    ASSERT_EQ(areasRead(catalogue, scan), 0);
    ASSERT_EQ(catalogue.areas.size(), 2u);
    run(kAreaMarkDialogId, AreaMarkDlgProc, [](HWND d) {
        clickControl(d, kAreaMarkSelectAll);
        clickControl(d, kAreaMarkOk);
    });
    EXPECT_EQ(linkedTags(), std::vector<std::string>{"QEL.ONE"});
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_EQ(messageBoxes_[0],
              utf8ToCp437("1 markierte Area(s) bleiben unmarkiert: ihr Name ist länger als 1023 "
                          "Zeichen und könnte nicht in VuzEduv.CFG gespeichert werden."));
}

TEST_F(DialogsTest, AreaMarkingCancelKeepsLinksAndButtonsSelectAll) {
    config.links.add("OLD.AREA");
    run(kAreaMarkDialogId, AreaMarkDlgProc, [](HWND d) {
        clickControl(d, kAreaMarkSelectAll);  // select all
        EXPECT_EQ(
            SHORT1FROMMR(WinSendDlgItemMsg(d, kAreaMarkList, LM_QUERYSELECTION, MPFROMSHORT(2), 0)),
            LIT_NONE);
        clickControl(d, kAreaMarkCancel);
    });
    EXPECT_EQ(linkedTags(), std::vector<std::string>{"OLD.AREA"});

    run(kAreaMarkDialogId, AreaMarkDlgProc, [](HWND d) {
        clickControl(d, kAreaMarkSelectAll);
        clickControl(d, kAreaMarkDeselectAll);  // deselect all
        clickControl(d, kAreaMarkOk);
    });
    EXPECT_TRUE(linkedTags().empty());
}

TEST_F(DialogsTest, AreaMarkingKeepsLongTagsWhole) {
    const std::string tag = "QEL." + std::string(60, 'L');
    writeFile("QelAreas.DAT", tag + " A Long " + std::string(600, 'd') + "\r\n");
    ASSERT_EQ(areasRead(catalogue, scan), 0);
    config.links.add(tag);
    std::string line;
    run(kAreaMarkDialogId, AreaMarkDlgProc, [&](HWND d) {
        char text[1024] = {};
        WinSendDlgItemMsg(d, kAreaMarkList, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof text),
                          MPFROMP(text));
        line = text;
        clickControl(d, kAreaMarkOk);
    });
    EXPECT_EQ(line.size(), 511u);  // the description is cut, the tag is not
    EXPECT_EQ(line.substr(0, tag.size() + 3), tag + "  d");
    EXPECT_EQ(linkedTags(), std::vector<std::string>{tag});
}

TEST_F(DialogsTest, MaximusCorrectsZeroNumbersOnceThenWrites) {
    config.links.add("QEL.ONE");
    config.links.add("QEL.TWO");
    config.links.add("QEL.THREE");
    cfgSet(config, &Config::UseAreaNames, 1);
    fs::create_directories(drive('D') / "Max");
    std::vector<std::string> afterFirstPress;
    bool openAfterFirstPress = false;
    run(kMaximusDialogId, MaximusDlgProc, [&](HWND d) {
        typeInto(d, kMaximusCtlFile, "D:\\Max\\QelAreas.CTL");
        typeInto(d, kMaximusAreasPath, "D:\\Files");
        typeInto(d, kMaximusUploadPath, "d:\\files");
        clickControl(d, kMaximusUseNames);  // names off
        typeInto(d, kMaximusStart, "0");
        typeInto(d, kMaximusDiff, "0");
        clickControl(d, kGeneratorOk);
        QApplication::processEvents();
        openAfterFirstPress = WinIsWindowVisible(d);
        afterFirstPress = {fieldText(d, kMaximusStart), fieldText(d, kMaximusDiff)};
        clickControl(d, kGeneratorOk);
    });
    EXPECT_TRUE(openAfterFirstPress);
    EXPECT_EQ(afterFirstPress, (std::vector<std::string>{"100", "1"}));
    EXPECT_EQ(config.UseAreaNames, 0);
    EXPECT_EQ(config.AreaNoStart, 100);
    const std::string ctl = readFile(drive('D') / "Max" / "QelAreas.CTL");
    // The '*' area gets no block and no number; the upload path equals the
    // base but for letter case, so each area uploads into its own directory.
    EXPECT_NE(ctl.find("AREA 100\r\n"), std::string::npos);
    EXPECT_NE(ctl.find("AREA 101\r\n"), std::string::npos);
    EXPECT_EQ(ctl.find("AREA 102"), std::string::npos);
    EXPECT_NE(ctl.find("     Upload       D:\\Files\\QEL\\THREE\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(drive('D') / "Files" / "QEL" / "ONE" / "FILES.BBS"));
    EXPECT_TRUE(messageBoxes_.empty());
    // Written once: "qelinfo update" writes it again.
    EXPECT_EQ(recorded(), std::vector<std::string>{"maximus"});
}

TEST_F(DialogsTest, MaximusCancelStoresNothingAndFailureIsReported) {
    config.links.add("QEL.ONE");
    run(kMaximusDialogId, MaximusDlgProc, [](HWND d) {
        typeInto(d, kMaximusCtlFile, "X:\\elsewhere.ctl");
        pressKey(Qt::Key_Escape);
    });
    EXPECT_STREQ(config.MaximusCtl.c_str(), "C:\\QelAreas.CTL");
    EXPECT_TRUE(messageBoxes_.empty());

    run(kMaximusDialogId, MaximusDlgProc, [](HWND d) {
        typeInto(d, kMaximusCtlFile, "Q:\\no\\such\\dir\\a.ctl");
        clickControl(d, kGeneratorOk);
    });
    EXPECT_STREQ(config.MaximusCtl.c_str(), "Q:\\no\\such\\dir\\a.ctl");
    EXPECT_EQ(recorded(), std::vector<std::string>{});  // not written: not recorded
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_NE(messageBoxes_[0].find("'Q:\\no\\such\\dir\\a.ctl'"), std::string::npos);
}

// An existing FILES.BBS that cannot be read (here a directory of that name,
// which not even root reads as a file) keeps its place, and the failure
// report names it.
TEST_F(DialogsTest, MaximusNamesTheFilesBbsItLeftAlone) {
    config.links.add("QEL.ONE");
    cfgSet(config, &Config::AreasPath, "D:\\Files");
    const fs::path own = drive('D') / "Files" / "QEL" / "ONE" / "files.bbs";
    fs::create_directories(own);
    run(kMaximusDialogId, MaximusDlgProc, [](HWND d) {
        typeInto(d, kMaximusCtlFile, "D:\\Max.CTL");
        clickControl(d, kGeneratorOk);
    });
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_EQ(messageBoxes_[0],
              "Folgende vorhandene Dateien blieben unver\x84ndert:\n"
              "  D:\\Files\\QEL\\ONE\\FILES.BBS (kann nicht gelesen werden)\n");
    EXPECT_TRUE(fs::is_directory(own));
    EXPECT_TRUE(fs::is_empty(own));
}

// The two upload rules: in the Maximus/2 dialog the entered directories
// decide and its check box only shows them; in the AdeptXBBS dialog the
// check box decides.
TEST_F(DialogsTest, MaximusUploadFollowsTheTextsAdeptFollowsItsCheckBox) {
    config.links.add("QEL.ONE");
    fs::create_directories(drive('D'));
    cfgSet(config, &Config::AreasPath, "D:\\Files");
    cfgSet(config, &Config::UploadPath, "D:\\Up");
    bool maximusBoxAtOpening = false;
    run(kMaximusDialogId, MaximusDlgProc, [&](HWND d) {
        typeInto(d, kMaximusCtlFile, "D:\\Max.CTL");
        maximusBoxAtOpening = checked(d, kMaximusUseUpload);
        clickControl(d, kMaximusUseUpload);  // cleared: changes nothing
        clickControl(d, kGeneratorOk);
    });
    EXPECT_TRUE(maximusBoxAtOpening);
    EXPECT_NE(readFile(drive('D') / "Max.CTL").find("     Upload       D:\\Up\r\n"),
              std::string::npos);

    run(kAdeptDialogId, AdeptDlgProc, [](HWND d) {
        typeInto(d, kAdeptAreaFile, "D:\\Adept.One");
        clickControl(d, kAdeptUseUpload);  // cleared although the directories differ
        clickControl(d, kGeneratorOk);
    });
    EXPECT_NE(readFile(drive('D') / "Adept.One").find("  ULPATH D:\\Files\\QEL\\ONE\r\n"),
              std::string::npos);

    run(kAdeptDialogId, AdeptDlgProc, [](HWND d) {
        typeInto(d, kAdeptAreaFile, "D:\\Adept.Two");
        // Ticked at opening; stays so while the directories become equal.
        typeInto(d, kAdeptUploadPath, "d:\\files");
        clickControl(d, kGeneratorOk);
    });
    EXPECT_NE(readFile(drive('D') / "Adept.Two").find("  ULPATH d:\\files\r\n"), std::string::npos);
    EXPECT_TRUE(messageBoxes_.empty());
}

TEST_F(DialogsTest, TickerFormatButtonsEnableParametersAndChooseTheWriter) {
    config.links.add("QEL.TWO");
    fs::create_directories(drive('D') / "Tick");
    std::vector<bool> paramsEnabled;
    run(kTickerDialogId, TickerDlgProc, [&](HWND d) {
        const auto enabled = [&] {
            paramsEnabled.push_back(WinIsWindowEnabled(WinWindowFromID(d, kTickerAreaParams)));
        };
        enabled();
        clickControl(d, kTickerNef);  // NEF 2.14
        enabled();
        clickControl(d, kTickerJunkTick);  // JunkTick
        enabled();
        clickControl(d, kTickerTTick);  // TTick
        enabled();
        typeInto(d, kTickerCfgFile, "D:\\Tick\\Qel.INC");
        typeInto(d, kTickerDefaultLinks, "2:2448/1 2:2448/2");
        typeInto(d, kTickerAreaParams, "-p");
        typeInto(d, kTickerAreasPath, "D:\\Files");
        clickControl(d, kGeneratorOk);
    });
    EXPECT_EQ(paramsEnabled, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(readFile(drive('D') / "Tick" / "Qel.INC"),
              "; File created by VUZEduv\r\n"
              "Group QEL\r\n"
              "Area  QEL.TWO       D:\\Files\\QEL\\TWO\\ -$B -p Second area\r\n"
              "Links 2:2448/1 2:2448/2\r\n"
              "Endgroup\r\n");
}

// The grammar buttons from the keyboard: Alt+3 and Enter write Maximus 3
// (LF line ends) and keep the choice; the next opening shows it, Tab enters
// the group at the chosen button, the arrow key goes back to Maximus/2.
TEST_F(DialogsTest, MaximusGrammarChosenByKeyboard) {
    FixedClock clock;
    config.links.add("QEL.ONE");
    config.links.add("QEL.TWO");
    config.links.add("QEL.THREE");
    fs::create_directories(drive('D'));
    cfgSet(config, &Config::MaximusCtl, "D:\\QelAreas.CTL");
    cfgSet(config, &Config::AreasPath, "D:\\Files");
    cfgSet(config, &Config::UploadPath, "D:\\Files");
    bool twoAtOpening = false;
    run(kMaximusDialogId, MaximusDlgProc, [&](HWND d) {
        twoAtOpening = checked(d, kMaximusGrammar2) && !checked(d, kMaximusGrammar3);
        pressKey(Qt::Key_3, Qt::AltModifier);  // a mnemonic clicks the button a moment later
        EXPECT_TRUE(QTest::qWaitFor([d] { return checked(d, kMaximusGrammar3); }));
        pressKey(Qt::Key_Return);  // OK is the default button
    });
    EXPECT_TRUE(twoAtOpening);
    EXPECT_EQ(config.MaximusVersion, 3);
    const std::string block =
        "    ACS       Disgrace\n"
        "    Override  FILE File_Download Normal\n"
        "    Override  FILE File_Upload AsstSysOp\n";
    EXPECT_EQ(readFile(drive('D') / "QelAreas.CTL"),
              maximusHeader("%  QELAREAS.CTL                          QEL Area Definitionen "
                            "f\x81r Maximus 3  %",
                            "\n") +
                  "\nFileArea One\n    Desc      First area\n" + block +
                  "    Download  D:\\Files\\QEL\\ONE\n    Upload    D:\\Files\\QEL\\ONE\n"
                  "End FileArea\n"
                  "\nFileArea Three\n    Desc      Third area\n" +
                  block +
                  "    Download  D:\\Files\\QEL\\THREE\n    Upload    D:\\Files\\QEL\\THREE\n"
                  "End FileArea\n");

    bool threeAtOpening = false;
    USHORT focusAfterTab = 0;
    run(kMaximusDialogId, MaximusDlgProc, [&](HWND d) {
        threeAtOpening = checked(d, kMaximusGrammar3) && !checked(d, kMaximusGrammar2);
        focusControl(d, kMaximusDiff);
        pressKey(Qt::Key_Tab);
        focusAfterTab = WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID);
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_Return);
    });
    EXPECT_TRUE(threeAtOpening);
    EXPECT_EQ(focusAfterTab, kMaximusGrammar3);
    EXPECT_EQ(config.MaximusVersion, 2);
    const std::string ctl = readFile(drive('D') / "QelAreas.CTL");
    EXPECT_EQ(ctl.substr(0, 81 * 7),
              maximusHeader("%  QELAREAS.CTL                     QEL Area Definitionen f\x81r "
                            "Maximus/2 CBCS  %",
                            "\r\n"));
    EXPECT_NE(ctl.find("\r\n\r\nAREA One\r\n"), std::string::npos);
    EXPECT_TRUE(messageBoxes_.empty());
}

// The fourth format from the keyboard (Alt+F): parameters enabled, LF line
// ends, the '*' area too; the next opening starts with JunkTick again.
TEST_F(DialogsTest, TickerFidoconfigChosenByKeyboard) {
    config.links.add("QEL.TWO");
    config.links.add("QEL.ONE");
    fs::create_directories(drive('D') / "Tick");
    bool paramsEnabled = false;
    run(kTickerDialogId, TickerDlgProc, [&](HWND d) {
        typeInto(d, kTickerCfgFile, "D:\\Tick\\qelareas");
        typeInto(d, kTickerDefaultLinks, "2:2448/1 2:2448/2");
        typeInto(d, kTickerAreasPath, "D:\\Files");
        pressKey(Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([d] { return checked(d, kTickerFidoconfig); }));
        paramsEnabled = WinIsWindowEnabled(WinWindowFromID(d, kTickerAreaParams));
        typeInto(d, kTickerAreaParams, "-sendorig");
        pressKey(Qt::Key_Return);
    });
    EXPECT_TRUE(paramsEnabled);
    EXPECT_EQ(readFile(drive('D') / "Tick" / "qelareas"),
              "# File created by QEL Info\n"
              "FileArea QEL.ONE       D:\\Files\\QEL\\ONE -d \"First area\" -sendorig "
              "2:2448/1 2:2448/2\n"
              "FileArea QEL.TWO       D:\\Files\\QEL\\TWO -d \"Second area\" -sendorig "
              "2:2448/1 2:2448/2\n");
    EXPECT_TRUE(fs::exists(drive('D') / "Files" / "QEL" / "TWO" / "FILES.BBS"));
    // The format chosen is recorded, not the dialog's first one.
    EXPECT_EQ(recorded(), std::vector<std::string>{"fidoconfig"});

    bool junkTickAtOpening = false;
    run(kTickerDialogId, TickerDlgProc, [&](HWND d) {
        junkTickAtOpening = checked(d, kTickerJunkTick) && !checked(d, kTickerFidoconfig);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(junkTickAtOpening);
    EXPECT_TRUE(messageBoxes_.empty());
}

// An area the list cannot hold is named in the message; the others are
// listed, the '*' area is not for BBS programs.
TEST_F(DialogsTest, FileboneListNamesTheAreaItCannotHold) {
    FixedClock clock;
    catalogue.areas[2].description = "";  // no catalogue line gives this, a hand-edited one might
    config.links.add("QEL.ONE");
    config.links.add("QEL.TWO");
    config.links.add("QEL.THREE");
    fs::create_directories(drive('D') / "Lists");
    run(kFileboneDialogId, FileboneDlgProc, [](HWND d) {
        typeInto(d, kFileboneList, "D:\\Lists\\FILEBONE.NA");
        pressKey(Qt::Key_Return);
    });
    EXPECT_STREQ(config.FileboneList.c_str(), "D:\\Lists\\FILEBONE.NA");
    EXPECT_EQ(readFile(drive('D') / "Lists" / "FILEBONE.NA"),
              "; Orvantis (QEL Net) file echoes, listed by QEL Info 1.0 on Thu Mar  5 07:08:09 "
              "2026\r\n"
              "Area QEL.ONE          0 ! First area\r\n"
              "; End of list: 1 file echo\r\n");
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_NE(messageBoxes_[0].find("  QEL.THREE: Beschreibung fehlt\n"), std::string::npos);
}

TEST_F(DialogsTest, DummyTicsWritesOnePairPerLinkedArea) {
    config.links.add("QEL.THREE");
    run(kDummyTicsDialogId, DummyTicDlgProc, [](HWND d) {
        typeInto(d, kDummyPath, "E:\\Dummy\\");
        typeInto(d, kDummyOrigin, "2:2448/1");
        typeInto(d, kDummyPassword, "secret");
        EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(d, kDummyPassword))->echoMode(),
                  QLineEdit::Password);
        clickControl(d, kGeneratorOk);
    });
    const fs::path dir = drive('E') / "Dummy";
    EXPECT_EQ(readFile(dir / "DUMMY.2"),
              "Dummy file created by QEL Info for file area import.\r\n(QEL.THREE)\r\n");
    EXPECT_EQ(readFile(dir / "00000002.TIC"),
              "File DUMMY.2\r\nDesc DUMMY.2\r\nArea QEL.THREE\r\nAreaDesc Third area\r\n"
              "Origin 2:2448/1\r\nFrom 2:2448/1\r\nSeenby 2:2448/1\r\nPw secret\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// No TICs without an origin a ticker accepts: OK names the field, keeps the
// dialog open with the focus on it, and stores and writes nothing.
TEST_F(DialogsTest, DummyTicsRefuseAnOriginThatIsNoAddress) {
    config.links.add("QEL.THREE");
    cfgSet(config, &Config::TicOrigin, "2:2448/1");
    struct Case {
        const char* origin;
        bool complete;
        const char* to;
        ULONG field;
        const char* named;
    };
    const Case cases[] = {
        {"", false, "", kDummyOrigin, "'Origin Node f\x81r die TICs'"},
        {"   ", false, "", kDummyOrigin, "'Origin Node f\x81r die TICs'"},
        {"Uplink 2:2448/1", false, "", kDummyOrigin, "'Origin Node f\x81r die TICs'"},
        {"2:2448", true, "2:2448/99", kDummyOrigin, "'Origin Node f\x81r die TICs'"},
        {"2:2448/1", true, "", kDummyTo, "'Eigene Adresse (To)'"},
        {"2:2448/1", true, "ich", kDummyTo, "'Eigene Adresse (To)'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("origin '") + c.origin + "', to '" + c.to + "'");
        messageBoxes_.clear();
        bool openAfterOk = false;
        bool focusOnField = false;
        run(kDummyTicsDialogId, DummyTicDlgProc, [&](HWND d) {
            typeInto(d, kDummyPath, "E:\\Dummy");
            typeInto(d, kDummyOrigin, c.origin);
            typeInto(d, kDummyPassword, "GEHEIM");
            if (c.complete) clickControl(d, kDummyComplete);
            typeInto(d, kDummyTo, c.to);
            clickControl(d, kGeneratorOk);
            QApplication::processEvents();
            openAfterOk = WinIsWindowVisible(d);
            focusOnField = QApplication::focusWidget() == widgetOf(d, c.field);
            pressKey(Qt::Key_Escape);
        });
        EXPECT_TRUE(openAfterOk);
        EXPECT_TRUE(focusOnField);
        ASSERT_EQ(messageBoxes_.size(), 1u);
        EXPECT_NE(messageBoxes_[0].find(c.named), std::string::npos) << messageBoxes_[0];
        EXPECT_EQ(messageBoxes_[0].find("GEHEIM"), std::string::npos);
        EXPECT_STREQ(config.DummyPath.c_str(), "C:\\Dummy");
        EXPECT_STREQ(config.TicOrigin.c_str(), "2:2448/1");
        EXPECT_STREQ(config.TicPassword.c_str(), "");
        EXPECT_EQ(config.TicComplete, 0);
        EXPECT_STREQ(config.TicTo.c_str(), "");
        EXPECT_FALSE(fs::exists(drives_));
    }
}

// The warning about the origin as a real message box: its OK has the focus,
// Enter or Esc ends it, and the dialog underneath stays open with the focus
// on the field named, until its own Esc.
TEST_F(DialogsTest, DummyTicsWarningTakesItsOwnKeys) {
    config.links.add("QEL.THREE");
    pmSetMessageBoxHook(nullptr);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        bool warned = false, okFocused = false, openAfterBox = false, focusOnOrigin = false;
        const ULONG result = run(kDummyTicsDialogId, DummyTicDlgProc, [&](HWND d) {
            typeInto(d, kDummyPath, "E:\\Dummy");
            typeInto(d, kDummyOrigin, "");
            whenMessageBox([&](QMessageBox* box) {
                warned = box->text().contains("Origin Node");
                okFocused = QApplication::focusWidget() == box->button(QMessageBox::Ok);
                pressKey(key);
            });
            clickControl(d, kGeneratorOk);
            openAfterBox = WinIsWindowVisible(d);
            focusOnOrigin = QTest::qWaitFor(
                [d] { return QApplication::focusWidget() == widgetOf(d, kDummyOrigin); });
            // Without the keyboard the dialog could never hear its Esc.
            if (focusOnOrigin)
                pressKey(Qt::Key_Escape);
            else
                WinDismissDlg(d, DID_CANCEL);
        });
        EXPECT_TRUE(warned);
        EXPECT_TRUE(okFocused);
        EXPECT_TRUE(openAfterBox);
        EXPECT_TRUE(focusOnOrigin);
        EXPECT_EQ(result, ULONG{DID_CANCEL});
        EXPECT_STREQ(config.DummyPath.c_str(), "C:\\Dummy");
        EXPECT_FALSE(fs::exists(drives_));
    }
}

// Complete TICs by keyboard alone: Tab from the password to the check box,
// Space ticks it, Tab on to the To field; OK stores both and writes them.
TEST_F(DialogsTest, DummyTicsCompleteByKeyboard) {
    config.links.add("QEL.THREE");
    const FixedClock clock;
    bool ticked = false;
    run(kDummyTicsDialogId, DummyTicDlgProc, [&](HWND d) {
        typeInto(d, kDummyPath, "E:\\Dummy");
        typeInto(d, kDummyOrigin, "2:2448/1");
        typeInto(d, kDummyPassword, "secret");
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widgetOf(d, kDummyComplete));
        pressKey(Qt::Key_Space);
        ticked = checked(d, kDummyComplete);
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widgetOf(d, kDummyTo));
        QTest::keyClicks(QApplication::focusWidget(), "2:2448/99.1");
        clickControl(d, kGeneratorOk);
    });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(config.TicComplete, 1);
    EXPECT_STREQ(config.TicTo.c_str(), "2:2448/99.1");
    EXPECT_TRUE(messageBoxes_.empty());
    EXPECT_EQ(readFile(drive('E') / "Dummy" / "00000002.TIC"),
              "Area QEL.THREE\r\nAreaDesc Third area\r\nFile DUMMY.2\r\nCrc DDA754A4\r\n"
              "Desc DUMMY.2\r\nSize 67\r\nOrigin 2:2448/1\r\nFrom 2:2448/1\r\n"
              "To 2:2448/99.1\r\nCreated by QEL Info " QEL_VERSION
              "\r\n"
              "Path 2:2448/1 69A92BD9 Thu Mar  5 07:08:09 2026 UTC\r\n"
              "Seenby 2:2448/1\r\nPw secret\r\n");

    // The next time the dialog shows both; Alt+V takes the tick away again.
    bool unticked = false;
    run(kDummyTicsDialogId, DummyTicDlgProc, [&](HWND d) {
        EXPECT_EQ(fieldText(d, kDummyTo), "2:2448/99.1");
        EXPECT_TRUE(checked(d, kDummyComplete));
        focusControl(d, kDummyPath);
        pressKey(Qt::Key_V, Qt::AltModifier);
        unticked = QTest::qWaitFor([d] { return !checked(d, kDummyComplete); });
        clickControl(d, kGeneratorOk);
    });
    EXPECT_TRUE(unticked);
    EXPECT_EQ(config.TicComplete, 0);
    EXPECT_STREQ(config.TicTo.c_str(), "2:2448/99.1");  // kept for the next time
    EXPECT_EQ(readFile(drive('E') / "Dummy" / "00000002.TIC").substr(0, 14), "File DUMMY.2\r\n");
}

// Fills every field the form requires, page by page.
void fillForm(HWND form) {
    const std::pair<ULONG, const char*> fields[] = {
        {kFormSurname, "Muster"},       {kFormFirstName, "Erika"},
        {kFormPostCode, "1234567"},     {kFormCity, "Kiel"},
        {kFormVoiceArea, "0431"},       {kFormVoiceNumber, "12345"},
        {kFormFidoNet, "2448"},         {kFormFidoNode, "12"},
        {kFormDataArea, "0431"},        {kFormDataNumber, "54321"},
        {kFormCityCode, "KIEL"},        {kFormUplink, "2:2448/1"},
        {kFormSessionPassword, "sess"}, {kFormActionPassword, "act"},
    };
    for (const auto& [id, text] : fields) {
        // Page fields live in the page windows below the form's notebook.
        for (QWidget* w : pmWidgetOf(form)->findChildren<QWidget*>()) {
            if (HWND h = pmFromWidget(w);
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
            noticeText = fieldText(notice, kNoticeText);
            clickControl(notice, kNoticeOk);
        });
        clickControl(form, kFormOk);
        QApplication::processEvents();
        stillOpen = WinIsWindowVisible(form);
        pageShown = pmWidgetOf(form)->findChild<QTabWidget*>()->currentIndex();
        clickControl(form, kFormCancel);
    });
    EXPECT_EQ(noticeText, std::string(resFindString(kStrFormIncomplete)));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(pageShown, 0);
    EXPECT_FALSE(fs::exists(root_ / "24480012.QEL"));
}

TEST_F(DialogsTest, CompleteFormIsWrittenOnCloseRequestAndNamedInTheNotice) {
    std::string noticeText;
    bool mailerBoxShown = true;
    run(kFormDialogId, FormDlgProc, [&](HWND form) {
        // Without an outbound the form is the one it always was.
        mailerBoxShown = WinIsWindowVisible(WinWindowFromID(form, kFormSendCrash));
        fillForm(form);
        whenModal([&](HWND notice) {
            noticeText = fieldText(notice, kNoticeText);
            clickControl(notice, kNoticeOk);
        });
        WinPostMsg(form, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(std::string(form.PostCode), "12345");  // cut to the field's width
    EXPECT_NE(noticeText.find("'24480012.QEL'"), std::string::npos) << noticeText;
    const std::string file = readFile("24480012.QEL");
    EXPECT_NE(file.find("\r\nStadt.........: 12345 Kiel\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nUplink........: 2:2448/1\r\n\r\n\r\n****"), std::string::npos);
    EXPECT_FALSE(mailerBoxShown);
    EXPECT_EQ(noticeText, strPrintf(resFindString(kStrFormCreated), "24480012.QEL", AdminAddress));
}

// With an outbound set the form offers to queue itself, checked at first;
// OK writes the file, lists it in the crash flow file for the administrator
// and says so. With the box cleared it is written only, as before.
TEST_F(DialogsTest, FormWithMailerQueuesItselfForTheAdministrator) {
    fs::create_directories(root_ / "outb");
    cfgSet(config, &Config::Outbound, (root_ / "outb").string());
    struct Case {
        bool clear;
        const char* notice;
    };
    for (const Case& c :
         {Case{false, resFindString(kStrFormQueued)}, Case{true, resFindString(kStrFormCreated)}}) {
        SCOPED_TRACE(c.clear ? "box cleared" : "box as it opens");
        fs::remove_all(root_ / "outb" / "09900064.clo");
        form = FormData{};
        std::string noticeText;
        bool shown = false, checkedAtFirst = false;
        run(kFormDialogId, FormDlgProc, [&](HWND form) {
            const HWND box = WinWindowFromID(form, kFormSendCrash);
            shown = WinIsWindowVisible(box);
            checkedAtFirst = SHORT1FROMMR(WinSendMsg(box, BM_QUERYCHECK, 0, 0)) == 1;
            if (c.clear) {  // by its mnemonic, from the keyboard
                focusControl(form, kFormOk);
                pressKey(Qt::Key_C, Qt::AltModifier);
                QTRY_COMPARE(SHORT1FROMMR(WinSendMsg(box, BM_QUERYCHECK, 0, 0)), 0);
            }
            fillForm(form);
            whenModal([&](HWND notice) {
                noticeText = fieldText(notice, kNoticeText);
                clickControl(notice, kNoticeOk);
            });
            clickControl(form, kFormOk);
        });
        EXPECT_TRUE(shown);
        EXPECT_TRUE(checkedAtFirst);
        EXPECT_EQ(noticeText, strPrintf(c.notice, "24480012.QEL", AdminAddress));
        ASSERT_TRUE(fs::exists(root_ / "24480012.QEL"));
        if (c.clear) {
            EXPECT_FALSE(fs::exists(root_ / "outb" / "09900064.clo"));
        } else {
            EXPECT_EQ(readFile(root_ / "outb" / "09900064.clo"),
                      fs::canonical(root_ / "24480012.QEL").string() + "\n");
        }
        EXPECT_FALSE(fs::exists(root_ / "outb" / "09900064.bsy"));
        EXPECT_TRUE(messageBoxes_.empty());
    }
}

// A form that cannot be queued is written all the same; a message names the
// reason, and the notice asks the sysop to send it by hand.
TEST_F(DialogsTest, FormThatCannotBeQueuedSaysWhy) {
    cfgSet(config, &Config::Outbound, "D:\\Binkley\\Outbound");
    std::string noticeText;
    run(kFormDialogId, FormDlgProc, [&](HWND form) {
        fillForm(form);
        whenModal([&](HWND notice) {
            noticeText = fieldText(notice, kNoticeText);
            clickControl(notice, kNoticeOk);
        });
        clickControl(form, kFormOk);
    });
    EXPECT_TRUE(fs::exists(root_ / "24480012.QEL"));
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_EQ(messageBoxes_[0],
              "Das Antragsformular '24480012.QEL' konnte nicht im Outbound des Mailers "
              "eingetragen werden. Das Outbound-Verzeichnis 'D:\\Binkley\\Outbound' gibt es "
              "nicht.");
    EXPECT_EQ(noticeText, strPrintf(resFindString(kStrFormCreated), "24480012.QEL", AdminAddress));
}

TEST_F(DialogsTest, MailerDialogShowsAndStoresTheOutbound) {
    cfgSet(config, &Config::Outbound, "D:\\Binkley\\Outbound");
    std::string shown;
    run(kMailerDialogId, MailerDlgProc, [&](HWND d) {
        shown = fieldText(d, kMailerOutbound);
        typeInto(d, kMailerOutbound, "/var/spool/ftn/outb");
        clickControl(d, kMailerCancel);
    });
    EXPECT_EQ(shown, "D:\\Binkley\\Outbound");
    EXPECT_STREQ(config.Outbound.c_str(), "D:\\Binkley\\Outbound");  // Cancel changes nothing

    run(kMailerDialogId, MailerDlgProc, [&](HWND d) {
        typeInto(d, kMailerOutbound, "/var/spool/ftn/outb");
        clickControl(d, kMailerOk);
    });
    EXPECT_STREQ(config.Outbound.c_str(), "/var/spool/ftn/outb");

    // An emptied field switches the mailer off.
    run(kMailerDialogId, MailerDlgProc, [&](HWND d) {
        typeInto(d, kMailerOutbound, "");
        clickControl(d, kMailerOk);
    });
    EXPECT_STREQ(config.Outbound.c_str(), "");
}

// Every text setting a dialog shows holds its whole capacity through an OK:
// a field's limit is the setting's, so a value read from VuzEduv.CFG that is
// longer than a typed one usually is comes back whole, not cut.
TEST_F(DialogsTest, FieldsKeepSettingsAtTheirWholeCapacity) {
    struct Case {
        USHORT dialog;
        PFNWP procedure;
        ULONG ok;
        std::string Config::*setting;
    };
    const Case cases[] = {
        {kMaximusDialogId, MaximusDlgProc, kGeneratorOk, &Config::MaximusCtl},
        {kMaximusDialogId, MaximusDlgProc, kGeneratorOk, &Config::AreasPath},
        {kMaximusDialogId, MaximusDlgProc, kGeneratorOk, &Config::UploadPath},
        {kMaximusDialogId, MaximusDlgProc, kGeneratorOk, &Config::LevelVisible},
        {kMaximusDialogId, MaximusDlgProc, kGeneratorOk, &Config::LevelDownload},
        {kMaximusDialogId, MaximusDlgProc, kGeneratorOk, &Config::LevelUpload},
        {kAdeptDialogId, AdeptDlgProc, kGeneratorOk, &Config::AdeptPath},
        {kTickerDialogId, TickerDlgProc, kGeneratorOk, &Config::JunkTickCfg},
        {kTickerDialogId, TickerDlgProc, kGeneratorOk, &Config::DefaultLinks},
        {kTickerDialogId, TickerDlgProc, kGeneratorOk, &Config::AreaParams},
        {kDummyTicsDialogId, DummyTicDlgProc, kGeneratorOk, &Config::DummyPath},
        {kDummyTicsDialogId, DummyTicDlgProc, kGeneratorOk, &Config::TicPassword},
        {kFileboneDialogId, FileboneDlgProc, kGeneratorOk, &Config::FileboneList},
        {kMailerDialogId, MailerDlgProc, kMailerOk, &Config::Outbound},
    };
    cfgSet(config, &Config::TicOrigin, "2:2448/12");  // the dummy TICs' OK needs it
    for (const Case& c : cases) {
        const std::string keyword(cfgKeyword(c.setting));
        SCOPED_TRACE(keyword);
        const std::string whole = "D:\\" + std::string(cfgCapacity(c.setting) - 3, 'q');
        cfgSet(config, c.setting, whole);
        ASSERT_EQ(config.*c.setting, whole);
        run(c.dialog, c.procedure, [&](HWND d) { clickControl(d, c.ok); });
        EXPECT_EQ(config.*c.setting, whole);
        messageBoxes_.clear();
    }
}

}  // namespace
