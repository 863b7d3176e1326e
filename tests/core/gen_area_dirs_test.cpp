// Area directory paths, directory creation and the FILES.BBS banner.
#include "core/generators/area_dirs.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

class AreaDirsTest : public TempWorld {};

TEST(AreaDirPath, OneBackslashBetweenBaseAndTagLevels) {
    struct Case {
        const char* base;
        const char* tag;
        const char* path;
    };
    const Case cases[] = {
        {"D:\\", "NET.OS2.UTIL", "D:\\NET\\OS2\\UTIL"},
        {"D:\\Files", "NET.OS2.UTIL", "D:\\Files\\NET\\OS2\\UTIL"},
        {"D:\\Files\\", "NET.OS2.UTIL", "D:\\Files\\NET\\OS2\\UTIL"},
        {"", "NET.OS2", "\\NET\\OS2"},
        {"D:\\Files", "SINGLE", "D:\\Files\\SINGLE"},
        {"D:\\Files", "A..B.", "D:\\Files\\A\\\\B\\"},
        {"files", "Net.Os2", "files\\Net\\Os2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.tag);
        EXPECT_EQ(genAreaDirPath(c.base, c.tag), c.path);
    }
}

TEST(MakePathLevels, ShallowestFirstAndRelativePathsFromTheirFirstLevel) {
    using Levels = std::vector<std::string>;
    struct Case {
        const char* path;
        Levels levels;
    };
    const Case cases[] = {
        {"D:\\X\\Y\\Z", {"D:\\X", "D:\\X\\Y", "D:\\X\\Y\\Z"}},
        {"\\X\\Y", {"\\X", "\\X\\Y"}},
        {"X\\Y\\Z", {"X", "X\\Y", "X\\Y\\Z"}},
        {"X", {"X"}},
        {"D:Files\\X", {"D:Files", "D:Files\\X"}},
        {"/srv/qel/files\\NET", {"/srv", "/srv/qel", "/srv/qel/files", "/srv/qel/files\\NET"}},
        {"D:\\X\\\\Y", {"D:\\X", "D:\\X\\", "D:\\X\\\\Y"}},
        {"D:", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(genMakePathLevels(c.path), c.levels);
    }
}

// Each call in a writer run of its own, as a writer makes one.
GenMadePath makePath(std::string_view path) {
    HostRun run;
    return genMakePath(run, path);
}
GenResult filesBbs(std::string_view directory, std::string_view tag, std::string_view description,
                   GenReport& report) {
    HostRun run;
    return genFilesBbs(run, directory, tag, description, report);
}

TEST_F(AreaDirsTest, MakePathCreatesEveryLevelAndDropsOneTrailingBackslash) {
    const GenMadePath absolute = makePath("D:\\A\\B\\C\\");
    EXPECT_EQ(absolute.error, 0);
    EXPECT_EQ(absolute.directory, "D:\\A\\B\\C");
    EXPECT_TRUE(fs::is_directory(drive('D') / "A/B/C"));

    EXPECT_EQ(makePath("D:\\A\\B\\\\").directory, "D:\\A\\B\\");

    // A relative path whose first level is missing as well.
    const GenMadePath relative = makePath("files\\NET\\OS2");
    EXPECT_EQ(relative.error, 0);
    EXPECT_EQ(relative.directory, "files\\NET\\OS2");
    EXPECT_TRUE(fs::is_directory(root_ / "files/NET/OS2"));

    // A level that is a file: the last creation reports the failure.
    writeBytes(drive('D') / "Plain", "x");
    EXPECT_NE(makePath("D:\\Plain\\Sub").error, 0);
}

TEST_F(AreaDirsTest, BannerIsWrittenOnceAndNeverOverAnExistingFile) {
    std::string directory = "D:\\Files\\NET\\OS2";
    GenReport report;
    EXPECT_EQ(filesBbs(directory, "NET.OS2", "OS/2 files", report), 0);
    const std::string first = readBytes(drive('D') / "Files/NET/OS2/FILES.BBS");
    EXPECT_EQ(report.banners, 1);

    EXPECT_EQ(filesBbs(directory, "NET.OS2", "changed", report), 0);
    EXPECT_EQ(readBytes(drive('D') / "Files/NET/OS2/FILES.BBS"), first);
    EXPECT_EQ(report.banners, 1);

    // Another program's banner, in either spelling, stays whole and alone.
    for (const char* name : {"FILES.BBS", "files.bbs"}) {
        SCOPED_TRACE(name);
        freshWorld();
        writeBytes(drive('E') / "Areas/NEWS" / name, "Sysop's own\r\n");
        std::string existing = "E:\\Areas\\NEWS\\";
        EXPECT_EQ(filesBbs(existing, "NEWS", "News", report), 0);
        EXPECT_EQ(existing, "E:\\Areas\\NEWS\\");
        EXPECT_EQ(readTree(drive('E')),
                  (std::map<std::string, std::string>{
                      {std::string("Areas/NEWS/") + name, "Sysop's own\r\n"}}));
    }
}

TEST_F(AreaDirsTest, BannerReportsWhatItCouldNotCreate) {
    writeBytes(drive('D') / "Files/NET", "a file in the way");
    std::string directory = "D:\\Files\\NET\\OS2";
    GenReport report;
    EXPECT_EQ(filesBbs(directory, "NET.OS2", "OS/2 files", report), 1);
    EXPECT_EQ(report.failed, std::vector<std::string>{"D:\\Files\\NET\\OS2"});
    EXPECT_EQ(report.banners, 0);
}

}  // namespace
}  // namespace gentest
