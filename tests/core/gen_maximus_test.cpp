// The Maximus/2 CBCS area file and the banners it leaves, against golden trees.
#include <functional>

#include "core/generators/maximus.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

class MaximusTest : public TempWorld {};

TEST(MaximusTimeStamp, EnglishNamesAndBlankPaddedDay) {
    struct Case {
        std::time_t time;
        const char* stamp;
    };
    const Case cases[] = {
        {kFixedTime, kFixedStamp},
        {820454399, "Sun Dec 31 23:59:59 1995"},
        {946684800, "Sat Jan  1 00:00:00 2000"},
        {1215216000, "Sat Jul  5 00:00:00 2008"},
        {1601510400, "Thu Oct  1 00:00:00 2020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        std::tm time{};
        gmtime_r(&c.time, &time);
        EXPECT_EQ(genTimeStamp(time), c.stamp);
    }
}

TEST_F(MaximusTest, GoldenFiles) {
    expectBbsGoldenRuns(
        *this,
        {
            // Names from word3; the '*' area gets no block; upload directory used.
            {{"maximus/names_upload", useFullSettings, Areas::Mixed}, true},
            // Numbers 10, 15, 20, 25 in catalogue order; a base with a trailing
            // backslash; an existing files.bbs stays as it is, its directory untouched.
            {{"maximus/numbers_existing_banner",
              [](Config& config) {
                  useFullSettings(config);
                  cfgSet(config, &Config::AreasPath, "D:\\Files\\");
                  cfgSet(config, &Config::UseAreaNames, 0);
                  cfgSet(config, &Config::AreaNoStart, 10);
                  cfgSet(config, &Config::AreaNoDiff, 5);
              },
              Areas::Mixed, putOwnBanner},
             false},
            // Empty levels, paths and description; areas on the root of C:.
            {{"maximus/empty_settings", useEmptySettings, Areas::Minimal}, false},
            // No linked tag in the catalogue: the header alone.
            {{"maximus/no_links", useFullSettings, Areas::NoLinkedTag}, true},
        },
        genMaximusFile);
}

TEST_F(MaximusTest, CountsBlocksAndNewBanners) {
    useFullSettings(config);
    useCatalogue(Areas::Mixed, catalogue, config);
    writeBytes(drive('D') / "Files/NEWS/FILES.BBS", "kept\r\n");
    GenReport report;
    ASSERT_EQ(genMaximusFile(input(false), report), 0);
    EXPECT_EQ(report.areas, 4);
    EXPECT_EQ(report.banners, 3);
    EXPECT_EQ(readBytes(drive('D') / "Files/NEWS/FILES.BBS"), "kept\r\n");
}

TEST_F(MaximusTest, NumbersBeyondSixteenBitsAreWrittenAsStored) {
    useFullSettings(config);
    cfgSet(config, &Config::UseAreaNames, 0);
    cfgSet(config, &Config::AreaNoStart, 2147483647);
    cfgSet(config, &Config::AreaNoDiff, 2147483647);
    useCatalogue(Areas::Mixed, catalogue, config);
    ASSERT_EQ(runWriter(genMaximusFile, false), 0);
    const std::string file = readBytes(drive('D') / "QelAreas.CTL");
    for (const char* name : {"AREA 2147483647\r\n", "AREA 4294967294\r\n", "AREA 6442450941\r\n",
                             "AREA 8589934588\r\n"})
        EXPECT_NE(file.find(name), std::string::npos) << name;
}

TEST_F(MaximusTest, FiveHundredTwelveLinkedAreas) {
    useFullSettings(config);
    cfgSet(config, &Config::UseAreaNames, 0);
    useCatalogue(Areas::Full, catalogue, config);
    GenReport report;
    ASSERT_EQ(genMaximusFile(input(false), report), 0);
    EXPECT_EQ(report.areas, 512);
    EXPECT_EQ(report.banners, 512);
    EXPECT_EQ(readTree(drive('D') / "Files/QEL").size(), 512u);

    const std::string file = readBytes(drive('D') / "QelAreas.CTL");
    const std::string percent(79, '%');
    auto block = [&](int number, int index) {
        const std::string dir = strPrintf("D:\\Files\\QEL\\AREA%03d", index);
        return strPrintf(
            "\r\n\r\nAREA %d\r\n\r\n     FileInfo     Area %d\r\n     FileAccess   Disgrace\r\n"
            "\r\n     FileOverride D Normal\r\n     FileOverride U AsstSysOp\r\n\r\n"
            "     Download     %s\r\n     Upload       %s\r\n\r\nEND AREA\r\n\r\n\r\n%s\r\n",
            number, index, dir.c_str(), dir.c_str(), percent.c_str());
    };
    const std::size_t header = 7 * 81;
    ASSERT_GT(file.size(), header);
    const std::string first = block(100, 0);
    const std::string last = block(611, 511);
    EXPECT_EQ(file.substr(header, first.size()), first);
    ASSERT_GE(file.size(), last.size());
    EXPECT_EQ(file.substr(file.size() - last.size()), last);
    std::size_t blocks = 0;
    for (std::size_t at = file.find("\r\nEND AREA\r\n"); at != std::string::npos;
         at = file.find("\r\nEND AREA\r\n", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 512u);
}

}  // namespace
}  // namespace gentest
