// Ticker area definitions in the three formats, against golden trees.
#include <functional>

#include "core/generators/ticker.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

class TickerTest : public TempWorld {};

struct Format {
    const char* name;
    GenResult (*write)(const GenInput& input, GenReport& report);
};
const Format kFormats[] = {
    {"junktick", genJunkTickFile},
    {"nef", genNefFile},
    {"ttick", genTTickFile},
};

// Each format on the same three catalogues: all linked areas including the
// '*' one, long tags pushing the line to the right; empty settings leaving
// their places empty; no linked tag giving the fixed lines alone.
TEST_F(TickerTest, GoldenFiles) {
    struct Case {
        const char* name;
        void (*settings)(Config& config);
        Areas catalogue;
    };
    const Case cases[] = {
        {"full", useFullSettings, Areas::Mixed},
        {"empty_settings", useEmptySettings, Areas::Minimal},
        {"no_links", useFullSettings, Areas::NoLinkedTag},
    };
    for (const Format& format : kFormats) {
        for (const Case& c : cases) {
            const std::string golden = std::string(format.name) + "/" + c.name;
            SCOPED_TRACE(golden);
            expectGoldenRun(*this, {golden, c.settings, c.catalogue}, format.write);
        }
    }
}

// The underscores belong to the JunkTick line alone: the catalogue keeps the
// blanks for every later output.
TEST_F(TickerTest, JunkTickLeavesTheCatalogueDescriptionAlone) {
    useFullSettings(config);
    useCatalogue(Areas::Mixed, catalogue, config);
    ASSERT_EQ(runWriter(genJunkTickFile), 0);
    ASSERT_FALSE(catalogue.areas.empty());
    EXPECT_EQ(catalogue.areas[0].description, "Tools for OS/2");
    ASSERT_EQ(runWriter(genTTickFile), 0);
    const std::string ttick = readBytes(drive('D') / "JunkTick.QEL");
    EXPECT_NE(ttick.find(" Tools for OS/2\r\nLinks "), std::string::npos);
}

}  // namespace
}  // namespace gentest
