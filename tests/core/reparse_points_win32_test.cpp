// The rule for files in shared places on Windows, where a link is a reparse
// point: a symbolic link or a junction, which any account may make (a
// junction needs no privilege). Planted here as another account would plant
// one, by CreateSymbolicLinkW where Windows makes it for us, else, under
// Wine, as the Unix symbolic link Wine shows as a reparse point.
#include <windows.h>
#include <winioctl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/host/host_errors.h"
#include "core/host/host_files.h"
#include "core/host/host_spool.h"
#include "test_env.h"

namespace gentest {
namespace {

namespace fs = std::filesystem;

// A folder of this machine as Unix names it under Wine (its Z: drive),
// empty where the path is no Z: path.
std::string unixPathOf(const fs::path& path) {
    std::string text = fs::absolute(path).string();
    if (text.size() < 2 || (text[0] != 'Z' && text[0] != 'z') || text[1] != ':') return {};
    text.erase(0, 2);
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

bool isReparsePoint(const fs::path& path) {
    const DWORD attr = ::GetFileAttributesW(path.wstring().c_str());
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Runs a Unix program from Wine's Z: drive with Unix paths as its
// arguments; false where there is none to start.
bool runUnix(const wchar_t* program, const std::wstring& arguments) {
    if (!fs::exists(program)) return false;
    std::wstring command = fs::path(program).filename().wstring() + L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process))
        return false;
    ::WaitForSingleObject(process.hProcess, 10000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

std::wstring quoted(const std::string& unixPath) {
    return L"\"" + fs::path(unixPath).wstring() + L"\"";
}

// The links a test planted, removed again before the drives are emptied:
// Wine's std::filesystem cannot remove a Unix link it shows as a reparse
// point, and would leave the folders above it to the next test.
struct Planted {
    fs::path at;
    bool unix;
};
std::vector<Planted> planted;

void unplantAll() {
    for (const Planted& link : planted) {
        if (link.unix)
            runUnix(L"Z:\\bin\\rm", L"-f " + quoted(unixPathOf(link.at)));
        else if (!::RemoveDirectoryW(link.at.wstring().c_str()))
            ::DeleteFileW(link.at.wstring().c_str());
        for (int tries = 0; tries < 100 && fs::exists(fs::symlink_status(link.at)); ++tries)
            ::Sleep(20);
    }
    planted.clear();
}

// A link at `at` to `target`; false when none this system shows as a
// reparse point can be made.
bool plantLink(const fs::path& target, const fs::path& at, bool directory) {
    const DWORD flags = (directory ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) |
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (::CreateSymbolicLinkW(at.wstring().c_str(), target.wstring().c_str(), flags) &&
        isReparsePoint(at)) {
        planted.push_back({at, false});
        return true;
    }
    // Wine's CreateSymbolicLinkW answers TRUE and makes nothing; its
    // processes may start Unix programs, and ln makes the link Wine shows.
    const std::string from = unixPathOf(target), to = unixPathOf(at);
    if (from.empty() || to.empty()) return false;
    if (!runUnix(L"Z:\\bin\\ln", L"-s " + quoted(from) + L" " + quoted(to))) return false;
    planted.push_back({at, true});
    // Wine may signal the end of a Unix program before the program ran:
    // the link is waited for, a few seconds at most.
    for (int tries = 0; tries < 100 && !isReparsePoint(at); ++tries) ::Sleep(20);
    return isReparsePoint(at);
}

// Whether Windows tells where the link at `at` leads, as the rule asks it.
bool namesItsTarget(const fs::path& at) {
    const HANDLE h = ::CreateFileW(
        at.wstring().c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    std::vector<char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    const bool named = ::DeviceIoControl(h, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                         static_cast<DWORD>(data.size()), &got, nullptr);
    ::CloseHandle(h);
    return named && got > 0;
}

constexpr const char* kCannotPlantDirectory =
    "no directory link can be made here: Windows refused CreateSymbolicLinkW and no Unix ln "
    "was found to plant one through Wine's Z: drive";
// Wine 8 shows a Unix link to a directory as a reparse point but a link to
// a file as the file itself, and makes no link of its own (its
// CreateSymbolicLinkW is a stub, FSCTL_SET_REPARSE_POINT is not supported).
constexpr const char* kCannotPlantFile =
    "no file link this system shows as a reparse point can be made here (under Wine 8 a Unix "
    "link to a file looks like the file, and Wine makes no symbolic link or junction itself)";

class ReparsePointsTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        if (IsSkipped()) return;
        makeFolders();
    }
    void TearDown() override {
        unplantAll();
        TempDirTest::TearDown();
    }
    // The victim and the outbound, anew for each case of a table.
    void makeFolders() {
        victim_ = drive('E') / "VICTIM";
        fs::create_directories(victim_);
        fs::create_directories(drive('D') / "OUT");
    }
    // What the other account wants written: nothing may arrive there.
    bool victimUntouched() const { return fs::is_empty(victim_); }

    fs::path victim_;
};

// Another account's directory link at a level of a path in a shared place:
// at a point directory in the outbound, at an area directory below
// AreasPath. Nothing is made or written below it, and the refusal is the
// one the POSIX side gives for another account's link.
struct DirectoryCase {
    const char* what;
    const char* linked;  // the planted level, below D:
    int (*run)();        // the operation; its error
};

int makeLevel(const char* path) {
    return hostMakeDir(path);
}

int writeShared(const char* path) {
    TextFile file;
    if (file.open(path, TextFile::Mode::CreateNew, TextFile::Access::Usual, HostPlace::Shared)) {
        file.line("planted");
        file.commit();
        return 0;
    }
    return file.error();
}

const DirectoryCase kDirectoryCases[] = {
    {"the point directory made in the outbound", "OUT\\00630001.PNT",
     [] { return makeLevel("D:\\OUT\\00630001.PNT"); }},
    {"an area directory made below AreasPath", "FILES\\AREA1",
     [] { return makeLevel("D:\\FILES\\AREA1"); }},
    {"a flow file in a point directory", "OUT\\00630001.PNT",
     [] { return writeShared("D:\\OUT\\00630001.PNT\\00000001.FLO"); }},
    {"FILES.BBS in an area directory", "FILES\\AREA1",
     [] { return writeShared("D:\\FILES\\AREA1\\FILES.BBS"); }},
    {"a flow file opened as a spool file", "OUT\\00630001.PNT",
     [] {
         HostSpoolFile spool;
         return spool.open(hostMapPath("D:\\OUT\\00630001.PNT\\00000001.FLO"), true);
     }},
};

TEST_F(ReparsePointsTest, PlantedDirectoryLinksInSharedPlacesAreNotFollowed) {
    for (const DirectoryCase& c : kDirectoryCases) {
        SCOPED_TRACE(c.what);
        unplantAll();
        clearDrives();
        makeFolders();
        const fs::path at = drive('D') / c.linked;
        fs::create_directories(at.parent_path());
        if (!plantLink(victim_, at, true)) GTEST_SKIP() << kCannotPlantDirectory;
        const int err = c.run();
        EXPECT_EQ(err, HostUntrustedLink) << hostErrorText(err);
        EXPECT_EQ(hostErrorText(err), hostErrorText(HostUntrustedLink));
        EXPECT_TRUE(victimUntouched());
    }
}

// The sysop's own link on the way to the sysop's own file (its owner is the
// running user) is followed, as on POSIX: the file arrives at its target.
TEST_F(ReparsePointsTest, TheSysopsOwnDirectoryLinkIsFollowed) {
    const fs::path at = drive('D') / "CFG";
    if (!plantLink(victim_, at, true)) GTEST_SKIP() << kCannotPlantDirectory;
    if (!namesItsTarget(at))
        GTEST_SKIP() << "the link planted names no target to FSCTL_GET_REPARSE_POINT (Wine 8 "
                        "answers it for no Unix link), so the owner rule cannot follow it";
    EXPECT_TRUE(hostIsDirectory("D:\\CFG"));
    TextFile file;
    ASSERT_TRUE(file.open("D:\\CFG\\QELAREAS.CTL", TextFile::Mode::Replace))
        << hostErrorText(file.error());
    file.line("own");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readFile(victim_ / "QELAREAS.CTL"), "own\r\n");
    EXPECT_EQ(hostReadFile("D:\\CFG\\QELAREAS.CTL"), std::optional<std::string>("own\r\n"));
}

// A point directory that stands as a link is refused each time it is
// asked for (nothing the first call did makes the second pass), and the
// outbound's other point directories are made as usual.
TEST_F(ReparsePointsTest, AnExistingDirectoryThatIsALinkIsNotMadeAgain) {
    const fs::path at = drive('D') / "OUT" / "00630001.PNT";
    if (!plantLink(victim_, at, true)) GTEST_SKIP() << kCannotPlantDirectory;
    EXPECT_EQ(hostMakeDir("D:\\OUT\\00630001.PNT"), HostUntrustedLink);
    EXPECT_EQ(hostMakeDir("D:\\OUT\\00630001.PNT"), HostUntrustedLink);
    EXPECT_TRUE(isReparsePoint(at));
    EXPECT_EQ(hostMakeDir("D:\\OUT\\00630002.PNT"), 0);
    EXPECT_TRUE(fs::is_directory(drive('D') / "OUT" / "00630002.PNT"));
}

// What stands at the name of a file appended to (the parse log) or read
// whole: only a file on a disk is taken. Windows answers a device name such
// as NUL in every folder.
struct NameCase {
    const char* what;
    const char* path;
    int appendError;  // TextFile's error for Append
};

const NameCase kNameCases[] = {
    {"the NUL device", "D:\\NUL", HostNotRegular},
    {"the NUL device with an extension", "D:\\OUT\\NUL.LOG", HostNotRegular},
    {"a directory", "D:\\OUT", EISDIR},
};

TEST_F(ReparsePointsTest, OnlyAFileOnADiskIsAppendedToOrRead) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.what);
        for (const HostPlace place : {HostPlace::Own, HostPlace::Shared}) {
            TextFile log;
            EXPECT_FALSE(log.open(c.path, TextFile::Mode::Append, TextFile::Access::Usual, place));
            EXPECT_EQ(log.error(), c.appendError) << hostErrorText(log.error());
        }
        EXPECT_EQ(hostReadFile(c.path), std::nullopt);
    }
    // And a plain file still is.
    TextFile log;
    ASSERT_TRUE(log.open("D:\\OUT\\QELAREAS.LOG", TextFile::Mode::Append));
    log.line("one");
    ASSERT_TRUE(log.commit());
    EXPECT_EQ(hostReadFile("D:\\OUT\\QELAREAS.LOG"), std::optional<std::string>("one\r\n"));
}

// A link planted at the log's name in a shared place is not appended
// through; the victim keeps its bytes.
TEST_F(ReparsePointsTest, APlantedLinkAtTheLogIsNotAppendedThrough) {
    writeFile(victim_ / "SECRET.TXT", "secret\r\n");
    const fs::path at = drive('D') / "OUT" / "QELAREAS.LOG";
    if (!plantLink(victim_ / "SECRET.TXT", at, false)) GTEST_SKIP() << kCannotPlantFile;
    TextFile log;
    EXPECT_FALSE(log.open("D:\\OUT\\QELAREAS.LOG", TextFile::Mode::Append, TextFile::Access::Usual,
                          HostPlace::Shared));
    EXPECT_EQ(log.error(), ELOOP);
    EXPECT_EQ(readFile(victim_ / "SECRET.TXT"), "secret\r\n");
}

}  // namespace
}  // namespace gentest
