// The fuzz seeds (fuzz/corpus/<target>/) read through the file readers, so
// that the normal and the sanitizer test runs see them too. An input that
// once broke a reader is kept among the seeds, so each run replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/scan/scanner.h"
#include "core/mailer/packet.h"
#include "test_env.h"

namespace {

namespace fs = std::filesystem;

class FuzzCorpusTest : public TempDirTest {
  protected:
    static std::vector<fs::path> seeds(const char* target) {
        std::vector<fs::path> files;
        for (const auto& e :
             fs::directory_iterator(fs::path(QEL_SOURCE_DIR) / "fuzz" / "corpus" / target))
            files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(FuzzCorpusTest, CatalogueSeedsReadWhole) {
    const auto files = seeds("catalogue");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        writeFile("QelAreas.DAT", readFile(file));
        const int result = areasRead(catalogue, scan);
        EXPECT_EQ(result, scan.errorCount() > 0 ? LoadProblems : LoadClean);
        const std::vector<Area>& areas = catalogue.areas;
        EXPECT_GT(areas.size(), 0u);
        EXPECT_LE(areas.size(), std::size_t{kAreaSlots});
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const Area& e = areas[i];
            EXPECT_TRUE(!e.tag.empty() && !e.group.empty() && !e.shortName.empty() &&
                        !e.description.empty())
                << i;
            EXPECT_TRUE(areasTagIsSafe(e.tag)) << i;
        }
    }
}

// What a seed gives, written and read again, reads clean and the same.
TEST_F(FuzzCorpusTest, ConfigSeedsSurviveWriteAndRead) {
    const auto files = seeds("cfg");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        config = Config{};
        writeFile("VuzEduv.CFG", readFile(file));
        const int result = cfgRead(config, scan);
        EXPECT_EQ(result, scan.errorCount() > 0 ? LoadProblems : LoadClean);
        const std::string once = cfgFormat(config);
        ASSERT_EQ(cfgWrite(config), 0);
        config = Config{};
        writeFile("QelAreas.LOG", "");
        EXPECT_EQ(cfgRead(config, scan), LoadClean);
        EXPECT_EQ(log(), "");
        EXPECT_EQ(cfgFormat(config), once);
    }
}

// A waiting packet of the seeds is joined or refused as the fuzz target
// checks it: refused ones untouched, joined ones whole up to their old
// terminator, with the request's message and a new terminator behind it.
TEST_F(FuzzCorpusTest, PacketSeedsJoinOrStayUntouched) {
    NetmailRequest request;
    request.from = {2, 2448, 12, 0};
    request.to = {2, 2448, 100, 0};
    request.fromName = "Test Sysop";
    request.toName = "FileFix";
    request.subject = "FFSECRET";
    request.lines = {"+QEL.INFO"};
    std::string built;
    std::string why;
    ASSERT_EQ(pktBuild(request, built, why), PacketMade);
    const std::string message = built.substr(kPktHeaderSize, built.size() - kPktHeaderSize - 2);
    const auto files = seeds("packet");
    int joined = 0, refused = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string waiting = readFile(file);
        std::string packet = waiting;
        std::string why;
        if (pktAppend(request, packet, why) == PacketMade) {
            ++joined;
            EXPECT_EQ(packet,
                      waiting.substr(0, waiting.size() - 2) + message + std::string(2, '\0'));
        } else {
            ++refused;
            EXPECT_EQ(packet, waiting);
            EXPECT_FALSE(why.empty());
        }
    }
    // The seeds hold both kinds.
    EXPECT_EQ(joined, 3);
    EXPECT_EQ(refused, 4);
}

}  // namespace
