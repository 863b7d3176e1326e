#include "core/scan/scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/config/config.h"

#include "core/text/view.h"
#include "test_env.h"

namespace {

class ScannerTest : public TempDirTest {};

// Puts `log` on line `line` with `errors` problems counted, the first of
// them on line `firstErrorLine` (0 when there is none).
void standAt(ScanLog& log, int32_t line, int32_t errors, int32_t firstErrorLine) {
    log.startFile();
    if (errors > 0) {
        while (log.line() < firstErrorLine) log.nextLine();
        log.countError();
    }
    while (log.line() < line) log.nextLine();
    for (int32_t i = 1; i < errors; ++i) log.countError();
}

TEST_F(ScannerTest, LoadResults) {
    std::string text;
    EXPECT_EQ(scanLoadFile("missing.txt", text), LoadCannotOpen);
    EXPECT_EQ(text, "");

    writeFile("empty.txt", "");
    EXPECT_EQ(scanLoadFile("empty.txt", text), LoadNothingRead);
    EXPECT_EQ(text, "");

    // A lone end-of-file mark leaves nothing to read.
    writeFile("ctrlz.txt", "\x1A");
    EXPECT_EQ(scanLoadFile("ctrlz.txt", text), LoadNothingRead);
    EXPECT_EQ(text, "");

    writeFile("text.txt", "abc\r\n\x1A");
    EXPECT_EQ(scanLoadFile("TEXT.TXT", text), LoadClean);  // found whatever the case
    EXPECT_EQ(text, "abc\r\n");

    // A text parsed through the log starts afresh from the state of the file before.
    standAt(scan, 7, 3, 5);
    scan.startFile();
    EXPECT_EQ(scan.finishFile(), LoadClean);
    EXPECT_EQ(scan.line(), 1);
    EXPECT_EQ(scan.errorCount(), 0);
    EXPECT_EQ(scan.firstErrorLine(), 0);
}

TEST_F(ScannerTest, FailedLoadKeepsStateOfFileBefore) {
    // Neither reader parses a file that gave nothing: the log keeps the
    // state of the file before, and what was read stays.
    writeFile("QelAreas.DAT", "\x1A");
    standAt(scan, 9, 2, 4);
    Config config;
    config.links.add("QEL.KEPT");
    EXPECT_EQ(cfgRead(config, scan), LoadCannotOpen);
    EXPECT_TRUE(config.links.contains("QEL.KEPT"));
    Catalogue catalogue;
    catalogue.areas.push_back(Area{"QEL.KEPT", "QEL", "Kept", "Kept area"});
    EXPECT_EQ(areasRead(catalogue, scan), LoadNothingRead);
    EXPECT_EQ(catalogue.areas.size(), 1u);
    EXPECT_EQ(scan.errorCount(), 2);
    EXPECT_EQ(scan.firstErrorLine(), 4);
    EXPECT_EQ(scan.line(), 9);
}

TEST_F(ScannerTest, ParseAfterOutOfMemoryCountsIt) {
    // What the readers log when memory runs out mid-text: one counted error,
    // and the reading ends with problems.
    std::vector<std::string> lines;
    ScanLog log([&](std::string_view line) { lines.emplace_back(line); });
    log.startFile();
    log.nextLine();
    log.outOfMemory();
    EXPECT_EQ(log.finishFile(), LoadProblems);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "ERR: Out of memory - rest of the file not read {line 2}\n"});
}

TEST(ScanJoinPath, AddsOneBackslash) {
    EXPECT_EQ(scanJoinPath({}, "A.CFG"), "A.CFG");
    EXPECT_EQ(scanJoinPath("C:\\Box", "A.CFG"), "C:\\Box\\A.CFG");
    EXPECT_EQ(scanJoinPath("C:\\Box\\", "A.CFG"), "C:\\Box\\A.CFG");
}

