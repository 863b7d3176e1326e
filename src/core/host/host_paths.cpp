#include "core/host/host_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/host/cp437.h"
#include "core/host/host_errors.h"

namespace host {

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void makeDirs(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0777);
    }
}

// The drive folder of a path, created on first use.
void ensureDrive(Knowledge& known, const std::string& base) {
    if (known.drives.count(base)) return;
    // Usually only the drive's own folder is missing.
    if (!isDirectory(base) && ::mkdir(base.c_str(), 0777) != 0 && errno == ENOENT) makeDirs(base);
    known.drives.insert(base);
}

// The directory a system path starts from on this machine; rest becomes
// the text below it.
std::string baseOf(Knowledge& known, std::string_view path, std::string_view& rest) {
    rest = path;
    if (!path.empty() && path[0] == '/') return "";  // an absolute path of this machine
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
        const char letter = static_cast<char>(path[0] & ~0x20);
        const std::string& root = known.driveRoot;
        std::string base;
        base.reserve(root.size() + 2);
        base.append(root).append(1, '/').append(1, letter);
        ensureDrive(known, base);
        rest = path.substr(2);
        return base;
    }
    if (!path.empty() && isSeparator(path[0])) {
        std::string base = known.driveRoot + "/C";
        ensureDrive(known, base);
        return base;
    }
    return ".";
}

// One level of a system path, and where its text ends in the path.
struct Level {
    std::string_view text;
    std::size_t end;
};

// The levels of rest, a part of path; ".." never climbs above a drive's
// root. plain: no level was "." or "..".
std::vector<Level> levelsOf(std::string_view path, std::string_view rest, bool clampAtBase,
                            bool& plain) {
    std::vector<Level> levels;
    levels.reserve(8);
    plain = true;
    const std::size_t offset = path.size() - rest.size();
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && isSeparator(rest[i])) ++i;
        std::size_t j = i;
        while (j < rest.size() && !isSeparator(rest[j])) ++j;
        const std::string_view level = rest.substr(i, j - i);
        if (level == "." || level == "..") plain = false;
        if (level == "..") {
            if (!levels.empty() && levels.back().text != "..")
                levels.pop_back();
            else if (!clampAtBase)
                levels.push_back({level, offset + j});
        } else if (!level.empty() && level != ".") {
            levels.push_back({level, offset + j});
        }
        i = j;
    }
    return levels;
}

// How many levels of a plain path the run has resolved already, as one
// directory prefix (never the last level); hostPath becomes its host path.
std::size_t knownLevels(const Knowledge& run, std::string_view path,
                        const std::vector<Level>& levels, std::string& hostPath) {
    const auto& known = run.resolvedDirs;
    if (known.empty() || levels.size() < 2) return 0;
    // One buffer for every prefix tried (the map is asked with a string:
    // the compiler baseline's library has no lookup by a view).
    std::string prefix;
    prefix.reserve(levels[levels.size() - 2].end);
    for (std::size_t n = levels.size() - 1; n > 0; --n) {
        prefix.assign(path.substr(0, levels[n - 1].end));
        const auto it = known.find(prefix);
        if (it == known.end()) continue;
        hostPath = it->second;
        return n;
    }
    return 0;
}

}  // namespace

Resolved resolve(Knowledge& known, std::string_view path, bool lastLookup) {
    std::string_view rest;
    std::string base = baseOf(known, path, rest);
    bool plain = true;
    const std::vector<Level> levels = levelsOf(path, rest, base != "." && !base.empty(), plain);
    // Within a run, a directory prefix of a plain path is resolved once.
    const bool remember = plain && known.inRun;

    Resolved out;
    out.path = std::move(base);
    const std::size_t first = remember ? knownLevels(known, path, levels, out.path) : 0;
    const auto appendLevel = [&out](const std::string& name) {
        if (out.path.empty() || out.path.back() != '/') out.path.push_back('/');
        out.path.append(name);
    };
    bool resolving = true;
    for (std::size_t n = first; n < levels.size(); ++n) {
        const std::string level = cp437ToUtf8(levels[n].text);
        const bool last = n + 1 == levels.size();
        out.kind = EntryKind::Unknown;
        if (last) out.parentThere = resolving;
        if (!resolving || level == "..") {
            out.dir.clear();
            appendLevel(level);
            continue;
        }
        out.dir.assign(out.path.empty() ? "/" : out.path);
        if (last && !lastLookup) {
            out.name = level;
            appendLevel(level);
            break;
        }
        EntryKind kind;
        out.name = lookup(known, out.dir, level, last, kind);
        appendLevel(out.name);
        out.kind = kind;
        resolving = kind == EntryKind::Directory;
        if (kind == EntryKind::UntrustedLink && !last) out.refused = HostUntrustedLink;
        if (remember && resolving && !last)
            known.resolvedDirs.emplace(path.substr(0, levels[n].end), out.path);
    }
    if (out.path.empty()) out.path.push_back('/');
    return out;
}

