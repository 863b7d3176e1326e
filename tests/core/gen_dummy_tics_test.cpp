// Dummy and TIC files, named by catalogue index, against golden trees.
#include <functional>

#include "core/generators/dummy_tics.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

class DummyTicsTest : public TempWorld {};

TEST_F(DummyTicsTest, GoldenFiles) {
    struct Case {
        const char* trace;
        const char* golden;
        std::function<void()> settings;
        Catalogue catalogue;
        std::function<void(DummyTicsTest&)> prepare;
    };
    const Case cases[] = {
        // Linked at indexes 0, 2, 3, 4, 5: DUMMY.0, DUMMY.2 ... and 00000000.TIC ...;
        // the missing directory is created with all its levels.
        {"without trailing backslash", "dummytics/full", useFullSettings, Catalogue::Mixed,
         nullptr},
        {"with trailing backslash", "dummytics/full",
         [] {
             useFullSettings();
             cfgSetDummyPath("D:\\Dummy\\Import\\");
         },
         Catalogue::Mixed, nullptr},
        // Files of an earlier run are replaced.
        {"earlier run", "dummytics/full", useFullSettings, Catalogue::Mixed,
         [](DummyTicsTest& t) {
             writeBytes(t.drive('D') / "Dummy/Import/DUMMY.0", "old\r\n");
             writeBytes(t.drive('D') / "Dummy/Import/00000000.TIC", "old\r\n");
         }},
        // Empty DummyPath: the root of C:; "Pw " and the origin lines keep their blank.
        {"empty settings", "dummytics/empty_settings", useEmptySettings, Catalogue::Minimal,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        freshWorld();
        c.settings();
        useCatalogue(c.catalogue);
        if (c.prepare) c.prepare(*this);
        GenReport report;
        EXPECT_EQ(genDummyTics(&report), 0);
        EXPECT_TRUE(report.failed.empty());
        expectTreeMatchesGolden(drives_, c.golden);
    }
}

TEST_F(DummyTicsTest, FiveHundredTwelveLinkedAreas) {
    std::vector<AreaRecord> entries;
    std::vector<std::string> links;
    for (int i = 0; i < kAreaSlots; ++i) {
        const std::string tag = strPrintf("QEL.AREA%03d", i);
        entries.push_back(AreaRecord{tag, "W2", "W3", "Area " + std::to_string(i)});
        links.push_back(tag);
    }
    useFullSettings();
    setCatalogue(entries);
    setLinks(links);
    GenReport report;
    ASSERT_EQ(genDummyTics(&report), 0);
    EXPECT_EQ(report.areas, 512);
    EXPECT_EQ(report.files, 1024);
    EXPECT_EQ(readTree(drive('D') / "Dummy/Import").size(), 1024u);
    EXPECT_EQ(readBytes(drive('D') / "Dummy/Import/DUMMY.511"),
              "Dummy file created by QEL Info for file area import.\r\n(QEL.AREA511)\r\n");
    EXPECT_EQ(readBytes(drive('D') / "Dummy/Import/00000511.TIC"),
              "File DUMMY.511\r\nDesc DUMMY.511\r\nArea QEL.AREA511\r\nAreaDesc Area 511\r\n"
              "Origin 2:2448/12\r\nFrom 2:2448/12\r\nSeenby 2:2448/12\r\nPw GEHEIM\r\n");
}

// A dummy file that cannot be created is reported and does not keep the TIC
// file of its area from being written.
TEST_F(DummyTicsTest, ReportsFilesThatCannotBeCreated) {
    useFullSettings();
    useCatalogue(Catalogue::Minimal);
    std::filesystem::create_directories(drive('D') / "Dummy/Import/DUMMY.0");
    GenReport report;
    EXPECT_EQ(genDummyTics(&report), 1);
    EXPECT_EQ(report.failed, std::vector<std::string>{"D:\\Dummy\\Import\\DUMMY.0"});
    EXPECT_EQ(report.files, 1);
    EXPECT_TRUE(std::filesystem::exists(drive('D') / "Dummy/Import/00000000.TIC"));
}

}  // namespace
}  // namespace gentest
