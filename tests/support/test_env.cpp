#include "test_env.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "core/areas/catalogue.h"
#include "core/scan/scanner.h"
#include "core/host/host_files.h"

namespace fs = std::filesystem;

namespace {

void emptyFolder(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        fs::remove_all(entry.path(), ignored);
}

#ifdef _WIN32
// Drive letters are real on Windows: the test run leads D: and E: to the
// folders D and E of QEL_TEST_DRIVES (Wine's drive links; subst on
// Windows), which the fixture empties instead of making anew.
const char* testDrives() {
    const char* drives = std::getenv("QEL_TEST_DRIVES");
    return drives && *drives ? drives : nullptr;
}

void emptyDrives(const fs::path& drives) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(drives, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name == "D" || name == "E")
            emptyFolder(entry.path());
        else
            fs::remove_all(entry.path(), ignored);  // a folder of a letter no drive leads to
    }
}
#endif

}  // namespace

void TempDirTest::SetUp() {
    previous_ = fs::current_path();
#ifdef _WIN32
    if (!testDrives())
        GTEST_SKIP() << "QEL_TEST_DRIVES is not set: D: and E: must lead to its folders D and E";
    fs::path made;
    std::random_device random;
    do {
        made = fs::temp_directory_path() / ("qelinfo-test-" + std::to_string(random()));
    } while (!fs::create_directory(made));
    root_ = made / "work";
    drives_ = testDrives();
    emptyDrives(drives_);
#else
    std::string pattern = (fs::temp_directory_path() / "qelinfo-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = fs::path(pattern) / "work";
    drives_ = fs::path(pattern) / "drives";
    ::setenv("QELINFO_DRIVES", drives_.c_str(), 1);
#endif
    fs::create_directories(root_);
    fs::current_path(root_);
    resetState();
}

void TempDirTest::TearDown() {
    scan.endFile();
    hostSetClock({});
    fs::current_path(previous_);
    if (root_.empty()) return;  // skipped before it was made
    std::error_code ignored;
    fs::permissions(root_.parent_path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_.parent_path(), ignored);
#ifdef _WIN32
    emptyDrives(drives_);
#endif
}

void TempDirTest::resetState() {
    session = Session{};
    scan.endFile();
    scan.startFile();
    hostSetClock({});
}

GenInput TempDirTest::input(bool useUploadPath) const {
    return GenInput{config, catalogue, genRequestFrom(config, useUploadPath), hostTime()};
}

void TempDirTest::freshWorld() {
    emptyFolder(root_);
#ifdef _WIN32
    emptyDrives(drives_);
#else
    emptyFolder(drives_);
#endif
    resetState();
}

void TempDirTest::writeFile(const fs::path& path, std::string_view bytes) {
    const fs::path full = path.is_absolute() ? path : root_ / path;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDirTest::readFile(const fs::path& path) const {
    const fs::path full = path.is_absolute() ? path : root_ / path;
    std::ifstream in(full, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void TempDirTest::expectCatalogueProblems(std::string_view bytes, int errors, int firstLine,
                                          std::string_view log) {
    writeFile("QelAreas.DAT", bytes);
    EXPECT_EQ(areasRead(catalogue, scan), LoadProblems);
    EXPECT_EQ(scan.errorCount(), errors);
    EXPECT_EQ(scan.firstErrorLine(), firstLine);
    EXPECT_EQ(this->log(), log);
}

int TempDirTest::runWriter(GenResult (*write)(const GenInput& input, GenReport& report),
                           bool useUploadPath) const {
    GenReport report;
    return write(input(useUploadPath), report);
}

std::string crlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

::testing::AssertionResult endsWith(std::string_view text, std::string_view tail) {
    const std::string_view end = text.substr(text.size() - std::min(text.size(), tail.size()));
    if (end == tail) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the text ends with " << ::testing::PrintToString(std::string(end))
           << "\ninstead of         " << ::testing::PrintToString(std::string(tail));
}
