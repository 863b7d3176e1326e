#include "cli/windows_start.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/startup/display_check.h"
#include "core/startup/exit_codes.h"

namespace fs = std::filesystem;

namespace {

// This program's own file: /proc/self/exe, or the path it was started by.
std::string selfPath(const char* argv0) {
    std::error_code error;
    if (const fs::path exe = fs::read_symlink("/proc/self/exe", error); !error) return exe.string();
    if (argv0 && std::strchr(argv0, '/')) return fs::absolute(argv0, error).string();
    return "";
}

bool isProgram(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Why the windows' program at `path` must not be started with this user's
// rights; empty when it may. Another account that could change the program
// or the directory it lies in (put another file in its place) would run
// its own code as the caller: the program and its directory must belong to
// root or to the caller, and neither may be writable by the group or by
// others. A sticky directory does not help: its owner's files are still
// safe, but a name that is not there yet is anyone's, and a copy of qelinfo
// in /tmp would find another account's qelinfo-gui beside it.
std::string distrust(const std::string& path) {
    const uid_t user = ::geteuid();
    const auto problem = [user](const char* what, const std::string& name,
                                const struct stat& info) -> std::string {
        if (info.st_uid != 0 && info.st_uid != user)
            return std::string(what) + " '" + name + "' gehört weder root noch dem Aufrufer (uid " +
                   std::to_string(info.st_uid) + ")";
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return std::string(what) + " '" + name + "' ist für " +
                   ((info.st_mode & S_IWOTH) != 0 ? "alle" : "die Gruppe") + " beschreibbar";
        return {};
    };
    std::error_code error;
    // The file execv will run, at the end of any links, and the directory
    // it lies in; a link itself lies in the directory of its name, checked
    // as well.
    const fs::path real = fs::canonical(path, error);
    if (error) return "'" + path + "' ist nicht zu finden";
    for (const fs::path& dir : {fs::path(path).parent_path(), real.parent_path()}) {
        struct stat info {};
        if (::stat(dir.c_str(), &info) != 0) return "'" + dir.string() + "' ist nicht zu finden";
        if (std::string why = problem("das Verzeichnis", dir.string(), info); !why.empty())
            return why;
    }
    struct stat info {};
    if (::stat(real.c_str(), &info) != 0) return "'" + real.string() + "' ist nicht zu finden";
    return problem("das Programm", real.string(), info);
}

int reportNotInstalled(const std::vector<std::string>& looked, std::FILE* err) {
    std::fputs(
        "qelinfo: Die Fenster von QEL Info sind auf diesem Rechner nicht installiert, nur der\n"
        "Batch-Betrieb (Paket qelinfo-cli). Gesucht wurde:\n",
        err);
    for (const std::string& place : looked) std::fprintf(err, "  %s\n", place.c_str());
    std::fputs(
        "\n"
        "Die Fenster bringt das Paket qelinfo:  sudo apt-get install qelinfo\n"
        "Ohne sie:\n"
        "  qelinfo --help       der Batch-Betrieb: Area-Dateien erzeugen und die Eingabedateien\n"
        "                       prüfen, ganz ohne Fenster.\n",
        err);
    return ProgramNoDisplay;
}

}  // namespace

std::vector<std::string> windowsProgramCandidates(const std::string& self) {
    std::vector<std::string> places;
    if (self.empty()) return places;
    const fs::path dir = fs::path(self).parent_path();
    for (const fs::path& place : {dir / QEL_GUI_NAME, dir / QEL_GUI_FROM_BINDIR / QEL_GUI_NAME}) {
        const std::string clean = place.lexically_normal().string();
        if (std::find(places.begin(), places.end(), clean) == places.end()) places.push_back(clean);
    }
    return places;
}

int startWindows(char** argv, std::FILE* err) {
    const std::vector<std::string> places = windowsProgramCandidates(selfPath(argv[0]));
    const auto found = std::find_if(places.begin(), places.end(), isProgram);
    if (found == places.end()) return reportNotInstalled(places, err);
    if (const std::string why = distrust(*found); !why.empty()) {
        std::fprintf(err,
                     "qelinfo: Die Fenster (%s) werden nicht gestartet: %s. Ein anderes Konto "
                     "könnte dort eigenen Code unterschieben.\n",
                     found->c_str(), why.c_str());
        return ProgramFailed;
    }
    // Without a display Qt would abort; say instead what works without one.
    if (!displayReachable(displayEnvFromProcess())) return displayReportMissing(err);
    displayMarkChecked();
    std::fflush(nullptr);
    ::execv(found->c_str(), argv);
    std::fprintf(err, "qelinfo: Die Fenster (%s) konnten nicht gestartet werden: %s.\n",
                 found->c_str(), std::strerror(errno));
    return ProgramFailed;
}
