// A hostile catalogue against every writer: whatever its tags and
// descriptions hold, nothing may be created or changed outside the area
// directories below AreasPath, the dummy directory DummyPath and the output
// files the sysop named. The whole temporary tree, drive folders included,
// is compared before and after.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/scan/scanner.h"
#include "core/generators/adept.h"
#include "core/generators/dummy_tics.h"
#include "core/generators/maximus.h"
#include "core/generators/ticker.h"
#include "core/host/host_files.h"
#include "gen_test_support.h"
#include "test_env.h"

namespace {

namespace fs = std::filesystem;

// Tags that try to leave AreasPath, with the byte strings that catalogue
// lines can carry in a tag; each line gets the same three other fields.
const std::vector<std::string> kHostileTags = {
    "..",
    "...",
    ".",
    ".HIDDEN",
    "TRAILING.",
    "QEL..DOUBLE",
    "QEL....FOUR",
    "\\ROOT",
    "\\\\SERVER\\SHARE",
    "QEL\\..\\..\\..\\UP",
    "QEL/../../../UP",
    "/etc/qelinfo",
    "/",
    "C:",
    "C:\\",
    "D:..\\OUT",
    "Z:\\OTHER",
    "QEL.X:Y",
    "QEL.C:.WINDOWS",
    "QEL.CTRL\x01\x1B\x7F",
    "QEL\x1A.EOF",
    "QEL.\x08\x08\x08",
};

// Safe, but unusual: they must give their directory below AreasPath or fail
// there, and nothing else.
const std::vector<std::string> kOddSafeTags = {
    std::string(5000, 'L'),                     // a level longer than any file system takes
    "QEL." + std::string(300, 'M') + ".LEVEL",  // likewise, in the middle
    "QEL.\x81\x94\x9A\xE1.\xFE",                // code page 437 letters
    "QEL.SEMI;COLON.*STAR?.<LT>|",              // characters file systems may refuse
};

const std::vector<std::string> kGoodTags = {"QEL.GOOD.ONE", "QEL.GOOD.TWO"};

class HostileGeneratorTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        hostSetClock([] { return gentest::kFixedTime; });
        cfgSet(config, &Config::AreasPath, "D:\\Files\\Areas");
        cfgSet(config, &Config::DummyPath, "E:\\Dummy");
        cfgSet(config, &Config::MaximusCtl, "C:\\Out\\QelAreas.CTL");
        cfgSet(config, &Config::AdeptPath, "C:\\Out\\Adept.CTL");
        cfgSet(config, &Config::JunkTickCfg, "C:\\Out\\JunkTick.QEL");
        cfgSet(config, &Config::UploadPath, "C:\\Up");
        cfgSet(config, &Config::TicOrigin, "2:2448/1");
        // Something there already, which must stay as it is.
        writeFile(drives_ / "C" / "AUTOEXEC.BAT", "PROMPT $P$G\r\n");
        writeFile(drives_ / "D" / "Files" / "keep.txt", "keep\r\n");
        freshOutputs();
    }

    // Removes what the writers made, so that each run starts without it.
    void freshOutputs() {
        fs::remove_all(drives_ / "D" / "Files" / "Areas");
        fs::remove_all(drives_ / "E");
        fs::remove_all(root_ / "Areas");
        fs::remove_all(drives_ / "C" / "Out");
        fs::create_directories(drives_ / "C" / "Out");
    }

    // A description that is long and holds blanks, 0xFF and, past the good
    // areas, control bytes (which leave those areas out of every file).
    static std::string description(std::size_t i) {
        return "Area " + std::to_string(i) +
               (i < kGoodTags.size() ? " \xFF " : " \xFF\x01\x1B[2J ") +
               std::string(i % 3 == 0 ? 70000 : 10, 'd');
    }

    static std::vector<std::string> allTags() {
        std::vector<std::string> tags = kGoodTags;
        tags.insert(tags.end(), kHostileTags.begin(), kHostileTags.end());
        tags.insert(tags.end(), kOddSafeTags.begin(), kOddSafeTags.end());
        return tags;
    }

    void linkAll() {
        config.links.clear();
        for (const std::string& tag : allTags()) config.links.add(tag);
    }

    void runEveryWriter() {
        runWriter(genMaximusFile, false);
        runWriter(genMaximusFile, true);
        runWriter(genAdeptFile, false);
        runWriter(genJunkTickFile);
        runWriter(genNefFile);
        runWriter(genTTickFile);
        runWriter(genDummyTics);
    }

    // Runs the writers and checks that every new or changed entry of the
    // temporary tree lies where it may.
    void expectWritesOnlyWhereChosen(const std::vector<std::string>& allowed) {
        const fs::path top = root_.parent_path();
        const auto before = gentest::readTree(top);
        runEveryWriter();
        const auto after = gentest::readTree(top);
        int changed = 0;
        for (const auto& [name, bytes] : after) {
            const auto old = before.find(name);
            if (old != before.end() && old->second == bytes) continue;
            ++changed;
            bool inside = false;
            for (const std::string& prefix : allowed) inside = inside || name.rfind(prefix, 0) == 0;
            EXPECT_TRUE(inside) << "written outside the chosen places: " << name.substr(0, 200);
        }
        // An empty directory of before ("name/") may have been filled.
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(after.count(name) == 1 ||
                        (name.back() == '/' && fs::is_directory(top / name)))
                << "removed: " << name;
        EXPECT_GT(changed, 0);
    }

    bool bannerIn(const fs::path& directory) const { return fs::exists(directory / "FILES.BBS"); }
};

