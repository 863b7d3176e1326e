#include "core/host/host_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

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
            EXPECT_EQ(run ? hostMapPath(*run, c.path) : hostMapPath(c.path), c.expected.string());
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
        EXPECT_TRUE(run ? hostCanRead(*run, "C:\\NET\\Files.Bbs")
                        : hostCanRead("C:\\NET\\Files.Bbs"));
        EXPECT_EQ(run ? hostMakeDir(*run, "C:\\net") : hostMakeDir("C:\\net"), 0);
        for (const TextFile::Mode mode : {TextFile::Mode::Replace, TextFile::Mode::ReplaceNoSync}) {
            TextFile f;
            ASSERT_TRUE(run ? f.open(*run, "C:\\NET\\FILES.BBS", mode)
                            : f.open("C:\\NET\\FILES.BBS", mode));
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
        HostRun run;
        ASSERT_EQ(hostMakeDir(run, "D:\\New"), 0);
        EXPECT_FALSE(hostCanRead(run, "D:\\New\\x.txt"));
        writeFile(drives_ / "D" / "New" / "x.txt", "someone else's");
        fs::create_directory(drives_ / "D" / "New" / "Sub");
        EXPECT_EQ(hostMakeDir(run, "D:\\New\\Sub"), 0);
        TextFile f;
        ASSERT_TRUE(f.open(run, "D:\\New\\x.txt", TextFile::Mode::ReplaceNoSync));
        f.write("mine");
        ASSERT_TRUE(f.commit());
    }
    EXPECT_EQ(readFile(drives_ / "D" / "New" / "x.txt"), "mine");
    EXPECT_EQ(
        std::distance(fs::directory_iterator(drives_ / "D" / "New"), fs::directory_iterator()), 2);

    fs::rename(drives_ / "D" / "New", drives_ / "D" / "new");
    HostRun run;
    EXPECT_EQ(hostMapPath(run, "D:\\NEW\\X.TXT"), (drives_ / "D" / "new" / "x.txt").string());
}

