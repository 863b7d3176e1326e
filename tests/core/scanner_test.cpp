#include "core/config/scanner.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "test_env.h"

namespace {

class ScannerTest : public TempDirTest {};

TEST_F(ScannerTest, LoadResults) {
    int result = -1;
    EXPECT_FALSE(scanLoadFile(std::nullopt, "missing.txt", result));
    EXPECT_EQ(result, LoadCannotOpen);

    writeFile("empty.txt", "");
    EXPECT_FALSE(scanLoadFile(std::nullopt, "empty.txt", result));
    EXPECT_EQ(result, LoadNothingRead);

    // A lone end-of-file mark leaves nothing to read.
    writeFile("ctrlz.txt", "\x1A");
    EXPECT_FALSE(scanLoadFile(std::nullopt, "ctrlz.txt", result));
    EXPECT_EQ(result, LoadNothingRead);

    scanState = {7, 3, 5};
    writeFile("text.txt", "abc\r\n\x1A");
    auto text = scanLoadFile(std::nullopt, "TEXT.TXT", result);  // found whatever the case
    ASSERT_TRUE(text);
    EXPECT_EQ(result, LoadClean);
    EXPECT_EQ(*text, "abc\r\n");
    EXPECT_EQ(scan.line(), 1);
    EXPECT_EQ(scan.errorCount(), 0);
    EXPECT_EQ(scan.firstErrorLine(), 0);
}

TEST_F(ScannerTest, FailedLoadKeepsStateOfFileBefore) {
    scanState = {9, 2, 4};
    int result = 0;
    scanLoadFile(std::nullopt, "missing.txt", result);
    EXPECT_EQ(scan.errorCount(), 2);
    EXPECT_EQ(scan.firstErrorLine(), 4);
}

TEST(ScanJoinPath, AddsOneBackslash) {
    EXPECT_EQ(scanJoinPath(std::nullopt, "A.CFG"), "A.CFG");
    EXPECT_EQ(scanJoinPath("C:\\Box", "A.CFG"), "C:\\Box\\A.CFG");
    EXPECT_EQ(scanJoinPath("C:\\Box\\", "A.CFG"), "C:\\Box\\A.CFG");
    EXPECT_EQ(scanJoinPath("", "A.CFG"), "\\A.CFG");
}

TEST(ScanLines, CountsLfOnly) {
    struct Case {
        const char* text;
        int32_t lines;
    } cases[] = {{"a\r\nb\r\nc", 3}, {"a\nb\nc", 3}, {"a\rb\rc", 1}, {"a\fb", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scanState = {};
        const char* p = c.text;
        while (*p) p = scanStep(p);
        EXPECT_EQ(scan.line(), c.lines);
    }
}

TEST(ScanSkipFiller, SkipsCommentAndEmptyLines) {
    scanState = {};
    const char* text = "\r\n  ; one\r\n\t;two\n\n   Key";
    const char* p = scanSkipFiller(text);
    EXPECT_STREQ(p, "Key");
    EXPECT_EQ(scan.line(), 5);
}

TEST(ScanFindKeyword, NeedsSeparatorAfter) {
    const char* const keys[] = {"Area", "AreaLink"};
    struct Case {
        const char* text;
        int index;
    } cases[] = {
        {"arealink x", 1}, {"AREA x", 0},   {"Area\r\n", 0}, {"Area;x", -1},
        {"Area", -1},      {"Areas x", -1}, {"Are", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scanFindKeyword(c.text, keys, 2), c.index);
    }
}

struct ValueCase {
    const char* name;
    const char* text;
    std::size_t size;
    const char* value;
    const char* rest;  // where reading stopped
    const char* log;
};

class ScanValueTest : public TempDirTest {
  protected:
    using Reader = const char* (*)(const char* p, char* buffer, std::size_t size);
    // Reads every case with `read` into a buffer of the case's size.
    void expectValues(Reader read, std::span<const ValueCase> cases) {
        for (const ValueCase& c : cases) {
            SCOPED_TRACE(c.name);
            std::filesystem::remove("QelAreas.LOG");
            scanState = {};
            std::string buffer(c.size, '?');
            const char* end = read(c.text, buffer.data(), c.size);
            EXPECT_STREQ(buffer.c_str(), c.value);
            EXPECT_STREQ(end, c.rest);
            EXPECT_EQ(log(), c.log);
            EXPECT_EQ(scan.errorCount(), 0);  // a cut value is not counted
        }
    }
};

TEST_F(ScanValueTest, Words) {
    const std::string word32(32, 'x');
    const std::string overlong = word32 + "y more\r\nX";
    const ValueCase cases[] = {
        {"plain", " C:\\Max\\a.ctl next", 1024, "C:\\Max\\a.ctl", " next", ""},
        {"comment right after", " abc;x", 1024, "abc", ";x", ""},
        {"empty at comment", "  ; note\r\nX", 1024, "", "\r\nX", ""},
        {"empty at line end", "\r\nX", 1024, "", "\r\nX", ""},
        {"control byte",
         "\x01"
         "abc",
         1024, "",
         "\x01"
         "abc",
         ""},
        {"end of text", "abc", 1024, "abc", "", ""},
        {"exactly full", word32.c_str(), 33, word32.c_str(), "", ""},
        {"one too many", overlong.c_str(), 33, word32.c_str(), "\r\nX",
         "WRN: String value to large - only partial data used {line 1}\r\n"},
    };
    expectValues(scanReadWord, cases);
}

TEST_F(ScanValueTest, Lines) {
    const ValueCase cases[] = {
        {"inner and trailing blanks", " two words  ; note", 100, "two words  ", "; note", ""},
        {"up to line end", "2:2448/1 Uplink\r\nX", 100, "2:2448/1 Uplink", "\r\nX", ""},
        {"stops at FF", "ab\fcd", 100, "ab", "\fcd", ""},
        {"cut", "abcdef\r\n", 4, "abc", "\r\n",
         "WRN: String value to large - only partial data used {line 1}\r\n"},
    };
    expectValues(scanReadLine, cases);
}

TEST_F(ScanValueTest, Integers) {
    struct Case {
        const char* text;
        int32_t value;
        const char* rest;
        int32_t errors;
    } cases[] = {
        {" 250\r\n", 250, "\r\n", 0},
        {"7 next", 7, " next", 0},
        {"12;c", 12, ";c", 0},
        {"42", 42, "", 0},
        {"2147483647 x", 2147483647, " x", 0},
        {"12a rest\r\n", 1, "\r\n", 1},
        {"\r\n", 1, "\r\n", 1},
        {"-5\r\n", 1, "\r\n", 1},
        {"2147483648\r\n", 1, "\r\n", 1},
        {"99999999999999999999999\r\n", 1, "\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove("QelAreas.LOG");
        scanState = {};
        int32_t value = -9;
        const char* end = scanReadInt(c.text, value);
        EXPECT_EQ(value, c.value);
        EXPECT_STREQ(end, c.rest);
        EXPECT_EQ(scan.errorCount(), c.errors);
        EXPECT_EQ(log(), c.errors ? "WRN: Missing integer value {line 1}\r\n" : "");
    }
}

TEST_F(ScanValueTest, YesNo) {
    struct Case {
        const char* text;
        int32_t flag;  // starts as 7
        int32_t errors;
    } cases[] = {
        {" Yes\r\n", 1, 0}, {"no x", 0, 0}, {"YES\f", 1, 0}, {"nO;", 7, 1},
        {"Yes", 7, 1},      {"Yes;", 7, 1}, {"Y\r\n", 7, 1}, {"\r\nYes", 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove("QelAreas.LOG");
        scanState = {};
        int32_t flag = 7;
        scanReadYesNo(c.text, flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(scan.errorCount(), c.errors);
        EXPECT_EQ(log(), c.errors ? "WRN: Expected 'Yes' or 'No' {line 1}\r\n" : "");
    }
}

TEST_F(ScannerTest, TokensOfOneLine) {
    scanState = {};
    ScanTokenReader line("NET.OS2  Q\tOs2Util  Tools; for OS/2 \t \r\nnext");
    EXPECT_EQ(line.read(false), "NET.OS2");
    EXPECT_EQ(line.read(false), "Q");
    EXPECT_EQ(line.read(false), "Os2Util");
    EXPECT_EQ(line.read(true), "Tools; for OS/2");
    EXPECT_STREQ(line.position(), "\r\nnext");

    ScanTokenReader shortLine("ONLY\r\n");
    EXPECT_EQ(shortLine.read(false), "ONLY");
    EXPECT_EQ(shortLine.read(false), std::nullopt);
    EXPECT_EQ(shortLine.position(), nullptr);
    EXPECT_EQ(shortLine.read(false), std::nullopt);
    EXPECT_EQ(shortLine.read(true), std::nullopt);
    EXPECT_EQ(scan.errorCount(), 1);
    EXPECT_EQ(log(), "WRN: Missing token {line 1}\r\n");
}

TEST_F(ScannerTest, LogLineForms) {
    struct Case {
        const char* message;
        const char* line;
    } cases[] = {
        {"W:Unknown keyword found", "WRN: Unknown keyword found {line 12}\r\n"},
        {"E:Broken", "ERR: Broken {line 12}\r\n"},
        {"I:Note", "INF: Note {line 12}\r\n"},
        {"w:lower case", "lower case {line 12}\r\n"},
        {"X:other", "other {line 12}\r\n"},
        {"W:", "W: {line 12}\r\n"},
        {"plain text", "plain text {line 12}\r\n"},
        {"100% sure", "100% sure {line 12}\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::filesystem::remove("QelAreas.LOG");
        scanState = {12, 0, 0};
        scanLog(c.message);
        EXPECT_EQ(log(), c.line);
    }
    // The log grows over messages and runs.
    scanLog("W:a");
    scanLog("W:b");
    EXPECT_EQ(log(), "100% sure {line 12}\r\nWRN: a {line 12}\r\nWRN: b {line 12}\r\n");
}

TEST(ScanCountError, KeepsFirstLine) {
    scanState = {4, 0, 0};
    scanCountError();
    scan.line() = 9;
    scanCountError();
    EXPECT_EQ(scan.errorCount(), 2);
    EXPECT_EQ(scan.firstErrorLine(), 4);
}

}  // namespace
