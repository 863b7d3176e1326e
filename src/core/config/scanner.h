// Line-oriented text scanner shared by VuzEduv.CFG and QelAreas.DAT, and the
// parse log QelAreas.LOG.
//
// A loaded text is the whole file followed by a NUL; positions are pointers
// into it and the NUL is the end of the text. The line count and the
// problem count are global: one file is scanned at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct ScanState {
    int32_t line = 1;            // grows by one at every LF stepped over
    int32_t errorCount = 0;      // counted problems of the current file
    int32_t firstErrorLine = 0;  // line of the first counted problem, 0: none
};
extern ScanState scanState;

// Outcome of reading an input file.
enum LoadResult : int {
    LoadClean = 0,       // read, no problem counted
    LoadProblems = 1,    // read, problems counted
    LoadCannotOpen = 2,  // cannot be opened
    LoadNothingRead = 3  // opened, but no bytes
};

// The whole file with a NUL after it, or nothing when the result is 2 or 3.
// Resets scanState only when a text is returned. A trailing Ctrl-Z (0x1A)
// end-of-file mark is dropped.
std::optional<std::string> scanLoadFile(std::optional<std::string_view> directory,
                                        std::string_view name, int& result);
// The second half of scanLoadFile, for bytes that are already in memory:
// drops the Ctrl-Z mark, gives nothing with result 3 when no byte is left,
// else resets scanState and gives the text with result 0.
std::optional<std::string> scanTakeText(std::string bytes, int& result);
// Loads file `name` (scanLoadFile) and hands its text to parseText; a file
// that cannot be opened or gives nothing is not parsed. The LoadResult.
int scanReadFile(std::optional<std::string_view> directory, std::string_view name,
                 int (*parseText)(const std::string& text));
std::string scanJoinPath(std::optional<std::string_view> directory, std::string_view name);

bool scanIsBlank(unsigned char c);       // TAB, space, 0xFF
bool scanIsLineEnd(unsigned char c);     // LF, FF, CR
bool scanIsSeparator(unsigned char c);   // blank or line end
bool scanIsValueStart(unsigned char c);  // 0x21..0xFE

const char* scanStep(const char* p);
const char* scanSkipLine(const char* p);
const char* scanSkipFiller(const char* p);
const char* scanSkipBlanks(const char* p);

// Index of the keyword at p (followed by a separator), or -1.
int scanFindKeyword(const char* p, const char* const* keywords, int count);

const char* scanReadYesNo(const char* p, int32_t& flag);
const char* scanReadWord(const char* p, char* buffer, std::size_t size);
const char* scanReadLine(const char* p, char* buffer, std::size_t size);
const char* scanReadInt(const char* p, int32_t& value);

// Reads the fields of one catalogue line, one token at a time. A token runs
// to the next separator; the last one to the end of the line, without its
// trailing blanks. The first missing token is logged and counted once, and
// every later read of the line gives nothing.
class ScanTokenReader {
  public:
    explicit ScanTokenReader(const char* lineStart) : cursor_(lineStart) {}
    std::optional<std::string> read(bool last);
    // Where the line goes on: behind the blanks after the last word read, at
    // the line end after the last token; nullptr once a token was missing.
    const char* position() const { return cursor_; }

  private:
    const char* cursor_;
};

// Back to the state of a fresh start: counts cleared, log to QelAreas.LOG.
void scanReset();

void scanCountError();
void scanLog(std::string_view message);  // appends to QelAreas.LOG

// Diverts the log's lines (each ends in "\n") away from QelAreas.LOG; an
// empty sink restores the file.
void scanSetLogSink(std::function<void(std::string_view line)> sink);

int32_t scanErrorCount();
int32_t scanFirstErrorLine();

// Runs a file's reader over its loaded text with the log kept open between
// messages, so that a file with many problems does not reopen it for each
// of them. Running out of memory ends the reading: what was read so
// far stays, and the sysop learns of it through a logged and counted
// problem. LoadProblems when any problem was counted, else LoadClean.
int scanParseText(const std::string& text, void (*parse)(const char* text));

// Parse messages of the readers of VuzEduv.CFG and QelAreas.DAT.
inline constexpr const char* kMsgUnknownKeyword = "W:Unknown keyword found";
inline constexpr const char* kMsgMissingAreaName = "W:Missing area name";
inline constexpr const char* kMsgTooManyAreas = "W:Too many areas linked";
inline constexpr const char* kMsgExpectedMaximusVersion = "W:Expected '2' or '3'";
inline constexpr const char* kMsgInternalKeyword = "E:Internal error - unknown 'cfgKeywords' index";
