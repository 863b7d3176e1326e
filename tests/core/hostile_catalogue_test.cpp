// QelAreas.DAT comes from the network. Its tags become directories below
// AreasPath, so a tag that could name anything else is refused when the
// catalogue is read; every other area stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/config/scanner.h"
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

}  // namespace
