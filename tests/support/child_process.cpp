#include "child_process.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <utility>

namespace {

// A child starts with the end signals' default actions, as a program
// started by cron has them; the test itself may run where SIGINT is ignored
// (a background job), which the batch code would respect.
void defaultEndSignals() {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
}

}  // namespace

int exitCodeInChild(const std::function<int()>& run) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        defaultEndSignals();
        ::_exit(run());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int exitCodeWithSizeLimit(rlim_t limit, const std::function<int()>& run) {
    return exitCodeInChild([&] {
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        return run();
    });
}

ChildOutput outputWithSizeLimit(rlim_t limit,
                                const std::function<int(std::FILE* out, std::FILE* err)>& run) {
    int out[2], err[2];
    if (::pipe(out) != 0) return {};
    if (::pipe(err) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::close(err[0]);
        defaultEndSignals();
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        std::FILE* outFile = ::fdopen(out[1], "w");
        std::FILE* errFile = ::fdopen(err[1], "w");
        const int code = run(outFile, errFile);
        std::fclose(outFile);
        std::fclose(errFile);
        ::_exit(code);
    }
    ::close(out[1]);
    ::close(err[1]);
    ChildOutput result;
    // The messages are short: each pipe holds them whole until read.
    for (const auto& [fd, text] :
         {std::pair{out[0], &result.out}, std::pair{err[0], &result.err}}) {
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            text->append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
    }
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.code = WEXITSTATUS(status);
    return result;
}

int statusAfterKill(int signal, int finished, long pauseNs, const std::function<bool(int)>& write) {
    int done[2];
    if (::pipe(done) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(done[0]);
        ::close(done[1]);
        return -1;
    }
    if (child == 0) {
        ::close(done[0]);
        defaultEndSignals();
        for (int round = 0;; ++round) {
            if (!write(round)) ::_exit(1);
            if (::write(done[1], "w", 1) != 1) ::_exit(1);
        }
    }
    ::close(done[1]);
    bool reported = true;
    char byte;
    for (int n = finished; n > 0 && reported; --n) reported = ::read(done[0], &byte, 1) == 1;
    const timespec wait{0, pauseNs};
    ::nanosleep(&wait, nullptr);
    ::kill(child, signal);
    ::close(done[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !reported) return -1;
    return status;
}
