// The display check before Qt starts: which environments count as a display
// Qt can use. Wayland displays are sockets made here; X displays are ones
// that no server holds, so every X case is a refusal. The accepting X server
// is the VNC session's, in scripts/headless-test.sh.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/startup/display_check.h"

namespace fs = std::filesystem;

namespace {

class DisplayCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qelinfo-display-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        listening_ = unixSocket(dir_ / "wayland-0", true);
        ASSERT_GE(listening_, 0);
        // A socket file whose compositor is gone: it exists, nobody answers.
        const int stale = unixSocket(dir_ / "wayland-stale", false);
        ASSERT_GE(stale, 0);
        ::close(stale);
    }
    void TearDown() override {
        ::close(listening_);
        fs::remove_all(dir_);
    }

    static int unixSocket(const fs::path& path, bool listen) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.native().copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            (listen && ::listen(fd, 4) != 0)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // An X display number no server holds on this machine.
    static std::string deadXDisplay() {
        for (int n = 900; n < 1000; ++n)
            if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
                !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                return ":" + std::to_string(n);
        return "";
    }

    fs::path dir_;
    int listening_ = -1;
};

TEST_F(DisplayCheckTest, ReachableOnlyWhereQtFindsADisplay) {
    const std::string deadX = deadXDisplay();
    ASSERT_FALSE(deadX.empty());
    const std::string run = dir_.string();
    struct Case {
        const char* name;
        DisplayEnv env;
        bool reachable;
    };
    const Case cases[] = {
        {"nothing set", {}, false},
        {"runtime dir alone does not mean wayland-0", {"", "", "", run}, false},
        {"offscreen needs no server", {"offscreen", "", "", ""}, true},
        {"vnc with options", {"vnc:size=800x600:port=5999", "", "", ""}, true},
        {"xcb without DISPLAY", {"xcb", "", "", run}, false},
        {"xcb refused, then offscreen", {"xcb;offscreen", deadX, "", ""}, true},
        {"xcb refused, empty entry after it", {"xcb;", deadX, "", ""}, false},
        {"DISPLAY nobody serves", {"", deadX, "", ""}, false},
        {"DISPLAY nobody serves over TCP", {"", "127.0.0.1" + deadX, "", ""}, false},
        {"DISPLAY that is no display name", {"", "no display", "", ""}, false},
        {"Wayland socket in the runtime dir", {"", "", "wayland-0", run}, true},
        {"Wayland socket by absolute path", {"", "", run + "/wayland-0", ""}, true},
        {"dead X, answering Wayland", {"", deadX, "wayland-0", run}, true},
        {"Wayland name without runtime dir", {"", "", "wayland-0", ""}, false},
        {"Wayland socket missing", {"", "", "wayland-9", run}, false},
        {"Wayland socket left by a gone compositor", {"", "", "wayland-stale", run}, false},
        {"QT_QPA_PLATFORM=wayland takes wayland-0", {"wayland", "", "", run}, true},
        {"QT_QPA_PLATFORM=wayland, socket gone", {"wayland", "", "wayland-stale", run}, false},
        {"wayland-egl counts as Wayland", {"wayland-egl", "", "wayland-9", run}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayReachable(c.env), c.reachable);
    }
}

}  // namespace