// A directory the run forgets is looked up again for every path through
// it, also below a prefix it had resolved before.
TEST_F(HostFilesTest, ForgottenDirectoriesAreLookedUpAgainBelow) {
    fs::create_directories(drives_ / "D" / "A" / "B");
    HostRun run;
    EXPECT_EQ(hostMapPath(run, "D:\\A\\B\\x"), (drives_ / "D" / "A" / "B" / "x").string());
    EXPECT_FALSE(hostExists(run, "D:\\A\\C"));
    fs::rename(drives_ / "D" / "A" / "B", drives_ / "D" / "A" / "b");
    fs::create_directory(drives_ / "D" / "A" / "C");
    EXPECT_EQ(hostMakeDir(run, "D:\\A\\C"), 0);  // taken meanwhile: D:\A is asked again
    EXPECT_EQ(hostMapPath(run, "D:\\A\\B\\y"), (drives_ / "D" / "A" / "b" / "y").string());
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

    HostRun run;
    for (const char* name : {"new.txt", "shared.txt", "tool.cmd", "secret.cfg"}) {
        TextFile f;
        const auto access = std::string_view(name) == "secret.cfg" ? TextFile::Access::OwnerOnly
                                                                   : TextFile::Access::Usual;
        ASSERT_TRUE(f.open(run, name, TextFile::Mode::ReplaceNoSync, access)) << name;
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

// A file to replace that is a symbolic link is written through: the file at
// the end of the chain gets the new bytes (with the permissions it had), the
// links stay links, and nothing is left beside either. A link whose target
// is missing is refused and stays as it was.
TEST_F(HostFilesTest, LinksAreWrittenThroughToTheirTarget) {
    fs::create_directories("real/deeper");
    fs::create_directories("links");
    struct Case {
        const char* name;
        TextFile::Mode mode;
        bool ownerOnly;
        std::function<void()> plant;  // links/Out.CFG
        fs::path target;              // what gets the bytes
        int error;                    // of open(): nothing is written
    };
    const Case cases[] = {
        {"relative link", TextFile::Mode::Replace, false,
         [] { fs::create_symlink("../real/Out.CFG", "links/Out.CFG"); }, "real/Out.CFG", 0},
        {"absolute link, small file", TextFile::Mode::ReplaceNoSync, false,
         [this] { fs::create_symlink(root_ / "real/Out.CFG", "links/Out.CFG"); }, "real/Out.CFG",
         0},
        {"chain of two links, owner only", TextFile::Mode::Replace, true,
         [] {
             fs::create_symlink("deeper/Out.CFG", "real/Hop.CFG");
             fs::create_symlink("../real/Hop.CFG", "links/Out.CFG");
         },
         "real/deeper/Out.CFG", 0},
        {"link to nothing", TextFile::Mode::Replace, false,
         [] { fs::create_symlink("../real/Gone.CFG", "links/Out.CFG"); }, "real/Gone.CFG",
         HostDanglingLink},
        {"link to nothing, small file", TextFile::Mode::ReplaceNoSync, false,
         [] { fs::create_symlink("../real/Gone.CFG", "links/Out.CFG"); }, "real/Gone.CFG",
         HostDanglingLink},
        {"loop", TextFile::Mode::Replace, false,
         [] {
             fs::create_symlink("Loop.CFG", "links/Out.CFG");
             fs::create_symlink("Out.CFG", "links/Loop.CFG");
         },
         "links/Loop.CFG", ELOOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* dir : {"real", "real/deeper", "links"})
            for (const auto& e : fs::directory_iterator(dir))
                if (!fs::is_directory(e.symlink_status())) fs::remove(e.path());
        if (c.error == 0) {
            writeFile(c.target, "old\r\n");
            fs::permissions(c.target, fs::perms(0640));
        }
        c.plant();
        const std::string link = fs::read_symlink("links/Out.CFG").string();

        TextFile f;
        ASSERT_EQ(f.open("LINKS\\out.cfg", c.mode,
                         c.ownerOnly ? TextFile::Access::OwnerOnly : TextFile::Access::Usual),
                  c.error == 0);
        EXPECT_EQ(f.error(), c.error);
        f.line("new \xCD\xB2");
        EXPECT_EQ(f.commit(), c.error == 0);

        EXPECT_EQ(fs::read_symlink("links/Out.CFG").string(), link);
        if (c.error == 0) {
            EXPECT_EQ(readFile(c.target), "new \xCD\xB2\r\n");
            EXPECT_EQ(fs::status(c.target).permissions() & fs::perms::all,
                      fs::perms(c.ownerOnly ? 0600 : 0640));
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(c.target)) &&
                         fs::is_regular_file(fs::symlink_status(c.target)));
        }
        // Nothing else appeared: no temporary beside the link or the target.
        std::set<std::string> names;
        for (const char* dir : {"real", "real/deeper", "links"})
            for (const auto& e : fs::directory_iterator(dir))
                names.insert(e.path().filename().string());
        for (const std::string& name : names) EXPECT_EQ(name.find(".qel-"), std::string::npos);
    }
}

TEST_F(HostFilesTest, FileQueriesAndDirectories) {
    writeFile("f.txt", "12345");
    EXPECT_EQ(hostReadFile("F.TXT"), "12345");  // found whatever the case
    EXPECT_TRUE(hostCanRead("f.txt"));
    EXPECT_FALSE(hostCanRead("none"));
    // Exists: whatever has the name, in any letter case, links to nothing too.
    fs::create_symlink("gone", "dangling");
    EXPECT_TRUE(hostExists("F.TXT"));
    EXPECT_TRUE(hostExists("DANGLING"));
    EXPECT_FALSE(hostCanRead("dangling"));
    EXPECT_FALSE(hostExists("none"));
    EXPECT_FALSE(hostExists("none\\f.txt"));
    EXPECT_EQ(hostReadFile("f.txt"), "12345");
    EXPECT_EQ(hostReadFile("none"), std::nullopt);

    EXPECT_EQ(hostMakeDir("E:\\Areas"), 0);
    EXPECT_EQ(hostMakeDir("e:\\AREAS"), 0);  // exists already, whatever the case
    EXPECT_TRUE(fs::is_directory(drives_ / "E" / "Areas"));
    EXPECT_NE(hostMakeDir("E:\\Missing\\Level"), 0);
    EXPECT_FALSE(hostCanRead("E:\\Areas"));
    EXPECT_TRUE(hostIsDirectory("e:\\areas"));
    EXPECT_FALSE(hostIsDirectory("f.txt"));
    EXPECT_FALSE(hostIsDirectory("E:\\Missing\\Level"));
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
