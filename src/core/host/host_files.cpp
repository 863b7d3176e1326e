#include "core/host/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/host/cp437.h"
#include "core/host/host_temps.h"
#include "core/text/str.h"

namespace {

std::function<std::time_t()> clockOverride;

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

// Directory that holds one folder per drive letter ("C", "D", ...).
std::string hostDriveRoot() {
    if (const char* env = std::getenv("QELINFO_DRIVES"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/qelinfo/drives";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/qelinfo/drives";
}

// The umask can only be read by setting it, so it is read once; nothing in
// the program changes it.
mode_t processUmask() {
    static const mode_t mask = [] {
        const mode_t old = ::umask(0);
        ::umask(old);
        return old;
    }();
    return mask;
}

// --- What a run knows about directories ---------------------------------------

enum class EntryKind { Unknown, Missing, Directory, Other };

struct Entry {
    EntryKind kind = EntryKind::Unknown;
    bool modeKnown = false;
    mode_t mode = 0;  // permission bits, when modeKnown
};

struct DirState {
    bool listed = false;       // every name of the directory is in entries
    bool createdHere = false;  // made in this run: holds just what the run put there
    std::unordered_map<std::string, Entry> entries;  // names on disk (and names found missing)
    std::unordered_map<std::string, std::string>
        firstByFold;  // folded name -> first in the listing
};

struct RunKnowledge {
    std::unordered_map<std::string, DirState> dirs;  // by host path
    std::unordered_set<std::string> drives;          // drive folders known to exist
};

RunKnowledge known;
int runDepth = 0;
int callDepth = 0;

// Every public entry point holds one: without a HostRun, what a call
// learned is dropped when the outermost call returns.
struct CallScope {
    CallScope() { ++callDepth; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope() {
        if (--callDepth == 0 && runDepth == 0) known = RunKnowledge{};
    }
};

void fillFromStat(Entry& entry, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        entry.kind = EntryKind::Missing;
        return;
    }
    entry.kind = S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::Other;
    entry.modeKnown = true;
    entry.mode = st.st_mode & 07777;
}

std::string childPath(const std::string& dir, const std::string& name) {
    return dir == "/" ? "/" + name : dir + "/" + name;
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
        state.firstByFold.try_emplace(strFolded(e->d_name), e->d_name);
    }
    ::closedir(d);
    state.listed = true;
    return true;
}

// Something changed dir behind the run's back: ask again from now on.
void forget(const std::string& dir) {
    known.dirs.erase(dir);
}

// The program made dir/name: a directory, or a file (with its permissions
// when the entry knows them).
void noteCreated(const std::string& dir, const std::string& name, const Entry& entry) {
    const auto it = known.dirs.find(dir);
    if (it == known.dirs.end()) return;
    DirState& state = it->second;
    state.entries[name] = entry;
    if (state.listed) state.firstByFold.try_emplace(strFolded(name), name);
    const EntryKind kind = entry.kind;
    if (kind == EntryKind::Directory) {
        DirState& made = known.dirs[childPath(dir, name)];
        made = DirState{};
        made.listed = true;
        made.createdHere = true;
    }
}

void noteMissing(const std::string& dir, const std::string& name) {
    const auto it = known.dirs.find(dir);
    if (it != known.dirs.end()) it->second.entries[name] = Entry{EntryKind::Missing};
}

// The entry of dir whose name equals name without regard to ASCII case:
// the exact spelling when it exists, else the first such name in the
// directory's listing, else name itself (kind Missing). Within a writer
// run an inner level of a path is looked for in the directory's listing,
// read once, since its siblings are usually wanted too; the last level, and
// every level of a single call outside a run (whose listing would be thrown
// away at once), is tried by its exact spelling first, so that a directory
// of many files is not read for one.
std::string lookup(const std::string& dir, const std::string& name, bool lastLevel,
                   EntryKind& kind) {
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
        if (!state.listed && !lastLevel && runDepth > 0) readListing(state, dir);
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
    const auto variant = state.firstByFold.find(strFolded(name));
    if (variant == state.firstByFold.end()) {
        kind = EntryKind::Missing;
        return name;
    }
    const std::string found = variant->second;
    kind = kindOf(state, dir, found);
    return found;
}

// A system path resolved to this machine.
struct Resolved {
    std::string path;  // host path
    std::string dir;   // host directory that holds the last level ("" when none was looked up)
    std::string name;  // the last level's name in dir
    EntryKind kind = EntryKind::Unknown;  // of the last level; Unknown when not looked up
    bool parentThere = true;              // every level above the last is an existing directory
};

// The drive folder of a path, created on first use.
void ensureDrive(const std::string& base) {
    if (known.drives.count(base)) return;
    // Usually only the drive's own folder is missing.
    if (!isDirectory(base) && ::mkdir(base.c_str(), 0777) != 0 && errno == ENOENT) makeDirs(base);
    known.drives.insert(base);
}

// Resolves the levels of a system path. With lastLookup false the last
// level is not looked up (kind Unknown): the caller asks for it itself.
Resolved resolve(std::string_view path, bool lastLookup = true) {
    std::string base;
    std::string_view rest = path;
    if (!path.empty() && path[0] == '/') {
        base = "";  // an absolute path of this machine
    } else if (path.size() >= 2 && path[1] == ':' &&
               ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
        const char letter = static_cast<char>(path[0] & ~0x20);
        base = hostDriveRoot() + "/" + letter;
        ensureDrive(base);
        rest = path.substr(2);
    } else if (!path.empty() && isSeparator(path[0])) {
        base = hostDriveRoot() + "/C";
        ensureDrive(base);
    } else {
        base = ".";
    }

    // Levels below the base; ".." never climbs above a drive's root.
    std::vector<std::string> levels;
    const bool clampAtBase = base != "." && !base.empty();
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && isSeparator(rest[i])) ++i;
        std::size_t j = i;
        while (j < rest.size() && !isSeparator(rest[j])) ++j;
        if (j > i) {
            const std::string_view level = rest.substr(i, j - i);
            if (level == "..") {
                if (!levels.empty() && levels.back() != "..")
                    levels.pop_back();
                else if (!clampAtBase)
                    levels.emplace_back("..");
            } else if (level != ".") {
                levels.emplace_back(cp437ToUtf8(level));
            }
        }
        i = j;
    }

