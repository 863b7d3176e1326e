#include "core/host/host_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "test_env.h"

namespace fs = std::filesystem;

namespace {

class HostFilesTest : public TempDirTest {};

TEST_F(HostFilesTest, MapsSystemPaths) {
    fs::create_directories(drives_ / "D" / "Files" / "Net");
    writeFile("Sub/Data.TXT", "x");
    struct Case {
        const char* path;
        fs::path expected;
    } cases[] = {
        {"D:\\Files\\Net\\new.txt", drives_ / "D/Files/Net/new.txt"},
        {"d:/FILES/net\\NEW", drives_ / "D/Files/Net/NEW"},  // existing levels found by case
        {"D:\\\\Files\\.\\Net\\", drives_ / "D/Files/Net"},
        {"D:\\..\\..\\etc", drives_ / "D/etc"},  // never above the drive's root
        {"D:Files", drives_ / "D/Files"},
        {"\\Dummy", drives_ / "C/Dummy"},  // the current drive
        {"C:\\", drives_ / "C"},
        {"sub\\data.txt", "./Sub/Data.TXT"},
        {"Sub/Other/x", "./Sub/Other/x"},
        {"/tmp", "/tmp"},
        {"x\x81y", "./x\xC3\xBCy"},  // code page 437 to UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(hostMapPath(c.path), c.expected.string());
    }
    EXPECT_TRUE(fs::is_directory(drives_ / "C"));  // drive folders appear on first use
}

TEST_F(HostFilesTest, ExistingNamesAreNotDuplicated) {
    writeFile(drives_ / "C" / "files.bbs", "old");
    TextFile f;
    ASSERT_TRUE(f.open("C:\\FILES.BBS", TextFile::Mode::Replace));
    f.line("new");
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(readFile(drives_ / "C" / "files.bbs"), "new\r\n");
    EXPECT_FALSE(fs::exists(drives_ / "C" / "FILES.BBS"));
    EXPECT_EQ(std::distance(fs::directory_iterator(drives_ / "C"), fs::directory_iterator()), 1);
}

TEST_F(HostFilesTest, TextFilesWriteCrLfAndBytesUnchanged) {
    TextFile f;
    ASSERT_TRUE(f.open("out.txt", TextFile::Mode::Replace));
    f.write("a\nb\r");
    f.printf("%-5s|\xCD\xB2\n", "x");
    f.line("");
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(readFile("out.txt"), "a\r\nb\rx    |\xCD\xB2\r\n\r\n");

    TextFile g;
    ASSERT_TRUE(g.open("OUT.TXT", TextFile::Mode::Append));
    g.line("more");
    ASSERT_TRUE(g.commit());
    EXPECT_EQ(readFile("out.txt"), "a\r\nb\rx    |\xCD\xB2\r\n\r\nmore\r\n");
}

TEST_F(HostFilesTest, UncommittedReplaceKeepsOldFile) {
    writeFile("keep.txt", "old");
    {
        TextFile f;
        ASSERT_TRUE(f.open("keep.txt", TextFile::Mode::Replace));
        f.line("half");
    }
    EXPECT_EQ(readFile("keep.txt"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(HostFilesTest, OpenFailures) {
    TextFile f;
    EXPECT_FALSE(f.open("nodir\\x.txt", TextFile::Mode::Replace));
    fs::create_directory("adir");
    EXPECT_FALSE(f.open("ADIR", TextFile::Mode::Replace));
    EXPECT_FALSE(f.commit());
}

TEST_F(HostFilesTest, FileQueriesAndDirectories) {
    writeFile("f.txt", "12345");
    EXPECT_EQ(hostFileSize("F.TXT"), 5);
    EXPECT_EQ(hostFileSize("none"), -1);
    EXPECT_TRUE(hostCanRead("f.txt"));
    EXPECT_FALSE(hostCanRead("none"));
    EXPECT_EQ(hostReadFile("f.txt"), "12345");
    EXPECT_EQ(hostReadFile("none"), std::nullopt);

    EXPECT_EQ(hostMakeDir("E:\\Areas"), 0);
    EXPECT_EQ(hostMakeDir("e:\\AREAS"), 0);  // exists already, whatever the case
    EXPECT_TRUE(fs::is_directory(drives_ / "E" / "Areas"));
    EXPECT_NE(hostMakeDir("E:\\Missing\\Level"), 0);
    EXPECT_FALSE(hostCanRead("E:\\Areas"));
}

TEST_F(HostFilesTest, ClockCanBeFixed) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    hostSetClock([] { return std::time_t{86400 * 365}; });
    const std::tm t = hostLocalTime();
    EXPECT_EQ(t.tm_year, 71);
    EXPECT_EQ(t.tm_yday, 0);
    hostSetClock({});
}

}  // namespace
