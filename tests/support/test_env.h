// A fresh world per test: the current directory and the drive folders lie in
// a temporary tree, and the test's own session (settings, links, catalogue,
// form) starts as a fresh start has it. The writer, batch and dialog
// fixtures build on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/generators/frame.h"
#include "core/startup/session.h"

class TempDirTest : public ::testing::Test {
  public:
    // Public, so that the lambdas of case tables can prepare files.
    // Writes bytes exactly as given (no line end translation); a relative
    // path lies in the current directory.
    void writeFile(const std::filesystem::path& path, std::string_view bytes);
    // The file's bytes; empty when missing.
    std::string readFile(const std::filesystem::path& path) const;
    // The parse log written so far.
    std::string log() const { return readFile("QelAreas.LOG"); }
    // The folder of drive `letter`.
    std::filesystem::path drive(char letter) const { return drives_ / std::string(1, letter); }
    // Empties the current directory and the drive tree and resets the state,
    // for the next case of a table.
    void freshWorld();
    // Empties the drive tree alone; the folders D and E stay on Windows,
    // where drives D: and E: lead to them.
    void clearDrives();
    // Writes `bytes` as QelAreas.DAT and reads it, expecting problems:
    // `errors` of them, the first on line `firstLine`, and `log` logged.
    void expectCatalogueProblems(std::string_view bytes, int errors, int firstLine,
                                 std::string_view log);

    // What a writer reads: the session's settings, links and catalogue, the
    // request the stored settings give and the clock's time.
    GenInput input(bool useUploadPath = false) const;
    // Runs a writer on the session, its report dropped.
    int runWriter(GenResult (*write)(const GenInput& input, GenReport& report),
                  bool useUploadPath = false) const;

    // The test's data, as the program holds it for one run.
    Session session;
    Config& config = session.config;
    Catalogue& catalogue = session.catalogue;
    FormData& form = session.form;
    // The scanner's state while the test reads a file.
    ScanLog scan;

    std::filesystem::path root_;    // the current directory during the test
    std::filesystem::path drives_;  // folder of the drive letters

  protected:
    void SetUp() override;
    void TearDown() override;
    // The session as a fresh start has it and the real clock; a fixture
    // that needs more (a fixed clock) adds it here.
    virtual void resetState();

  private:
    std::filesystem::path previous_;
};

// "a\nb\n" -> "a\r\nb\r\n": expected file contents read more easily.
std::string crlf(std::string_view text);

// Whether `text` ends with `tail`, byte for byte: for a file whose last
// lines are fixed whatever comes before them. A failure shows both ends.
::testing::AssertionResult endsWith(std::string_view text, std::string_view tail);

// Who may open the file at `path`: "owner only" when nobody but the running
// user may (mode 0600 on POSIX; on Windows a protected DACL whose one entry
// allows that user), else what was found instead.
std::string fileAccessOf(const std::filesystem::path& path);
// False under Wine, which keeps no DACL of a file's own: it answers one
// made from the POSIX mode bits, so fileAccessOf cannot tell there.
bool fileAccessShown();