    Resolved out;
    out.path = base;
    const auto appendLevel = [&out](const std::string& name) {
        if (out.path.empty() || out.path.back() != '/') out.path.push_back('/');
        out.path.append(name);
    };
    bool resolving = true;
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const std::string& level = levels[n];
        const bool last = n + 1 == levels.size();
        const std::string dir = out.path.empty() ? "/" : out.path;
        out.kind = EntryKind::Unknown;
        out.dir.clear();
        if (last) out.parentThere = resolving;
        if (!resolving || level == "..") {
            appendLevel(level);
            continue;
        }
        out.dir = dir;
        if (last && !lastLookup) {
            out.name = level;
            appendLevel(level);
            break;
        }
        EntryKind kind;
        out.name = lookup(dir, level, last, kind);
        appendLevel(out.name);
        out.kind = kind;
        resolving = kind == EntryKind::Directory;
    }
    if (out.path.empty()) out.path.push_back('/');
    return out;
}

// The kind of a resolved path whose last level was not looked up in a
// directory (a root, a drive, "..").
EntryKind kindOfPath(const Resolved& r) {
    if (r.kind != EntryKind::Unknown) return r.kind;
    Entry entry;
    fillFromStat(entry, r.path);
    return entry.kind;
}

// Holds an exclusive lock on a new temporary for as long as it is open, so
// that a write of the same target in another process does not take it for
// a killed write's leftover (hostRemoveStaleTemporaries). Such a process may
// have locked the name in the moment between its creation and this lock,
// and removed it: then the file has no name any more, and false asks for
// another. Where the file system has no locks, the file stays unlocked, and
// nobody else can lock it either, so nobody removes it.
bool lockTemporary(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return true;
    struct stat st {};
    return ::fstat(fd, &st) != 0 || st.st_nlink > 0;
}

