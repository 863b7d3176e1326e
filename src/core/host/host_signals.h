// The signals that ask a process to end (SIGTERM from kill or a shutdown,
// SIGHUP from a closed terminal or session, SIGINT from Ctrl+C), caught so
// that ending loses nothing: no half-written file, no hidden temporary.
#pragma once

#include <signal.h>

#include <exception>
#include <functional>
#include <string>

// The three, in one place for whoever catches or blocks them. Windows has
// no SIGHUP: there the console's close, a log-off and a shutdown come as
// SIGTERM, Ctrl+C as SIGINT and Ctrl+Break as SIGBREAK (host_signals_win32).
#ifdef _WIN32
inline constexpr int kHostEndSignals[] = {SIGTERM, SIGBREAK, SIGINT};
#else
inline constexpr int kHostEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
#endif

// Installs `handler` for SIGTERM, SIGHUP and SIGINT. While it runs the three
// are blocked. A signal that was ignored when the process started (nohup, a
// background job) stays ignored.
void hostCatchEndSignals(void (*handler)(int));
// Puts back what hostCatchEndSignals replaced.
void hostReleaseEndSignals();

// Ends the process at once because of `signal`, from inside its handler:
// removes the temporaries being written (hostRemoveTemporaries) and ends
// with the signal's default action, so that the parent sees it. Only
// async-signal-safe calls.
[[noreturn]] void hostEndBySignal(int signal);

// For the start of each entry of the program (batch mode and the windows):
// a write beyond the file-size limit (ulimit -f) then fails with EFBIG and is
// reported like a full disk, where SIGXFSZ would end the process with half a
// line in a flow file, a temporary or a busy flag left behind.
void hostIgnoreFileSizeSignal();

// Runs `run` and answers its result. An exception that leaves it (memory
// exhausted, or any other) would end the program at once with its
// temporaries and busy flags in place; here it unwinds, what is still being
// written is removed (hostRemoveTemporaries), `report` gets why in the
// program's language (code page 437), and `failed` is answered.
int hostRunCatching(const std::function<int()>& run,
                    const std::function<void(const std::string& why)>& report, int failed);
