// Writes that are cut off: a batch run ended by a signal leaves the file it
// replaces whole, and its hidden temporary is gone at once (SIGTERM, SIGHUP,
// SIGINT) or with the next write of the same file (SIGKILL, which nothing
// can catch).
#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "core/batch/batch.h"
#include "core/host/host_files.h"
#include "core/text/str.h"
#include "test_env.h"

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
// Hidden temporaries of `name` in `dir`: ".name.qel-XXXXXX".
std::vector<std::string> temporariesOf(const fs::path& dir, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string entry = e.path().filename();
        if (entry.size() == name.size() + 12 && entry.rfind("." + name + ".qel-", 0) == 0)
            found.push_back(entry);
    }
    return found;
}

// "qelinfo generate maximus" as the program's entry runs it: with its
// signal handling, output thrown away.
int generateMaximus() {
    char program[] = "qelinfo", command[] = "generate", format[] = "maximus";
    char* argv[] = {program, command, format, nullptr};
    std::FILE* sink = std::fopen("/dev/null", "w");
    const int code = runBatch(3, argv, sink, sink);
    std::fclose(sink);
    return code;
}

// The next run in a process of its own, as the next cron job would be.
int generateInNewProcess() {
    return exitCodeInChild([] {
        batchCatchSignals();
        return generateMaximus();
    });
}

#endif

class KilledWritesTest : public TempDirTest {
  protected:
    // 128 linked areas: an area file of some 33 KB, synced before its
    // rename, so that kills land inside the write as well as around it.
    void writeInputs() {
        std::string catalogue, config = "MaximusCtl C:\\QelAreas.CTL\r\nAreasPath D:\\Files\r\n";
        for (int i = 0; i < 128; ++i) {
            catalogue += strPrintf(
                "QEL.KILL.AREA%03d G Name%03d Area %d, described at some length for a longer "
                "file\r\n",
                i, i, i);
            config += strPrintf("AreaLink QEL.KILL.AREA%03d\r\n", i);
        }
        writeFile("QelAreas.DAT", catalogue);
        writeFile("VuzEduv.CFG", config);
    }
};