// A hidden, new file beside target, named ".NAME.qel-XXXXXX", created with
// the given permissions (less the umask) and locked while it is written.
// -1 when none can be created.
int createBeside(const std::string& target, mode_t perms, std::string& tempPath) {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, 'X');
        for (char& c : suffix) c = kLetters[generator() % (sizeof kLetters - 1)];
        tempPath = dir + (dir.back() == '/' ? "" : "/") + "." + name + kHostTempMarker + suffix;
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, perms);
        if (fd < 0 && errno != EEXIST) return fd;
        if (fd >= 0) {
            if (lockTemporary(fd)) return fd;
            ::close(fd);
        }
    }
    return -1;
}

// Renames from over to, unless a name to has appeared meanwhile (EEXIST).
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a second name never replaces one.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

std::function<void(const std::string&)> checkSeam;

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::size_t kBufferSize = 65536;

}  // namespace

std::string hostErrorText(int code) {
    switch (code) {
        case EACCES:
        case EPERM:
            return "keine Schreibrechte";
        case ENOSPC:
        case EDQUOT:
            return "kein Platz mehr auf dem Datentr\x84ger";
        case EFBIG:
            return "Gr\x94\xE1"
                   "engrenze f\x81r Files erreicht";
        case EROFS:
            return "Datentr\x84ger nur lesbar";
        case ENOENT:
        case ENOTDIR:
            return "Verzeichnis fehlt";
        case EISDIR:
            return "ein Verzeichnis dieses Namens ist im Weg";
        case ELOOP:
            return "es ist ein symbolischer Link";
        case HostNotRegular:
            return "es ist kein gew\x94hnliches File";
        case HostTooLarge:
            return "es ist zu gro\xE1";
        case HostChanged:
            return "ein anderes Programm hat es gerade ge\x84ndert";
        case HostDanglingLink:
            return "symbolischer Link, dessen Ziel fehlt";
        case HostUntrustedLink:
            return "symbolischer Link eines anderen Kontos oder in einem Verzeichnis, in das "
                   "andere schreiben";
        case HostOwnerNotKept:
            return "Eigent\x81mer und Gruppe lie\xE1"
                   "en sich nicht erhalten";
        case EEXIST:
            return "es ist gerade entstanden";
        default:
            return utf8ToCp437(std::strerror(code));
    }
}

bool hostIsRefusal(int code) {
    switch (code) {
        case HostNotRegular:
        case HostDanglingLink:
        case HostUntrustedLink:
        case HostOwnerNotKept:
        case HostChanged:
        case ELOOP:
        case EEXIST:
            return true;
        default:
            return false;
    }
}

void hostSetCheckSeam(std::function<void(const std::string& hostPath)> seam) {
    checkSeam = std::move(seam);
}

void hostRunCheckSeam(const std::string& hostPath) {
    if (checkSeam) checkSeam(hostPath);
}

HostRun::HostRun() {
    ++runDepth;
}

HostRun::~HostRun() {
    if (--runDepth == 0) known = RunKnowledge{};
}

std::string hostMapPath(std::string_view path) {
    const CallScope scope;
    return resolve(path).path;
}

std::optional<std::string> hostReadFile(std::string_view systemPath) {
    const CallScope scope;
    const std::string path = resolve(systemPath).path;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    // Room for the whole file at once: growing by doubling would need up to
    // three times the file's size while the text is moved.
    struct stat st {};
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        text.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fclose(f);
    return text;
}

bool hostCanRead(std::string_view systemPath) {
    const CallScope scope;
    // The last level is opened by its exact spelling before anything is
    // looked up, unless the run knows its directory already: opening is
    // the one question a probe of an existing file needs.
    Resolved r = resolve(systemPath, false);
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
                known.dirs[r.dir].entries[r.name] =
                    Entry{isFile ? EntryKind::Other : EntryKind::Directory, true,
                          static_cast<mode_t>(st.st_mode & 07777)};
                return isFile;
            }
            if (errno != ENOENT) return false;
            known.dirs[r.dir].entries[r.name] = Entry{EntryKind::Missing};
        }
        EntryKind kind;
        const std::string name = lookup(r.dir, r.name, true, kind);
        if (kind != EntryKind::Other) return false;
        r.path = childPath(r.dir, name);
    }
    const int fd = ::open(r.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool hostExists(std::string_view systemPath) {
    const CallScope scope;
    const Resolved r = resolve(systemPath);
    if (!r.parentThere) return false;
    if (kindOfPath(r) != EntryKind::Missing) return true;
    // Levels are judged through their links; a link without a target is
    // there all the same (resolve names it by its spelling in the listing).
    struct stat st {};
    return ::lstat(r.path.c_str(), &st) == 0;
}

HostNameState hostLookAt(std::string_view systemPath) {
    const CallScope scope;
    const Resolved r = resolve(systemPath);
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
            return ::faccessat(AT_FDCWD, r.path.c_str(), R_OK, AT_EACCESS) == 0
                       ? HostNameState::Readable
                       : HostNameState::Unreadable;
    }
}

