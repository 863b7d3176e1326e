#include "test_env.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/scanner.h"
#include "core/config/settings.h"
#include "core/host/host_files.h"

namespace fs = std::filesystem;

void TempDirTest::SetUp() {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "qelinfo-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = fs::path(pattern) / "work";
    drives_ = fs::path(pattern) / "drives";
    fs::create_directories(root_);
    fs::current_path(root_);
    ::setenv("QELINFO_DRIVES", drives_.c_str(), 1);
    cfgResetDefaults();
    linksInit();
    linksClear();
    areasInit();
    areasClear();
    scanState = ScanState{};
    tokenCursor = nullptr;
    hostSetClock({});
}

void TempDirTest::TearDown() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::permissions(root_.parent_path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_.parent_path(), ignored);
}

void TempDirTest::writeFile(const fs::path& relative, std::string_view bytes) {
    const fs::path path = relative.is_absolute() ? relative : root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDirTest::readFile(const fs::path& relative) const {
    const fs::path path = relative.is_absolute() ? relative : root_ / relative;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string crlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
