// Dummy and TIC files, named by catalogue index, against golden trees.

#include <functional>

#ifdef QEL_TEST_HAVE_ZLIB
#include <zlib.h>
#endif

#include "core/generators/dummy_tics.h"
#include "core/generators/tic_file.h"
#include "core/text/crc32.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

// The CRC-32 a TIC processor computes: zlib's where the build has it (the
// Windows cross build has not; crc32_test holds ours to zlib's on Linux).
unsigned long referenceCrc(const std::string& bytes) {
#ifdef QEL_TEST_HAVE_ZLIB
    return crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                 static_cast<uInt>(bytes.size()));
#else
    return crc32Of(bytes);
#endif
}

class DummyTicsTest : public TempWorld {};

// Complete TICs for the full settings: the sysop's own node below the origin.
void useCompleteSettings(Config& config) {
    useFullSettings(config);
    cfgSet(config, &Config::TicComplete, 1);
    cfgSet(config, &Config::TicTo, "2:2448/99");
}

TEST_F(DummyTicsTest, GoldenFiles) {
    struct Case {
        const char* trace;
        GoldenRun run;
    };
    const Case cases[] = {
        // Linked at indexes 0, 2, 3, 4, 5: DUMMY.0, DUMMY.2 ... and 00000000.TIC ...;
        // the missing directory is created with all its levels.
        {"without trailing backslash", {"dummytics/full", useFullSettings, Areas::Mixed}},
        {"with trailing backslash",
         {"dummytics/full",
          [](Config& config) {
              useFullSettings(config);
              cfgSet(config, &Config::DummyPath, "D:\\Dummy\\Import\\");
          },
          Areas::Mixed}},
        // Files of an earlier run are replaced.
        {"earlier run",
         {"dummytics/full", useFullSettings, Areas::Mixed,
          [](TempWorld& t) {
              writeBytes(t.drive('D') / "Dummy/Import/DUMMY.0", "old\r\n");
              writeBytes(t.drive('D') / "Dummy/Import/00000000.TIC", "old\r\n");
          }}},
        // Empty DummyPath: the root of C:; "Pw " and the origin lines keep their blank.
        {"empty settings", {"dummytics/empty_settings", useEmptySettings, Areas::Minimal}},
        // A To address alone does not make the TICs complete.
        {"TicTo without TicComplete",
         {"dummytics/full",
          [](Config& config) {
              useFullSettings(config);
              cfgSet(config, &Config::TicTo, "2:2448/99");
          },
          Areas::Mixed}},
        // Complete TICs in the keyword order of FSC-0087, the same time in every Path line.
        {"complete, node addresses",
         {"dummytics/complete_node", useCompleteSettings, Areas::Mixed}},
        // Point addresses, a domain and a text after the origin's address; an empty
        // password stands as "Pw" alone.
        {"complete, point addresses",
         {"dummytics/complete_point",
          [](Config& config) {
              useCompleteSettings(config);
              cfgSet(config, &Config::TicOrigin, "2:2448/12.5@qelnet Zentrale");
              cfgSet(config, &Config::TicTo, "2:2448/99.1");
              cfgSet(config, &Config::TicPassword, "");
          },
          Areas::Mixed}},
        // An empty area description stands as "AreaDesc" alone.
        {"complete, empty description",
         {"dummytics/complete_minimal", useCompleteSettings, Areas::Minimal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        expectGoldenRun(*this, c.run, genDummyTics);
    }
}

TEST_F(DummyTicsTest, FiveHundredTwelveLinkedAreas) {
    useFullSettings(config);
    useCatalogue(Areas::Full, catalogue, config);
    GenReport report;
    ASSERT_EQ(genDummyTics(input(), report), 0);
    EXPECT_EQ(report.areas, 512);
    EXPECT_EQ(report.files, 1024);
    EXPECT_EQ(readTree(drive('D') / "Dummy/Import").size(), 1024u);
    EXPECT_EQ(readBytes(drive('D') / "Dummy/Import/DUMMY.511"),
              "Dummy file created by QEL Info for file area import.\r\n(QEL.AREA511)\r\n");
    EXPECT_EQ(readBytes(drive('D') / "Dummy/Import/00000511.TIC"),
              "File DUMMY.511\r\nDesc DUMMY.511\r\nArea QEL.AREA511\r\nAreaDesc Area 511\r\n"
              "Origin 2:2448/12\r\nFrom 2:2448/12\r\nSeenby 2:2448/12\r\nPw GEHEIM\r\n");
}

// A dummy file that cannot be created is reported and does not keep the TIC
// file of its area from being written.
TEST_F(DummyTicsTest, ReportsFilesThatCannotBeCreated) {
    useFullSettings(config);
    useCatalogue(Areas::Minimal, catalogue, config);
    std::filesystem::create_directories(drive('D') / "Dummy/Import/DUMMY.0");
    GenReport report;
    EXPECT_EQ(genDummyTics(input(), report), 1);
    EXPECT_EQ(report.failed, std::vector<std::string>{"D:\\Dummy\\Import\\DUMMY.0"});
    EXPECT_EQ(report.files, 1);
    EXPECT_TRUE(std::filesystem::exists(drive('D') / "Dummy/Import/00000000.TIC"));
}

// Every complete TIC names the size and CRC-32 of its dummy file as it lies
// on disk, CR LF included.
TEST_F(DummyTicsTest, CompleteTicsNameSizeAndCrcOfTheFileOnDisk) {
    useCompleteSettings(config);
    useCatalogue(Areas::Mixed, catalogue, config);
    ASSERT_EQ(runWriter(genDummyTics), 0);
    const fs::path dir = drive('D') / "Dummy/Import";
    int checked = 0;
    for (const auto& [name, tic] : readTree(dir)) {
        if (name.size() < 4 || name.substr(name.size() - 4) != ".TIC") continue;
        SCOPED_TRACE(name);
        std::map<std::string, std::string> values;
        std::istringstream lines(tic);
        for (std::string line; std::getline(lines, line);) {
            ASSERT_FALSE(line.empty());
            ASSERT_EQ(line.back(), '\r');
            line.pop_back();
            const std::size_t blank = line.find(' ');
            values[line.substr(0, blank)] =
                blank == std::string::npos ? "" : line.substr(blank + 1);
        }
        const std::string dummy = readBytes(dir / values["File"]);
        ASSERT_FALSE(dummy.empty());
        ASSERT_NE(dummy.find("\r\n"), std::string::npos);
        EXPECT_EQ(values["Crc"],
                  strPrintf("%08lX", static_cast<unsigned long>(referenceCrc(dummy))));
        EXPECT_EQ(values["Size"], std::to_string(dummy.size()));
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

TEST_F(DummyTicsTest, AddressCheck) {
    struct Case {
        const char* origin;
        bool complete;
        const char* to;
        int expected;
    };
    const Case cases[] = {
        {"2:2448/12", false, "", TicAddressesOk},
        {"2:2448/12.5", false, "", TicAddressesOk},
        {"2:2448/12@fidonet", false, "", TicAddressesOk},
        {"21:2448/12.5@qel-net.x_y", false, "", TicAddressesOk},
        {"2:2448/12 Zentrale", false, "", TicAddressesOk},
        {"2:2448/12\tZentrale", false, "", TicAddressesOk},
        {"", false, "", TicOriginInvalid},
        {"   ", false, "", TicOriginInvalid},
        {" 2:2448/12", false, "", TicOriginInvalid},
        {"2:2448", false, "", TicOriginInvalid},
        {"2:2448/", false, "", TicOriginInvalid},
        {":2448/12", false, "", TicOriginInvalid},
        {"2:2448/12.", false, "", TicOriginInvalid},
        {"2:2448/12@", false, "", TicOriginInvalid},
        {"2:2448/12x", false, "", TicOriginInvalid},
        {"2:2448/12,3", false, "", TicOriginInvalid},
        {"fidonet#2:2448/12", false, "", TicOriginInvalid},
        {"Zentrale 2:2448/12", false, "", TicOriginInvalid},
        // The To address counts only for complete TICs; the origin is named first.
        {"2:2448/12", false, "kein", TicAddressesOk},
        {"2:2448/12", true, "2:2448/99.1", TicAddressesOk},
        {"2:2448/12", true, "", TicToInvalid},
        {"2:2448/12", true, "  ", TicToInvalid},
        {"2:2448/12", true, "99", TicToInvalid},
        {"", true, "", TicOriginInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("origin '") + c.origin + "', to '" + c.to + "'");
        EXPECT_EQ(genCheckTicAddresses(c.origin, c.complete, c.to), c.expected);
    }
    EXPECT_EQ(genFtnAddressLength("2:2448/12.5@qelnet Zentrale"), 18u);
}

}  // namespace
}  // namespace gentest
