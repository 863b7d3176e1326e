// The fuzz input taken as the text of an input file, the way the readers
// take a file's bytes, with every log line the reader writes collected.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/scanner.h"
#include "fuzz_check.h"

class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, std::size_t size) {
        scanSetLogSink([this](std::string_view line) { lines.emplace_back(line); });
        text = scanTakeText(std::string(reinterpret_cast<const char*>(data), size), result);
        // The only refusal is an input that holds nothing to read.
        if (result != LoadClean) FUZZ_CHECK(result == LoadNothingRead && !text);
    }
    ~FuzzInput() { scanSetLogSink({}); }
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;

    std::vector<std::string> lines;   // the log lines so far
    int result = LoadClean;           // of taking the text
    std::optional<std::string> text;  // nullopt: nothing to read
};