bool hostIsDirectory(std::string_view systemPath) {
    const CallScope scope;
    const Resolved r = resolve(systemPath);
    return r.parentThere && kindOfPath(r) == EntryKind::Directory;
}

int hostMakeDir(std::string_view systemPath) {
    const CallScope scope;
    const Resolved r = resolve(systemPath);
    if (r.parentThere) {
        // A level that is there is not created again.
        const EntryKind kind = kindOfPath(r);
        if (kind == EntryKind::Directory) return 0;
        if (kind == EntryKind::Other) return EEXIST;
    }
    if (::mkdir(r.path.c_str(), 0777) == 0) {
        if (!r.dir.empty()) noteCreated(r.dir, r.name, Entry{EntryKind::Directory});
        return 0;
    }
    const int err = errno;
    if (err != EEXIST) return err;
    // Made by someone else since the run looked.
    if (!r.dir.empty()) forget(r.dir);
    return isDirectory(r.path) ? 0 : EEXIST;
}

std::time_t hostTime() {
    return clockOverride ? clockOverride() : std::time(nullptr);
}

std::tm hostLocalTime(std::time_t now) {
    std::tm result{};
    ::localtime_r(&now, &result);
    return result;
}

void hostSetClock(std::function<std::time_t()> clock) {
    clockOverride = std::move(clock);
}

// --- TextFile -----------------------------------------------------------------

TextFile::TextFile(TextFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      inPlace_(other.inPlace_),
      mustBeNew_(other.mustBeNew_),
      expect_(other.expect_),
      expectDev_(other.expectDev_),
      expectIno_(other.expectIno_),
      failed_(other.failed_),
      error_(other.error_),
      sync_(other.sync_),
      crlf_(other.crlf_) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        discard();
        fd_ = std::exchange(other.fd_, -1);
        buffer_ = std::move(other.buffer_);
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        inPlace_ = other.inPlace_;
        mustBeNew_ = other.mustBeNew_;
        expect_ = other.expect_;
        expectDev_ = other.expectDev_;
        expectIno_ = other.expectIno_;
        failed_ = other.failed_;
        error_ = other.error_;
        sync_ = other.sync_;
        crlf_ = other.crlf_;
    }
    return *this;
}

TextFile::~TextFile() {
    discard();
}

