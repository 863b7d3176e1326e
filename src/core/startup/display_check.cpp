#include "core/startup/display_check.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

// Set by qelinfo for the windows' program it starts right after the check.
constexpr char kCheckedMark[] = "QELINFO_DISPLAY_CHECKED";

std::string envValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// libxcb, loaded only for the check: the batch program links no X library,
// and a machine without libxcb has no X display Qt could use either. Its
// calls take and give pointers to its own opaque structures, which is all
// this check passes on.
struct Xcb {
    void* library = nullptr;
    void* (*connect)(const char* display, int* screen) = nullptr;
    int (*connectionHasError)(void* connection) = nullptr;
    const void* (*getSetup)(void* connection) = nullptr;
    int (*setupRootsLength)(const void* setup) = nullptr;
    void (*disconnect)(void* connection) = nullptr;

    Xcb() {
        library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return;
        bind(connect, "xcb_connect");
        bind(connectionHasError, "xcb_connection_has_error");
        bind(getSetup, "xcb_get_setup");
        bind(setupRootsLength, "xcb_setup_roots_length");
        bind(disconnect, "xcb_disconnect");
    }
    ~Xcb() {
        if (library) dlclose(library);
    }
    Xcb(const Xcb&) = delete;
    Xcb& operator=(const Xcb&) = delete;

    bool usable() const {
        return connect && connectionHasError && getSetup && setupRootsLength && disconnect;
    }

  private:
    template <typename Function>
    void bind(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
    }
};

// The same connection Qt's X platform makes (libxcb, DISPLAY, XAUTHORITY),
// so a server that refuses our cookie counts as unreachable too.
bool xServerAccepts(const std::string& display) {
    if (display.empty()) return false;
    const Xcb xcb;
    if (!xcb.usable()) return false;
    int screen = 0;
    void* connection = xcb.connect(display.c_str(), &screen);
    if (!connection) return false;
    const bool accepted = xcb.connectionHasError(connection) == 0 &&
                          screen < xcb.setupRootsLength(xcb.getSetup(connection));
    xcb.disconnect(connection);
    return accepted;
}

// A Wayland display is a socket, named absolutely or within XDG_RUNTIME_DIR.
bool waylandAnswers(const std::string& name, const std::string& runtimeDir) {
    std::string path = name.empty() ? "wayland-0" : name;
    if (path[0] != '/') {
        if (runtimeDir.empty()) return false;
        path = runtimeDir + "/" + path;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

// One entry of QT_QPA_PLATFORM, "name" or "name:options".
bool platformReachable(std::string_view entry, const DisplayEnv& env) {
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (name.empty()) return false;
    if (name == "xcb") return xServerAccepts(env.display);
    if (name.starts_with("wayland")) return waylandAnswers(env.waylandDisplay, env.runtimeDir);
    // offscreen, minimal, vnc, eglfs, linuxfb ...: no display server to ask.
    return true;
}

}  // namespace

DisplayEnv displayEnvFromProcess() {
    return {envValue("QT_QPA_PLATFORM"), envValue("DISPLAY"), envValue("WAYLAND_DISPLAY"),
            envValue("XDG_RUNTIME_DIR")};
}

bool displayReachable(const DisplayEnv& env) {
    // Without QT_QPA_PLATFORM Qt chooses between X and Wayland by itself.
    if (env.qpaPlatform.empty())
        return xServerAccepts(env.display) ||
               (!env.waylandDisplay.empty() && waylandAnswers(env.waylandDisplay, env.runtimeDir));
    // Qt tries the platforms of a list separated by ';' in turn.
    std::string_view list = env.qpaPlatform;
    for (;;) {
        const size_t end = list.find(';');
        if (platformReachable(list.substr(0, end), env)) return true;
        if (end == std::string_view::npos) return false;
        list.remove_prefix(end + 1);
    }
}

void displayMarkChecked() {
    ::setenv(kCheckedMark, "1", 1);
}

bool displayTakeCheckedMark() {
    const bool marked = envValue(kCheckedMark) == "1";
    ::unsetenv(kCheckedMark);
    return marked;
}

ProgramExit displayReportMissing(std::FILE* err) {
    std::fputs(
        "qelinfo: Keine Anzeige gefunden. DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM nennen\n"
        "keine erreichbare Anzeige, daher kann QEL Info seine Fenster nicht öffnen.\n"
        "\n"
        "Ohne Bildschirm:\n"
        "  ./scripts/start.sh   (im Quellverzeichnis) startet QEL Info in einer geschützten\n"
        "                       VNC-Sitzung: nur auf 127.0.0.1, mit VNC-Passwort, erreichbar\n"
        "                       über einen SSH-Tunnel; es zeigt, wie man sich verbindet.\n"
        "  qelinfo --help       der Batch-Betrieb: Area-Dateien erzeugen und die Eingabedateien\n"
        "                       prüfen, ganz ohne Fenster.\n",
        err);
    return ProgramNoDisplay;
}
