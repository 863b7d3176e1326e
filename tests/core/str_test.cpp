// The core's small string helpers.
#include "core/text/str.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Strings, PrintfAndCompare) {
    EXPECT_EQ(strPrintf("%-13s|%d", "QEL.OS2", 7), "QEL.OS2      |7");
    EXPECT_EQ(strPrintf("%s", std::string(2000, 'a').c_str()).size(), 2000u);
    EXPECT_TRUE(strEqualNoCase("Qel.Os2", "QEL.OS2"));
    EXPECT_FALSE(strEqualNoCase("\x81", "\x9A"));  // only ASCII letters fold
    EXPECT_FALSE(strEqualNoCase("ab", "abc"));
}

// Only A to Z fold; the bytes beside them in ASCII and the code page's own
// letters stay, so that "[" and "_" sort the same way whatever the case.
TEST(Strings, FoldTouchesOnlyAsciiCapitals) {
    EXPECT_EQ(strFolded("@AZ[`az{"), "@az[`az{");
    EXPECT_EQ(strFolded("\x8E\x99\x9A\xE1"), "\x8E\x99\x9A\xE1");
    EXPECT_FALSE(strEqualNoCase("[", "{"));
    EXPECT_FALSE(strEqualNoCase("@", "`"));
}

// The folding hash gives a text and its folded form the same value, over
// every length around its eight-byte steps and for every byte value.
TEST(Strings, FoldHashAgreesWithTheFold) {
    const StrFoldHash hash;
    std::string text;
    for (int i = 0; i < 256; ++i) {
        text.push_back(static_cast<char>(i));
        EXPECT_EQ(hash(text), hash(strFolded(text))) << i;
        EXPECT_EQ(hash(std::string(1, static_cast<char>(i))),
                  hash(std::string(1, strFoldCase(static_cast<char>(i)))))
            << i;
    }
    EXPECT_EQ(hash("QEL.GROUP07.AREA123"), hash("qel.group07.area123"));
    EXPECT_TRUE(StrFoldEqual{}("QEL.Info", "qel.INFO"));
    EXPECT_FALSE(StrFoldEqual{}("\x8E", "\x84"));
}

}  // namespace
