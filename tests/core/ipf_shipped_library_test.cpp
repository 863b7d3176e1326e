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
        const std::filesystem::path path = QEL_SOURCE_DIR "/help/VUZEDUV.IPF";
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no help library in this checkout";
        std::ifstream in(path, std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), {});
        library = ipfParse(source);
    }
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
    for (int res : {5101, 5201, 5301, 5401, 5501, 5601, 5701, 5801, 5901, 5951}) {
        EXPECT_GE(ipfFindPanelByRes(library, res), 0) << res;
    }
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
