// The hidden temporaries ".NAME.XXXXXX" that TextFile writes beside a target
// before it renames them over it: which are being written now (for a signal
// handler to remove), and which an earlier, killed process left behind.
#pragma once

#include <string>

// mkstemp() on `pattern` ("....XXXXXX"), and the new file is remembered
// until hostTempDrop; the file descriptor, or -1.
int hostTempCreate(std::string& pattern);
// The temporary is gone: renamed over its target or removed.
void hostTempDrop(const std::string& hostPath);

// Removes the temporaries being written, and nothing else. Async-signal-safe,
// for a handler that ends the process.
void hostRemoveTemporaries();

// Before the file `name` in the host directory `dir` is written: removes the
// temporaries of that name that a killed write left there. Only regular files
// of this user, named "." + name + "." + six letters or digits, last changed
// before this process started, so that a write still running in another
// process keeps its file.
void hostRemoveStaleTemporaries(const std::string& dir, const std::string& name);
