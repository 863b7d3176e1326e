#include "core/scan/scanner.h"

#include <limits>
#include <new>
#include <utility>

#include "core/text/str.h"

namespace {
constexpr char kLogName[] = "QelAreas.LOG";

// Parse messages of the scanner's own value readers.
constexpr const char* kMsgExpectedYesNo = "W:Expected 'Yes' or 'No'";
constexpr const char* kMsgStringTooLarge = "W:String value to large - only partial data used";
constexpr const char* kMsgMissingInteger = "W:Missing integer value";
constexpr const char* kMsgMissingToken = "W:Missing token";

constexpr unsigned char kCtrlZ = 0x1A;
constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();

unsigned char at(const char* p) {
    return static_cast<unsigned char>(*p);
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

void ScanLog::startFile() {
    line_ = 1;
    errorCount_ = 0;
    firstErrorLine_ = 0;
    logged_ = 0;
    leftOut_ = 0;
    lastLeftOutLine_ = 0;
}

void ScanLog::endFile() {
    if (leftOut_ > 0) {
        write(strPrintf("INF: %i further problems not logged {line %i}\n", leftOut_,
                        lastLeftOutLine_));
        leftOut_ = 0;
    }
    if (file_.isOpen()) file_.commit();
}

LoadResult ScanLog::finishFile() {
    endFile();
    return errorCount_ > 0 ? LoadProblems : LoadClean;
}

void ScanLog::outOfMemory() {
    problem("E:Out of memory - rest of the file not read");
}

void ScanLog::checkNoNul(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        problem("E:NUL byte - rest of the file not read");
}

void ScanLog::nextLine() {
    // Saturates instead of overflowing on texts of more than 2^31 lines.
    if (line_ < kMaxCount) ++line_;
}

void ScanLog::countError() {
    if (firstErrorLine_ == 0) firstErrorLine_ = line_;
    if (errorCount_ < kMaxCount) ++errorCount_;
}

void ScanLog::log(std::string_view message) {
    if (logged_ >= kLoggedLinesPerFile) {
        if (leftOut_ < kMaxCount) ++leftOut_;
        lastLeftOutLine_ = line_;
        return;
    }
    ++logged_;
    std::string_view prefix;
    if (message.size() > 2 && message[1] == ':') {
        switch (message[0]) {
            case 'E':
                prefix = "ERR: ";
                break;
            case 'W':
                prefix = "WRN: ";
                break;
            case 'I':
                prefix = "INF: ";
                break;
            default:
                break;
        }
        message.remove_prefix(2);
    }
    std::string text(prefix);
    text += message;
    text += strPrintf(" {line %i}\n", line_);
    write(text);
}

void ScanLog::write(const std::string& text) {
    if (sink_) {
        sink_(text);
        return;
    }
    // Kept open while one file is read; flushed so every line is on disk.
    if (!file_.isOpen() && !file_.open(kLogName, TextFile::Mode::Append)) return;
    file_.write(text);
    file_.flush();
}

std::string scanJoinPath(std::string_view directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    std::string path(directory);
    if (path.back() != '\\') path += '\\';
    path += name;
    return path;
}

LoadResult scanLoadFile(std::string_view path, std::string& text) {
    try {
        std::optional<std::string> bytes = hostReadFile(path);
        if (!bytes) return LoadCannotOpen;
        return scanTakeText(std::move(*bytes), text);
    } catch (const std::bad_alloc&) {
        // A file too large to hold counts as one that gave nothing to read.
        return LoadNothingRead;
    }
}

LoadResult scanTakeText(std::string bytes, std::string& text) {
    // An end-of-file mark left by old editors is not part of the text.
    if (!bytes.empty() && static_cast<unsigned char>(bytes.back()) == kCtrlZ) bytes.pop_back();
    if (bytes.empty()) return LoadNothingRead;
    text = std::move(bytes);
    return LoadClean;
}

const char* scanStep(ScanLog& log, const char* p) {
    if (*p == '\0') return p;
    if (*p == '\n') log.nextLine();
    return p + 1;
}

const char* scanSkipLine(ScanLog& log, const char* p) {
    while (*p != '\0' && *p != '\n' && *p != '\r') p = scanStep(log, p);
    return p;
}

const char* scanSkipBlanks(ScanLog& log, const char* p) {
    while (scanIsBlank(at(p))) p = scanStep(log, p);
    return p;
}

const char* scanSkipFiller(ScanLog& log, const char* p) {
    for (;;) {
        while (scanIsSeparator(at(p))) p = scanStep(log, p);
        if (*p != ';') return p;
        p = scanSkipLine(log, p);
    }
}

int scanFindKeyword(const char* p, const char* const* keywords, int count) {
    for (int i = 0; i < count; ++i) {
        const char* k = keywords[i];
        std::size_t n = 0;
        while (k[n] != '\0') {
            if (strFoldCase(p[n]) != strFoldCase(k[n])) break;
            ++n;
        }
        if (k[n] == '\0' && scanIsSeparator(at(p + n))) return i;
    }
    return -1;
}

const char* scanReadYesNo(ScanLog& log, const char* p, int32_t& flag) {
    static const char* const kWords[] = {"No", "Yes"};
    p = scanSkipBlanks(log, p);
    switch (scanFindKeyword(p, kWords, 2)) {
        case 0:
            flag = 0;
            return p + 2;
        case 1:
            flag = 1;
            return p + 3;
        default:
            log.problem(kMsgExpectedYesNo);
            return scanSkipLine(log, p);
    }
}

namespace {

// Shared body of the word and line readers; `endsAt` tells where the value ends.
template <typename EndsAt>
const char* readValue(ScanLog& log, const char* p, std::string& value, std::size_t capacity,
                      EndsAt endsAt) {
    p = scanSkipBlanks(log, p);
    value.clear();
    if (capacity == 0) return p;
    if (*p == ';') return scanSkipLine(log, p);
    if (!scanIsValueStart(at(p))) return p;
    // The value's bytes are taken at once; none of them is a line end, so
    // no line is counted on the way.
    std::size_t size = 1;
    while (!endsAt(at(p + size)) && size < capacity) ++size;
    value.assign(p, size);
    p += size;
    if (endsAt(at(p))) return p;
    log.log(kMsgStringTooLarge);
    return scanSkipLine(log, p);
}

}  // namespace

const char* scanReadWord(ScanLog& log, const char* p, std::string& value, std::size_t capacity) {
    return readValue(log, p, value, capacity,
                     [](unsigned char c) { return scanIsSeparator(c) || c == ';' || c == '\0'; });
}

const char* scanReadTag(ScanLog& log, const char* p, std::string& value, std::size_t capacity) {
    return readValue(log, p, value, capacity,
                     [](unsigned char c) { return scanIsSeparator(c) || c == '\0'; });
}

const char* scanReadLine(ScanLog& log, const char* p, std::string& value, std::size_t capacity) {
    return readValue(log, p, value, capacity,
                     [](unsigned char c) { return scanIsLineEnd(c) || c == ';' || c == '\0'; });
}

const char* scanReadInt(ScanLog& log, const char* p, int32_t& value) {
    p = scanSkipBlanks(log, p);
    value = 0;
    int64_t v = 0;
    bool fits = isDigit(at(p));
    while (fits) {
        v = v * 10 + (at(p) - '0');
        p = scanStep(log, p);
        // Digit strings beyond 32 bits are no valid value: treated like any
        // other malformed number.
        if (v > std::numeric_limits<int32_t>::max()) break;
        const unsigned char next = at(p);
        if (scanIsSeparator(next) || next == ';' || next == '\0') {
            value = static_cast<int32_t>(v);
            return p;
        }
        fits = isDigit(next);
    }
    log.problem(kMsgMissingInteger);
    value = 1;
    return scanSkipLine(log, p);
}

std::optional<std::string> ScanTokenReader::read(bool last) {
    if (!cursor_) return std::nullopt;
    const char* p = cursor_;
    if (!scanIsValueStart(at(p))) {
        log_.problem(kMsgMissingToken);
        cursor_ = nullptr;
        return std::nullopt;
    }
    const char* end = p;
    if (!last) {
        while (*end != '\0' && !scanIsSeparator(at(end))) ++end;
        std::string token(p, end);
        while (scanIsBlank(at(end))) ++end;
        cursor_ = end;
        return token;
    }
    while (*end != '\0' && !scanIsLineEnd(at(end))) ++end;
    const char* stop = end;
    while (stop > p && scanIsBlank(at(stop - 1))) --stop;
    std::string token(p, stop);
    cursor_ = scanSkipLine(log_, end);
    return token;
}