TEST_F(KilledWritesTest, SignalledBatchRunLeavesTheOldFileWholeAndNoTemporary) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    writeInputs();
    hostSetClock([] { return std::time_t{1'800'000'000}; });  // one time stamp in every run
    ASSERT_EQ(generateMaximus(), BatchOk);                    // creates the area directories
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(generateMaximus(), BatchOk);
    const long runNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
    const fs::path dir = drives_ / "C";
    const std::string whole = readFile(dir / "QelAreas.CTL");
    ASSERT_GT(whole.size(), 30'000u);

    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> finished(0, 2);
    std::uniform_int_distribution<long> pause(0, std::min(2 * runNs, 999'999'999L));
    int leftBehind = 0;
    constexpr int kRounds = 24;
    for (int round = 0; round < kRounds; ++round) {
        // SIGTERM, SIGHUP, SIGINT: caught; SIGKILL: not.
        const int signal =
            std::array{SIGTERM, SIGKILL, SIGHUP, SIGKILL, SIGINT, SIGKILL}[round % 6];
        SCOPED_TRACE(testing::Message() << "round " << round << ", signal " << signal);
        const int writes = finished(random);
        const long pauseNs = pause(random);
        const int status = statusAfterKill(signal, writes, pauseNs, [](int n) {
            if (n == 0) batchCatchSignals();
            return generateMaximus() == BatchOk;
        });
        ASSERT_NE(status, -1);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);

        EXPECT_TRUE(readFile(dir / "QelAreas.CTL") == whole) << "not the whole file";
        if (signal != SIGKILL) {
            EXPECT_EQ(temporariesOf(dir, "QelAreas.CTL"), std::vector<std::string>{});
            continue;
        }
        if (!temporariesOf(dir, "QelAreas.CTL").empty()) ++leftBehind;
        ASSERT_EQ(generateInNewProcess(), BatchOk);
        EXPECT_TRUE(readFile(dir / "QelAreas.CTL") == whole);
        EXPECT_EQ(temporariesOf(dir, "QelAreas.CTL"), std::vector<std::string>{});
    }
    std::printf("[ stats    ] %d SIGKILL rounds, %d left a temporary for the next run\n",
                kRounds / 2, leftBehind);
    EXPECT_GT(leftBehind, 0);  // some kills came inside a write
#endif
}

// Which leftovers the next write of a target removes: its own temporaries
// that no writer holds locked, regular files of this user, however young or
// old; nothing else.
TEST_F(KilledWritesTest, NextWriteRemovesOnlyStaleTemporariesOfItsTarget) {
#ifdef _WIN32
    GTEST_SKIP() << "temporaries held by flock(), named as the POSIX side names them";
#else
    const fs::path dir = drives_ / "C";
    fs::create_directories(dir);
    struct Case {
        std::string name;
        bool old;
        bool held;  // a running write holds it
        bool removed;
    };
    const std::vector<Case> cases = {
        {".QelAreas.CTL.qel-a1B2c3", true, false, true},   // a leftover
        {".QelAreas.CTL.qel-Z9y8X7", false, false, true},  // and a young one
        {".QelAreas.CTL.qel-Q1w2E3", false, true, false},  // being written
        {".QelAreas.CTL.qel-H0l1D2", true, true, false},   // being written for long
        {".QelAreas.CTL.qel-bak", true, false, false},     // not six letters or digits
        {".QelAreas.CTL.qel-ab-123", true, false, false},
        {".QelAreas.CTL.qel-abc1234", true, false, false},
        {".QelAreas.CTL.backup", true, false, false},      // the sysop's own: no marker
        {".QelAreas.CTL.a1B2c3", true, false, false},      // no marker either
        {"QelAreas.CTL.qel-a1B2c3", true, false, false},   // not hidden
        {".QELAREAS.CTL.qel-a1B2c3", true, false, false},  // another name
        {".Other.CTL.qel-a1B2c3", true, false, false},  // another target's, until that is written
    };
    const timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    std::vector<int> holders;
    for (const Case& c : cases) {
        writeFile(dir / c.name, "left by a killed write\r\n");
        if (c.old) {
            ASSERT_EQ(::utimensat(AT_FDCWD, (dir / c.name).c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
        }
        if (c.held) {
            // As a writer holds it: an open descriptor of its own with the lock.
            holders.push_back(::open((dir / c.name).c_str(), O_WRONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(holders.back(), LOCK_EX), 0);
        }
    }
    fs::create_directory(dir / ".QelAreas.CTL.qel-d1R2c3");
    fs::create_symlink(dir / ".QelAreas.CTL.qel-a1B2c3", dir / ".QelAreas.CTL.qel-s1M2l3");

    TextFile file;
    ASSERT_TRUE(file.open("C:\\QelAreas.CTL", TextFile::Mode::Replace));
    file.line("new");
    ASSERT_TRUE(file.commit());

    for (const Case& c : cases) EXPECT_EQ(!fs::exists(dir / c.name), c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / ".QelAreas.CTL.qel-d1R2c3"));
    EXPECT_TRUE(fs::is_symlink(dir / ".QelAreas.CTL.qel-s1M2l3"));
    EXPECT_EQ(readFile(dir / "QelAreas.CTL"), "new\r\n");
    for (const int fd : holders) ::close(fd);

    // The other target's leftover goes when that target is written.
    ASSERT_TRUE(file.open("C:\\Other.CTL", TextFile::Mode::ReplaceNoSync));
    ASSERT_TRUE(file.commit());
    EXPECT_FALSE(fs::exists(dir / ".Other.CTL.qel-a1B2c3"));
#endif
}

// Two runs write the same file at once. The second starts while the first
// holds its temporary half written, leaves that temporary alone, and both
// succeed: the file holds the bytes of the one that finished last.
TEST_F(KilledWritesTest, ConcurrentWritesOfOneFileBothSucceed) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    const fs::path dir = drives_ / "C";
    fs::create_directories(dir);
    writeFile(dir / "QelAreas.CTL", "old\r\n");
    int midWrite[2], goOn[2];
    ASSERT_EQ(::pipe(midWrite), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(midWrite[0]);
        ::close(goOn[1]);
        TextFile file;
        if (!file.open("C:\\QelAreas.CTL", TextFile::Mode::Replace)) ::_exit(2);
        file.line("first");
        file.flush();
        char byte;
        if (::write(midWrite[1], "m", 1) != 1 || ::read(goOn[0], &byte, 1) != 1) ::_exit(3);
        file.line("run");
        ::_exit(file.commit() ? 0 : 1);
    }
    ::close(midWrite[1]);
    ::close(goOn[0]);
    char byte = 0;
    ASSERT_EQ(::read(midWrite[0], &byte, 1), 1);
    const std::vector<std::string> firstTemporary = temporariesOf(dir, "QelAreas.CTL");
    ASSERT_EQ(firstTemporary.size(), 1u);

    // A process started after the first one last wrote its temporary.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(exitCodeInChild([] {
                  TextFile file;
                  if (!file.open("C:\\QelAreas.CTL", TextFile::Mode::Replace)) return 2;
                  file.line("second run");
                  return file.commit() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(readFile(dir / "QelAreas.CTL"), "second run\r\n");
    EXPECT_EQ(temporariesOf(dir, "QelAreas.CTL"), firstTemporary);

    ASSERT_EQ(::write(goOn[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(dir / "QelAreas.CTL"), "first\r\nrun\r\n");
    EXPECT_EQ(temporariesOf(dir, "QelAreas.CTL"), std::vector<std::string>{});
    ::close(midWrite[0]);
    ::close(goOn[1]);
#endif
}

}  // namespace
