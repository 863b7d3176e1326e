// Inputs far from what the files normally hold: very long lines, NUL bytes,
// binary garbage. Neither reader may fault, and each must give the result
// its rules give. (Sizes in the hundreds of megabytes: bench/large_inputs.)
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/scan/scanner.h"
#include "test_env.h"

namespace {

constexpr std::size_t kTenMB = 10 * 1024 * 1024;

class LargeInputTest : public TempDirTest {
  protected:
    // Random bytes with a line end now and then; `nul` allows NUL bytes.
    static std::string garbage(std::size_t size, bool nul, unsigned seed) {
        std::mt19937 random(seed);
        std::string bytes(size, ' ');
        for (char& c : bytes) {
            const unsigned r = random();
            if (r % 61 == 0)
                c = '\n';
            else
                c = static_cast<char>(nul ? r >> 8 : 1 + (r >> 8) % 255);
        }
        return bytes;
    }

    // Lines of the log, leaving out those that begin with `uncounted`.
    int logLines(const std::string& uncounted) const {
        const std::string text = log();
        int n = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            if (end == std::string::npos) break;
            if (uncounted.empty() || text.compare(at, uncounted.size(), uncounted) != 0) ++n;
            at = end + 2;
        }
        return n;
    }

    // The log of one file read names every counted problem, up to the bound,
    // after which one line says how many more lines were left out. `exact`:
    // every logged line is a counted problem.
    void expectLogAccountsFor(int32_t errors, const std::string& uncounted, bool exact) const {
        const std::string text = log();
        const std::size_t summary = text.find("INF: ", text.rfind("\r\n", text.size() - 3));
        if (text.empty() || summary == std::string::npos) {
            EXPECT_EQ(logLines(uncounted), errors);
            return;
        }
        EXPECT_EQ(logLines(""), ScanLog::kLoggedLinesPerFile + 1);
        const int32_t leftOut = std::stoi(text.substr(summary + 5));
        const int32_t logged = logLines(uncounted) - 1;
        if (exact) {
            EXPECT_EQ(logged + leftOut, errors);
        } else {
            EXPECT_LE(logged, errors);
            EXPECT_LE(errors, logged + leftOut);
        }
    }

    // What must hold after any catalogue read: at most 512 areas, each with
    // its four fields.
    void expectCatalogueWhole() {
        ASSERT_LE(catalogue.areas.size(), std::size_t{kAreaSlots});
        for (std::size_t i = 0; i < catalogue.areas.size(); ++i) {
            const Area& e = catalogue.areas[i];
            EXPECT_FALSE(e.tag.empty()) << i;
            EXPECT_FALSE(e.group.empty()) << i;
            EXPECT_FALSE(e.shortName.empty()) << i;
            EXPECT_FALSE(e.description.empty()) << i;
        }
    }
};

TEST_F(LargeInputTest, CatalogueLineOfTenMegabytes) {
    const std::string description = "Beschreibung " + std::string(kTenMB, 'd');
    writeFile("QelAreas.DAT", "QEL.LONG L Long " + description + "  \r\nQEL.NEXT N Next Next area");
    EXPECT_EQ(areasRead(catalogue, scan), LoadClean);
    ASSERT_EQ(catalogue.areas.size(), 2u);
    EXPECT_EQ(catalogue.areas[0].description, description);
    EXPECT_EQ(catalogue.areas[1].tag, "QEL.NEXT");
    EXPECT_EQ(log(), "");
}

TEST_F(LargeInputTest, CatalogueTagOfTenMegabytesWithoutLineEnd) {
    const std::string tag(kTenMB, 'T');
    writeFile("QelAreas.DAT", tag + " W2 W3 Description");
    EXPECT_EQ(areasRead(catalogue, scan), LoadClean);
    ASSERT_EQ(catalogue.areas.size(), 1u);
    EXPECT_EQ(catalogue.areas[0].tag, tag);
    EXPECT_EQ(catalogue.areas[0].description, "Description");
}

struct ConfigLineCase {
    const char* name;
    std::string file;
    int result;
    const char* log;
    std::string (*value)(const Config& config);  // the value the line gives
    std::string expected;
};

