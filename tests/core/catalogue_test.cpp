#include "core/areas/catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "core/areas/links.h"
#include "core/config/scanner.h"
#include "test_env.h"

namespace {

class CatalogueTest : public TempDirTest {
  protected:
    std::string field(const std::optional<std::string>& f) { return f ? *f : "<none>"; }
};

TEST_F(CatalogueTest, ReadsFieldsAndSkipsFiller) {
    writeFile("QelAreas.DAT",
              "; QEL Net area catalogue\r\n"
              "\r\n"
              "   ; indented comment\r\n"
              "QEL.OS2.UTIL   Q  Os2Util   Utilities for OS/2; tested \t \r\n"
              "QEL.INTERN\tX\t*Intern\tNetwork \xFF internal\r\n"
              "QEL.LAST Q Last Last line without end");
    EXPECT_EQ(areasRead(catalogue, scan), LoadClean);
    EXPECT_EQ(log(), "");
    ASSERT_EQ(areasCount(), 3);
    const Area& a = *areasEntry(0);
    EXPECT_EQ(field(a.tag), "QEL.OS2.UTIL");
    EXPECT_EQ(field(a.word2), "Q");
    EXPECT_EQ(field(a.word3), "Os2Util");
    EXPECT_EQ(field(a.description), "Utilities for OS/2; tested");
    EXPECT_EQ(field(areasEntry(1)->word3), "*Intern");
    EXPECT_EQ(field(areasEntry(1)->description), "Network \xFF internal");
    EXPECT_EQ(*areasTag(2), "QEL.LAST");
    EXPECT_EQ(*areasDescription(2), "Last line without end");
    EXPECT_EQ(areasTag(3), nullptr);
    EXPECT_EQ(areasTag(512), nullptr);
    EXPECT_EQ(areasTag(-1), nullptr);
}

TEST_F(CatalogueTest, LinesWithMissingFieldsGiveNoEntry) {
    expectCatalogueProblems(
        "ONE A B First\r\n"
        "ONLYTAG\r\n"
        "THREE A B   \r\n"
        "\x01"
        "CTRL A B Control byte first\r\n"
        "TWO A B Second\r\n",
        3, 2,
        "WRN: Missing token {line 2}\r\n"
        "WRN: Missing token {line 3}\r\n"
        "WRN: Missing token {line 4}\r\n");
    ASSERT_EQ(areasCount(), 2);  // no gap: TWO takes the slot the bad lines freed
    EXPECT_EQ(*areasTag(1), "TWO");
    EXPECT_EQ(areasEntry(2)->word2, std::nullopt);
}

TEST_F(CatalogueTest, At512EntriesFurtherLinesAreReported) {
    std::string text;
    for (int i = 0; i < 512; ++i) text += "AREA" + std::to_string(i) + " G N Area\r\n";
    writeFile("QelAreas.DAT", text + "; only a comment\r\n\r\n");
    EXPECT_EQ(areasRead(catalogue, scan), LoadClean);
    EXPECT_EQ(areasCount(), 512);
    EXPECT_EQ(areasFreeSlot(), -1);

    expectCatalogueProblems(
        text + "AREA512 G N One too many\r\nAREA513 G N Two\r\n", 2, 513,
        "WRN: Too many areas linked {line 513}\r\nWRN: Too many areas linked {line 514}\r\n");
    EXPECT_EQ(areasCount(), 512);
    EXPECT_EQ(*areasTag(511), "AREA511");
}

TEST_F(CatalogueTest, MissingOrEmptyFileLeavesCatalogue) {
    EXPECT_EQ(areasRead(catalogue, scan), LoadCannotOpen);
    EXPECT_EQ(areasCount(), 0);
    EXPECT_EQ(areasTag(0), nullptr);

    writeFile("QelAreas.DAT", "A B C D\r\n");
    ASSERT_EQ(areasRead(catalogue, scan), LoadClean);
    writeFile("QelAreas.DAT", "");
    EXPECT_EQ(areasRead(catalogue, scan), LoadNothingRead);
    EXPECT_EQ(areasCount(), 1);
}

TEST_F(CatalogueTest, ReadsFromGivenDirectory) {
    writeFile(drives_ / "D" / "Box" / "QELAREAS.DAT", "A B C D\n");
    EXPECT_EQ(areasRead("D:\\Box"), LoadClean);
    EXPECT_EQ(areasCount(), 1);
}

TEST_F(CatalogueTest, LinkList) {
    EXPECT_EQ(config.links.any(), 0);
    EXPECT_EQ(config.links.add("QEL.OS2"), 1);
    EXPECT_EQ(config.links.add("qel.os2"), 1);  // a second copy is stored too
    EXPECT_EQ(config.links.contains("Qel.Os2"), 1);
    EXPECT_EQ(config.links.contains("QEL.OS"), 0);
    EXPECT_EQ(linksFreeSlot(), 2);
    EXPECT_EQ(config.links.any(), 1);
    for (int i = 2; i < kLinkSlots; ++i) ASSERT_EQ(config.links.add("T" + std::to_string(i)), 1);
    EXPECT_EQ(config.links.add("FULL"), 0);
    EXPECT_EQ(config.links.contains("FULL"), 0);
    EXPECT_EQ(linksFreeSlot(), -1);
    config.links.clear();
    EXPECT_EQ(config.links.any(), 0);
    EXPECT_EQ(config.links.contains("QEL.OS2"), 0);
}

}  // namespace
