#include "core/config/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "core/areas/links.h"
#include "core/config/scanner.h"
#include "test_env.h"

namespace {

class SettingsTest : public TempDirTest {};

TEST_F(SettingsTest, WritesDefaultsInFixedLayout) {
    ASSERT_EQ(cfgWrite(), 0);
    EXPECT_EQ(readFile("VuzEduv.CFG"),
              readFile(std::filesystem::path(QEL_TEST_DATA) / "config" / "defaults.CFG"));
    struct stat st {};
    ASSERT_EQ(::stat("VuzEduv.CFG", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // it holds the TIC password
}

TEST_F(SettingsTest, WritesEveryValueAndLink) {
    cfgSetUseAreaNames(0);
    cfgSetAreaNoStart(10);
    cfgSetAreaNoDiff(5);
    cfgSetAdeptPath("D:\\Adept\\File Areas");
    cfgSetDefaultLinks("2:2448/100 2:2448/200");
    cfgSetTicPassword("geheim");
    cfgSetTicOrigin("2:2448/1 Zentrale");
    linksAdd("QEL.OS2.UTIL");
    linksAdd("QEL.INFO");
    ASSERT_EQ(cfgWrite(), 0);
    const std::string text = readFile("VuzEduv.CFG");
    EXPECT_NE(text.find("\r\nAdeptPath     D:\\Adept\\File Areas\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nUseAreaNames  No\r\nAreaNoStart   10\r\nAreaNoDiff    5\r\n\r\n"),
              std::string::npos);
    const std::string tail =
        "TicOrigin     2:2448/1 Zentrale\r\n"
        "TicPassword   geheim\r\n"
        "\r\n"
        "AreaLink      QEL.OS2.UTIL\r\n"
        "AreaLink      QEL.INFO\r\n"
        "\r\n"
        ";********************** End of File **********************\r\n";
    EXPECT_TRUE(endsWith(text, tail));
}

// Keywords added later follow the AreaLink lines, each only when it differs
// from its default; without them the file is written as it always was.
TEST_F(SettingsTest, AddedKeywordsFollowTheLinksWhenSet) {
    struct Case {
        const char* name;
        int32_t complete;
        const char* to;
        const char* outbound;
        int32_t maximusVersion;
        const char* filebone;
        const char* block;  // between the AreaLink lines and the end line
    };
    const Case cases[] = {
        {"defaults", 0, "", "", 2, "C:\\FILEBONE.NA", ""},
        {"complete TICs", 1, "", "", 2, "C:\\FILEBONE.NA", "TicComplete   Yes\r\n\r\n"},
        {"To address only", 0, "2:2448/99", "", 2, "C:\\FILEBONE.NA",
         "TicTo         2:2448/99\r\n\r\n"},
        {"both", 1, "2:2448/99.1 Eigene", "", 2, "C:\\FILEBONE.NA",
         "TicComplete   Yes\r\nTicTo         2:2448/99.1 Eigene\r\n\r\n"},
        {"mailer outbound only", 0, "", "/var/spool/ftn/outb", 2, "C:\\FILEBONE.NA",
         "Outbound      /var/spool/ftn/outb\r\n\r\n"},
        {"all three", 1, "2:2448/99", "D:\\Binkley Out", 2, "C:\\FILEBONE.NA",
         "TicComplete   Yes\r\nTicTo         2:2448/99\r\nOutbound      D:\\Binkley Out\r\n\r\n"},
        {"Maximus 3 only", 0, "", "", 3, "C:\\FILEBONE.NA", "MaximusVersion 3\r\n\r\n"},
        {"all five in their fixed order", 1, "2:2448/99", "D:\\Out", 3, "E:\\Lists\\F.NA",
         "TicComplete   Yes\r\nTicTo         2:2448/99\r\nOutbound      D:\\Out\r\n"
         "MaximusVersion 3\r\nFileboneList  E:\\Lists\\F.NA\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfgResetDefaults();
        linksClear();
        linksAdd("QEL.INFO");
        cfgSetTicComplete(c.complete);
        cfgSetTicTo(c.to);
        cfgSetOutbound(c.outbound);
        cfgSetMaximusVersion(c.maximusVersion);
        cfgSetFileboneList(c.filebone);
        ASSERT_EQ(cfgWrite(), 0);
        const std::string tail = std::string(
                                     "TicPassword   \r\n"
                                     "\r\n"
                                     "AreaLink      QEL.INFO\r\n"
                                     "\r\n") +
                                 c.block +
                                 ";********************** End of File **********************\r\n";
        const std::string text = readFile("VuzEduv.CFG");
        EXPECT_TRUE(endsWith(text, tail));
    }
}

TEST_F(SettingsTest, RoundTripWithoutMessages) {
    cfgSetMaximusCtl("E:\\Max\\QelAreas.CTL");
    cfgSetUploadPath("E:\\Up");
    cfgSetAreasPath("E:\\Files\\");
    cfgSetUseAreaNames(0);
    cfgSetAreaNoStart(300);
    cfgSetAreaNoDiff(10);
    cfgSetLevelVisible("Normal");
    cfgSetDefaultLinks("2:2448/100 2:2448/200");
    cfgSetAreaParams("-d30 -x");
    cfgSetDummyPath("E:\\Dummy\\");
    cfgSetTicPassword("PW");
    cfgSetTicOrigin("2:2448/1");
    cfgSetAdeptPath("E:\\Adept Areas");
    cfgSetTicComplete(1);
    cfgSetTicTo("2:2448/99.1 Eigene");
    cfgSetOutbound("E:\\Binkley Out\\outb");
    cfgSetMaximusVersion(3);
    cfgSetFileboneList("E:\\Fido Lists\\FILEBONE.NA");
    linksAdd("A.B");
    linksAdd("C");
    const Settings written = settings;
    ASSERT_EQ(cfgWrite(), 0);

    cfgResetDefaults();
    linksClear();
    EXPECT_EQ(cfgRead(), LoadClean);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(std::memcmp(&written, &settings, sizeof settings), 0);
    EXPECT_EQ(linkList[0], "A.B");
    EXPECT_EQ(linkList[1], "C");
    EXPECT_FALSE(linkList[2]);
}

struct ReadCase {
    const char* name;
    const char* file;
    int result;
    const char* log;
    std::function<void()> check;
};

TEST_F(SettingsTest, ReadCases) {
    const ReadCase cases[] = {
        {"path with a blank is cut", "UploadPath C:\\My Uploads\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 1}\r\n",
         [] { EXPECT_STREQ(cfgGetUploadPath(), "C:\\My"); }},
        {"value on the next line", "DummyPath\r\nD:\\Dummy\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 2}\r\n", [] { EXPECT_STREQ(cfgGetDummyPath(), ""); }},
        {"yes/no missing keeps flag", "UseAreaNames\r\n", LoadProblems,
         "WRN: Expected 'Yes' or 'No' {line 1}\r\n", [] { EXPECT_EQ(cfgGetUseAreaNames(), 1); }},
        {"integers", "AreaNoStart 250\r\nAreaNoDiff\r\n", LoadProblems,
         "WRN: Missing integer value {line 2}\r\n",
         [] {
             EXPECT_EQ(cfgGetAreaNoStart(), 250);
             EXPECT_EQ(cfgGetAreaNoDiff(), 1);
         }},
        {"keyword case and indentation", "  maximusctl X:\\a.ctl\r\n\tLEVELUPLOAD Sysop\r\n",
         LoadClean, "",
         [] {
             EXPECT_STREQ(cfgGetMaximusCtl(), "X:\\a.ctl");
             EXPECT_STREQ(cfgGetLevelUpload(), "Sysop");
         }},
        {"entries sharing a line",
         "LevelVisible A LevelDownload B UseAreaNames No AreaNoDiff 3 "
         "TicOrigin 2:2/3 AreaParams x\r\n",
         LoadClean, "",
         [] {
             EXPECT_STREQ(cfgGetLevelVisible(), "A");
             EXPECT_STREQ(cfgGetLevelDownload(), "B");
             EXPECT_EQ(cfgGetUseAreaNames(), 0);
             EXPECT_EQ(cfgGetAreaNoDiff(), 3);
             EXPECT_STREQ(cfgGetTicOrigin(), "2:2/3 AreaParams x");
             EXPECT_STREQ(cfgGetAreaParams(), "");
         }},
        {"keyword directly before ';'", "LevelVisible;x\r\nLevelDownload ;x\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 1}\r\n",
         [] {
             EXPECT_STREQ(cfgGetLevelVisible(), "Disgrace");
             EXPECT_STREQ(cfgGetLevelDownload(), "");
         }},
        {"default links trailing blanks", "DefaultLinks 2:2/1 2:2/2   ;c\r\n", LoadClean, "",
         [] { EXPECT_STREQ(cfgGetDefaultLinks(), "2:2/1 2:2/2"); }},
        {"default links end at a tab", "DefaultLinks 2:2/1\t2:2/2\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 1}\r\n",
         [] { EXPECT_STREQ(cfgGetDefaultLinks(), "2:2/1"); }},
        {"default links keep high bytes", "DefaultLinks \x81\xFE\r\n", LoadClean, "",
         [] { EXPECT_STREQ(cfgGetDefaultLinks(), "\x81\xFE"); }},
        {"area link without name", "AreaLink\r\nAreaLink A.B\r\n", LoadProblems,
         "WRN: Missing area name {line 1}\r\n",
         [] {
             EXPECT_EQ(linkList[0], "A.B");
             EXPECT_FALSE(linkList[1]);
         }},
        {"cut password is logged, not counted", "TicPassword 123456789012345678901234567890123\r\n",
         LoadClean, "WRN: String value to large - only partial data used {line 1}\r\n",
         [] { EXPECT_STREQ(cfgGetTicPassword(), "12345678901234567890123456789012"); }},
        {"complete TICs and To sharing a line", "ticcomplete yes TicTo 2:2448/99 Eigene\r\n",
         LoadClean, "",
         [] {
             EXPECT_EQ(cfgGetTicComplete(), 1);
             EXPECT_STREQ(cfgGetTicTo(), "2:2448/99 Eigene");
         }},
        {"complete TICs neither yes nor no", "TicComplete 1\r\nTicTo\r\n", LoadProblems,
         "WRN: Expected 'Yes' or 'No' {line 1}\r\n",
         [] {
             EXPECT_EQ(cfgGetTicComplete(), 0);
             EXPECT_STREQ(cfgGetTicTo(), "");
         }},
        {"outbound keeps blanks, ends at ';'", "outbound D:\\Binkley Out\\outb ;c\r\n", LoadClean,
         "", [] { EXPECT_STREQ(cfgGetOutbound(), "D:\\Binkley Out\\outb "); }},
        {"maximus version 2 or 3 only",
         "MaximusVersion 3\r\nMaximusVersion 4\r\nMaximusVersion\r\nFileboneList E:\\Fido "
         "Lists\\F.NA\r\n",
         LoadProblems,
         "WRN: Expected '2' or '3' {line 2}\r\nWRN: Missing integer value {line 3}\r\n",
         [] {
             EXPECT_EQ(cfgGetMaximusVersion(), 3);
             EXPECT_STREQ(cfgGetFileboneList(), "E:\\Fido Lists\\F.NA");
         }},
        {"unknown keyword", "\r\n; c\r\nFoo bar\r\nAreasPath D:\\\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 3}\r\n",
         [] { EXPECT_STREQ(cfgGetAreasPath(), "D:\\"); }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        cfgResetDefaults();
        linksClear();
        std::filesystem::remove("QelAreas.LOG");
        writeFile("VuzEduv.CFG", c.file);
        EXPECT_EQ(cfgRead(), c.result);
        EXPECT_EQ(log(), c.log);
        c.check();
    }
}

// A configuration that uses none of the newer outputs is written as before
// (the defaults file above); each newer setting joins it only when changed,
// after the links, and reads back.
TEST_F(SettingsTest, NewerSettingsWrittenOnlyWhenChanged) {
    linksAdd("A.B");
    cfgSetMaximusVersion(2);
    cfgSetFileboneList("C:\\FILEBONE.NA");
    const std::string plain = cfgFormat();
    EXPECT_EQ(plain.find("MaximusVersion"), std::string::npos);
    EXPECT_EQ(plain.find("FileboneList"), std::string::npos);

    cfgSetMaximusVersion(3);
    cfgSetFileboneList("/srv/fido/lists/FILEBONE.NA");
    ASSERT_EQ(cfgWrite(), 0);
    const std::string text = readFile("VuzEduv.CFG");
    const std::string tail =
        "AreaLink      A.B\r\n"
        "\r\n"
        "MaximusVersion 3\r\n"
        "FileboneList  /srv/fido/lists/FILEBONE.NA\r\n"
        "\r\n"
        ";********************** End of File **********************\r\n";
    EXPECT_TRUE(endsWith(text, tail));

    cfgResetDefaults();
    EXPECT_EQ(cfgRead(), LoadClean);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(cfgGetMaximusVersion(), 3);
    EXPECT_STREQ(cfgGetFileboneList(), "/srv/fido/lists/FILEBONE.NA");

    cfgSetMaximusVersion(7);  // only 3 selects Maximus 3
    EXPECT_EQ(cfgGetMaximusVersion(), 2);
}

TEST_F(SettingsTest, ReadReplacesLinkList) {
    linksAdd("OLD");
    writeFile("VuzEduv.CFG", "AreaLink NEW\r\nAreaLink NEW\r\n");
    EXPECT_EQ(cfgRead(), LoadClean);
    EXPECT_EQ(linkList[0], "NEW");
    EXPECT_EQ(linkList[1], "NEW");  // duplicates are kept
    EXPECT_FALSE(linkList[2]);
}

TEST_F(SettingsTest, MissingOrEmptyFileKeepsEverything) {
    linksAdd("KEEP");
    cfgSetLevelVisible("Mine");
    EXPECT_EQ(cfgRead(), LoadCannotOpen);
    writeFile("VuzEduv.CFG", "");
    EXPECT_EQ(cfgRead(), LoadNothingRead);
    EXPECT_STREQ(cfgGetLevelVisible(), "Mine");
    EXPECT_EQ(linkList[0], "KEEP");
}

TEST_F(SettingsTest, At512LinksFurtherLinesAreReported) {
    std::string text;
    for (int i = 0; i < 513; ++i) text += "AreaLink A" + std::to_string(i) + "\r\n";
    writeFile("VuzEduv.CFG", text);
    EXPECT_EQ(cfgRead(), LoadProblems);
    EXPECT_EQ(linkList[511], "A511");
    EXPECT_EQ(scanErrorCount(), 1);
    EXPECT_EQ(scanFirstErrorLine(), 513);
    EXPECT_EQ(log(), "WRN: Too many areas linked {line 513}\r\n");
}

TEST_F(SettingsTest, SettersRespectCapacity) {
    cfgSetTicPassword("old");
    cfgSetTicPassword(std::string(33, 'x'));
    EXPECT_STREQ(cfgGetTicPassword(), "old");
    cfgSetTicPassword(std::string(32, 'y'));
    EXPECT_EQ(std::string(cfgGetTicPassword()), std::string(32, 'y'));
    cfgSetDefaultLinks(std::string(4096, 'd'));
    EXPECT_EQ(std::strlen(cfgGetDefaultLinks()), 4096u);
    cfgSetAreaParams(std::string(100, 'p'));
    EXPECT_STREQ(cfgGetAreaParams(), "");
    cfgSetTicTo(std::string(65, 't'));
    EXPECT_STREQ(cfgGetTicTo(), "");
    cfgSetTicTo(std::string(64, 't'));
    EXPECT_EQ(std::strlen(cfgGetTicTo()), 64u);
}

TEST_F(SettingsTest, FailedWriteIsReported) {
    EXPECT_EQ(cfgWrite("Q:\\no\\such\\dir"), 1);
}

TEST_F(SettingsTest, FailedWriteKeepsOldFile) {
    writeFile("VuzEduv.CFG", "old contents");
    std::filesystem::permissions(root_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    if (::access(".", W_OK) == 0) GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_EQ(cfgWrite(), 1);
    std::filesystem::permissions(root_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(readFile("VuzEduv.CFG"), "old contents");
}

}  // namespace
