// QelAreas.DAT comes from the network. Its tags become directories below
// AreasPath, so a tag that could name anything else is refused when the
// catalogue is read; every other area stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/config/config.h"
#include "core/scan/scanner.h"
#include "test_env.h"

namespace {

class HostileCatalogueTest : public TempDirTest {};

struct TagCase {
    std::string tag;
    bool safe;
};

const TagCase kTags[] = {
    {"QEL.OS2.UTIL", true},
    {"A", true},
    {"QEL-NET_1.x!~", true},
    {"QEL.\x81\x94\x9A.\xFE", true},  // code page 437 letters are names like any other
    {std::string(5000, 'L'), true},   // long, but still one level below AreasPath
    {"QEL.." + std::string(3, 'X'), false},
    {".QEL", false},
    {"QEL.", false},
    {"..", false},
    {"...", false},
    {".", false},
    {"QEL\\..\\..\\X", false},
    {"\\QEL", false},
    {"QEL/../../X", false},
    {"/etc", false},
    {"C:", false},
    {"C:\\QEL", false},
    {"QEL.D:.X", false},
    {"QEL\x01X", false},
    {"QEL\x1A", false},
    {"QEL\x7F", false},
};

TEST_F(HostileCatalogueTest, TagsThatLeaveTheirDirectoryAreRefused) {
    for (const TagCase& c : kTags) {
        SCOPED_TRACE(c.tag.substr(0, 40));
        EXPECT_EQ(areasTagIsSafe(c.tag), c.safe);
    }
}

TEST_F(HostileCatalogueTest, ReaderSkipsUnsafeAreasAndKeepsTheOthers) {
    expectCatalogueProblems(
        "QEL.ONE A One First area\r\n"
        "..\\..\\ETC A Etc Climbs out\r\n"
        "QEL.TWO A Two Second area\r\n"
        "C:\\WINDOWS A Win Another drive\r\n"
        "QEL..X\x01" +
            std::string(100, 'Y') +
            " A X Empty level and a control byte\r\n"
            "QEL.THREE A Three Third area\r\n",
        3, 2,
        "WRN: Unsafe area tag skipped: ..\\..\\ETC {line 2}\r\n"
        "WRN: Unsafe area tag skipped: C:\\WINDOWS {line 4}\r\n"
        "WRN: Unsafe area tag skipped: QEL..X?" +
            std::string(57, 'Y') + "... {line 5}\r\n");
    const std::vector<Area>& areas = catalogue.areas;
    ASSERT_EQ(areas.size(), 3u);  // no gap: each refused line's slot goes to the next area
    EXPECT_EQ(areas[0].tag, "QEL.ONE");
    EXPECT_EQ(areas[1].tag, "QEL.TWO");
    EXPECT_EQ(areas[2].tag, "QEL.THREE");
    EXPECT_EQ(areas[2].description, "Third area");
}

// Every output and directory names an area by its tag alone: a tag met
// again, in any letter case, is a problem and its line is left out; the
// first stays. Quotes and ';' are bytes of the tag like any other, so a
// quoted tag is another area.
TEST_F(HostileCatalogueTest, RepeatedTagsAreSkippedAndTheFirstStays) {
    expectCatalogueProblems(
        "QEL.INFO A Info First\r\n"
        "qel.info B Other Same tag in small letters\r\n"
        "\"QEL.INFO\" A Quoted Quoted tag\r\n"
        "QEL.SEMI;X A Semi Semicolon inside\r\n"
        "QEL.SEMI A Plain Tag before the semicolon\r\n"
        "..\\QEL.INFO A Up Unsafe, not a repeat\r\n"
        "QEL.Info C Mixed Mixed letter case\r\n"
        "qel.semi;x A Semi Semicolon in small letters\r\n"
        "\"qel.info\" A Quoted Quoted again\r\n",
        5, 2,
        "WRN: Duplicate area tag skipped: qel.info {line 2}\r\n"
        "WRN: Unsafe area tag skipped: ..\\QEL.INFO {line 6}\r\n"
        "WRN: Duplicate area tag skipped: QEL.Info {line 7}\r\n"
        "WRN: Duplicate area tag skipped: qel.semi;x {line 8}\r\n"
        "WRN: Duplicate area tag skipped: \"qel.info\" {line 9}\r\n");
    std::vector<std::string> tags;
    for (const Area& area : catalogue.areas) tags.push_back(area.tag + "|" + area.description);
    EXPECT_EQ(tags, (std::vector<std::string>{"QEL.INFO|First", "\"QEL.INFO\"|Quoted tag",
                                              "QEL.SEMI;X|Semicolon inside",
                                              "QEL.SEMI|Tag before the semicolon"}));
}

// What the marking dialog links is written to VuzEduv.CFG at exit and read
// at the next start: every tag the catalogue can give comes back as itself,
// and a tag too long for an AreaLink line is refused when it is linked.
TEST_F(HostileCatalogueTest, LinkedTagsComeBackAfterARestart) {
    const std::vector<std::string> tags = {"QEL.SEMI;X",   "QEL.SEMI",
                                           "\"QEL.INFO\"", "QEL;",
                                           "Q;;;\"\xFE",   std::string(kLinkTagCapacity, 'L')};
    for (const std::string& tag : tags) EXPECT_EQ(config.links.add(tag), LinksStored);
    EXPECT_EQ(config.links.add(std::string(kLinkTagCapacity + 1, 'M')), LinksTooLong);
    ASSERT_EQ(cfgWrite(config), 0);
    EXPECT_NE(readFile("VuzEduv.CFG").find("\r\nAreaLink      QEL.SEMI;X\r\n"), std::string::npos);

    config = Config{};
    EXPECT_EQ(cfgRead(config, scan), LoadClean);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(std::vector<std::string>(config.links.begin(), config.links.end()), tags);
}

// Hand-written lines keep their meaning: a comment after a blank, or in
// place of the tag.
TEST_F(HostileCatalogueTest, AreaLinkCommentsStayComments) {
    writeFile("VuzEduv.CFG",
              "AreaLink QEL.INFO ; the news\r\n"
              "AreaLink\t;none\r\n"
              "AreaLink QEL.SEMI;X\r\n");
    EXPECT_EQ(cfgRead(config, scan), LoadProblems);
    EXPECT_EQ(log(), "WRN: Missing area name {line 2}\r\n");
    EXPECT_EQ(std::vector<std::string>(config.links.begin(), config.links.end()),
              (std::vector<std::string>{"QEL.INFO", "QEL.SEMI;X"}));
}

}  // namespace
