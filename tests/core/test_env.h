// A fresh working directory per test: the current directory and the drive
// folders point into a temporary tree, and the global tables start empty.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

class TempDirTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes bytes exactly as given (no line end translation).
    void writeFile(const std::filesystem::path& relative, std::string_view bytes);
    // The file's bytes; empty when missing.
    std::string readFile(const std::filesystem::path& relative) const;
    // The parse log written so far.
    std::string log() const { return readFile("QelAreas.LOG"); }

    std::filesystem::path root_;    // the current directory during the test
    std::filesystem::path drives_;  // folder of the drive letters
  private:
    std::filesystem::path previous_;
};

// "a\nb\n" -> "a\r\nb\r\n": expected file contents read more easily.
std::string crlf(std::string_view text);
