// VuzEduv.CFG holds everything the sysop has set up: whatever happens while it
// is written, afterwards it must be the old file or the new one, whole.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "child_process.h"
#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/generators/adept.h"
#include "core/generators/maximus.h"
#include "core/generators/ticker.h"
#include "core/host/host_signals.h"
#include "core/scan/scanner.h"
#include "core/text/str.h"
#include "test_env.h"

namespace {

namespace fs = std::filesystem;

constexpr char kEndLine[] = ";********************** End of File **********************\r\n";

class NoLostSettingsTest : public TempDirTest {
  protected:
    // Version k of the settings: values and the number of links change with
    // k, and a full LinkList of long tags makes the file about 40 KB, so
    // that it takes many writes.
    void setVersion(int k) {
        config = Config{};
        cfgSet(config, &Config::LevelVisible, strPrintf("Level%d", k));
        cfgSet(config, &Config::AreasPath, strPrintf("D:\\Files\\V%d\\", k));
        cfgSet(config, &Config::TicOrigin, strPrintf("2:2448/%d Version %d", k % 1000, k));
        cfgSet(config, &Config::DefaultLinks,
               std::string(static_cast<std::size_t>(k % 97) * 20, 'L'));
        const int links = kLinkSlots - k % 50;
        for (int i = 0; i < links; ++i)
            config.links.add(strPrintf("QEL.VERSION%d.AREA%03d.WITH.A.RATHER.LONG.TAG.NAME", k, i));
    }
    std::string fileOf(int k) {
        setVersion(k);
        return crlf(cfgFormat(config));
    }

    // Names in the working directory: VuzEduv.CFG and whatever else is there.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(root_))
            names.insert(e.path().filename().string());
        return names;
    }

    // The version a complete, clean VuzEduv.CFG holds; -1 when it is not one.
    int versionOnDisk() {
        const std::string text = readFile("VuzEduv.CFG");
        const std::size_t n = sizeof kEndLine - 1;
        if (text.size() < n || text.compare(text.size() - n, n, kEndLine) != 0) return -1;
        if (cfgRead(config, scan) != LoadClean) return -1;
        int k = -1;
        if (std::sscanf(config.LevelVisible.c_str(), "Level%d", &k) != 1) return -1;
        return text == fileOf(k) ? k : -1;
    }
};

// A child writes new versions without pause and is killed at a random
// moment; each time the file on disk must be a complete version: the one
// seen before, or one the child wrote. The child reports every finished
// write through a pipe, so that the kill comes after none, one or two of
// them and then at a random point of the next, however fast the machine.
TEST_F(NoLostSettingsTest, KilledWriterLeavesOldOrNewFile) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    setVersion(0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(cfgWrite(config), 0);
    const long writeNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> finished(0, 2);
    std::uniform_int_distribution<long> pause(0, std::min(2 * writeNs, 999'999'999L));
    constexpr int kKills = 200;
    int sawOld = 0, sawNew = 0, previous = 0;
    for (int round = 1; round <= kKills; ++round) {
        const int first = round * 100'000;
        // Every tenth kill comes at once, before the first write can be
        // finished however the machine is loaded, so that both outcomes
        // are seen; the others land anywhere.
        const bool atOnce = round % 10 == 0;
        const int writes = atOnce ? 0 : finished(random);
        const long pauseNs = atOnce ? 0 : pause(random);
        const int status = statusAfterKill(SIGKILL, writes, pauseNs, [&](int n) {
            setVersion(first + n);
            cfgWrite(config);
            return true;
        });
        ASSERT_NE(status, -1);
        ASSERT_TRUE(WIFSIGNALED(status));

        const int k = versionOnDisk();
        SCOPED_TRACE(round);
        ASSERT_NE(k, -1) << "VuzEduv.CFG is not a complete version";
        if (k == previous) {
            ++sawOld;
        } else {
            ASSERT_GE(k, first);
            ++sawNew;
        }
        previous = k;
    }
    std::printf("[ stats    ] %d kills: old file %d times, new file %d times\n", kKills, sawOld,
                sawNew);
    EXPECT_GT(sawOld, 0);  // some kills came before a write was finished
    EXPECT_GT(sawNew, 0);  // and some after
#endif
}

