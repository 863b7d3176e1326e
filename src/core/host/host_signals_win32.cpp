// Ending on Windows: the console's control events stand for the signals.
// Ctrl+C is SIGINT, Ctrl+Break SIGBREAK; closing the console window, logging
// off and shutting down are SIGTERM. Windows calls the handler in a thread
// of its own and ends the process when it returns from a close event, so
// the handler ends the process itself, after the temporaries are gone.
#include <csignal>
#include <iterator>

#include "core/host/host_signals.h"
#include "core/host/host_temps.h"
#include "core/host/host_win32.h"

namespace {

void (*endHandler)(int) = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (!endHandler) return FALSE;
    switch (event) {
        case CTRL_C_EVENT:
            endHandler(SIGINT);
            return TRUE;
        case CTRL_BREAK_EVENT:
            endHandler(SIGBREAK);
            return TRUE;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            endHandler(SIGTERM);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

void hostCatchEndSignals(void (*handler)(int)) {
    // A console that ignores Ctrl+C for its programs (started so by its
    // parent) keeps ignoring it: the flag is the process's, and a handler
    // added here is not called for Ctrl+C while it is set.
    const bool first = endHandler == nullptr;
    endHandler = handler;
    if (first) ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void hostReleaseEndSignals() {
    if (!endHandler) return;
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    endHandler = nullptr;
}

void hostEndBySignal(int signal) {
    // Waits until a temporary being created is listed (HostTempGuard), and
    // keeps the writer from listing another one meanwhile.
    ::EnterCriticalSection(&hostTempLock());
    hostRemoveTemporaries();
    // What Windows itself reports for a console program ended by Ctrl+C;
    // the other two as a POSIX shell would show them.
    ::ExitProcess(signal == SIGINT ? STATUS_CONTROL_C_EXIT : 128 + static_cast<UINT>(signal));
}

void hostIgnoreFileSizeSignal() {
    // Windows has no file-size signal: such a write fails with an error.
}
