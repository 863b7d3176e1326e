#include "core/host/host_text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include "core/host/host_errors.h"
#include "core/host/host_paths.h"
#include "core/host/host_run.h"
#include "core/host/host_temps.h"

using namespace host;

namespace {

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

}  // namespace

namespace {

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
void removeLeftovers(const Knowledge& known, const std::string& target) {
    const auto [dir, name] = splitHostPath(target);
    const auto state = known.dirs.find(dir);
    if (state != known.dirs.end() && state->second.createdHere) return;
    hostRemoveStaleTemporaries(dir, name);
}

}  // namespace

void TextFile::discard() {
    if (fd_ < 0) return;
    Knowledge once(false);
    Knowledge& known = run_ ? run_->knowledge() : once;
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
        noteMissing(known, dir, name);
        inPlace_ = false;
    }
}

bool TextFile::open(std::string_view systemPath, Mode mode, Access access, HostPlace place) {
    discard();
    run_ = nullptr;
    Knowledge once(false);
    return openIn(once, systemPath, mode, access, place);
}

bool TextFile::open(HostRun& run, std::string_view systemPath, Mode mode, Access access,
                    HostPlace place) {
    discard();
    run_ = &run;
    return openIn(run.knowledge(), systemPath, mode, access, place);
}

bool TextFile::openIn(Knowledge& known, std::string_view systemPath, Mode mode, Access access,
                      HostPlace place) {
    const bool expect = std::exchange(expect_, false);
    failed_ = false;
    error_ = 0;
    inPlace_ = false;
    mustBeNew_ = false;
    buffer_.clear();
    const auto fail = [this](int err) {
        error_ = err;
        return false;
    };
    const Resolved r = resolve(known, systemPath);
    target_ = r.path;
    if (!r.parentThere) return fail(r.refused != 0 ? r.refused : ENOENT);
    if (mode == Mode::Append) return openAppend(place);
    sync_ = mode == Mode::Replace;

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
    hostRunCheckSeam(target_);
    removeLeftovers(known, target_);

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
                known, dir, name,
                Entry{EntryKind::Other, true, static_cast<mode_t>(createPerms & ~processUmask())});
            return true;
        }
        if (errno != EEXIST) return fail(errno);
        // Made by someone else since the run looked: a new file leaves it
        // alone; a replace judges it like any name that was there.
        if (!r.dir.empty()) forget(known, r.dir);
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

bool TextFile::openAppend(HostPlace place) {
    const bool shared =
        place == HostPlace::Shared || !onlyOursMayWrite(splitHostPath(target_).first);
    bool exists = false;
    struct stat st {};
    if (const int err = judge(target_, shared, st, exists); err != 0) {
        error_ = err;
        return false;
    }
    // The name judged, never through a link put there since; a new file is
    // created exclusively, and a FIFO that appeared meanwhile does not hold
    // the run (opening it to write fails at once without a reader).
    const int create = exists ? 0 : O_CREAT | O_EXCL;
    fd_ = openRegular(target_, O_WRONLY | O_APPEND | create, 0666, error_);
    return fd_ >= 0;
}

void TextFile::writeOut() {
    if (fd_ < 0 || buffer_.empty()) return;
    if (!writeAll(fd_, buffer_.data(), buffer_.size())) {
        if (!failed_) error_ = errno;
        failed_ = true;
    }
    buffer_.clear();
}

bool TextFile::commit() {
    if (fd_ < 0) return false;
    Knowledge once(false);
    Knowledge& known = run_ ? run_->knowledge() : once;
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
            noteCreated(known, dir, name, Entry{EntryKind::Other});
        } else {
            ::unlink(temp_.c_str());
        }
        if (lockHolder >= 0) ::close(lockHolder);
        hostTempDrop(temp_);
        temp_.clear();
    } else if (inPlace_) {
        if (!ok) {
            ::unlink(target_.c_str());
            noteMissing(known, dir, name);
        }
        hostTempDrop(target_);
    }
    inPlace_ = false;
    mustBeNew_ = false;
    return ok;
}
