#include "test_env.h"

#ifdef _WIN32
#include <aclapi.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/host/host_files.h"
#include "core/scan/scanner.h"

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
    clearDrives();
    resetState();
}

void TempDirTest::clearDrives() {
#ifdef _WIN32
    emptyDrives(drives_);
#else
    emptyFolder(drives_);
#endif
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

#ifdef _WIN32
bool fileAccessShown() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll == nullptr || ::GetProcAddress(ntdll, "wine_get_version") == nullptr;
}

std::string fileAccessOf(const fs::path& path) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(path.wstring().c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
        return "no security information";
    std::string found;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    void* ace = nullptr;
    if (dacl == nullptr) {
        found = "no DACL (everybody)";
    } else if (!(control & SE_DACL_PROTECTED)) {
        found = "a DACL that takes the folder's entries";
    } else if (dacl->AceCount != 1 || !::GetAce(dacl, 0, &ace)) {
        found = std::to_string(dacl->AceCount) + " entries";
    } else if (static_cast<ACE_HEADER*>(ace)->AceType != ACCESS_ALLOWED_ACE_TYPE) {
        found = "an entry that does not allow";
    } else {
        HANDLE token = nullptr;
        std::vector<char> user(256);
        DWORD size = 0;
        const bool known = ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) &&
                           ::GetTokenInformation(token, TokenUser, user.data(),
                                                 static_cast<DWORD>(user.size()), &size);
        if (token) ::CloseHandle(token);
        PSID allowed = &static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart;
        found = !known ? "an unknown running user"
                : ::EqualSid(allowed, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid)
                    ? "owner only"
                    : "an entry for another account";
    }
    ::LocalFree(descriptor);
    return found;
}
#else
bool fileAccessShown() {
    return true;
}

std::string fileAccessOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "missing";
    const unsigned bits = st.st_mode & 07777;
    if (bits == 0600) return "owner only";
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", bits);
    return std::string("mode ") + octal;
}
#endif
