// The path mapping of the host services on Windows (host_paths.h). Drive
// letters are real here: "X:\FILES" is that drive's folder, and Windows'
// file systems already match names without regard to letter case, so a
// path of the system needs only its levels cleaned and its code page 437
// names turned into Unicode. With nothing to look up, a HostRun has nothing
// to remember either (host_run.h).
#include "core/host/host_paths.h"

#include <algorithm>
#include <vector>

#include "core/host/cp437.h"
#include "core/host/host_errors.h"
#include "core/host/host_run.h"
#include "core/host/host_win32.h"

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Where a path of the system lies: its root and its cleaned levels.
struct Split {
    std::string root;  // "C:\", "\" (the current drive), "\\server\share\" or "" (relative)
    std::vector<std::string> levels;
};

Split split(std::string_view path) {
    Split out;
    std::string_view rest = path;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        // A network share: "\\server\share" stays the root.
        out.root = "\\\\";
        rest = path.substr(2);
        for (int part = 0; part < 2; ++part) {
            const std::size_t end = std::min(rest.size(), rest.find_first_of("\\/"));
            out.root += cp437ToUtf8(rest.substr(0, end));
            out.root += '\\';
            rest = rest.substr(std::min(rest.size(), end + 1));
        }
    } else if (path.size() >= 2 && path[1] == ':' && isDriveLetter(path[0])) {
        out.root = std::string(1, static_cast<char>(path[0] & ~0x20)) + ":\\";
        rest = path.substr(2);
    } else if (!path.empty() && isSeparator(path[0])) {
        out.root = "\\";
    }
    // ".." never climbs above a root.
    const bool clampAtRoot = !out.root.empty();
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && isSeparator(rest[i])) ++i;
        std::size_t j = i;
        while (j < rest.size() && !isSeparator(rest[j])) ++j;
        if (j > i) {
            const std::string_view level = rest.substr(i, j - i);
            if (level == "..") {
                if (!out.levels.empty() && out.levels.back() != "..")
                    out.levels.pop_back();
                else if (!clampAtRoot)
                    out.levels.emplace_back("..");
            } else if (level != ".") {
                out.levels.emplace_back(cp437ToUtf8(level));
            }
        }
        i = j;
    }
    return out;
}

std::string mapPath(std::string_view systemPath) {
    const Split s = split(systemPath);
    std::string path = s.root;
    for (const std::string& level : s.levels) {
        if (!path.empty() && path.back() != '\\') path += '\\';
        path += level;
    }
    if (path.empty()) path = ".";
    return path;
}

}  // namespace

namespace host {
Knowledge::Knowledge(bool inRun) : inRun(inRun) {}
}  // namespace host

HostRun::HostRun() = default;
HostRun::~HostRun() = default;

std::string hostMapPath(std::string_view path) {
    return mapPath(path);
}

std::optional<std::string> hostReadFile(std::string_view systemPath) {
    // Read by the rule for the sysop's own files: a link on the way or at
    // the name only when hostFollowOwn follows it, and then its target
    // opened without following anything put there since.
    std::string path = mapPath(systemPath);
    if (hostCheckLevels(path, false) != 0 || hostFollowOwn(path) != 0) return std::nullopt;
    const HANDLE h = ::CreateFileW(hostWidePath(path).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    // Only a file on a disk: no device (NUL, CON, COM1 answer at every
    // folder's name), pipe, folder or reparse point.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        ::CloseHandle(h);
        return std::nullopt;
    }
    std::string text;
    // Room for the whole file at once, as on every system.
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(h, &size) && size.QuadPart > 0)
        text.reserve(static_cast<std::size_t>(size.QuadPart));
    char chunk[65536];
    DWORD n = 0;
    bool ok = true;
    while ((ok = ::ReadFile(h, chunk, sizeof chunk, &n, nullptr)) && n > 0) text.append(chunk, n);
    ::CloseHandle(h);
    if (!ok && text.empty()) return std::nullopt;
    return text;
}

