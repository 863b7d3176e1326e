// The hidden temporaries ".NAME.qel-XXXXXX" that TextFile writes beside a
// target before it renames them over it: which are being written now (for a
// signal handler to remove), and which an earlier, killed process left
// behind. The marker "qel-" keeps a sysop's own hidden files such as
// ".VuzEduv.CFG.backup" out of the leftovers.
#pragma once

#include <signal.h>

#include <string>

// What stands between ".NAME" and the six random letters or digits.
inline constexpr char kHostTempMarker[] = ".qel-";

// While one lives, SIGTERM, SIGHUP and SIGINT wait: a file created under it
// and remembered with hostTempAdd is in its slot before the handler of such a
// signal can look for it.
class HostTempGuard {
  public:
    HostTempGuard();
    ~HostTempGuard();
    HostTempGuard(const HostTempGuard&) = delete;
    HostTempGuard& operator=(const HostTempGuard&) = delete;

  private:
#ifndef _WIN32
    sigset_t previous_;
#endif  // on Windows a lock that the console's end handler takes (host_temps_win32)
};

// A temporary file (or a new file written in place) is being written.
void hostTempAdd(const std::string& hostPath);
// It is done with: renamed over its target, finished or removed.
void hostTempDrop(const std::string& hostPath);

// Removes the temporaries being written, and nothing else. Async-signal-safe,
// for a handler that ends the process.
void hostRemoveTemporaries();

// Before the file `name` in the host directory `dir` is written: removes the
// temporaries of that name that a killed write left there. Only regular files
// of this user, named "." + name + ".qel-" + six letters or digits, that no
// process holds locked: TextFile locks its temporary (flock) while it writes
// it, so that a write still running in another process keeps its file.
void hostRemoveStaleTemporaries(const std::string& dir, const std::string& name);