const std::vector<std::string> kAllowed = {
    "drives/D/Files/Areas/",  "drives/E/Dummy/",           "drives/C/Out/QelAreas.CTL",
    "drives/C/Out/Adept.CTL", "drives/C/Out/JunkTick.QEL",
};

// Through the reader: the hostile tags are refused and logged, every other
// area is written as usual.
TEST_F(HostileGeneratorTest, CatalogueReadThenEveryWriter) {
#ifdef _WIN32
    GTEST_SKIP() << "watches one temporary tree holding the drives; on Windows D: and E: are drives of their own";
#endif
    std::string file = "; hostile catalogue\r\n";
    const std::vector<std::string> tags = allTags();
    for (std::size_t i = 0; i < tags.size(); ++i)
        file += tags[i] + " G Name" + std::to_string(i) + " " + description(i) + "\r\n";
    writeFile("QelAreas.DAT", file);
    EXPECT_EQ(areasRead(catalogue, scan), LoadProblems);
    EXPECT_EQ(scan.errorCount(), static_cast<int>(kHostileTags.size()));
    ASSERT_EQ(catalogue.areas.size(), kGoodTags.size() + kOddSafeTags.size());
    for (const Area& area : catalogue.areas) EXPECT_TRUE(areasTagIsSafe(area.tag));
    linkAll();

    expectWritesOnlyWhereChosen(kAllowed);
    const fs::path areas = drives_ / "D" / "Files" / "Areas";
    EXPECT_TRUE(bannerIn(areas / "QEL" / "GOOD" / "ONE"));
    EXPECT_TRUE(bannerIn(areas / "QEL" / "GOOD" / "TWO"));
    // The good areas are written as for any catalogue: their banner names
    // tag and description.
    const std::string banner = readFile(areas / "QEL" / "GOOD" / "ONE" / "FILES.BBS");
    EXPECT_NE(banner.find("Current Area: QEL.GOOD.ONE "), std::string::npos);
    EXPECT_NE(banner.find("Current Desc: " + description(0)), std::string::npos);
}

// Past the reader: even with the hostile tags in the catalogue, the host
// file services keep every directory below AreasPath, for a drive path as
// for a relative one.
TEST_F(HostileGeneratorTest, UnfilteredCatalogueStillStaysInside) {
#ifdef _WIN32
    GTEST_SKIP() << "watches one temporary tree holding the drives; on Windows D: and E: are drives of their own";
#endif
    struct Case {
        const char* areasPath;
        std::string allowedAreas;
    };
    const Case cases[] = {
        {"D:\\Files\\Areas", "drives/D/Files/Areas/"},
        {"D:\\Files\\Areas\\", "drives/D/Files/Areas/"},
        {"Areas", "work/Areas/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areasPath);
        cfgSet(config, &Config::AreasPath, c.areasPath);
        catalogue.areas.clear();
        const std::vector<std::string> tags = allTags();
        for (std::size_t i = 0; i < tags.size(); ++i)
            catalogue.areas.push_back(
                Area{tags[i], "G", "Name" + std::to_string(i), description(i)});
        linkAll();
        freshOutputs();
        std::vector<std::string> allowed = kAllowed;
        allowed[0] = c.allowedAreas;
        expectWritesOnlyWhereChosen(allowed);
    }
}

}  // namespace
