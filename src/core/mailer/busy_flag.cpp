#include "core/mailer/busy_flag.h"

#include <unistd.h>

#include <cerrno>
#include <thread>

#include "core/host/host_files.h"
#include "core/host/host_spool.h"
#include "core/host/host_temps.h"

void bsoSleep(std::chrono::milliseconds pause) {
    std::this_thread::sleep_for(pause);
}

int BusyFlag::take(const std::string& hostPath) {
    if (held()) return EEXIST;
    const HostTempGuard guard;  // listed before a signal can look
    // The process id, as mailers write it, tells a stale flag from a live one.
    if (const int err = hostCreateExclusive(hostPath, std::to_string(::getpid()) + "\n"); err != 0)
        return err;
    hostTempAdd(hostPath);
    path_ = hostPath;
    return 0;
}

int BusyFlag::takeWaiting(std::string_view systemPath, const BsoPause& pause) {
    for (int tries = 1;; ++tries) {
        const int err = take(hostMapPath(systemPath));
        if (err != EEXIST || tries >= kBsoBusyTries) return err;
        if (pause)
            pause(kBsoBusyPause);
        else
            bsoSleep(kBsoBusyPause);
    }
}

int BusyFlag::release() {
    if (!held()) return 0;
    const HostTempGuard guard;  // removed and unlisted as one step
    const int err = hostRemoveFile(path_);
    hostTempDrop(path_);
    path_.clear();
    return err;
}
