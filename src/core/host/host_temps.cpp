#include "core/host/host_temps.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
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

// When this process started, on the wall clock: its start in clock ticks
// after boot (/proc/self/stat, field 22) carried over from the boot clock,
// rounded down to the tick. Zero when it cannot be told, so that nothing
// counts as older.
timespec processStart() {
    timespec start{};
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return start;
    char buffer[1024];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = '\0';
    // The command name (field 2) may hold blanks and parentheses: count from
    // its closing parenthesis, the last one on the line.
    const char* p = std::strrchr(buffer, ')');
    unsigned long long ticks = 0;
    if (!p || std::sscanf(p + 1,
                          " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d "
                          "%*d %*d %llu",
                          &ticks) != 1)
        return start;
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    timespec boot{}, now{};
    if (perSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0 ||
        ::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return start;
    constexpr long long kNs = 1'000'000'000LL;
    const auto tick = static_cast<long long>(ticks);
    const long long sinceBoot = tick / perSecond * kNs + tick % perSecond * (kNs / perSecond);
    const long long age = boot.tv_sec * kNs + boot.tv_nsec - sinceBoot;
    const long long started = now.tv_sec * kNs + now.tv_nsec - age;
    start.tv_sec = static_cast<std::time_t>(started / kNs);
    start.tv_nsec = static_cast<long>(started % kNs);
    return start;
}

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

// A temporary that no running write can own: a regular file of this user,
// last changed before this process started.
bool isStale(const std::string& path, const timespec& start) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return st.st_mtim.tv_sec < start.tv_sec ||
           (st.st_mtim.tv_sec == start.tv_sec && st.st_mtim.tv_nsec < start.tv_nsec);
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
    // is written; what may be stale there is kept until its target comes.
    // Later leftovers are younger than this process and not ours to judge.
    // A forked child is a process of its own and looks again.
    static pid_t owner = 0;
    static timespec start{};
    static std::unordered_map<std::string, std::vector<std::string>> leftovers;
    if (owner != ::getpid()) {
        owner = ::getpid();
        start = processStart();
        leftovers.clear();
    }
    const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    const auto [it, fresh] = leftovers.try_emplace(prefix);
    if (fresh) {
        if (DIR* d = ::opendir(prefix.c_str())) {
            while (const dirent* e = ::readdir(d))
                if (looksLikeTemp(e->d_name) && isStale(prefix + e->d_name, start))
                    it->second.emplace_back(e->d_name);
            ::closedir(d);
        }
    }
    std::erase_if(it->second, [&](const std::string& temp) {
        if (temp.size() != name.size() + kTempExtra || temp.compare(1, name.size(), name) != 0)
            return false;
        if (isStale(prefix + temp, start)) ::unlink((prefix + temp).c_str());
        return true;
    });
}
