// Child processes for the tests of writes that are cut off: by a full disk
// (a file size limit) or by a signal at a random moment.
#pragma once

#include <sys/resource.h>

#include <functional>

// Runs `run` in a child process and answers its exit code; -1 when the
// child could not be started or did not end by itself.
int exitCodeInChild(const std::function<int()>& run);

// The same with the child's files limited to `limit` bytes: a write beyond
// fails with EFBIG, as a full disk fails it with ENOSPC; root is held to
// the limit as well.
int exitCodeWithSizeLimit(rlim_t limit, const std::function<int()>& run);

// Runs write(0), write(1), ... in a child process, which reports every
// finished write; after `finished` of them and `pauseNs` more nanoseconds
// the child gets `signal`, so that it lands before, between or within
// writes however fast the machine is. A write answering false ends the
// child with code 1. Answers the child's wait status, or -1 when it could
// not be started, did not report, or was not waited for.
int statusAfterKill(int signal, int finished, long pauseNs, const std::function<bool(int)>& write);
