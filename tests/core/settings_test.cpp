#include "core/config/config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/areas/links.h"
#include "core/scan/scanner.h"
#include "test_env.h"

namespace {

class SettingsTest : public TempDirTest {};

// The linked tags in their order.
std::vector<std::string> tagsOf(const Links& links) {
    return {links.begin(), links.end()};
}

TEST_F(SettingsTest, WritesDefaultsInFixedLayout) {
    ASSERT_EQ(cfgWrite(config), 0);
    EXPECT_EQ(readFile("VuzEduv.CFG"),
              readFile(std::filesystem::path(QEL_TEST_DATA) / "config" / "defaults.CFG"));
    // Nobody else may read it: it holds the TIC password.
    if (!fileAccessShown()) GTEST_SKIP() << "Wine keeps no DACL of a file of its own";
    EXPECT_EQ(fileAccessOf("VuzEduv.CFG"), "owner only");
}

TEST_F(SettingsTest, WritesEveryValueAndLink) {
    cfgSet(config, &Config::UseAreaNames, 0);
    cfgSet(config, &Config::AreaNoStart, 10);
    cfgSet(config, &Config::AreaNoDiff, 5);
    cfgSet(config, &Config::AdeptPath, "D:\\Adept\\File Areas");
    cfgSet(config, &Config::DefaultLinks, "2:2448/100 2:2448/200");
    cfgSet(config, &Config::TicPassword, "geheim");
    cfgSet(config, &Config::TicOrigin, "2:2448/1 Zentrale");
    config.links.add("QEL.OS2.UTIL");
    config.links.add("QEL.INFO");
    ASSERT_EQ(cfgWrite(config), 0);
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
        config = Config{};
        config.links.add("QEL.INFO");
        cfgSet(config, &Config::TicComplete, c.complete);
        cfgSet(config, &Config::TicTo, c.to);
        cfgSet(config, &Config::Outbound, c.outbound);
        cfgSet(config, &Config::MaximusVersion, c.maximusVersion);
        cfgSet(config, &Config::FileboneList, c.filebone);
        ASSERT_EQ(cfgWrite(config), 0);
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
    cfgSet(config, &Config::MaximusCtl, "E:\\Max\\QelAreas.CTL");
    cfgSet(config, &Config::UploadPath, "E:\\Up");
    cfgSet(config, &Config::AreasPath, "E:\\Files\\");
    cfgSet(config, &Config::UseAreaNames, 0);
    cfgSet(config, &Config::AreaNoStart, 300);
    cfgSet(config, &Config::AreaNoDiff, 10);
    cfgSet(config, &Config::LevelVisible, "Normal");
    cfgSet(config, &Config::DefaultLinks, "2:2448/100 2:2448/200");
    cfgSet(config, &Config::AreaParams, "-d30 -x");
    cfgSet(config, &Config::DummyPath, "E:\\Dummy\\");
    cfgSet(config, &Config::TicPassword, "PW");
    cfgSet(config, &Config::TicOrigin, "2:2448/1");
    cfgSet(config, &Config::AdeptPath, "E:\\Adept Areas");
    cfgSet(config, &Config::TicComplete, 1);
    cfgSet(config, &Config::TicTo, "2:2448/99.1 Eigene");
    cfgSet(config, &Config::Outbound, "E:\\Binkley Out\\outb");
    cfgSet(config, &Config::MaximusVersion, 3);
    cfgSet(config, &Config::FileboneList, "E:\\Fido Lists\\FILEBONE.NA");
    cfgSet(config, &Config::JunkTickCfg, "E:\\JT\\JunkTick.QEL");
    cfgSet(config, &Config::LevelDownload, "Privil");
    cfgSet(config, &Config::LevelUpload, "SysOp");
    cfgSet(config, &Config::OwnAddress, "2:2448/99.1");
    cfgSet(config, &Config::Uplink, "2:2448/100");
    cfgSet(config, &Config::FilefixRobot, "AreaFix");
    cfgSet(config, &Config::FilefixPassword, "FFPW");
    cfgSet(config, &Config::PacketPassword, "PKTPW");
    cfgSet(config, &Config::FilefixCrash, 1);
    cfgSet(config, &Config::UpdateOrder, 1);
    config.links.add("A.B");
    config.links.add("C");
    config.ordered.add("QEL.INFO");
    config.autoLinks.add("QEL.OS2.*");
    config.updateOutputs.add("fidoconfig");
    const Config written = config;
    ASSERT_NE(written, Config{});
    ASSERT_EQ(cfgWrite(config), 0);

    config = Config{};
    EXPECT_EQ(cfgRead(config, scan), LoadClean);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(config, written);
    EXPECT_EQ(tagsOf(config.links), (std::vector<std::string>{"A.B", "C"}));

    // Every line of the file carries a setting the comparison sees: read
    // without any one of them, the settings differ.
    const std::string text = cfgFormat(written);
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        if (line.empty() || line[0] == ';') continue;
        SCOPED_TRACE(line);
        Config without;
        EXPECT_EQ(cfgParse(text.substr(0, start) + text.substr(end + 1), without, scan), LoadClean);
        EXPECT_NE(without, written);
    }
}