bool hostCanRead(std::string_view systemPath) {
    const std::string path = mapPath(systemPath);
    const DWORD attr = hostAttributes(path);
    if (attr == INVALID_FILE_ATTRIBUTES || (attr & FILE_ATTRIBUTE_DIRECTORY)) return false;
    const HANDLE h = ::CreateFileW(hostWidePath(path).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(h);
    return true;
}

std::string hostNameOnDisk(std::string_view systemPath) {
    const std::size_t sep = systemPath.find_last_of("\\/:");
    const std::string_view given =
        sep == std::string_view::npos ? systemPath : systemPath.substr(sep + 1);
    // Windows matches names without regard to letter case and does not say
    // how a name is spelled unless its folder is listed; a wildcard would
    // list others, "." and ".." name no entry of their own.
    if (given.empty() || given == "." || given == ".." ||
        given.find_first_of("*?") != std::string_view::npos)
        return std::string(given);
    WIN32_FIND_DATAW found;
    const HANDLE h = ::FindFirstFileW(hostWidePath(mapPath(systemPath)).c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return std::string(given);
    ::FindClose(h);
    return utf8ToCp437(hostNarrow(found.cFileName));
}

bool hostExists(std::string_view systemPath) {
    return hostAttributes(mapPath(systemPath)) != INVALID_FILE_ATTRIBUTES;
}

HostNameState hostLookAt(std::string_view systemPath) {
    const std::string path = mapPath(systemPath);
    const DWORD attr = hostAttributes(path);
    if (attr == INVALID_FILE_ATTRIBUTES) return HostNameState::Missing;
    if (attr & FILE_ATTRIBUTE_DIRECTORY) return HostNameState::Unreadable;
    // Windows keeps no FIFO or device among the files: opening to read
    // wakes nothing and is the one reliable question of read rights.
    const HANDLE h = ::CreateFileW(hostWidePath(path).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return HostNameState::Unreadable;
    const bool disk = ::GetFileType(h) == FILE_TYPE_DISK;
    ::CloseHandle(h);
    return disk ? HostNameState::Readable : HostNameState::Unreadable;
}

bool hostIsDirectory(std::string_view systemPath) {
    // A link on the way or at the name counts only where hostFollowOwn
    // follows it.
    std::string path = mapPath(systemPath);
    if (hostCheckLevels(path, false) != 0 || hostFollowOwn(path) != 0) return false;
    const DWORD attr = hostAttributes(path);
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attr & FILE_ATTRIBUTE_REPARSE_POINT);
}

int hostMakeDir(std::string_view systemPath) {
    const std::string path = mapPath(systemPath);
    if (const int err = hostCheckLevels(path, false); err != 0) return err;
    // A directory made here is never a reparse point: one at the level to
    // make (a point directory in the outbound, an area directory below
    // AreasPath, where others may write) is another account's word about
    // where the level leads, and is not followed.
    const auto judge = [&path](int err) {
        const DWORD attr = hostAttributes(path);
        if (attr == INVALID_FILE_ATTRIBUTES) return err;
        if (attr & FILE_ATTRIBUTE_REPARSE_POINT) return static_cast<int>(HostUntrustedLink);
        return (attr & FILE_ATTRIBUTE_DIRECTORY) ? 0 : EEXIST;
    };
    if (hostAttributes(path) != INVALID_FILE_ATTRIBUTES) return judge(EEXIST);
    if (::CreateDirectoryW(hostWidePath(path).c_str(), nullptr)) return 0;
    const int err = hostLastErrno();
    if (err != EEXIST && err != EACCES) return err;
    // Made by someone else since, or a drive's root, which answers "access
    // denied" where it exists.
    return judge(err);
}

std::string hostMapPath(HostRun& run, std::string_view systemPath) {
    (void)run;
    return hostMapPath(systemPath);
}

HostNameState hostLookAt(HostRun& run, std::string_view systemPath) {
    (void)run;
    return hostLookAt(systemPath);
}

int hostMakeDir(HostRun& run, std::string_view systemPath) {
    (void)run;
    return hostMakeDir(systemPath);
}

std::optional<std::string> hostReadFile(HostRun& run, std::string_view systemPath) {
    (void)run;
    return hostReadFile(systemPath);
}

bool hostCanRead(HostRun& run, std::string_view systemPath) {
    (void)run;
    return hostCanRead(systemPath);
}

std::string hostNameOnDisk(HostRun& run, std::string_view systemPath) {
    (void)run;
    return hostNameOnDisk(systemPath);
}

bool hostExists(HostRun& run, std::string_view systemPath) {
    (void)run;
    return hostExists(systemPath);
}

bool hostIsDirectory(HostRun& run, std::string_view systemPath) {
    (void)run;
    return hostIsDirectory(systemPath);
}