TEST_F(LargeInputTest, ConfigLineOfTenMegabytes) {
    const std::string x(kTenMB, 'x');
    const ConfigLineCase cases[] = {
        {"line value", "TicOrigin " + x + "\r\nTicPassword pw", LoadClean,
         "WRN: String value to large - only partial data used {line 1}\r\n",
         [](const Config& config) {
             return std::string(config.TicOrigin.c_str()) + "|" + config.TicPassword.c_str();
         },
         std::string(64, 'x') + "|pw"},
        {"word value", "AreasPath " + x, LoadClean,
         "WRN: String value to large - only partial data used {line 1}\r\n",
         [](const Config& config) { return std::string(config.AreasPath.c_str()); },
         std::string(1023, 'x')},
        {"area tag", "AreaLink " + x + "\r\nAreaLink B", LoadClean,
         "WRN: String value to large - only partial data used {line 1}\r\n",
         [](const Config& config) {
             const std::vector<std::string> tags(config.links.begin(), config.links.end());
             return (tags.size() > 0 ? tags[0] : "-") + "|" + (tags.size() > 1 ? tags[1] : "-");
         },
         std::string(1023, 'x') + "|B"},
        // DefaultLinks stops after 4096 bytes and reads on at the next byte.
        {"DefaultLinks", "DefaultLinks " + x, LoadProblems,
         "WRN: Unknown keyword found {line 1}\r\n",
         [](const Config& config) { return std::string(config.DefaultLinks.c_str()); },
         std::string(4096, 'x')},
        {"no keyword", x + "\r\nTicPassword pw", LoadProblems,
         "WRN: Unknown keyword found {line 1}\r\n",
         [](const Config& config) { return std::string(config.TicPassword.c_str()); }, "pw"},
    };
    for (const ConfigLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        config = Config{};
        writeFile("QelAreas.LOG", "");
        writeFile("VuzEduv.CFG", c.file);
        EXPECT_EQ(cfgRead(config, scan), c.result);
        EXPECT_EQ(log(), c.log);
        EXPECT_EQ(c.value(config), c.expected);
    }
}

// A NUL byte ends the text: what stands behind it is not read, and the
// file counts as read with a problem, so that nothing relies on having read
// it whole (an order would cancel the areas behind it, a rewritten
// VuzEduv.CFG would lose its lines).
TEST_F(LargeInputTest, NulInsideLineEndsTheText) {
    writeFile("VuzEduv.CFG", std::string("AreaLink A\0B\r\nAreaLink C\r\n", 26));
    EXPECT_EQ(cfgRead(config, scan), LoadProblems);
    EXPECT_EQ(scan.firstErrorLine(), 1);
    EXPECT_EQ(std::vector<std::string>(config.links.begin(), config.links.end()),
              std::vector<std::string>{"A"});

    writeFile("QelAreas.DAT",
              std::string("X.Y W2 W3 Zero\r\nA.B W2 W3 First\0 half\r\nC.D W2 W3 Second\r\n", 57));
    EXPECT_EQ(areasRead(catalogue, scan), LoadProblems);
    EXPECT_EQ(scan.errorCount(), 1);
    EXPECT_EQ(scan.firstErrorLine(), 2);
    ASSERT_EQ(catalogue.areas.size(), 2u);
    EXPECT_EQ(catalogue.areas[1].description, "First");
    EXPECT_EQ(log(),
              "ERR: NUL byte - rest of the file not read {line 1}\r\n"
              "ERR: NUL byte - rest of the file not read {line 2}\r\n");
}

TEST_F(LargeInputTest, BinaryGarbage) {
    for (const bool nul : {false, true}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "nul " << nul << " seed " << seed);
            const std::string bytes = garbage(1024 * 1024, nul, seed);
            writeFile("QelAreas.DAT", bytes);
            writeFile("VuzEduv.CFG", bytes);

            writeFile("QelAreas.LOG", "");
            const int catalogueResult = areasRead(catalogue, scan);
            EXPECT_EQ(catalogueResult, scan.errorCount() > 0 ? LoadProblems : LoadClean);
            expectLogAccountsFor(scan.errorCount(), "", true);  // every problem counted
            expectCatalogueWhole();

            writeFile("QelAreas.LOG", "");
            const int configResult = cfgRead(config, scan);
            EXPECT_EQ(configResult, scan.errorCount() > 0 ? LoadProblems : LoadClean);
            expectLogAccountsFor(scan.errorCount(), "WRN: String value to large", false);
            EXPECT_LE(config.links.count(), kLinkSlots);
            for (const std::string& tag : config.links) EXPECT_FALSE(tag.empty()) << "an empty tag";
        }
    }
}

// Ten megabytes of broken lines: every one is counted, the first
// thousand are logged and one line sums up the rest, for each file read.
TEST_F(LargeInputTest, LogIsBoundedPerFileAndTheCountsStayTrue) {
    std::string bytes;
    for (int i = 0; i < 40000; ++i) bytes += "; comment\r\n";
    while (bytes.size() < kTenMB) bytes += "X\r\n";
    const int32_t broken = static_cast<int32_t>((bytes.size() - 40000 * 11) / 3);
    writeFile("QelAreas.DAT", bytes);
    for (int run = 1; run <= 2; ++run) {
        EXPECT_EQ(areasRead(catalogue, scan), LoadProblems);
        EXPECT_EQ(scan.errorCount(), broken);
        EXPECT_EQ(scan.firstErrorLine(), 40001);
    }
    const std::string logged = log();
    EXPECT_LT(logged.size(), 2 * 1001 * 40u);
    EXPECT_EQ(logLines(""), 2 * 1001);
    const std::string last =
        "WRN: Missing token {line 41000}\r\nINF: " + std::to_string(broken - 1000) +
        " further problems not logged {line " + std::to_string(40000 + broken) + "}\r\n";
    EXPECT_TRUE(logged.ends_with(last)) << logged.substr(logged.size() - 200);
    EXPECT_EQ(logged.find("WRN: Missing token {line 40001}\r\n"), 0u);
    EXPECT_NE(logged.find(last + "WRN: Missing token {line 40001}\r\n"), std::string::npos);
}

}  // namespace
