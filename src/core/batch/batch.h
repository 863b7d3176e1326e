// Batch mode: "qelinfo generate ...", "qelinfo check", "qelinfo send-form
// FILE", --help, --version.
// Runs without a window or display, for headless systems and scheduled runs.
#pragma once

#include <cstdio>

#include "core/mailer/busy_flag.h"
#include "core/startup/exit_codes.h"

// What batch mode takes from its caller besides the command line.
struct BatchOptions {
    BsoPause mailerPause = bsoSleep;  // between two tries for the mailer's busy flag
};

// Handles the command line (argc > 1) and answers a BatchExit. Messages are
// German, like the program; paths and notice texts are converted from code page 437 to UTF-8.
BatchExit runBatch(int argc, char** argv, std::FILE* out, std::FILE* err,
                   const BatchOptions& options = {});

// SIGTERM, SIGHUP and SIGINT end the batch mode at once, without leaving the
// hidden temporary of a file being written; the file it replaces stays whole
// (the new one is renamed over it only when complete). SIGXFSZ is ignored, so
// that a file-size limit fails a write like a full disk. For the program's
// entry, before runBatch.
void batchCatchSignals();

// The program's entry in batch mode: batchCatchSignals, then runBatch. An
// exception that leaves it (no memory left) is reported on `err` and gives
// BatchNotWritten, with no temporary or busy flag left behind.
BatchExit batchMain(int argc, char** argv, std::FILE* out, std::FILE* err);
