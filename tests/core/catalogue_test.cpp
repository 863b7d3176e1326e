#include "core/areas/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/areas/links.h"
#include "core/scan/scanner.h"
#include "test_env.h"

namespace {

class CatalogueTest : public TempDirTest {};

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
    const std::vector<Area>& areas = catalogue.areas;
    ASSERT_EQ(areas.size(), 3u);
    const Area& a = areas[0];
    EXPECT_EQ(a.tag, "QEL.OS2.UTIL");
    EXPECT_EQ(a.group, "Q");
    EXPECT_EQ(a.shortName, "Os2Util");
    EXPECT_EQ(a.description, "Utilities for OS/2; tested");
    EXPECT_EQ(areas[1].shortName, "*Intern");
    EXPECT_EQ(areas[1].description, "Network \xFF internal");
    EXPECT_EQ(areas[2].tag, "QEL.LAST");
    EXPECT_EQ(areas[2].description, "Last line without end");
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
    ASSERT_EQ(catalogue.areas.size(), 2u);  // no gap: TWO takes the slot the bad lines freed
    EXPECT_EQ(catalogue.areas[1].tag, "TWO");
}

TEST_F(CatalogueTest, At512EntriesFurtherLinesAreReported) {
    std::string text;
    for (int i = 0; i < 512; ++i) text += "AREA" + std::to_string(i) + " G N Area\r\n";
    writeFile("QelAreas.DAT", text + "; only a comment\r\n\r\n");
    EXPECT_EQ(areasRead(catalogue, scan), LoadClean);
    EXPECT_EQ(catalogue.areas.size(), std::size_t{kAreaSlots});

    expectCatalogueProblems(
        text + "AREA512 G N One too many\r\nAREA513 G N Two\r\n", 2, 513,
        "WRN: Too many areas linked {line 513}\r\nWRN: Too many areas linked {line 514}\r\n");
    ASSERT_EQ(catalogue.areas.size(), std::size_t{kAreaSlots});
    EXPECT_EQ(catalogue.areas[511].tag, "AREA511");
}

TEST_F(CatalogueTest, MissingOrEmptyFileLeavesCatalogue) {
    EXPECT_EQ(areasRead(catalogue, scan), LoadCannotOpen);
    EXPECT_TRUE(catalogue.areas.empty());

    writeFile("QelAreas.DAT", "A B C D\r\n");
    ASSERT_EQ(areasRead(catalogue, scan), LoadClean);
    writeFile("QelAreas.DAT", "");
    EXPECT_EQ(areasRead(catalogue, scan), LoadNothingRead);
    EXPECT_EQ(catalogue.areas.size(), 1u);
}

TEST_F(CatalogueTest, ReadsFromGivenDirectory) {
    writeFile(drives_ / "D" / "Box" / "QELAREAS.DAT", "A B C D\n");
    EXPECT_EQ(areasRead(catalogue, scan, "D:\\Box"), LoadClean);
    EXPECT_EQ(catalogue.areas.size(), 1u);
}

TEST_F(CatalogueTest, LinkList) {
    Links& links = config.links;
    EXPECT_FALSE(links.any());
    EXPECT_EQ(links.add("QEL.OS2"), LinksStored);
    EXPECT_EQ(links.add("qel.os2"), LinksStored);  // a second copy is stored too
    EXPECT_TRUE(links.contains("Qel.Os2"));
    EXPECT_FALSE(links.contains("QEL.OS"));
    EXPECT_EQ(links.count(), 2);
    EXPECT_FALSE(links.full());
    EXPECT_TRUE(links.any());
    for (int i = 2; i < kLinkSlots; ++i) ASSERT_EQ(links.add("T" + std::to_string(i)), LinksStored);
    EXPECT_EQ(links.add("FULL"), LinksFull);
    EXPECT_FALSE(links.contains("FULL"));
    EXPECT_EQ(links.count(), kLinkSlots);
    EXPECT_TRUE(links.full());
    links.clear();
    EXPECT_FALSE(links.any());
    EXPECT_FALSE(links.contains("QEL.OS2"));
}

}  // namespace
