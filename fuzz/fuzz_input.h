// The fuzz input taken as the text of an input file, the way the readers
// take a file's bytes, with a log that collects every line the reader writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scan/scanner.h"
#include "fuzz_check.h"

class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, std::size_t size) {
        std::string taken;
        result = scanTakeText(std::string(reinterpret_cast<const char*>(data), size), taken);
        if (result == LoadClean) text = std::move(taken);
        // The only refusal is an input that holds nothing to read.
        if (result != LoadClean) FUZZ_CHECK(result == LoadNothingRead && !text);
    }
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;

    std::vector<std::string> lines;   // the log lines so far
    int result = LoadClean;           // of taking the text
    std::optional<std::string> text;  // nullopt: nothing to read
    // The log the reader is given: its lines go to `lines`.
    ScanLog log{[this](std::string_view line) { lines.emplace_back(line); }};
};
