#include "core/host/host_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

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
    // Asked alone, and all within one run that remembers what it found.
    for (const bool inRun : {false, true}) {
        SCOPED_TRACE(inRun ? "within a run" : "alone");
        std::optional<HostRun> run;
        if (inRun) run.emplace();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            EXPECT_EQ(hostMapPath(c.path), c.expected.string());
        }
    }
    EXPECT_TRUE(fs::is_directory(drives_ / "C"));  // drive folders appear on first use
}

TEST_F(HostFilesTest, ExistingNamesAreNotDuplicated) {
    for (const bool inRun : {false, true}) {
        SCOPED_TRACE(inRun ? "within a run" : "alone");
        fs::remove_all(drives_ / "C");
        writeFile(drives_ / "C" / "Net" / "files.bbs", "old");
        std::optional<HostRun> run;
        if (inRun) run.emplace();
        EXPECT_TRUE(hostCanRead("C:\\NET\\Files.Bbs"));
        EXPECT_EQ(hostMakeDir("C:\\net"), 0);
        for (const TextFile::Mode mode : {TextFile::Mode::Replace, TextFile::Mode::ReplaceNoSync}) {
            TextFile f;
            ASSERT_TRUE(f.open("C:\\NET\\FILES.BBS", mode));
            f.line("new");
            ASSERT_TRUE(f.commit());
        }
        EXPECT_EQ(readFile(drives_ / "C" / "Net" / "files.bbs"), "new\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(drives_ / "C"), fs::directory_iterator()),
                  1);
        EXPECT_EQ(
            std::distance(fs::directory_iterator(drives_ / "C" / "Net"), fs::directory_iterator()),
            1);
    }
}

// A run remembers what it learned; what changes behind its back shows where
// it matters (a name taken), and the next run asks again.
TEST_F(HostFilesTest, RunsNoticeChangesMadeBehindTheirBack) {
    {
        const HostRun run;
        ASSERT_EQ(hostMakeDir("D:\\New"), 0);
        EXPECT_FALSE(hostCanRead("D:\\New\\x.txt"));
        writeFile(drives_ / "D" / "New" / "x.txt", "someone else's");
        fs::create_directory(drives_ / "D" / "New" / "Sub");
        EXPECT_EQ(hostMakeDir("D:\\New\\Sub"), 0);
        TextFile f;
        ASSERT_TRUE(f.open("D:\\New\\x.txt", TextFile::Mode::ReplaceNoSync));
        f.write("mine");
        ASSERT_TRUE(f.commit());
    }
    EXPECT_EQ(readFile(drives_ / "D" / "New" / "x.txt"), "mine");
    EXPECT_EQ(
        std::distance(fs::directory_iterator(drives_ / "D" / "New"), fs::directory_iterator()), 2);

    fs::rename(drives_ / "D" / "New", drives_ / "D" / "new");
    const HostRun run;
    EXPECT_EQ(hostMapPath("D:\\NEW\\X.TXT"), (drives_ / "D" / "new" / "x.txt").string());
}

// New files are made in place with the usual permissions; replaced files
// keep theirs; a new file that is not finished does not stay.
TEST_F(HostFilesTest, NewFilesInPlaceReplacedFilesKeepPermissions) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    auto permissions = [](const char* name) {
        return static_cast<mode_t>(fs::status(name).permissions() & fs::perms::all);
    };
    writeFile("shared.txt", "old");
    fs::permissions("shared.txt", static_cast<fs::perms>(0640));
    writeFile("tool.cmd", "old");
    fs::permissions("tool.cmd", static_cast<fs::perms>(0755));

    const HostRun run;
    for (const char* name : {"new.txt", "shared.txt", "tool.cmd", "secret.cfg"}) {
        TextFile f;
        const bool ownerOnly = std::string_view(name) == "secret.cfg";
        ASSERT_TRUE(f.open(name, TextFile::Mode::ReplaceNoSync, ownerOnly)) << name;
        f.write("new");
        ASSERT_TRUE(f.commit()) << name;
        EXPECT_EQ(readFile(name), "new");
    }
    EXPECT_EQ(permissions("new.txt"), 0666 & ~mask);
    EXPECT_EQ(permissions("shared.txt"), 0640);
    EXPECT_EQ(permissions("tool.cmd"), 0755);
    EXPECT_EQ(permissions("secret.cfg"), 0600);

    {
        TextFile dropped;
        ASSERT_TRUE(dropped.open("dropped.txt", TextFile::Mode::ReplaceNoSync));
        dropped.write("half");
    }
    EXPECT_FALSE(hostCanRead("dropped.txt"));
    EXPECT_FALSE(fs::exists("dropped.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 4);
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
    EXPECT_EQ(hostReadFile("F.TXT"), "12345");  // found whatever the case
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
    const std::tm t = hostLocalTime(hostTime());
    EXPECT_EQ(t.tm_year, 71);
    EXPECT_EQ(t.tm_yday, 0);
    hostSetClock({});
}

}  // namespace
