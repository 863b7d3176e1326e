// Child processes for the tests of writes that are cut off: by a full disk
// (a file size limit) or by a signal at a random moment. POSIX only
// (fork, rlimits, signals): the Windows build skips the cases that use them.
#pragma once

// Why such a case is skipped on Windows.
inline constexpr char kNeedsPosixChild[] =
    "a child process (fork) cut off by a file-size limit or a signal: POSIX only";

#ifndef _WIN32
#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <string>

// Runs `run` in a child process and answers its exit code; -1 when the
// child could not be started or did not end by itself.
int exitCodeInChild(const std::function<int()>& run);

// The same with the child's files limited to `limit` bytes; root is held to
// the limit as well. A write beyond it raises SIGXFSZ, which ends the child
// (-1) unless the program's own start-up (batchCatchSignals,
// hostIgnoreFileSizeSignal) told it to let such a write fail with EFBIG, as
// a full disk fails it with ENOSPC.
int exitCodeWithSizeLimit(rlim_t limit, const std::function<int()>& run);

// What a child process wrote to its two streams and how it ended: its exit
// code, or -1 when it did not end by itself.
struct ChildOutput {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs `run` as exitCodeWithSizeLimit does, its streams led through pipes,
// which the limit does not hold, so that its messages arrive whole.
ChildOutput outputWithSizeLimit(rlim_t limit,
                                const std::function<int(std::FILE* out, std::FILE* err)>& run);

// Runs write(0), write(1), ... in a child process, which reports every
// finished write; after `finished` of them and `pauseNs` more nanoseconds
// the child gets `signal`, so that it lands before, between or within
// writes however fast the machine is. A write answering false ends the
// child with code 1. Answers the child's wait status, or -1 when it could
// not be started, did not report, or was not waited for.
int statusAfterKill(int signal, int finished, long pauseNs, const std::function<bool(int)>& write);
#endif
