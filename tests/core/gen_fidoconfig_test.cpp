// fidoconfig FileArea lines: quoting and escapes, what cannot be written,
// and the files and banners they leave, against golden trees.
#include "core/generators/fidoconfig.h"

#include <functional>
#include <string>
#include <vector>

#include "gen_catalogues.h"

namespace gentest {
namespace {

TEST(FidoconfigLine, PartsInTheirPlaces) {
    struct Case {
        const char* name;
        const char* tag;
        const char* directory;
        const char* description;
        const char* params;
        const char* links;
        const char* line;
    };
    const Case cases[] = {
        {"everything", "NET.OS2.UTIL", "/srv/fido/files/NET/OS2/UTIL", "Tools for OS/2",
         "-p -dupeCheck", "2:2448/1000 2:2448/12",
         "FileArea NET.OS2.UTIL  /srv/fido/files/NET/OS2/UTIL -d \"Tools for OS/2\" "
         "-p -dupeCheck 2:2448/1000 2:2448/12\n"},
        {"empty parts are left out", "SINGLE", "C:\\SINGLE", "", "", "",
         "FileArea SINGLE        C:\\SINGLE\n"},
        {"blank description is no description", "SINGLE", "C:\\SINGLE", "  \t", "", "",
         "FileArea SINGLE        C:\\SINGLE\n"},
        {"long tag pushes the rest", "QEL.NETWORK.NEWS.ARCHIVE", "D:\\A", "Old news", "", "",
         "FileArea QEL.NETWORK.NEWS.ARCHIVE D:\\A -d \"Old news\"\n"},
        {"quote inside a word and at the end", "A", "D:\\A", "5.25\"disks \"best\"", "", "",
         "FileArea A             D:\\A -d \"5.25\"disks \"best\"\"\n"},
        {"trailing blanks dropped before the closing quote", "A", "D:\\A", "say \"hi\"   ", "", "",
         "FileArea A             D:\\A -d \"say \"hi\"\"\n"},
        {"variables and commands escaped", "A[1]", "/srv/`x`/A", "Run `rm -rf ~` [home]", "", "",
         "FileArea A[[]1]        /srv/[`]x[`]/A -d \"Run [`]rm -rf ~[`] [[]home]\"\n"},
        {"comment sign after a blank escaped", "#A", "D:\\A#1", "Issue # 5, C#", "", "",
         "FileArea [#]A          D:\\A#1 -d \"Issue [#] 5, C#\"\n"},
        {"first word of the description may begin with '#'", "A", "D:\\A", "#1 hits", "", "",
         "FileArea A             D:\\A -d \"#1 hits\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(genFidoLine(c.tag, c.directory, c.description, c.params, c.links), c.line);
        EXPECT_EQ(genFidoProblem(c.tag, c.directory, c.description), std::nullopt);
    }
}

TEST(FidoconfigLine, RefusesWhatFidoconfigWouldMisread) {
    struct Case {
        const char* name;
        const char* directory;
        const char* description;
        const char* problem;
    };
    const Case cases[] = {
        {"word ending in a quote before the last", "D:\\A", "The \"best\" files",
         "Beschreibung 'The \"best\" files' enth\x84lt ein Wort, das mit '\"' endet"},
        {"quote alone", "D:\\A", "a \" b",
         "Beschreibung 'a \" b' enth\x84lt ein Wort, das mit '\"' endet"},
        {"directory with a blank", "/srv/fido/OS2 Files/A", "x",
         "Verzeichnis '/srv/fido/OS2 Files/A' enth\x84lt ein Leerzeichen"},
        {"control byte", "D:\\A", "a\rb", "Beschreibung 'a\rb' enth\x84lt ein Steuerzeichen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(genFidoLine("A", c.directory, c.description, "", ""), "");
        EXPECT_EQ(genFidoProblem("A", c.directory, c.description), c.problem);
    }
}

class FidoconfigTest : public TempWorld {};

TEST_F(FidoconfigTest, GoldenFiles) {
    struct Case {
        GoldenRun run;
        std::vector<std::string> skipped;
    };
    const Case cases[] = {
        // Every linked area, the '*' one too, with links and parameters; a
        // quote in the last word stays, one before it cannot be written; an
        // empty description gives no -d.
        {{"fidoconfig/full", useFullSettings, Areas::Today},
         {"BEST.TOOLS: Beschreibung 'Die \"besten\" Tools' enth\x84lt ein Wort, das mit '\"' "
          "endet"}},
        // No links, no parameters; areas on the root of C:.
        {{"fidoconfig/empty_settings", useEmptySettings, Areas::Minimal}, {}},
        // No linked tag in the catalogue: the comment line alone.
        {{"fidoconfig/no_links", useFullSettings, Areas::NoLinkedTag}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.golden);
        EXPECT_EQ(expectGoldenRun(*this, c.run, genFidoconfigFile).skipped, c.skipped);
    }
}

TEST_F(FidoconfigTest, MachinePathsAsCreated) {
#ifdef _WIN32
    GTEST_SKIP() << "paths of a POSIX machine (\"/srv/...\"), resolved by its host side";
#endif
    useFullSettings(config);
    cfgSet(config, &Config::AreasPath, (root_ / "files").string() + "/");
    cfgSet(config, &Config::DefaultLinks, "");
    useCatalogue(Areas::Mixed, catalogue, config);
    GenReport report;
    ASSERT_EQ(genFidoconfigFile(input(), report), 0);
    EXPECT_TRUE(report.skipped.empty());
    fixMachinePaths(drive('D') / "JunkTick.QEL", "/srv/fido");
    expectTreeMatchesGolden(drives_, "fidoconfig/machine_paths/drives");
    expectTreeMatchesGolden(root_, "fidoconfig/machine_paths/cwd");
}

// A directory with a blank has no form in fidoconfig: every area is left
// out, gets no directory, and the file holds its comment line alone.
TEST_F(FidoconfigTest, BlankInTheBaseLeavesEveryAreaOut) {
    useFullSettings(config);
    cfgSet(config, &Config::AreasPath, "D:\\Fido Files");
    useCatalogue(Areas::Mixed, catalogue, config);
    GenReport report;
    ASSERT_EQ(genFidoconfigFile(input(), report), 0);
    ASSERT_EQ(report.skipped.size(), 5u);
    EXPECT_EQ(report.skipped[0],
              "NET.OS2.UTIL: Verzeichnis 'D:\\Fido Files\\NET\\OS2\\UTIL' enth\x84lt ein "
              "Leerzeichen");
    EXPECT_EQ(report.areas, 0);
    EXPECT_EQ(readBytes(drive('D') / "JunkTick.QEL"), "# File created by QEL Info\n");
    EXPECT_FALSE(fs::exists(drive('D') / "Fido Files"));
}

}  // namespace
}  // namespace gentest
