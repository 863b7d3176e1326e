// Shared setting for the writer and batch tests: the fixture with a fixed
// clock, and golden trees that are compared byte for byte (CR LF, code page
// 437).
//
// QEL_UPDATE_GOLDEN=1 rewrites the golden trees from the actual output; use
// it only for an intended change and review the diff.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/generators/frame.h"
#include "core/generators/gen_report.h"
#include "core/host/host_files.h"
#include "core/scan/scanner.h"
#include "core/text/str.h"
#include "env_vars.h"
#include "test_env.h"

namespace gentest {

namespace fs = std::filesystem;

// Thu Mar  5 07:08:09 2026 in UTC: a day below 10 shows the leading blank.
inline constexpr std::time_t kFixedTime = 1772694489;
inline constexpr const char* kFixedStamp = "Thu Mar  5 07:08:09 2026";

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeBytes(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file under root with its bytes, and every empty directory as
// "name/" with no bytes; keys are relative paths with '/'.
inline std::map<std::string, std::string> readTree(const fs::path& root) {
    std::map<std::string, std::string> tree;
    if (!fs::exists(root)) return tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).generic_string();
        if (entry.is_regular_file())
            tree[name] = readBytes(entry.path());
        else if (entry.is_directory() && fs::is_empty(entry.path()))
            tree[name + "/"] = "";
    }
    return tree;
}

// What the test wrote to the drive folders: readTree of `drives`, but on
// Windows without the folders of drives D: and E: themselves, which are
// there whether anything was written or not.
inline std::map<std::string, std::string> readDrives(const fs::path& drives) {
    auto tree = readTree(drives);
#ifdef _WIN32
    tree.erase("D/");
    tree.erase("E/");
#endif
    return tree;
}

// Bytes made readable for a failure message: CR and LF shown, others escaped.
inline std::string visible(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n\n";
        else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

inline void expectSameBytes(const std::string& name, const std::string& expected,
                            const std::string& actual) {
    if (expected == actual) return;
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    const std::size_t from = at > 60 ? at - 60 : 0;
    ADD_FAILURE() << name << ": first difference at byte " << at << " (sizes " << expected.size()
                  << " expected, " << actual.size() << " actual)\nexpected: ..."
                  << visible(expected.substr(from, 140)) << "\nactual:   ..."
                  << visible(actual.substr(from, 140));
}

inline fs::path goldenDir(const std::string& name) {
    return fs::path(QEL_TEST_DATA) / "gen" / name;
}

// Compares the tree under actualRoot with tests/data/gen/<name>.
inline void expectTreeMatchesGolden(const fs::path& actualRoot, const std::string& name) {
    auto actual = readTree(actualRoot);
    const char* update = std::getenv("QEL_UPDATE_GOLDEN");
    if (update && std::string_view(update) == "1") {
        fs::remove_all(goldenDir(name));
        for (const auto& [file, bytes] : actual) {
            if (!file.empty() && file.back() == '/')
                fs::create_directories(goldenDir(name) / file);
            else
                writeBytes(goldenDir(name) / file, bytes);
        }
        return;
    }
    auto expected = readTree(goldenDir(name));
    ASSERT_FALSE(expected.empty()) << "no golden tree " << goldenDir(name);
#ifdef _WIN32
    // Drive C: is the system's own on Windows, and no test folder: what a
    // default setting writes there is not compared (on POSIX it is). The
    // test's drives are there whether written or not.
    const auto notCompared = [](const auto& entry) {
        return entry.first.starts_with("C/") || entry.first == "D/" || entry.first == "E/";
    };
    std::erase_if(expected, notCompared);
    std::erase_if(actual, notCompared);
#endif
    std::vector<std::string> expectedNames, actualNames;
    for (const auto& entry : expected) expectedNames.push_back(entry.first);
    for (const auto& entry : actual) actualNames.push_back(entry.first);
    EXPECT_EQ(expectedNames, actualNames) << "files of " << name;
    for (const auto& [file, bytes] : expected) {
        const auto found = actual.find(file);
        if (found != actual.end()) expectSameBytes(name + "/" + file, bytes, found->second);
    }
}

inline Area area(const char* tag, const char* group, const char* shortName,
                 const char* description) {
    return Area{tag, group, shortName, description};
}

inline void setCatalogue(Catalogue& catalogue, const std::vector<Area>& entries) {
    catalogue.areas.assign(entries.begin(),
                           entries.begin() + std::min<std::size_t>(entries.size(), kAreaSlots));
}

inline void setLinks(Config& config, const std::vector<std::string>& tags) {
    config.links.clear();
    for (const std::string& tag : tags) config.links.add(tag);
}

// The writers' world: a fresh temporary current directory and drive tree for
// each test (TempDirTest), local time in UTC and a fixed clock, so that time
// stamps in written files are always the same.
class TempWorld : public TempDirTest {
  protected:
    void SetUp() override {
        testSetEnv("TZ", "UTC0");
        testZoneChanged();
        TempDirTest::SetUp();
    }
    void resetState() override {
        TempDirTest::resetState();
        hostSetClock([] { return kFixedTime; });
    }

  public:
    // Runs a writer that must write everything and compares the drive tree
    // with the golden tree `golden`; the writer's report, for its counts.
    GenReport expectWritesGolden(const std::function<int(GenReport&)>& write,
                                 const std::string& golden) {
        GenReport report;
        EXPECT_EQ(write(report), 0);
        EXPECT_TRUE(report.failed.empty()) << report.failed.front();
        EXPECT_TRUE(report.leftAlone.empty()) << report.leftAlone.front();
        expectTreeMatchesGolden(drives_, golden);
        return report;
    }

    // The written file with every mention of this test's current directory
    // (an absolute path of this machine) replaced by a fixed one, so that a
    // golden file can show the paths of a Unix system.
    void fixMachinePaths(const fs::path& file, std::string_view fixed) const {
        std::string bytes = readBytes(file);
        const std::string here = root_.string();
        for (std::size_t at = bytes.find(here); at != std::string::npos;
             at = bytes.find(here, at + fixed.size()))
            bytes.replace(at, here.size(), fixed);
        writeBytes(file, bytes);
    }
};

}  // namespace gentest