EntryKind kindOfPath(const Resolved& r) {
    if (r.kind != EntryKind::Unknown) return r.kind;
    Entry entry;
    fillFromStat(entry, r.path);
    return entry.kind;
}

}  // namespace host

using namespace host;

namespace {

// Whether the permission bits let the running user read a file (not a
// directory) of this owner and group. Root reads every file; the groups
// are asked once per process.
bool bitsAllowReading(const Entry& entry) {
    static const uid_t me = ::geteuid();
    if (me == 0) return true;
    if (entry.uid == me) return (entry.mode & S_IRUSR) != 0;
    static const std::vector<gid_t> groups = [] {
        std::vector<gid_t> list(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        list.resize(static_cast<std::size_t>(
            std::max(::getgroups(static_cast<int>(list.size()), list.data()), 0)));
        list.push_back(::getegid());
        return list;
    }();
    for (const gid_t g : groups)
        if (g == entry.gid) return (entry.mode & S_IRGRP) != 0;
    return (entry.mode & S_IROTH) != 0;
}

std::string mapPathIn(Knowledge& known, std::string_view path) {
    return resolve(known, path).path;
}

std::optional<std::string> readFileIn(Knowledge& known, std::string_view systemPath) {
    const Resolved r = resolve(known, systemPath);
    if (!r.parentThere) return std::nullopt;
    std::string path = r.path;
    struct stat st {};
    bool exists = false;
    if (followTrusted(path, st, exists) != 0 || !exists || !S_ISREG(st.st_mode))
        return std::nullopt;
    // The name judged, and nothing put there meanwhile that would wait (a
    // FIFO) or never end (a device).
    int err = 0;
    const int fd = openRegular(path, O_RDONLY, 0, err);
    if (fd < 0) return std::nullopt;
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    // Room for the whole file at once: growing by doubling would need up to
    // three times the file's size while the text is moved.
    if (st.st_size > 0) text.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fclose(f);
    return text;
}

bool canReadIn(Knowledge& known, std::string_view systemPath) {
    // The last level is opened by its exact spelling before anything is
    // looked up, unless the run knows its directory already: opening is
    // the one question a probe of an existing file needs.
    Resolved r = resolve(known, systemPath, false);
    if (!r.parentThere) return false;
    if (r.dir.empty()) {
        if (kindOfPath(r) != EntryKind::Other) return false;
    } else {
        const auto state = known.dirs.find(r.dir);
        const bool dirKnown = state != known.dirs.end() &&
                              (state->second.listed || state->second.entries.count(r.name));
        if (!dirKnown) {
            const int fd = ::open(r.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                struct stat st {};
                const bool statted = ::fstat(fd, &st) == 0;
                ::close(fd);
                if (!statted) return false;
                const bool isFile = !S_ISDIR(st.st_mode);
                host::noteEntry(known, known.dirs[r.dir], r.name,
                                Entry{isFile ? EntryKind::Other : EntryKind::Directory, true,
                                      static_cast<mode_t>(st.st_mode & 07777)});
                return isFile;
            }
            if (errno != ENOENT) return false;
            host::noteEntry(known, known.dirs[r.dir], r.name, Entry{EntryKind::Missing});
        }
        EntryKind kind;
        const std::string name = lookup(known, r.dir, r.name, true, kind);
        if (kind != EntryKind::Other) return false;
        r.path = childPath(r.dir, name);
    }
    const int fd = ::open(r.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string nameOnDiskIn(Knowledge& known, std::string_view systemPath) {
    // The mapping spells existing levels as they are on disk already.
    const std::string path = resolve(known, systemPath).path;
    const std::size_t slash = path.rfind('/');
    return utf8ToCp437(slash == std::string::npos ? path : path.substr(slash + 1));
}

bool existsIn(Knowledge& known, std::string_view systemPath) {
    const Resolved r = resolve(known, systemPath);
    if (!r.parentThere) return false;
    if (kindOfPath(r) != EntryKind::Missing) return true;
    // Levels are judged through their links; a link without a target is
    // there all the same (resolve names it by its spelling in the listing).
    struct stat st {};
    return ::lstat(r.path.c_str(), &st) == 0;
}

HostNameState lookAtIn(Knowledge& known, std::string_view systemPath) {
    const Resolved r = resolve(known, systemPath);
    if (!r.parentThere) return HostNameState::Missing;
    switch (kindOfPath(r)) {
        case EntryKind::Directory:
            return HostNameState::Unreadable;
        case EntryKind::Missing: {
            // A link to nothing is there all the same.
            struct stat st {};
            return ::lstat(r.path.c_str(), &st) == 0 ? HostNameState::Unreadable
                                                     : HostNameState::Missing;
        }
        default:
            break;
    }
    // The permission bits the run has seen answer at once where they allow
    // reading; the kernel is asked where they do not (an access control
    // list may still allow it).
    if (!r.dir.empty()) {
        const auto state = known.dirs.find(r.dir);
        if (state != known.dirs.end()) {
            const auto e = state->second.entries.find(r.name);
            if (e != state->second.entries.end() && e->second.ownerKnown &&
                bitsAllowReading(e->second))
                return HostNameState::Readable;
        }
    }
    return ::faccessat(AT_FDCWD, r.path.c_str(), R_OK, AT_EACCESS) == 0 ? HostNameState::Readable
                                                                        : HostNameState::Unreadable;
}

bool isDirectoryIn(Knowledge& known, std::string_view systemPath) {
    const Resolved r = resolve(known, systemPath);
    return r.parentThere && kindOfPath(r) == EntryKind::Directory;
}

int makeDirIn(Knowledge& known, std::string_view systemPath) {
    const Resolved r = resolve(known, systemPath);
    if (r.refused != 0) return r.refused;
    if (r.parentThere) {
        // A level that is there is not created again.
        const EntryKind kind = kindOfPath(r);
        if (kind == EntryKind::Directory) return 0;
        if (kind == EntryKind::Other) return EEXIST;
        if (kind == EntryKind::UntrustedLink) return HostUntrustedLink;
    }
    if (::mkdir(r.path.c_str(), 0777) == 0) {
        if (!r.dir.empty()) noteCreated(known, r.dir, r.name, Entry{EntryKind::Directory});
        return 0;
    }
    const int err = errno;
    if (err != EEXIST) return err;
    // Made by someone else since the run looked: judged like one that was
    // there (a link planted in that moment is no directory of ours).
    if (!r.dir.empty()) forget(known, r.dir);
    switch (kindOfPath(resolve(known, systemPath))) {
        case EntryKind::Directory:
            return 0;
        case EntryKind::UntrustedLink:
            return HostUntrustedLink;
        default:
            return EEXIST;
    }
}

}  // namespace

std::string hostMapPath(std::string_view path) {
    Knowledge once(false);
    return mapPathIn(once, path);
}

std::string hostMapPath(HostRun& run, std::string_view path) {
    return mapPathIn(run.knowledge(), path);
}

std::optional<std::string> hostReadFile(std::string_view systemPath) {
    Knowledge once(false);
    return readFileIn(once, systemPath);
}

bool hostCanRead(std::string_view systemPath) {
    Knowledge once(false);
    return canReadIn(once, systemPath);
}

std::string hostNameOnDisk(std::string_view systemPath) {
    Knowledge once(false);
    return nameOnDiskIn(once, systemPath);
}

bool hostExists(std::string_view systemPath) {
    Knowledge once(false);
    return existsIn(once, systemPath);
}

HostNameState hostLookAt(std::string_view systemPath) {
    Knowledge once(false);
    return lookAtIn(once, systemPath);
}

HostNameState hostLookAt(HostRun& run, std::string_view systemPath) {
    return lookAtIn(run.knowledge(), systemPath);
}

bool hostIsDirectory(std::string_view systemPath) {
    Knowledge once(false);
    return isDirectoryIn(once, systemPath);
}

int hostMakeDir(std::string_view systemPath) {
    Knowledge once(false);
    return makeDirIn(once, systemPath);
}

int hostMakeDir(HostRun& run, std::string_view systemPath) {
    return makeDirIn(run.knowledge(), systemPath);
}

std::optional<std::string> hostReadFile(HostRun& run, std::string_view systemPath) {
    return readFileIn(run.knowledge(), systemPath);
}

bool hostCanRead(HostRun& run, std::string_view systemPath) {
    return canReadIn(run.knowledge(), systemPath);
}

std::string hostNameOnDisk(HostRun& run, std::string_view systemPath) {
    return nameOnDiskIn(run.knowledge(), systemPath);
}

bool hostExists(HostRun& run, std::string_view systemPath) {
    return existsIn(run.knowledge(), systemPath);
}

bool hostIsDirectory(HostRun& run, std::string_view systemPath) {
    return isDirectoryIn(run.knowledge(), systemPath);
}
