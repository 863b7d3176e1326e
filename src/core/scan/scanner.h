// Line-oriented text scanner shared by VuzEduv.CFG and QelAreas.DAT, and the
// parse log QelAreas.LOG.
//
// Reading a file is two steps: scanLoadFile gives its bytes or the reason it
// gave none, and the file's own parser turns bytes into values and messages.
// A loaded text is the whole file followed by a NUL; positions are pointers
// into it and the NUL is the end of the text. Where the scanner stands (its
// line) and what it found wrong are the state of a ScanLog, which every
// scanning call takes: one file is scanned through one ScanLog at a time. The
// messages of one file's grammar belong to its parser; the scanner has only
// those of its own value readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/host/host_files.h"

// Outcome of reading an input file.
enum LoadResult {
    LoadClean = 0,       // read, no problem counted
    LoadProblems = 1,    // read, problems counted
    LoadCannotOpen = 2,  // cannot be opened
    LoadNothingRead = 3  // opened, but no bytes
};

// The line a scan stands on and the problems of the file being read, with
// the lines of the parse log. Lines go to QelAreas.LOG in the current
// directory (kept open while a file is read), or to a sink.
class ScanLog {
  public:
    using Sink = std::function<void(std::string_view line)>;

    ScanLog() = default;
    explicit ScanLog(Sink sink) : sink_(std::move(sink)) {}
    ScanLog(const ScanLog&) = delete;
    ScanLog& operator=(const ScanLog&) = delete;
    ~ScanLog() { endFile(); }

    // At most this many lines are logged for one file read; a catalogue of
    // millions of broken lines must not fill the disk on every run. The
    // problems past the bound are still counted.
    static constexpr int32_t kLoggedLinesPerFile = 1000;

    // A new file: line 1, nothing counted.
    void startFile();
    // The file is read: the lines left out past the bound are summed up in
    // one line, which names the line of the last of them, and the log file
    // is closed until the next line.
    void endFile();
    // endFile, and how the reading went: LoadProblems when any problem was
    // counted, else LoadClean.
    LoadResult finishFile();
    // Running out of memory ends the reading of a text: what was read so far
    // stays, and the sysop learns of it through this logged and counted
    // problem.
    void outOfMemory();
    // The readers take a NUL for the end of the text: whatever follows one
    // is lost, and the sysop must learn that the file was not read whole.
    void checkNoNul(std::string_view text);

    int32_t line() const { return line_; }
    void nextLine();  // one LF stepped over; saturates at 2147483647

    int32_t errorCount() const { return errorCount_; }
    int32_t firstErrorLine() const { return firstErrorLine_; }  // 0: none

    // Appends "<prefix><text> {line N}" to the log; a message starts with
    // "E:", "W:" or "I:" for the prefixes "ERR: ", "WRN: " and "INF: ".
    // Past kLoggedLinesPerFile lines of one file, the message is only
    // counted as left out.
    void log(std::string_view message);
    void countError();
    // Logged and counted.
    void problem(std::string_view message) {
        log(message);
        countError();
    }

  private:
    void write(const std::string& line);

    Sink sink_;
    TextFile file_;
    int32_t line_ = 1;
    int32_t errorCount_ = 0;
    int32_t firstErrorLine_ = 0;
    int32_t logged_ = 0;   // lines logged for this file
    int32_t leftOut_ = 0;  // lines past the bound
    int32_t lastLeftOutLine_ = 0;
};

// LoadClean with the whole file in `text`, or LoadCannotOpen or
// LoadNothingRead with `text` left as it was. A trailing Ctrl-Z (0x1A)
// end-of-file mark is dropped. A file too large to hold counts as one that
// gave nothing.
LoadResult scanLoadFile(std::string_view path, std::string& text);
// The second half of scanLoadFile, for bytes already in memory: drops the
// Ctrl-Z mark, answers LoadNothingRead when no byte is left.
LoadResult scanTakeText(std::string bytes, std::string& text);
// `name` in `directory` as a path of the system; `name` alone when empty.
std::string scanJoinPath(std::string_view directory, std::string_view name);

// The byte classes, asked for every byte a reader looks at.
inline bool scanIsBlank(unsigned char c) {  // TAB, space, 0xFF
    return c == 0x09 || c == 0x20 || c == 0xFF;
}
inline bool scanIsLineEnd(unsigned char c) {  // LF, FF, CR
    return c == 0x0A || c == 0x0C || c == 0x0D;
}
inline bool scanIsSeparator(unsigned char c) {  // blank or line end
    return scanIsBlank(c) || scanIsLineEnd(c);
}
inline bool scanIsValueStart(unsigned char c) {  // 0x21..0xFE
    return c >= 0x21 && c <= 0xFE;
}

const char* scanStep(ScanLog& log, const char* p);
const char* scanSkipLine(ScanLog& log, const char* p);
const char* scanSkipFiller(ScanLog& log, const char* p);
const char* scanSkipBlanks(ScanLog& log, const char* p);

// Index of the keyword at p (followed by a separator), or -1.
int scanFindKeyword(const char* p, const char* const* keywords, int count);

const char* scanReadYesNo(ScanLog& log, const char* p, int32_t& flag);
// A word or the rest of the line into `value`, at most `capacity` bytes: a
// longer one is cut there, logged (not counted) and the line skipped.
const char* scanReadWord(ScanLog& log, const char* p, std::string& value, std::size_t capacity);
const char* scanReadLine(ScanLog& log, const char* p, std::string& value, std::size_t capacity);
// A word as the catalogue reads a tag: up to a blank or line end, a ';' in
// it included; a ';' where the word would start still begins a comment.
const char* scanReadTag(ScanLog& log, const char* p, std::string& value, std::size_t capacity);
const char* scanReadInt(ScanLog& log, const char* p, int32_t& value);

// Reads the fields of one catalogue line, one token at a time. A token runs
// to the next separator; the last one to the end of the line, without its
// trailing blanks. The first missing token is logged and counted once, and
// every later read of the line gives nothing.
class ScanTokenReader {
  public:
    ScanTokenReader(ScanLog& log, const char* lineStart) : log_(log), cursor_(lineStart) {}
    std::optional<std::string> read(bool last);
    // Where the line goes on: behind the blanks after the last word read, at
    // the line end after the last token; nullptr once a token was missing.
    const char* position() const { return cursor_; }

  private:
    ScanLog& log_;
    const char* cursor_;
};
