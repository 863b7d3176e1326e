// The help library that ships with the program offers what the program asks
// of it, and reads without a single reported problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ipf/ipf_index.h"
#include "core/ipf/ipf_library.h"
#include "core/ipf/ipf_render.h"

namespace {

class ShippedLibrary : public testing::Test {
  protected:
    void SetUp() override {
        // The copy the build made from help/VUZEDUV.IPF, which is installed.
        const std::filesystem::path path = QEL_BUILD_DIR "/VUZEDUV.IPF";
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no help library in this checkout";
        std::ifstream in(path, std::ios::binary);
        source.assign(std::istreambuf_iterator<char>(in), {});
        library = ipfParse(source);
    }
    std::string source;
    IpfLibrary library;
};

TEST_F(ShippedLibrary, ReadsWithoutProblems) {
    std::string problems;
    for (const IpfDiagnostic& d : library.diagnostics) {
        problems += "VUZEDUV.IPF(" + std::to_string(d.line) + "): " + d.text + "\n";
    }
    EXPECT_EQ(problems, "");
}

TEST_F(ShippedLibrary, OffersEveryPanelTheProgramAsksFor) {
    for (const char* name :
         {"idee", "reali", "echos", "routing", "magics", "antrag", "teilnehmer"}) {
        EXPECT_GE(ipfFindPanelByName(library, name), 0) << name;
    }
    for (int res : {5101, 5201, 5301, 5401, 5501, 5601, 5602, 5701, 5702, 5801, 5901, 5951, 5961}) {
        EXPECT_GE(ipfFindPanelByRes(library, res), 0) << res;
    }
}

// The product information panel names the version the build was made as.
TEST_F(ShippedLibrary, ProductPanelNamesTheVersion) {
    const int panel = ipfFindPanelByRes(library, 5501);
    ASSERT_GE(panel, 0);
    const std::string text = ipfRenderPanel(library, panel, [](int) { return std::string(); });
    EXPECT_NE(text.find("Version " QEL_VERSION), std::string::npos) << text;
    // Every placeholder filled in (an address's "@domain" is text, not one).
    EXPECT_EQ(source.find("@PROJECT_"), std::string::npos);
}

TEST_F(ShippedLibrary, HasAnIndexAndTheAreaList) {
    EXPECT_FALSE(ipfSortedIndex(library).empty());
    int areaLists = 0;
    for (std::size_t p = 0; p < library.panels.size(); ++p) {
        ipfRenderPanel(library, static_cast<int>(p), [&](int res) {
            areaLists += res == 1;
            return std::string();
        });
    }
    EXPECT_EQ(areaLists, 1);
}

}  // namespace
