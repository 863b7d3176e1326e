#include "app/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <memory>

#include "core/host/host_signals.h"

namespace {

// The handler only writes a byte into a pipe (the self-pipe pattern); the
// message loop watches the other end and does the work outside the handler.
int wakeRead = -1;
int wakeWrite = -1;
volatile sig_atomic_t endRequested = 0;
std::unique_ptr<QSocketNotifier> watcher;

void onEndSignal(int signal) {
    if (endRequested) hostEndBySignal(signal);  // the second one: at once
    endRequested = 1;
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    (void)!::write(wakeWrite, &byte, 1);
    errno = savedErrno;
}

}  // namespace

void shellCatchEndSignals(HMQ queue) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeRead = fds[0];
    wakeWrite = fds[1];
    endRequested = 0;
    watcher = std::make_unique<QSocketNotifier>(wakeRead, QSocketNotifier::Read);
    QObject::connect(watcher.get(), &QSocketNotifier::activated, [queue] {
        char bytes[16];
        while (::read(wakeRead, bytes, sizeof bytes) > 0) {
        }
        WinPostQueueMsg(queue, WM_QUIT, 0, 0);
    });
    hostCatchEndSignals(onEndSignal);
}

void shellReleaseEndSignals() {
    if (wakeRead < 0) return;
    hostReleaseEndSignals();
    watcher.reset();
    ::close(wakeRead);
    ::close(wakeWrite);
    wakeRead = wakeWrite = -1;
    endRequested = 0;
}
