// The temporaries on Windows. The console's end handler runs in a thread of
// its own, not between two instructions of the program, so "signals wait"
// becomes a lock that HostTempGuard holds and the handler takes before it
// removes anything; and a temporary's lock against other processes is its
// share mode (nobody else may open it while it is written).
#include <cstring>

#include <atomic>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/host/host_temps.h"
#include "core/host/host_win32.h"

namespace {

// As on every system: fixed slots, no allocation, Ready only while whole.
enum SlotState : int { SlotFree, SlotFilling, SlotReady };
struct PendingTemp {
    std::atomic<int> state{SlotFree};
    char path[4096];
};
PendingTemp pendingTemps[8];

bool isTempSuffix(std::string_view six) {
    if (six.size() != 6) return false;
    for (const char c : six)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

constexpr std::size_t kMarkerSize = sizeof kHostTempMarker - 1;
constexpr std::size_t kTempExtra = 1 + kMarkerSize + 6;

// Removes a leftover that no running write holds: opening it with no
// sharing succeeds only when nobody has it open, and a writer keeps its
// temporary open, unshared, until it has renamed it. A link or a folder of
// that name is left alone.
void removeIfStale(const std::wstring& path) {
    const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(h, &info) &&
        !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        FILE_DISPOSITION_INFO remove{TRUE};
        ::SetFileInformationByHandle(h, FileDispositionInfo, &remove, sizeof remove);
    }
    ::CloseHandle(h);
}

}  // namespace

CRITICAL_SECTION& hostTempLock() {
    static CRITICAL_SECTION lock = [] {
        CRITICAL_SECTION made;
        ::InitializeCriticalSection(&made);
        return made;
    }();
    return lock;
}

HostTempGuard::HostTempGuard() {
    ::EnterCriticalSection(&hostTempLock());
}

HostTempGuard::~HostTempGuard() {
    ::LeaveCriticalSection(&hostTempLock());
}

void hostTempAdd(const std::string& hostPath) {
    if (hostPath.size() >= sizeof PendingTemp::path) return;
    for (PendingTemp& slot : pendingTemps) {
        int expected = SlotFree;
        if (!slot.state.compare_exchange_strong(expected, SlotFilling)) continue;
        hostPath.copy(slot.path, hostPath.size());
        slot.path[hostPath.size()] = '\0';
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
    // Files still open by the writer go when its handle closes, which the
    // end of the process does: they are shared for deletion.
    wchar_t wide[4096];
    for (PendingTemp& slot : pendingTemps) {
        if (slot.state.load() != SlotReady) continue;
        if (::MultiByteToWideChar(CP_UTF8, 0, slot.path, -1, wide, 4096) > 0) ::DeleteFileW(wide);
    }
}

void hostRemoveStaleTemporaries(const std::string& dir, const std::string& name) {
    // Each directory is read once per process, as on every system.
    static std::unordered_map<std::string, std::vector<std::string>> leftovers;
    const std::string prefix = dir.empty() || dir == "."                 ? std::string()
                               : dir.back() == '\\' || dir.back() == '/' ? dir
                                                                         : dir + "\\";
    const auto [it, fresh] = leftovers.try_emplace(prefix);
    if (fresh) {
        WIN32_FIND_DATAW found{};
        const std::wstring pattern = hostWidePath(prefix + "." + "*" + kHostTempMarker + "*");
        const HANDLE find = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                               FindExSearchNameMatch, nullptr, 0);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::string entry = hostNarrow(found.cFileName);
                if (entry.size() > kTempExtra && entry[0] == '.' &&
                    std::string_view(entry).substr(entry.size() - 6 - kMarkerSize, kMarkerSize) ==
                        kHostTempMarker &&
                    isTempSuffix(std::string_view(entry).substr(entry.size() - 6)))
                    it->second.push_back(entry);
            } while (::FindNextFileW(find, &found));
            ::FindClose(find);
        }
    }
    std::erase_if(it->second, [&](const std::string& temp) {
        // Names match as Windows matches them: without regard to letter case.
        if (temp.size() != name.size() + kTempExtra ||
            ::_strnicmp(temp.c_str() + 1, name.c_str(), name.size()) != 0)
            return false;
        removeIfStale(hostWidePath(prefix + temp));
        return true;
    });
}
