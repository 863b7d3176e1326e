// FILEBONE.NA lists: their lines, what a list cannot hold, and whole files
// against golden trees.
#include "core/generators/filebone.h"

#include <string>
#include <vector>

#include "gen_catalogues.h"

namespace gentest {
namespace {

TEST(FileboneLine, TagColumnAndDescription) {
    struct Case {
        const char* tag;
        const char* description;
        const char* line;
    };
    const Case cases[] = {
        {"NEWS", "News from the QEL Net", "Area NEWS             0 ! News from the QEL Net\n"},
        {"SIXTEEN.CHARS.AB", "x", "Area SIXTEEN.CHARS.AB 0 ! x\n"},
        {"QEL.NETWORK.NEWS.ARCHIVE", "Old \"news\"",
         "Area QEL.NETWORK.NEWS.ARCHIVE 0 ! Old \"news\"\n"},
        {"A", "Treiber f\x81r OS/2;  2.x & Warp",
         "Area A                0 ! Treiber f\x81r OS/2;  2.x & Warp\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(genFileboneLine(c.tag, c.description), c.line);
        EXPECT_EQ(genFileboneProblem(c.tag, c.description), std::nullopt);
    }
}

// A reader takes the rest of the line for the description; with none, one
// of them would take the next line's.
TEST(FileboneLine, NeedsADescriptionWithoutControlBytes) {
    EXPECT_EQ(genFileboneLine("A", ""), "");
    EXPECT_EQ(genFileboneProblem("A", ""), "Beschreibung fehlt");
    EXPECT_EQ(genFileboneLine("A", " \t "), "");
    EXPECT_EQ(genFileboneProblem("A", " \t "), "Beschreibung fehlt");
    EXPECT_EQ(genFileboneLine("A", "a\x0C"), "");
    EXPECT_EQ(genFileboneProblem("A", "a\x0C"),
              "Beschreibung 'a\x0C' enth\x84lt ein Steuerzeichen");
}

TEST(FileboneFrame, CommentLinesWithoutAnAreaKeyword) {
    EXPECT_EQ(genFileboneHeader(kFixedStamp),
              "; Orvantis (QEL Net) file echoes, listed by QEL Info 1.0 on "
              "Thu Mar  5 07:08:09 2026\n");
    EXPECT_EQ(genFileboneFooter(1), "; End of list: 1 file echo\n");
    EXPECT_EQ(genFileboneFooter(4), "; End of list: 4 file echoes\n");
}

class FileboneTest : public TempWorld {};

TEST_F(FileboneTest, GoldenFiles) {
    struct Case {
        GoldenRun run;
        std::vector<std::string> skipped;
        int areas;
    };
    const Case cases[] = {
        // The '*' area is not for BBS programs; the area without a
        // description cannot be listed. No directory or banner is made.
        {{"filebone/today", useFullSettings, Areas::Today}, {"EMPTY: Beschreibung fehlt"}, 6},
        {{"filebone/mixed", useFullSettings, Areas::Mixed}, {}, 4},
        {{"filebone/no_links", useFullSettings, Areas::NoLinkedTag}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.golden);
        const GenReport report = expectGoldenRun(*this, c.run, genFileboneFile);
        EXPECT_EQ(report.skipped, c.skipped);
        EXPECT_EQ(report.areas, c.areas);
        EXPECT_EQ(report.banners, 0);
    }
}

}  // namespace
}  // namespace gentest