namespace {

// Splits a host path into its directory and name, as the run knows them.
std::pair<std::string, std::string> splitHostPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Whether only the running user or root may change the names in dir: it is
// theirs and neither its group nor others may write it.
bool onlyOursMayWrite(const std::string& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return false;
    const uid_t me = ::geteuid();
    return (st.st_uid == me || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The file at path, for one of the sysop's own files: a chain of links is
// followed while each link is the running user's or root's and lies in a
// directory only they may write; path becomes the file at its end. 0 with
// exists false when nothing has the name; HostUntrustedLink,
// HostDanglingLink, ELOOP or an errno otherwise.
int followTrusted(std::string& path, struct stat& st, bool& exists) {
    exists = false;
    const uid_t me = ::geteuid();
    for (int hops = 0;; ++hops) {
        if (::lstat(path.c_str(), &st) != 0) {
            if (hops > 0 && (errno == ENOENT || errno == ENOTDIR)) return HostDanglingLink;
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(st.st_mode)) break;
        if (hops >= 40) return ELOOP;
        const auto [dir, name] = splitHostPath(path);
        if ((st.st_uid != me && st.st_uid != 0) || !onlyOursMayWrite(dir)) return HostUntrustedLink;
        std::string to(4096, '\0');
        const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        if (n < 0) return errno;
        to.resize(static_cast<std::size_t>(n));
        path = to.front() == '/' ? to : childPath(dir, to);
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

// What stands at the name, judged by the rule for its place: 0 with exists
// false for a free name, 0 with exists true and st filled for a regular
// file, else the refusal or errno.
int judge(std::string& path, bool shared, struct stat& st, bool& exists) {
    exists = false;
    if (shared) {
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        exists = true;
        if (S_ISLNK(st.st_mode)) return ELOOP;
    } else if (const int err = followTrusted(path, st, exists); err != 0 || !exists) {
        return err;
    }
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return HostNotRegular;
    return 0;
}

// Before target is written: the temporaries a killed write left beside it
// go (host_temps). A directory this run made holds none.
void removeLeftovers(const std::string& target) {
    const auto [dir, name] = splitHostPath(target);
    const auto state = known.dirs.find(dir);
    if (state != known.dirs.end() && state->second.createdHere) return;
    hostRemoveStaleTemporaries(dir, name);
}

}  // namespace

void TextFile::discard() {
    if (fd_ < 0) return;
    const CallScope scope;
    ::close(fd_);
    fd_ = -1;
    buffer_.clear();
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        hostTempDrop(temp_);
    }
    temp_.clear();
    if (inPlace_) {
        // A new file that was not finished does not stay.
        ::unlink(target_.c_str());
        hostTempDrop(target_);
        const auto [dir, name] = splitHostPath(target_);
        noteMissing(dir, name);
        inPlace_ = false;
    }
}

bool TextFile::open(std::string_view systemPath, Mode mode, Access access, HostPlace place) {
    const bool expect = std::exchange(expect_, false);
    discard();
    const CallScope scope;
    failed_ = false;
    error_ = 0;
    inPlace_ = false;
    mustBeNew_ = false;
    buffer_.clear();
    const auto fail = [this](int err) {
        error_ = err;
        return false;
    };
    if (mode == Mode::Append) {
        target_ = resolve(systemPath).path;
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        return fd_ >= 0 || fail(errno);
    }
    const Resolved r = resolve(systemPath);
    target_ = r.path;
    sync_ = mode == Mode::Replace;
    if (!r.parentThere) return fail(ENOENT);

    // A directory the run made holds just what the run put there: a name
    // it knows to be missing needs no look.
    const auto state = known.dirs.find(r.dir);
    const bool madeHere = state != known.dirs.end() && state->second.createdHere;
    const bool shared = place == HostPlace::Shared ||
                        (!madeHere && !onlyOursMayWrite(splitHostPath(target_).first));
    bool exists = false;
    struct stat st {};
    if (!(madeHere && kindOfPath(r) == EntryKind::Missing)) {
        if (const int err = judge(target_, shared, st, exists); err != 0) return fail(err);
    }
    if (expect && (!exists || st.st_dev != expectDev_ || st.st_ino != expectIno_))
        return fail(HostChanged);
    if (mode == Mode::CreateNew && exists) return fail(EEXIST);
    if (checkSeam) checkSeam(target_);
    removeLeftovers(target_);

    const mode_t createPerms = access == Access::Usual           ? 0666
                               : access == Access::NoOthersUsual ? 0660
                                                                 : 0600;
    if (!exists && (mode == Mode::ReplaceNoSync || mode == Mode::CreateNew)) {
        // Nothing to keep whole: the file is made under its own name, never
        // through a link. Until it is complete, an end signal removes it
        // like a temporary.
        const HostTempGuard signalsWait;
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     createPerms);
        if (fd_ >= 0) {
            hostTempAdd(target_);
            inPlace_ = true;
            const auto [dir, name] = splitHostPath(target_);
            noteCreated(
                dir, name,
                Entry{EntryKind::Other, true, static_cast<mode_t>(createPerms & ~processUmask())});
            return true;
        }
        if (errno != EEXIST) return fail(errno);
        // Made by someone else since the run looked: a new file leaves it
        // alone; a replace judges it like any name that was there.
        if (!r.dir.empty()) forget(r.dir);
        if (mode == Mode::CreateNew) return fail(EEXIST);
        if (const int err = judge(target_, shared, st, exists); err != 0) return fail(err);
        if (!exists) return fail(EEXIST);
        if (expect && (st.st_dev != expectDev_ || st.st_ino != expectIno_))
            return fail(HostChanged);
    }

    // A replaced file keeps its permissions (without those of others where
    // they must not read it); a new one gets the usual ones.
    mode_t perms = createPerms & ~processUmask();
    if (access == Access::OwnerOnly) {
        perms = 0600;
    } else if (exists) {
        perms = st.st_mode & 07777;
        if (access != Access::Usual) perms &= ~mode_t{0007};
    }
    const HostTempGuard signalsWait;
    fd_ = createBeside(target_, perms, temp_);
    if (fd_ < 0) {
        temp_.clear();
        return fail(errno);
    }
    hostTempAdd(temp_);
    bool chmodNeeded = (perms & processUmask()) != 0 || (perms & ~mode_t{0777}) != 0;
    if (exists) {
        // The replacement keeps the owner and group of the file it replaces.
        // In a shared place a file whose owner cannot be kept is not
        // replaced: its owner (a mailer's account) could no longer read it.
        struct stat mine {};
        if (::fstat(fd_, &mine) == 0 && (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid)) {
            if (::fchown(fd_, st.st_uid, st.st_gid) == 0) {
                chmodNeeded = true;  // a change of owner drops set-id bits
            } else if (shared) {
                discard();
                return fail(HostOwnerNotKept);
            }
        }
    }
    if (chmodNeeded) ::fchmod(fd_, perms);
    mustBeNew_ = !exists && shared;
    return true;
}

void TextFile::writeOut() {
    if (fd_ < 0 || buffer_.empty()) return;
    if (!writeAll(fd_, buffer_.data(), buffer_.size())) {
        if (!failed_) error_ = errno;
        failed_ = true;
    }
    buffer_.clear();
}

void TextFile::write(std::string_view text) {
    if (fd_ < 0) return;
    if (!crlf_) {
        buffer_.append(text);
        if (buffer_.size() >= kBufferSize) writeOut();
        return;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        buffer_.append(text.data() + start, i - start);
        buffer_.append("\r\n", 2);
        start = i + 1;
    }
    buffer_.append(text.data() + start, text.size() - start);
    if (buffer_.size() >= kBufferSize) writeOut();
}

void TextFile::line(std::string_view text) {
    write(text);
    write("\n");
}

void TextFile::printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        failed_ = true;
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        write(std::string_view(small, n));
    } else {
        std::string big(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, copy);
        big.pop_back();
        write(big);
    }
    va_end(copy);
}