TEST(ScanLines, CountsLfOnly) {
    struct Case {
        const char* text;
        int32_t lines;
    } cases[] = {{"a\r\nb\r\nc", 3}, {"a\nb\nc", 3}, {"a\rb\rc", 1}, {"a\fb", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScanLog scan;
        const char* p = c.text;
        while (*p) p = scanStep(scan, p);
        EXPECT_EQ(scan.line(), c.lines);
    }
}

TEST(ScanSkipFiller, SkipsCommentAndEmptyLines) {
    ScanLog scan;
    const char* text = "\r\n  ; one\r\n\t;two\n\n   Key";
    const char* p = scanSkipFiller(scan, text);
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
    std::size_t capacity;
    const char* value;
    const char* rest;  // where reading stopped
    const char* log;
};

class ScanValueTest : public TempDirTest {
  protected:
    using Reader = const char* (*)(ScanLog& log, const char* p, std::string& value,
                                   std::size_t capacity);
    // A new file on line 1 and an empty log, for the next case.
    void freshLog() {
        scan.endFile();
        std::filesystem::remove("QelAreas.LOG");
        scan.startFile();
    }
    // Reads every case with `read`, at most the case's capacity.
    void expectValues(Reader read, View<const ValueCase> cases) {
        for (const ValueCase& c : cases) {
            SCOPED_TRACE(c.name);
            freshLog();
            std::string value(c.capacity + 1, '?');
            const char* end = read(scan, c.text, value, c.capacity);
            EXPECT_STREQ(value.c_str(), c.value);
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
        {"plain", " C:\\Max\\a.ctl next", 1023, "C:\\Max\\a.ctl", " next", ""},
        {"comment right after", " abc;x", 1023, "abc", ";x", ""},
        {"empty at comment", "  ; note\r\nX", 1023, "", "\r\nX", ""},
        {"empty at line end", "\r\nX", 1023, "", "\r\nX", ""},
        {"control byte",
         "\x01"
         "abc",
         1023, "",
         "\x01"
         "abc",
         ""},
        {"end of text", "abc", 1023, "abc", "", ""},
        {"exactly full", word32.c_str(), 32, word32.c_str(), "", ""},
        {"one too many", overlong.c_str(), 32, word32.c_str(), "\r\nX",
         "WRN: String value to large - only partial data used {line 1}\r\n"},
    };
    expectValues(scanReadWord, cases);
}

TEST_F(ScanValueTest, Lines) {
    const ValueCase cases[] = {
        {"inner and trailing blanks", " two words  ; note", 99, "two words  ", "; note", ""},
        {"up to line end", "2:2448/1 Uplink\r\nX", 99, "2:2448/1 Uplink", "\r\nX", ""},
        {"stops at FF", "ab\fcd", 99, "ab", "\fcd", ""},
        {"cut", "abcdef\r\n", 3, "abc", "\r\n",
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
        freshLog();
        int32_t value = -9;
        const char* end = scanReadInt(scan, c.text, value);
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
        freshLog();
        int32_t flag = 7;
        scanReadYesNo(scan, c.text, flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(scan.errorCount(), c.errors);
        EXPECT_EQ(log(), c.errors ? "WRN: Expected 'Yes' or 'No' {line 1}\r\n" : "");
    }
}

TEST_F(ScannerTest, TokensOfOneLine) {
    scan.startFile();
    ScanTokenReader line(scan, "NET.OS2  Q\tOs2Util  Tools; for OS/2 \t \r\nnext");
    EXPECT_EQ(line.read(false), "NET.OS2");
    EXPECT_EQ(line.read(false), "Q");
    EXPECT_EQ(line.read(false), "Os2Util");
    EXPECT_EQ(line.read(true), "Tools; for OS/2");
    EXPECT_STREQ(line.position(), "\r\nnext");

    ScanTokenReader shortLine(scan, "ONLY\r\n");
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
        scan.endFile();
        std::filesystem::remove("QelAreas.LOG");
        standAt(scan, 12, 0, 0);
        scan.log(c.message);
        EXPECT_EQ(log(), c.line);
    }
    // The log grows over messages and runs.
    scan.log("W:a");
    scan.endFile();
    scan.log("W:b");
    EXPECT_EQ(log(), "100% sure {line 12}\r\nWRN: a {line 12}\r\nWRN: b {line 12}\r\n");
}

TEST(ScanCountError, KeepsFirstLine) {
    ScanLog scan;
    standAt(scan, 4, 0, 0);
    scan.countError();
    while (scan.line() < 9) scan.nextLine();
    scan.countError();
    EXPECT_EQ(scan.errorCount(), 2);
    EXPECT_EQ(scan.firstErrorLine(), 4);
}

}  // namespace
