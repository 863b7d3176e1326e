#include "core/host/host_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/host/host_errors.h"
#include "core/text/str.h"

namespace host {

namespace {

// Directory that holds one folder per drive letter ("C", "D", ...).
std::string driveRootFromEnvironment() {
    if (const char* env = std::getenv("QELINFO_DRIVES"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/qelinfo/drives";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/qelinfo/drives";
}

}  // namespace

Knowledge::Knowledge(bool run) : inRun(run), driveRoot(driveRootFromEnvironment()) {}

void fillFromStat(Entry& entry, const std::string& path) {
    // One question for a name that is no link; a link's target is asked
    // for only when the link may be followed.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        entry.kind = EntryKind::Missing;
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        if (!linkTrusted(path, st)) {
            entry.kind = EntryKind::UntrustedLink;
            return;
        }
        if (::stat(path.c_str(), &st) != 0) {
            entry.kind = EntryKind::Missing;
            return;
        }
    }
    entry.kind = S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::Other;
    entry.modeKnown = true;
    entry.mode = st.st_mode & 07777;
    entry.uid = st.st_uid;
    entry.gid = st.st_gid;
    entry.ownerKnown = true;
}

std::pair<std::string, std::string> splitHostPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool onlyOursMayWrite(const std::string& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return false;
    const uid_t me = ::geteuid();
    return (st.st_uid == me || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool linkTrusted(const std::string& path, const struct stat& link) {
    const uid_t me = ::geteuid();
    return (link.st_uid == me || link.st_uid == 0) && onlyOursMayWrite(splitHostPath(path).first);
}

int openRegular(const std::string& path, int flags, mode_t mode, int& err) {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        err = errno;
        return -1;
    }
    struct stat st {};
    err = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : HostNotRegular;
    if (err != 0) {
        ::close(fd);
        return -1;
    }
    // Reads and writes of a regular file never wait anyway; the flag is
    // dropped so that the rest of the code sees an ordinary descriptor.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int followTrusted(std::string& path, struct stat& st, bool& exists) {
    exists = false;
    for (int hops = 0;; ++hops) {
        if (::lstat(path.c_str(), &st) != 0) {
            if (hops > 0 && (errno == ENOENT || errno == ENOTDIR)) return HostDanglingLink;
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(st.st_mode)) break;
        if (hops >= 40) return ELOOP;
        if (!linkTrusted(path, st)) return HostUntrustedLink;
        std::string to(4096, '\0');
        const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        if (n < 0) return errno;
        to.resize(static_cast<std::size_t>(n));
        path = to.front() == '/' ? to : childPath(splitHostPath(path).first, to);
    }
    exists = true;
    // The chain's end without its "." and ".." levels, so that the run
    // knows the directory by one name.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    return 0;
}

std::string childPath(const std::string& dir, const std::string& name) {
    std::string path;
    path.reserve(dir.size() + 1 + name.size());
    if (dir != "/") path.append(dir);
    path.append(1, '/').append(name);
    return path;
}

// The kind of dir/name, asking the file system at most once per run.
EntryKind kindOf(DirState& state, const std::string& dir, const std::string& name) {
    Entry& entry = state.entries[name];
    if (entry.kind == EntryKind::Unknown) fillFromStat(entry, childPath(dir, name));
    return entry.kind;
}

// Reads the directory's names once; kinds come from the listing where it
// gives them (symbolic links are followed later, by stat).
bool readListing(DirState& state, const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return false;
    while (const dirent* e = ::readdir(d)) {
        EntryKind kind = EntryKind::Unknown;
        switch (e->d_type) {
            case DT_DIR:
                kind = EntryKind::Directory;
                break;
            case DT_LNK:
            case DT_UNKNOWN:
                break;
            default:
                kind = EntryKind::Other;
                break;
        }
        state.entries.try_emplace(e->d_name, Entry{kind});
        state.firstByFold.emplace(e->d_name);
    }
    ::closedir(d);
    state.listed = true;
    return true;
}

// Something changed dir behind the run's back: ask again from now on.
void forget(Knowledge& known, const std::string& dir) {
    known.dirs.erase(dir);
    known.resolvedDirs.clear();
}

void noteEntry(Knowledge& run, DirState& state, const std::string& name, const Entry& entry) {
    Entry& known = state.entries[name];
    // A directory that is no longer known as one may lie on the way of a
    // resolved prefix. A new one does not: the run makes a directory only
    // where no name of any spelling led to one.
    if (known.kind == EntryKind::Directory && entry.kind != EntryKind::Directory)
        run.resolvedDirs.clear();
    known = entry;
}

// The program made dir/name: a directory, or a file (with its permissions
// when the entry knows them).
void noteCreated(Knowledge& known, const std::string& dir, const std::string& name,
                 const Entry& entry) {
    const auto it = known.dirs.find(dir);
    if (it == known.dirs.end()) return;
    DirState& state = it->second;
    noteEntry(known, state, name, entry);
    if (state.listed) state.firstByFold.emplace(name);
    const EntryKind kind = entry.kind;
    if (kind == EntryKind::Directory) {
        const auto [madeAt, fresh] = known.dirs.try_emplace(childPath(dir, name));
        if (!fresh) known.resolvedDirs.clear();  // what was known of it is dropped
        DirState& made = madeAt->second;
        made = DirState{};
        made.listed = true;
        made.createdHere = true;
    }
}

void noteMissing(Knowledge& known, const std::string& dir, const std::string& name) {
    const auto it = known.dirs.find(dir);
    if (it != known.dirs.end()) noteEntry(known, it->second, name, Entry{EntryKind::Missing});
}

// The entry of dir whose name equals name without regard to ASCII case:
// the exact spelling when it exists, else the first such name in the
// directory's listing, else name itself (kind Missing). Within a writer
// run an inner level of a path is looked for in the directory's listing,
// read once, since its siblings are usually wanted too; the last level, and
// every level of a single call outside a run (whose listing would be thrown
// away at once), is tried by its exact spelling first, so that a directory
// of many files is not read for one.
std::string lookup(Knowledge& known, const std::string& dir, const std::string& name,
                   bool lastLevel, EntryKind& kind) {
    DirState& state = known.dirs[dir];
    const auto cached = state.entries.find(name);
    if (cached != state.entries.end() && cached->second.kind != EntryKind::Unknown &&
        cached->second.kind != EntryKind::Missing) {
        kind = cached->second.kind;
        return name;
    }
    const bool exactAsked =
        cached != state.entries.end() && cached->second.kind != EntryKind::Unknown;
    if (!exactAsked) {
        if (!state.listed && !lastLevel && known.inRun) readListing(state, dir);
        const bool inListing = state.entries.count(name) != 0;
        // A name the listing does not show may still be there on access
        // (an automounted share); one the run created the directory for
        // is not.
        if (!state.listed || inListing || !state.createdHere) {
            kind = kindOf(state, dir, name);
            if (kind != EntryKind::Missing) return name;
        }
    }
    if (!state.listed && !readListing(state, dir)) {
        kind = EntryKind::Missing;
        return name;
    }
    const auto variant = state.firstByFold.find(name);
    if (variant == state.firstByFold.end()) {
        kind = EntryKind::Missing;
        return name;
    }
    const std::string found = *variant;
    kind = kindOf(state, dir, found);
    return found;
}

}  // namespace host

HostRun::HostRun() = default;
HostRun::~HostRun() = default;