void TextFile::flush() {
    writeOut();
}

bool TextFile::commit() {
    if (fd_ < 0) return false;
    const CallScope scope;
    writeOut();
    bool ok = !failed_;
    const auto step = [this, &ok](bool done) {
        if (ok && !done) error_ = errno;
        ok = ok && done;
    };
    // Only a file written beside its target is synced: files made under
    // their own name are those that are never synced.
    if (ok && sync_ && !temp_.empty()) step(::fsync(fd_) == 0);
    // The temporary's lock is held until it is renamed (a second descriptor
    // keeps it), so that no other process takes it for a leftover in the
    // meantime; closing the first still reports what a network share may
    // only say then.
    const int lockHolder = temp_.empty() ? -1 : ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    const bool closed = ::close(fd_) == 0;
    step(closed);
    fd_ = -1;
    const auto [dir, name] = splitHostPath(target_);
    if (!temp_.empty()) {
        if (ok)
            step(mustBeNew_ ? renameNoReplace(temp_, target_)
                            : ::rename(temp_.c_str(), target_.c_str()) == 0);
        if (ok) {
            noteCreated(dir, name, Entry{EntryKind::Other});
        } else {
            ::unlink(temp_.c_str());
        }
        if (lockHolder >= 0) ::close(lockHolder);
        hostTempDrop(temp_);
        temp_.clear();
    } else if (inPlace_) {
        if (!ok) {
            ::unlink(target_.c_str());
            noteMissing(dir, name);
        }
        hostTempDrop(target_);
    }
    inPlace_ = false;
    mustBeNew_ = false;
    return ok;
}
