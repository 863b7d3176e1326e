#include "core/host/host_signals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <iterator>

#include "core/host/host_temps.h"

namespace {

struct Saved {
    struct sigaction action {};
    bool replaced = false;
};
Saved saved[std::size(kHostEndSignals)];

}  // namespace

void hostCatchEndSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (const int signal : kHostEndSignals) sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < std::size(kHostEndSignals); ++i) {
        struct sigaction previous {};
        if (::sigaction(kHostEndSignals[i], nullptr, &previous) != 0) continue;
        if (previous.sa_handler == SIG_IGN) continue;
        if (!saved[i].replaced) saved[i].action = previous;
        if (::sigaction(kHostEndSignals[i], &action, nullptr) == 0) saved[i].replaced = true;
    }
}

void hostReleaseEndSignals() {
    for (std::size_t i = 0; i < std::size(kHostEndSignals); ++i) {
        if (!saved[i].replaced) continue;
        ::sigaction(kHostEndSignals[i], &saved[i].action, nullptr);
        saved[i].replaced = false;
    }
}

void hostEndBySignal(int signal) {
    hostRemoveTemporaries();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Blocked while its handler runs: unblocked here, the default action
    // ends the process.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::raise(signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::_exit(128 + signal);  // not reached: the default action of all three ends the process
}

void hostIgnoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}
