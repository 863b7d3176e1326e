// The AdeptXBBS area file and the banners it leaves, against golden trees.
#include <functional>

#include "core/generators/adept.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

class AdeptTest : public TempWorld {};

TEST_F(AdeptTest, GoldenFiles) {
    expectBbsGoldenRuns(*this,
                        {
                            // Start 200, spacing 10: numbers 200, 201, ... by tag, '*' area left
                            // out; every ULPATH holds UploadPath.
                            {{"adept/upload",
                              [](Config& config) {
                                  useFullSettings(config);
                                  cfgSet(config, &Config::AreaNoStart, 200);
                                  cfgSet(config, &Config::AreaNoDiff, 10);
                              },
                              Areas::Mixed},
                             true},
                            // Base "D:\": one backslash before the tag; ULPATH repeats the area's
                            // own directory; names stay tags whatever UseAreaNames holds.
                            {{"adept/own_dirs_root",
                              [](Config& config) {
                                  useFullSettings(config);
                                  cfgSet(config, &Config::AreasPath, "D:\\");
                              },
                              Areas::Mixed},
                             false},
                            {{"adept/empty_settings", useEmptySettings, Areas::Minimal}, true},
                        },
                        genAdeptFile);
}

TEST_F(AdeptTest, NoLinkedTagGivesAnEmptyFile) {
    useFullSettings(config);
    useCatalogue(Areas::NoLinkedTag, catalogue, config);
    writeBytes(drive('D') / "File_Areas", "old contents\r\n");
    ASSERT_EQ(runWriter(genAdeptFile, true), 0);
    EXPECT_EQ(readTree(drives_), (std::map<std::string, std::string>{{"D/File_Areas", ""}}));
}

}  // namespace
}  // namespace gentest
