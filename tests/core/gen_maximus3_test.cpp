// The Maximus 3 file-area control file: its blocks, what the grammar cannot
// hold, and the files and banners it leaves, against golden trees.
#include "core/generators/maximus3.h"

#include <functional>
#include <string>
#include <vector>

#include "core/generators/maximus.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

Max3Area plainArea() {
    return Max3Area{"OS2_Util",   "Tools for OS/2", "Disgrace",
                    "Normal",     "AsstSysOp",      "D:\\Files\\NET\\OS2\\UTIL",
                    "D:\\Uploads"};
}

TEST(Maximus3Block, WritesEveryKeywordOfTheGrammar) {
    EXPECT_EQ(genMax3Block(plainArea()),
              "\nFileArea OS2_Util\n"
              "    Desc      Tools for OS/2\n"
              "    ACS       Disgrace\n"
              "    Override  FILE File_Download Normal\n"
              "    Override  FILE File_Upload AsstSysOp\n"
              "    Download  D:\\Files\\NET\\OS2\\UTIL\n"
              "    Upload    D:\\Uploads\n"
              "End FileArea\n");
    EXPECT_EQ(genMax3Problem(plainArea()), std::nullopt);
}

// An empty value leaves its line out: the compiler reads a missing keyword
// as an empty value, and an override without an ACS is an error to it.
TEST(Maximus3Block, EmptyValuesLeaveTheirLinesOut) {
    Max3Area area = plainArea();
    area.description = "";
    area.visible = "";
    area.download = "";
    area.upload = "";
    area.uploadDir = "";
    EXPECT_EQ(genMax3Block(area),
              "\nFileArea OS2_Util\n"
              "    Download  D:\\Files\\NET\\OS2\\UTIL\n"
              "End FileArea\n");
}