// Writes that fail as on a full disk, at every stage of the file: the
// writer reports the failure, the old file stays, no temporary file is left.
TEST_F(NoLostSettingsTest, FullDiskKeepsOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    const std::string old = fileOf(1);
    setVersion(1);
    ASSERT_EQ(cfgWrite(config), 0);
    const std::string fresh = fileOf(2);
    const std::vector<rlim_t> limits = {
        0, 1, 100, 4095, 4096, 4097, 8192, 9000, 20000, fresh.size() / 2, fresh.size() - 1};
    for (const rlim_t limit : limits) {
        SCOPED_TRACE(limit);
        // The child starts as the windowed program does, which writes the file.
        EXPECT_EQ(exitCodeWithSizeLimit(limit,
                                        [this] {
                                            hostIgnoreFileSizeSignal();
                                            setVersion(2);
                                            return cfgWrite(config);
                                        }),
                  1);
        EXPECT_EQ(readFile("VuzEduv.CFG"), old);
        EXPECT_EQ(entries(), std::set<std::string>{"VuzEduv.CFG"});
    }

    // With room enough the same write goes through.
    setVersion(2);
    EXPECT_EQ(cfgWrite(config), 0);
    EXPECT_EQ(readFile("VuzEduv.CFG"), fresh);
    EXPECT_EQ(entries(), std::set<std::string>{"VuzEduv.CFG"});
#endif
}

TEST_F(NoLostSettingsTest, ReadOnlyDirectoryKeepsOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "a directory that its owner cannot write to: Windows does not hold a folder's "
                    "read-only attribute against writes";
#else
    setVersion(1);
    ASSERT_EQ(cfgWrite(config), 0);
    const std::string old = readFile("VuzEduv.CFG");
    fs::permissions(root_,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::access(".", W_OK) == 0) GTEST_SKIP() << "running with rights that ignore permissions";
    setVersion(2);
    EXPECT_EQ(cfgWrite(config), 1);
    fs::permissions(root_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(readFile("VuzEduv.CFG"), old);
    EXPECT_EQ(entries(), std::set<std::string>{"VuzEduv.CFG"});
#endif
}

// The generated area files replace an old file the same way: a write that
// fails as on a full disk leaves the old file whole and nothing beside it.
TEST_F(NoLostSettingsTest, FailingWriterKeepsOldAreaFile) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    struct Writer {
        const char* name;
        std::string Config::*target;  // the setting that names the file
        GenResult (*write)(const GenInput& input, GenReport& report);
    };
    const Writer writers[] = {
        {"maximus", &Config::MaximusCtl, genMaximusFile},
        {"adept", &Config::AdeptPath, genAdeptFile},
        {"junktick", &Config::JunkTickCfg, genJunkTickFile},
        {"nef", &Config::JunkTickCfg, genNefFile},
        {"ttick", &Config::JunkTickCfg, genTTickFile},
    };
    std::string areas;
    for (int i = 0; i < 128; ++i) {
        areas += strPrintf("QEL.AREA%03d G Name%03d Area number %d\r\n", i, i, i);
        config.links.add(strPrintf("QEL.AREA%03d", i));
    }
    writeFile("QelAreas.DAT", areas);
    ASSERT_EQ(areasRead(catalogue, scan), LoadClean);
    cfgSet(config, &Config::AreasPath, "D:\\Files");
    const fs::path out = drives_ / "C" / "Out";
    const std::string old = "old area file\r\n";
    for (const Writer& w : writers) {
        const auto write = [&] {
            GenReport report;
            return w.write(input(), report);
        };
        for (const rlim_t limit : {rlim_t{0}, rlim_t{1000}, rlim_t{4000}}) {
            SCOPED_TRACE(testing::Message() << w.name << " limit " << limit);
            fs::remove_all(out);
            writeFile(out / "AREAS.DEF", old);
            cfgSet(config, w.target, "C:\\Out\\AREAS.DEF");
            EXPECT_EQ(exitCodeWithSizeLimit(limit,
                                            [&write] {
                                                hostIgnoreFileSizeSignal();
                                                return write();
                                            }),
                      1);
            EXPECT_TRUE(readFile(out / "AREAS.DEF") == old);
            EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
        }
        EXPECT_EQ(write(), 0);  // with room enough it is replaced, by more than any limit
        EXPECT_GT(readFile(out / "AREAS.DEF").size(), 4000u);
    }
#endif
}

}  // namespace
