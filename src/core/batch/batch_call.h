// What the commands of batch mode share: how a command is called, and how
// it words what it read, wrote and ordered. For the command files of
// src/core/batch only.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/batch/batch.h"
#include "core/generators/outputs.h"
#include "core/ordering/order_run.h"
#include "core/startup/session.h"
#include "core/text/view.h"

namespace batchmode {

// What a command gets: its arguments (after the command's name), where it
// prints, and the directory it was called from when --dir changed it
// (empty: it works where it was called).
struct BatchCall {
    View<char* const> args;
    std::FILE* out;
    std::FILE* err;
    const BatchOptions& options;
    std::string callerDir = {};
};

// A text of the system (code page 437) as the terminal shows it, control
// bytes as "\x1B".
std::string terminal(std::string_view text);

// Stops a command when an input cannot serve; warns when it was read with
// problems. False when the command must not go on.
bool inputUsable(std::FILE* err, const char* file, LoadResult result, int errorCount,
                 int firstLine);

// A file named on the command line as a path of this machine: relative to
// the directory the command was called from; a name that does not exist so
// is taken as a path of the system.
std::string hostPathOf(const BatchCall& call, const char* argument);

// Writes one output of the session's links and catalogue and prints what
// it wrote, as "generate" does. BatchOk, BatchNotWritten, or BatchUsage for
// dummy TICs without a usable origin. `written`: the file was written (also
// when areas were left out).
BatchExit writeOutput(const BatchCall& call, const Session& session, const GenOutput& output,
                      bool& written);

// Words an order's outcome as "order-areas" does. A BatchExit.
BatchExit reportOrder(const BatchCall& call, const Config& config, OrderRunResult result,
                      const OrderRunReport& report);

// "qelinfo changes" and "qelinfo update" (batch_update.cpp).
BatchExit changes(const BatchCall& call);
BatchExit update(const BatchCall& call);

}  // namespace batchmode