TEST(Maximus3Block, RefusesWhatTheCompilerWouldMisread) {
    struct Case {
        const char* name;
        void (*change)(Max3Area&);
        const char* problem;
    };
    const Case cases[] = {
        {"dotted name makes a division", [](Max3Area& a) { a.name = "OS2.Util"; },
         "Area-Name 'OS2.Util' enth\x84lt einen Punkt"},
        {"';' starts a comment", [](Max3Area& a) { a.description = "OS/2; 2.x & Warp"; },
         "Beschreibung 'OS/2; 2.x & Warp' enth\x84lt '%' oder ';'"},
        {"'%' starts a comment", [](Max3Area& a) { a.description = "100% OS/2"; },
         "Beschreibung '100% OS/2' enth\x84lt '%' oder ';'"},
        {"Ctrl-Z ends the file", [](Max3Area& a) { a.description = "A\x1A"; },
         "Beschreibung 'A\x1A' enth\x84lt ein Steuerzeichen"},
        {"blank in an ACS", [](Max3Area& a) { a.download = "Normal Extra"; },
         "Download-Level 'Normal Extra' enth\x84lt ein Leerzeichen"},
        {"leading blank of a directory is lost", [](Max3Area& a) { a.uploadDir = " D:\\Up"; },
         "Upload-Verzeichnis ' D:\\Up' beginnt oder endet mit einem Leerzeichen"},
        {"visible level with a comment", [](Max3Area& a) { a.visible = "Normal;x"; },
         "Access-Level 'Normal;x' enth\x84lt '%' oder ';'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Max3Area area = plainArea();
        c.change(area);
        EXPECT_EQ(genMax3Block(area), "");
        EXPECT_EQ(genMax3Problem(area), c.problem);
    }
}

TEST(Maximus3Block, KeepsWhatTheGrammarHolds) {
    Max3Area area = plainArea();
    area.name = "Video_Drivers!";
    area.description = "Treiber f\x81r \"OS/2\"\tund Warp";
    area.downloadDir = "/srv/fido/files/OS2 Treiber";
    const std::string block = genMax3Block(area);
    EXPECT_EQ(genMax3Problem(area), std::nullopt);
    EXPECT_EQ(block,
              "\nFileArea Video_Drivers!\n"
              "    Desc      Treiber f\x81r \"OS/2\"\tund Warp\n"
              "    ACS       Disgrace\n"
              "    Override  FILE File_Download Normal\n"
              "    Override  FILE File_Upload AsstSysOp\n"
              "    Download  /srv/fido/files/OS2 Treiber\n"
              "    Upload    D:\\Uploads\n"
              "End FileArea\n");
}

TEST(Maximus3Header, CommentLinesOfSeventyNine) {
    const std::string header = genMax3Header(kFixedStamp);
    std::size_t start = 0, lines = 0;
    for (std::size_t end = header.find('\n'); end != std::string::npos;
         start = end + 1, end = header.find('\n', start), ++lines) {
        EXPECT_EQ(end - start, 79u) << lines;
        EXPECT_EQ(header[start], '%') << lines;
    }
    EXPECT_EQ(lines, 7u);
    EXPECT_NE(header.find("QEL Area Definitionen f\x81r Maximus 3  %\n"), std::string::npos);
    EXPECT_NE(header.find(std::string(kFixedStamp) + "  %\n"), std::string::npos);
}

class Maximus3Test : public TempWorld {};

// The areas of the today catalogue that the grammar cannot hold, by tag.
const std::vector<std::string> kMax3Skipped = {
    "OS2.DRIVERS.VIDEO: Beschreibung 'Video-Treiber f\x81r OS/2;  2.x & Warp' "
    "enth\x84lt '%' oder ';'",
    "DOTTED.NAME: Area-Name 'Dot.Name' enth\x84lt einen Punkt",
    "QEL.NETWORK.NEWS.ARCHIVE: Beschreibung 'Old news, 100% kept' enth\x84lt '%' oder ';'",
};

TEST_F(Maximus3Test, GoldenFiles) {
    expectBbsGoldenRuns(
        *this,
        {
            // Names from word3 with the upload directory; the '*' area gets no
            // block, quotes stay, and the areas the grammar cannot hold are left
            // out with their directories.
            {{"maximus3/names_upload", useFullSettings, Areas::Today}, true, kMax3Skipped},
            // Numbers 10, 15, 20 ... as in the Maximus/2 file: an area left out
            // keeps its number; a dotted word3 is no problem for a number; each
            // area uploads into its own directory.
            {{"maximus3/numbers_own_upload",
              [](Config& config) {
                  useFullSettings(config);
                  cfgSet(config, &Config::UseAreaNames, 0);
                  cfgSet(config, &Config::AreaNoStart, 10);
                  cfgSet(config, &Config::AreaNoDiff, 5);
              },
              Areas::Today},
             false,
             {kMax3Skipped[0], kMax3Skipped[2]}},
            // Empty levels and an empty description leave their lines out;
            // areas on the root of C:.
            {{"maximus3/empty_settings", useEmptySettings, Areas::Minimal}, true, {}},
            // No linked tag in the catalogue: the header alone.
            {{"maximus3/no_links", useFullSettings, Areas::NoLinkedTag}, true, {}},
        },
        genMaximus3File);
}

// AreasPath and UploadPath of this machine: the file names the directories
// with '/' exactly as they were made (an existing level in its own letter
// case), the Maximus/2 file keeps the form it was given.
TEST_F(Maximus3Test, MachinePathsAsCreated) {
#ifdef _WIN32
    GTEST_SKIP() << "paths of a POSIX machine (\"/srv/...\"), resolved by its host side";
#endif
    useFullSettings(config);
    fs::create_directories(root_ / "files" / "net");
    cfgSet(config, &Config::AreasPath, (root_ / "files").string());
    cfgSet(config, &Config::UploadPath, (root_ / "up").string() + "/");
    useCatalogue(Areas::Today, catalogue, config);
    GenReport report;
    ASSERT_EQ(genMaximus3File(input(true), report), 0);
    EXPECT_EQ(report.skipped, kMax3Skipped);
    fixMachinePaths(drive('D') / "QelAreas.CTL", "/srv/fido");
    expectTreeMatchesGolden(drives_, "maximus3/machine_paths/drives");
    expectTreeMatchesGolden(root_, "maximus3/machine_paths/cwd");

    ASSERT_EQ(runWriter(genMaximusFile, true), 0);
    EXPECT_NE(readBytes(drive('D') / "QelAreas.CTL")
                  .find("     Download     " + (root_ / "files").string() + "\\NET\\OS2\\UTIL\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace gentest
