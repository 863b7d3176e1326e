// The signals that ask a process to end (SIGTERM from kill or a shutdown,
// SIGHUP from a closed terminal or session, SIGINT from Ctrl+C), caught so
// that ending loses nothing: no half-written file, no hidden temporary.
#pragma once

#include <signal.h>

// The three, in one place for whoever catches or blocks them.
inline constexpr int kHostEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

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
