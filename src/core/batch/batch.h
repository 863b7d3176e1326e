// Batch mode: "qelinfo generate ...", "qelinfo check", "qelinfo send-form
// FILE", --help, --version.
// Runs without a window or display, for headless systems and scheduled runs.
#pragma once

#include <cstdio>

#include "core/startup/exit_codes.h"

// Handles the command line (argc > 1) and answers a BatchExit. Messages are German, like the
// program; paths and notice texts are converted from code page 437 to UTF-8.
int runBatch(int argc, char** argv, std::FILE* out, std::FILE* err);

// SIGTERM, SIGHUP and SIGINT end the batch mode at once, without leaving the
// hidden temporary of a file being written; the file it replaces stays whole
// (the new one is renamed over it only when complete). For the program's
// entry, before runBatch.
void batchCatchSignals();
