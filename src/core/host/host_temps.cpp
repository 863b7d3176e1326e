#include "core/host/host_temps.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/host/host_signals.h"

namespace {

// The temporaries being written, where a signal handler can find them:
// fixed slots and no allocation. A slot is Ready only while its path is
// whole. A path that finds no free slot is not removed on a signal; the next
// write of its target removes it as a stale temporary.
enum SlotState : int { SlotFree, SlotFilling, SlotReady };
struct PendingTemp {
    std::atomic<int> state{SlotFree};
    char path[PATH_MAX];
};
PendingTemp pendingTemps[8];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

bool isTempSuffix(std::string_view six) {
    if (six.size() != 6) return false;
    for (const char c : six)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

constexpr std::size_t kMarkerSize = sizeof kHostTempMarker - 1;
constexpr std::size_t kTempExtra = 1 + kMarkerSize + 6;  // ".", marker, suffix

// ".X.qel-XXXXXX" with a name X of one byte at least.
bool looksLikeTemp(std::string_view entry) {
    return entry.size() > kTempExtra && entry[0] == '.' &&
           entry.substr(entry.size() - 6 - kMarkerSize, kMarkerSize) == kHostTempMarker &&
           isTempSuffix(entry.substr(entry.size() - 6));
}

// Removes a temporary that no running write holds: a regular file of this
// user on which nobody holds the lock that TextFile keeps while it writes.
// The lock is the writer's own word that it is alive; a file's age could
// only guess (a run started while another writes would take the other's
// file for a leftover). Where the file system has no locks nothing is
// removed.
void removeIfStale(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A temporary keeps the permissions of the file it replaces, which may
    // let its owner write but not read; a lock needs either.
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Removed while locked: a writer that created the name and waits
        // for its lock finds the file gone and takes another name.
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev &&
            named.st_ino == st.st_ino)
            ::unlink(path.c_str());
    }
    ::close(fd);
}

}  // namespace

HostTempGuard::HostTempGuard() {
    sigset_t ends;
    sigemptyset(&ends);
    for (const int signal : kHostEndSignals) sigaddset(&ends, signal);
    ::pthread_sigmask(SIG_BLOCK, &ends, &previous_);
}

HostTempGuard::~HostTempGuard() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void hostTempAdd(const std::string& hostPath) {
    if (hostPath.size() >= PATH_MAX) return;
    for (PendingTemp& slot : pendingTemps) {
        int expected = SlotFree;
        if (!slot.state.compare_exchange_strong(expected, SlotFilling)) continue;
        std::memcpy(slot.path, hostPath.c_str(), hostPath.size() + 1);
        slot.state.store(SlotReady);
        return;
    }
}

void hostTempDrop(const std::string& hostPath) {
    for (PendingTemp& slot : pendingTemps) {
        if (slot.state.load() == SlotReady && hostPath == slot.path) {
            slot.state.store(SlotFree);
            return;
        }
    }
}

void hostRemoveTemporaries() {
    for (PendingTemp& slot : pendingTemps)
        if (slot.state.load() == SlotReady) ::unlink(slot.path);
}

void hostRemoveStaleTemporaries(const std::string& dir, const std::string& name) {
    // Each directory is read once per process, the first time a file in it
    // is written, so that a directory of many targets is not read for each;
    // the names found there wait until their target comes. A write killed
    // later leaves its file to the next process. A forked child is a
    // process of its own and looks again.
    static pid_t owner = 0;
    static std::unordered_map<std::string, std::vector<std::string>> leftovers;
    if (owner != ::getpid()) {
        owner = ::getpid();
        leftovers.clear();
    }
    const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    const auto [it, fresh] = leftovers.try_emplace(prefix);
    if (fresh) {
        if (DIR* d = ::opendir(prefix.c_str())) {
            while (const dirent* e = ::readdir(d))
                if (looksLikeTemp(e->d_name)) it->second.emplace_back(e->d_name);
            ::closedir(d);
        }
    }
    std::erase_if(it->second, [&](const std::string& temp) {
        if (temp.size() != name.size() + kTempExtra || temp.compare(1, name.size(), name) != 0)
            return false;
        removeIfStale(prefix + temp);
        return true;
    });
}
