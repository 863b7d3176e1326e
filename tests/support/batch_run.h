// Runs the batch mode in this process with its output caught, for the
// batch tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/batch/batch.h"

namespace gentest {

// What a run gave: its exit code and what it printed.
struct BatchRun {
    int code;
    std::string out;
    std::string err;
};

inline std::string drain(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

// "qelinfo ARGS..."
inline BatchRun runArgs(std::vector<std::string> args, const BatchOptions& options = {}) {
    args.insert(args.begin(), "qelinfo");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int code = runBatch(static_cast<int>(args.size()), argv.data(), out, err, options);
    return {code, drain(out), drain(err)};
}

}  // namespace gentest