struct ReadCase {
    const char* name;
    const char* file;
    int result;
    const char* log;
    std::function<void(const Config& config)> check;
};

TEST_F(SettingsTest, ReadCases) {
    const ReadCase cases[] = {
        {"path with a blank is cut", "UploadPath C:\\My Uploads\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 1}\r\n",
         [](const Config& config) { EXPECT_STREQ(config.UploadPath.c_str(), "C:\\My"); }},
        {"value on the next line", "DummyPath\r\nD:\\Dummy\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 2}\r\n",
         [](const Config& config) { EXPECT_STREQ(config.DummyPath.c_str(), ""); }},
        {"yes/no missing keeps flag", "UseAreaNames\r\n", LoadProblems,
         "WRN: Expected 'Yes' or 'No' {line 1}\r\n",
         [](const Config& config) { EXPECT_EQ(config.UseAreaNames, 1); }},
        {"integers", "AreaNoStart 250\r\nAreaNoDiff\r\n", LoadProblems,
         "WRN: Missing integer value {line 2}\r\n",
         [](const Config& config) {
             EXPECT_EQ(config.AreaNoStart, 250);
             EXPECT_EQ(config.AreaNoDiff, 1);
         }},
        {"keyword case and indentation", "  maximusctl X:\\a.ctl\r\n\tLEVELUPLOAD Sysop\r\n",
         LoadClean, "",
         [](const Config& config) {
             EXPECT_STREQ(config.MaximusCtl.c_str(), "X:\\a.ctl");
             EXPECT_STREQ(config.LevelUpload.c_str(), "Sysop");
         }},
        {"entries sharing a line",
         "LevelVisible A LevelDownload B UseAreaNames No AreaNoDiff 3 "
         "TicOrigin 2:2/3 AreaParams x\r\n",
         LoadClean, "",
         [](const Config& config) {
             EXPECT_STREQ(config.LevelVisible.c_str(), "A");
             EXPECT_STREQ(config.LevelDownload.c_str(), "B");
             EXPECT_EQ(config.UseAreaNames, 0);
             EXPECT_EQ(config.AreaNoDiff, 3);
             EXPECT_STREQ(config.TicOrigin.c_str(), "2:2/3 AreaParams x");
             EXPECT_STREQ(config.AreaParams.c_str(), "");
         }},
        {"keyword directly before ';'", "LevelVisible;x\r\nLevelDownload ;x\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 1}\r\n",
         [](const Config& config) {
             EXPECT_STREQ(config.LevelVisible.c_str(), "Disgrace");
             EXPECT_STREQ(config.LevelDownload.c_str(), "");
         }},
        {"default links trailing blanks", "DefaultLinks 2:2/1 2:2/2   ;c\r\n", LoadClean, "",
         [](const Config& config) { EXPECT_STREQ(config.DefaultLinks.c_str(), "2:2/1 2:2/2"); }},
        {"default links end at a tab", "DefaultLinks 2:2/1\t2:2/2\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 1}\r\n",
         [](const Config& config) { EXPECT_STREQ(config.DefaultLinks.c_str(), "2:2/1"); }},
        {"default links keep high bytes", "DefaultLinks \x81\xFE\r\n", LoadClean, "",
         [](const Config& config) { EXPECT_STREQ(config.DefaultLinks.c_str(), "\x81\xFE"); }},
        {"area link without name", "AreaLink\r\nAreaLink A.B\r\n", LoadProblems,
         "WRN: Missing area name {line 1}\r\n",
         [](const Config& config) {
             EXPECT_EQ(tagsOf(config.links), std::vector<std::string>{"A.B"});
         }},
        {"cut password is logged, not counted", "TicPassword 123456789012345678901234567890123\r\n",
         LoadClean, "WRN: String value to large - only partial data used {line 1}\r\n",
         [](const Config& config) {
             EXPECT_STREQ(config.TicPassword.c_str(), "12345678901234567890123456789012");
         }},
        {"complete TICs and To sharing a line", "ticcomplete yes TicTo 2:2448/99 Eigene\r\n",
         LoadClean, "",
         [](const Config& config) {
             EXPECT_EQ(config.TicComplete, 1);
             EXPECT_STREQ(config.TicTo.c_str(), "2:2448/99 Eigene");
         }},
        {"complete TICs neither yes nor no", "TicComplete 1\r\nTicTo\r\n", LoadProblems,
         "WRN: Expected 'Yes' or 'No' {line 1}\r\n",
         [](const Config& config) {
             EXPECT_EQ(config.TicComplete, 0);
             EXPECT_STREQ(config.TicTo.c_str(), "");
         }},
        {"outbound keeps blanks, ends at ';'", "outbound D:\\Binkley Out\\outb ;c\r\n", LoadClean,
         "",
         [](const Config& config) {
             EXPECT_STREQ(config.Outbound.c_str(), "D:\\Binkley Out\\outb ");
         }},
        {"maximus version 2 or 3 only",
         "MaximusVersion 3\r\nMaximusVersion 4\r\nMaximusVersion\r\nFileboneList E:\\Fido "
         "Lists\\F.NA\r\n",
         LoadProblems,
         "WRN: Expected '2' or '3' {line 2}\r\nWRN: Missing integer value {line 3}\r\n",
         [](const Config& config) {
             EXPECT_EQ(config.MaximusVersion, 3);
             EXPECT_STREQ(config.FileboneList.c_str(), "E:\\Fido Lists\\F.NA");
         }},
        {"unknown keyword", "\r\n; c\r\nFoo bar\r\nAreasPath D:\\\r\n", LoadProblems,
         "WRN: Unknown keyword found {line 3}\r\n",
         [](const Config& config) { EXPECT_STREQ(config.AreasPath.c_str(), "D:\\"); }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        config = Config{};
        std::filesystem::remove("QelAreas.LOG");
        writeFile("VuzEduv.CFG", c.file);
        EXPECT_EQ(cfgRead(config, scan), c.result);
        EXPECT_EQ(log(), c.log);
        c.check(config);
    }
}

// A configuration that uses none of the newer outputs is written as before
// (the defaults file above); each newer setting joins it only when changed,
// after the links, and reads back.
TEST_F(SettingsTest, NewerSettingsWrittenOnlyWhenChanged) {
    config.links.add("A.B");
    cfgSet(config, &Config::MaximusVersion, 2);
    cfgSet(config, &Config::FileboneList, "C:\\FILEBONE.NA");
    const std::string plain = cfgFormat(config);
    EXPECT_EQ(plain.find("MaximusVersion"), std::string::npos);
    EXPECT_EQ(plain.find("FileboneList"), std::string::npos);

    cfgSet(config, &Config::MaximusVersion, 3);
    cfgSet(config, &Config::FileboneList, "/srv/fido/lists/FILEBONE.NA");
    ASSERT_EQ(cfgWrite(config), 0);
    const std::string text = readFile("VuzEduv.CFG");
    const std::string tail =
        "AreaLink      A.B\r\n"
        "\r\n"
        "MaximusVersion 3\r\n"
        "FileboneList  /srv/fido/lists/FILEBONE.NA\r\n"
        "\r\n"
        ";********************** End of File **********************\r\n";
    EXPECT_TRUE(endsWith(text, tail));

    config = Config{};
    EXPECT_EQ(cfgRead(config, scan), LoadClean);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(config.MaximusVersion, 3);
    EXPECT_STREQ(config.FileboneList.c_str(), "/srv/fido/lists/FILEBONE.NA");

    cfgSet(config, &Config::MaximusVersion, 7);  // only 3 selects Maximus 3
    EXPECT_EQ(config.MaximusVersion, 2);
}

// The order's settings follow the other newer ones, the AreaOrdered lines
// last; the robot's default name is not written. A read empties the record
// as it does the links. OwnAddress, when empty, is the address TicTo begins
// with.
TEST_F(SettingsTest, OrderSettingsAndRecordFollowTheNewerOnes) {
    config.links.add("A.B");
    const std::string plain = cfgFormat(config);
    config.TicTo = "  2:2448/12 Test Sysop";
    EXPECT_EQ(cfgOwnAddress(config), "2:2448/12");
    cfgSet(config, &Config::FilefixRobot, "FileFix");
    cfgSet(config, &Config::Uplink, "2:2448/100");
    cfgSet(config, &Config::FilefixPassword, "FFSECRET");
    cfgSet(config, &Config::PacketPassword, "PKTPW");
    cfgSet(config, &Config::PacketPassword, "NINEBYTES");  // over 8: ignored
    config.ordered.add("QEL.INFO");
    config.ordered.add("qel.news");
    cfgSet(config, &Config::FilefixCrash, 1);
    config.autoLinks.add("QEL.OS2.*");
    config.updateOutputs.add("fidoconfig");
    cfgSet(config, &Config::UpdateOrder, 1);
    ASSERT_EQ(cfgWrite(config), 0);
    EXPECT_TRUE(endsWith(readFile("VuzEduv.CFG"),
                         "AreaLink      A.B\r\n"
                         "\r\n"
                         "TicTo           2:2448/12 Test Sysop\r\n"
                         "Uplink        2:2448/100\r\n"
                         "FilefixPassword FFSECRET\r\n"
                         "PacketPassword PKTPW\r\n"
                         "AreaOrdered   QEL.INFO\r\n"
                         "AreaOrdered   qel.news\r\n"
                         "FilefixCrash  Yes\r\n"
                         "AutoLink      QEL.OS2.*\r\n"
                         "UpdateOutput  fidoconfig\r\n"
                         "UpdateOrder   Yes\r\n"
                         "\r\n"
                         ";********************** End of File **********************\r\n"));

    Config read;
    read.ordered.add("OLD");
    EXPECT_EQ(cfgRead(read, scan), LoadClean);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(tagsOf(read.ordered), (std::vector<std::string>{"QEL.INFO", "qel.news"}));
    EXPECT_EQ(read.FilefixRobot, "FileFix");
    EXPECT_EQ(read.PacketPassword, "PKTPW");
    cfgSet(read, &Config::OwnAddress, "2:2448/12.1");
    EXPECT_EQ(cfgOwnAddress(read), "2:2448/12.1");

    // Nothing of it set: the file as before.
    Config none;
    none.links.add("A.B");
    EXPECT_EQ(cfgFormat(none), plain);
}

TEST_F(SettingsTest, ReadReplacesLinkList) {
    config.links.add("OLD");
    writeFile("VuzEduv.CFG", "AreaLink NEW\r\nAreaLink NEW\r\n");
    EXPECT_EQ(cfgRead(config, scan), LoadClean);
    EXPECT_EQ(tagsOf(config.links),
              (std::vector<std::string>{"NEW", "NEW"}));  // duplicates are kept
}

TEST_F(SettingsTest, MissingOrEmptyFileKeepsEverything) {
    config.links.add("KEEP");
    cfgSet(config, &Config::LevelVisible, "Mine");
    EXPECT_EQ(cfgRead(config, scan), LoadCannotOpen);
    writeFile("VuzEduv.CFG", "");
    EXPECT_EQ(cfgRead(config, scan), LoadNothingRead);
    EXPECT_STREQ(config.LevelVisible.c_str(), "Mine");
    EXPECT_EQ(tagsOf(config.links), std::vector<std::string>{"KEEP"});
}

TEST_F(SettingsTest, At512LinksFurtherLinesAreReported) {
    std::string text;
    for (int i = 0; i < 513; ++i) text += "AreaLink A" + std::to_string(i) + "\r\n";
    writeFile("VuzEduv.CFG", text);
    EXPECT_EQ(cfgRead(config, scan), LoadProblems);
    const std::vector<std::string> tags = tagsOf(config.links);
    ASSERT_EQ(tags.size(), 512u);
    EXPECT_EQ(tags[511], "A511");
    EXPECT_EQ(scan.errorCount(), 1);
    EXPECT_EQ(scan.firstErrorLine(), 513);
    EXPECT_EQ(log(), "WRN: Too many areas linked {line 513}\r\n");
}

TEST_F(SettingsTest, SettersRespectCapacity) {
    cfgSet(config, &Config::TicPassword, "old");
    cfgSet(config, &Config::TicPassword, std::string(33, 'x'));
    EXPECT_STREQ(config.TicPassword.c_str(), "old");
    cfgSet(config, &Config::TicPassword, std::string(32, 'y'));
    EXPECT_EQ(std::string(config.TicPassword.c_str()), std::string(32, 'y'));
    cfgSet(config, &Config::DefaultLinks, std::string(4096, 'd'));
    EXPECT_EQ(std::strlen(config.DefaultLinks.c_str()), 4096u);
    cfgSet(config, &Config::AreaParams, std::string(100, 'p'));
    EXPECT_STREQ(config.AreaParams.c_str(), "");
    cfgSet(config, &Config::TicTo, std::string(65, 't'));
    EXPECT_STREQ(config.TicTo.c_str(), "");
    cfgSet(config, &Config::TicTo, std::string(64, 't'));
    EXPECT_EQ(std::strlen(config.TicTo.c_str()), 64u);
}

TEST_F(SettingsTest, FailedWriteIsReported) {
    EXPECT_EQ(cfgWrite(config, "Q:\\no\\such\\dir"), 1);
}

TEST_F(SettingsTest, FailedWriteKeepsOldFile) {
    writeFile("VuzEduv.CFG", "old contents");
    std::filesystem::permissions(root_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    if (::access(".", W_OK) == 0) GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_EQ(cfgWrite(config), 1);
    std::filesystem::permissions(root_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(readFile("VuzEduv.CFG"), "old contents");
}

}  // namespace
