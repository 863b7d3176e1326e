// SIGTERM, SIGHUP and SIGINT end the program as "~Ende" does: open dialogs
// are cancelled, the help instance ends and VuzEduv.CFG is written. A second
// signal ends it at once, with the old VuzEduv.CFG whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/dialog_frame.h"
#include "app/help_integration.h"
#include "app/main_dialog.h"
#include "app/resources/ids.h"
#include "app/startup.h"
#include "core/areas/links.h"
#include "main_window_steps.h"
#include "pm_test_support.h"
#include "work_dir_test.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* kEndOfFile = ";********************** End of File **********************\r\n";

const char kCatalogue[] = "QEL.ONE A One First area\r\nQEL.TWO A Two Second area\r\n";

void (*currentHandler(int signal))(int) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// The three signals with their default actions during each test, as a
// program started from a desktop or a terminal has them; the test program
// itself may run where SIGINT is ignored (a background job).
class EndSignalsTest : public WorkDirTest {
  protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            struct sigaction fallback {};
            fallback.sa_handler = SIG_DFL;
            ::sigaction(kSignals[i], &fallback, &saved_[i]);
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &saved_[i], nullptr);
        WorkDirTest::TearDown();
    }
    static constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction saved_[3]{};

    // Names in the working directory apart from the two input files.
    std::vector<std::string> otherEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_)) {
            const std::string name = e.path().filename();
            // QelAreas.ACK: the first catalogue, acknowledged at the start.
            if (name != "VuzEduv.CFG" && name != "QelAreas.DAT" && name != "QelAreas.LOG" &&
                name != "QelAreas.ACK" && name != "drives")
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(EndSignalsTest, SigtermInAModalDialogEndsLikeEndeAndKeepsTheChangedSettings) {
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\n");
    writeFile("QelAreas.DAT", kCatalogue);
    void (*const before)(int) = currentHandler(SIGTERM);
    bool productInfoOpen = false, helpWasRunning = false;
    int modalAfterSignal = 0;
    whenModal([&](HWND mainDialog) {
        // A changed setting: the second area marked and confirmed.
        markLastAreaFromMain(mainDialog);
        ASSERT_TRUE(dlgSession(mainDialog).config.links.contains("QEL.TWO"));
        helpWasRunning = helpInstance != nullptr;
        // Then the product information, and the signal while it is open.
        whenModal([&](HWND productInfo) {
            productInfoOpen = WinIsWindowVisible(productInfo);
            pmSetModalHook([&](HWND) { ++modalAfterSignal; });
            ::raise(SIGTERM);
        });
        runMainCommand(mainDialog, kCmdProductInfo);
    });
    EXPECT_EQ(runQelInfo(), 0);

    EXPECT_TRUE(productInfoOpen);
    EXPECT_TRUE(helpWasRunning);
    EXPECT_EQ(helpInstance, nullptr);  // ended on the way out
    EXPECT_EQ(modalAfterSignal, 0);
    const std::string cfg = readFile("VuzEduv.CFG");
    EXPECT_NE(cfg.find("\r\nAreasPath     D:\\Files\r\n"), std::string::npos);
    EXPECT_TRUE(endsWith(cfg, "\r\nAreaLink      QEL.TWO\r\n\r\n" + std::string(kEndOfFile)));
    EXPECT_TRUE(otherEntries().empty());
    EXPECT_EQ(currentHandler(SIGTERM), before);  // put back at the end of the run
}

// A signal while a start-up notice waits: the other notice and the main
// window are never shown, the defaults are written.
TEST_F(EndSignalsTest, SignalDuringAStartupNoticeStillWritesTheSettings) {
    for (const int signal : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::remove(root_ / "VuzEduv.CFG");
        int shownAfter = 0;
        whenModal([&](HWND) {
            pmSetModalHook([&](HWND) { ++shownAfter; });
            ::raise(signal);
        });
        EXPECT_EQ(runQelInfo(), 0);
        EXPECT_EQ(shownAfter, 0);
        EXPECT_EQ(readFile("VuzEduv.CFG"),
                  readFile(fs::path(QEL_TEST_DATA) / "config" / "defaults.CFG"));
    }
}

// The program itself, signalled from outside. Its handlers stand once the
// parse log has been written (the settings are read after they are set up).
class ProgramProcess {
  public:
    explicit ProgramProcess(const fs::path& root) : root_(root) {
        const std::string program =
            QCoreApplication::applicationDirPath().toStdString() + "/qelinfo";
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Started with the end signals at their defaults and unblocked.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t ends, none;
        sigemptyset(&ends);
        sigemptyset(&none);
        for (const int s : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&ends, s);
        posix_spawnattr_setsigdefault(&attributes, &ends);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        started_ = ::posix_spawn(&pid_, program.c_str(), nullptr, &attributes, argv, environ) == 0;
        posix_spawnattr_destroy(&attributes);
    }
    bool waitUntilRunning() const {
        for (int i = 0; i < kPolls && started_; ++i) {
            if (fs::exists(root_ / "QelAreas.LOG")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void signal(int s) const { ::kill(pid_, s); }
    // The wait status; a program still running after a minute is killed
    // and counts as hanging (-1).
    int wait() {
        int status = -1;
        for (int i = 0; i < kPolls; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) return status;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        return -1;
    }

  private:
    // Polled every 10 ms for up to a minute: generous for a sanitizer build
    // on a busy machine, and ctest's own limit is longer still.
    static constexpr int kPolls = 6000;
    fs::path root_;
    pid_t pid_ = -1;
    bool started_ = false;
};

// A settings file with one unknown line: read with a problem (so the parse
// log appears and a notice waits), rewritten in full at the end.
constexpr char kOldSettings[] = "AreasPath D:\\Files\r\nBogus 1\r\nAreaLink QEL.ONE\r\n";

TEST_F(EndSignalsTest, ProgramEndsInOrderOnSigterm) {
    writeFile("VuzEduv.CFG", kOldSettings);
    writeFile("QelAreas.DAT", kCatalogue);
    ProgramProcess program(root_);
    ASSERT_TRUE(program.waitUntilRunning());
    const auto start = std::chrono::steady_clock::now();
    program.signal(SIGTERM);
    const int status = program.wait();
    ASSERT_NE(status, -1) << "still running";
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("[ timing   ] ended %lld ms after SIGTERM\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string cfg = readFile("VuzEduv.CFG");
    EXPECT_EQ(cfg.rfind(";*********", 0), 0u);
    EXPECT_TRUE(endsWith(cfg, "\r\nAreaLink      QEL.ONE\r\n\r\n" + std::string(kEndOfFile)));
    EXPECT_TRUE(otherEntries().empty());
}

// Two signals delivered together (the process stopped in between): the
// second ends it at once, by the signal; VuzEduv.CFG is the old file.
TEST_F(EndSignalsTest, ProgramEndsAtOnceOnASecondSignal) {
    writeFile("VuzEduv.CFG", kOldSettings);
    writeFile("QelAreas.DAT", kCatalogue);
    ProgramProcess program(root_);
    ASSERT_TRUE(program.waitUntilRunning());
    program.signal(SIGSTOP);
    program.signal(SIGTERM);
    program.signal(SIGINT);
    program.signal(SIGCONT);
    const int status = program.wait();
    ASSERT_NE(status, -1) << "still running";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(WTERMSIG(status) == SIGTERM || WTERMSIG(status) == SIGINT);
    EXPECT_EQ(readFile("VuzEduv.CFG"), kOldSettings);
    EXPECT_TRUE(otherEntries().empty());
}

}  // namespace
