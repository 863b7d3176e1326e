#include "core/config/scanner.h"

#include <limits>
#include <new>
#include <utility>

#include "core/host/host_files.h"
#include "core/text/str.h"

ScanState scanState;

namespace {
constexpr char kLogName[] = "QelAreas.LOG";

// Parse messages of the scanner's own value readers.
constexpr const char* kMsgExpectedYesNo = "W:Expected 'Yes' or 'No'";
constexpr const char* kMsgStringTooLarge = "W:String value to large - only partial data used";
constexpr const char* kMsgMissingInteger = "W:Missing integer value";
constexpr const char* kMsgMissingToken = "W:Missing token";

constexpr unsigned char kCtrlZ = 0x1A;

std::function<void(std::string_view)> logSink;
int logBatchDepth = 0;
TextFile logBatchFile;

unsigned char at(const char* p) {
    return static_cast<unsigned char>(*p);
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::string scanJoinPath(std::optional<std::string_view> directory, std::string_view name) {
    if (!directory) return std::string(name);
    std::string path(*directory);
    if (path.empty() || path.back() != '\\') path += '\\';
    path += name;
    return path;
}

std::optional<std::string> scanLoadFile(std::optional<std::string_view> directory,
                                        std::string_view name, int& result) {
    result = LoadClean;
    try {
        std::optional<std::string> bytes = hostReadFile(scanJoinPath(directory, name));
        if (!bytes) {
            result = LoadCannotOpen;
            return std::nullopt;
        }
        return scanTakeText(std::move(*bytes), result);
    } catch (const std::bad_alloc&) {
        // A file too large to hold counts as one that gave nothing to read.
        result = LoadNothingRead;
        return std::nullopt;
    }
}

std::optional<std::string> scanTakeText(std::string bytes, int& result) {
    result = LoadClean;
    // An end-of-file mark left by old editors is not part of the text.
    if (!bytes.empty() && static_cast<unsigned char>(bytes.back()) == kCtrlZ) bytes.pop_back();
    if (bytes.empty()) {
        result = LoadNothingRead;
        return std::nullopt;
    }
    scanState = ScanState{};
    return std::optional<std::string>(std::move(bytes));
}

int scanReadFile(std::optional<std::string_view> directory, std::string_view name,
                 int (*parseText)(const std::string& text)) {
    int result = LoadClean;
    const std::optional<std::string> text = scanLoadFile(directory, name, result);
    if (result != LoadClean) return result;
    return parseText(*text);
}

bool scanIsBlank(unsigned char c) {
    return c == 0x09 || c == 0x20 || c == 0xFF;
}
bool scanIsLineEnd(unsigned char c) {
    return c == 0x0A || c == 0x0C || c == 0x0D;
}
bool scanIsSeparator(unsigned char c) {
    return scanIsBlank(c) || scanIsLineEnd(c);
}
bool scanIsValueStart(unsigned char c) {
    return c >= 0x21 && c <= 0xFE;
}

const char* scanStep(const char* p) {
    if (*p == '\0') return p;
    // Saturates instead of overflowing on texts of more than 2^31 lines.
    if (*p == '\n' && scanState.line < std::numeric_limits<int32_t>::max()) ++scanState.line;
    return p + 1;
}

const char* scanSkipLine(const char* p) {
    while (*p != '\0' && *p != '\n' && *p != '\r') p = scanStep(p);
    return p;
}

const char* scanSkipBlanks(const char* p) {
    while (scanIsBlank(at(p))) p = scanStep(p);
    return p;
}

const char* scanSkipFiller(const char* p) {
    for (;;) {
        while (scanIsSeparator(at(p))) p = scanStep(p);
        if (*p != ';') return p;
        p = scanSkipLine(p);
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

const char* scanReadYesNo(const char* p, int32_t& flag) {
    static const char* const kWords[] = {"No", "Yes"};
    p = scanSkipBlanks(p);
    switch (scanFindKeyword(p, kWords, 2)) {
        case 0:
            flag = 0;
            return p + 2;
        case 1:
            flag = 1;
            return p + 3;
        default:
            scanLog(kMsgExpectedYesNo);
            scanCountError();
            return scanSkipLine(p);
    }
}

namespace {

// Shared body of the word and line readers; `endsAt` tells where the value ends.
template <typename EndsAt>
const char* readValue(const char* p, char* buffer, std::size_t size, EndsAt endsAt) {
    p = scanSkipBlanks(p);
    if (size == 0) return p;
    buffer[0] = '\0';
    if (*p == ';') return scanSkipLine(p);
    if (!scanIsValueStart(at(p))) return p;
    std::size_t copied = 0;
    while (copied < size - 1) {
        buffer[copied++] = *p;
        p = scanStep(p);
        if (endsAt(at(p))) {
            buffer[copied] = '\0';
            return p;
        }
    }
    buffer[copied] = '\0';
    scanLog(kMsgStringTooLarge);
    return scanSkipLine(p);
}

}  // namespace

const char* scanReadWord(const char* p, char* buffer, std::size_t size) {
    return readValue(p, buffer, size,
                     [](unsigned char c) { return scanIsSeparator(c) || c == ';' || c == '\0'; });
}

const char* scanReadLine(const char* p, char* buffer, std::size_t size) {
    return readValue(p, buffer, size,
                     [](unsigned char c) { return scanIsLineEnd(c) || c == ';' || c == '\0'; });
}

const char* scanReadInt(const char* p, int32_t& value) {
    p = scanSkipBlanks(p);
    value = 0;
    int64_t v = 0;
    bool fits = isDigit(at(p));
    while (fits) {
        v = v * 10 + (at(p) - '0');
        p = scanStep(p);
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
    scanLog(kMsgMissingInteger);
    scanCountError();
    value = 1;
    return scanSkipLine(p);
}

std::optional<std::string> ScanTokenReader::read(bool last) {
    if (!cursor_) return std::nullopt;
    const char* p = cursor_;
    if (!scanIsValueStart(at(p))) {
        scanLog(kMsgMissingToken);
        scanCountError();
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
    cursor_ = scanSkipLine(end);
    return token;
}

void scanReset() {
    scanState = ScanState{};
    logSink = nullptr;
}

void scanCountError() {
    if (scanState.firstErrorLine == 0) scanState.firstErrorLine = scanState.line;
    if (scanState.errorCount < std::numeric_limits<int32_t>::max()) ++scanState.errorCount;
}

void scanLog(std::string_view message) {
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
    std::string line(prefix);
    line += message;
    line += strPrintf(" {line %i}\n", scanState.line);
    if (logSink) {
        logSink(line);
        return;
    }
    if (logBatchDepth > 0) {
        // Kept open while one file is read; flushed so every line is on disk.
        if (!logBatchFile.isOpen() && !logBatchFile.open(kLogName, TextFile::Mode::Append)) return;
        logBatchFile.write(line);
        logBatchFile.flush();
        return;
    }
    TextFile log;
    if (!log.open(kLogName, TextFile::Mode::Append)) return;
    log.write(line);
    log.commit();
}

void scanSetLogSink(std::function<void(std::string_view line)> sink) {
    logSink = std::move(sink);
}

namespace {

// While one exists, QelAreas.LOG stays open between messages.
class ScanLogBatch {
  public:
    ScanLogBatch() { ++logBatchDepth; }
    ~ScanLogBatch() {
        if (--logBatchDepth == 0 && logBatchFile.isOpen()) logBatchFile.commit();
    }
    ScanLogBatch(const ScanLogBatch&) = delete;
    ScanLogBatch& operator=(const ScanLogBatch&) = delete;
};

}  // namespace

int scanParseText(const std::string& text, void (*parse)(const char* text)) {
    ScanLogBatch logBatch;
    try {
        parse(text.c_str());
    } catch (const std::bad_alloc&) {
        scanLog("E:Out of memory - rest of the file not read");
        scanCountError();
    }
    return scanErrorCount() > 0 ? LoadProblems : LoadClean;
}

int32_t scanErrorCount() {
    return scanState.errorCount;
}
int32_t scanFirstErrorLine() {
    return scanState.firstErrorLine;
}
