#include "core/config/settings.h"

#include <cstring>
#include <new>
#include <string>

#include "core/areas/links.h"
#include "core/config/scanner.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

Settings settings;

const char* const cfgKeywords[kCfgKeywordCount] = {
    "MaximusCtl",
    "JunkTickCfg",
    "UploadPath",
    "AreasPath",
    "UseAreaNames",
    "AreaNoStart",
    "AreaNoDiff",
    "LevelVisible",
    "LevelDownload",
    "LevelUpload",
    "AreaLink",
    "DefaultLinks",
    "DummyPath",
    "TicPassword",
    "TicOrigin",
    "AreaParams",
    "AdeptPath",
    // Keywords added later; each is written only when it differs from its default.
    "TicComplete",
    "TicTo",
    "Outbound",
    "MaximusVersion",
    "FileboneList",
};

namespace {

constexpr char kConfigName[] = "VuzEduv.CFG";

enum Keyword {
    kMaximusCtl,
    kJunkTickCfg,
    kUploadPath,
    kAreasPath,
    kUseAreaNames,
    kAreaNoStart,
    kAreaNoDiff,
    kLevelVisible,
    kLevelDownload,
    kLevelUpload,
    kAreaLink,
    kDefaultLinks,
    kDummyPath,
    kTicPassword,
    kTicOrigin,
    kAreaParams,
    kAdeptPath,
    kTicComplete,
    kTicTo,
    kOutbound,
    kMaximusVersion,
    kFileboneList,
};

enum class Reader { Word, Line };

// One row per text setting: where it lives, how the file gives it, and its
// built-in default.
struct TextSetting {
    int keyword;
    char* buffer;
    std::size_t size;  // capacity + 1
    Reader reader;
    const char* defaultValue;
};

template <std::size_t N>
TextSetting row(int keyword, char (&buffer)[N], Reader reader, const char* defaultValue) {
    return {keyword, buffer, N, reader, defaultValue};
}

const TextSetting kTextSettings[] = {
    row(kMaximusCtl, settings.MaximusCtl, Reader::Word, "C:\\QelAreas.CTL"),
    row(kJunkTickCfg, settings.JunkTickCfg, Reader::Word, "C:\\JunkTick.QEL"),
    row(kUploadPath, settings.UploadPath, Reader::Word, "C:\\Uploads"),
    row(kAreasPath, settings.AreasPath, Reader::Word, "C:\\"),
    row(kLevelVisible, settings.LevelVisible, Reader::Word, "Disgrace"),
    row(kLevelDownload, settings.LevelDownload, Reader::Word, "Normal"),
    row(kLevelUpload, settings.LevelUpload, Reader::Word, "AsstSysOp"),
    row(kDefaultLinks, settings.DefaultLinks, Reader::Word, ""),  // read by its own rule
    row(kDummyPath, settings.DummyPath, Reader::Word, "C:\\Dummy"),
    row(kTicPassword, settings.TicPassword, Reader::Word, ""),
    row(kTicOrigin, settings.TicOrigin, Reader::Line, ""),
    row(kAreaParams, settings.AreaParams, Reader::Line, ""),
    row(kAdeptPath, settings.AdeptPath, Reader::Line, "C:\\File_Areas"),
    row(kTicTo, settings.TicTo, Reader::Line, ""),
    row(kOutbound, settings.Outbound, Reader::Line, ""),
    row(kFileboneList, settings.FileboneList, Reader::Line, "C:\\FILEBONE.NA"),
};

constexpr int32_t kMaximusVersionDefault = 2;

const TextSetting* textSetting(int keyword) {
    for (const TextSetting& s : kTextSettings)
        if (s.keyword == keyword) return &s;
    return nullptr;
}

void setText(char* buffer, std::size_t size, std::string_view text) {
    if (text.size() > size - 1) return;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

template <std::size_t N>
void setText(char (&buffer)[N], std::string_view text) {
    setText(buffer, N, text);
}

// DefaultLinks runs to the first control byte or ';' and loses trailing
// blanks; an overlong value simply stops after 4096 bytes.
const char* readDefaultLinks(const char* p) {
    p = scanSkipBlanks(p);
    constexpr std::size_t kCapacity = sizeof settings.DefaultLinks - 1;
    std::size_t n = 0;
    while (n < kCapacity) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == ';') break;
        settings.DefaultLinks[n++] = static_cast<char>(c);
        ++p;
    }
    while (n > 1 && (settings.DefaultLinks[n - 1] == ' ' || settings.DefaultLinks[n - 1] == '\t'))
        --n;
    settings.DefaultLinks[n] = '\0';
    return p;
}

// Only 2 and 3 name a grammar; any other number is logged and counted, and
// the former value stays.
const char* readMaximusVersion(const char* p) {
    int32_t value = 0;
    const int32_t errors = scanErrorCount();
    p = scanReadInt(p, value);
    if (scanErrorCount() != errors) return p;  // no number: already logged
    if (value == 2 || value == 3) {
        settings.MaximusVersion = value;
    } else {
        scanLog(kMsgExpectedMaximusVersion);
        scanCountError();
    }
    return p;
}

// Set while the LinkList is known to be full during one read: nothing frees
// a slot while the file is read, so the search need not run for every line.
bool linksFull = false;

const char* readAreaLink(const char* p) {
    char tag[1024];
    p = scanReadWord(p, tag, sizeof tag);
    if (tag[0] == '\0') {
        scanLog(kMsgMissingAreaName);
        scanCountError();
        return scanSkipLine(p);
    }
    const int slot = linksFull ? -1 : linksFreeSlot();
    linksFull = slot < 0;
    if (slot < 0) {
        scanLog(kMsgTooManyAreas);
        scanCountError();
        return scanSkipLine(p);
    }
    linkList[slot] = std::string(tag);
    return p;
}

// Reads the value of keyword `index` found at p (just behind the keyword).
const char* readEntry(int index, const char* p) {
    switch (index) {
        case kUseAreaNames:
            return scanReadYesNo(p, settings.UseAreaNames);
        case kAreaNoStart:
            return scanReadInt(p, settings.AreaNoStart);
        case kAreaNoDiff:
            return scanReadInt(p, settings.AreaNoDiff);
        case kAreaLink:
            return readAreaLink(p);
        case kDefaultLinks:
            return readDefaultLinks(p);
        case kTicComplete:
            return scanReadYesNo(p, settings.TicComplete);
        case kMaximusVersion:
            return readMaximusVersion(p);
        default:
            break;
    }
    if (const TextSetting* s = textSetting(index)) {
        return s->reader == Reader::Word ? scanReadWord(p, s->buffer, s->size)
                                         : scanReadLine(p, s->buffer, s->size);
    }
    scanLog(kMsgInternalKeyword);
    scanCountError();
    return scanSkipLine(p);
}

void parseConfig(const char* p) {
    linksFull = false;
    for (;;) {
        p = scanSkipFiller(p);
        if (*p == '\0') return;
        const int index = scanFindKeyword(p, cfgKeywords, kCfgKeywordCount);
        if (index < 0) {
            scanLog(kMsgUnknownKeyword);
            scanCountError();
            p = scanSkipLine(p);
            continue;
        }
        p = readEntry(index, p + std::strlen(cfgKeywords[index]));
    }
}

}  // namespace

void cfgResetDefaults() {
    for (const TextSetting& s : kTextSettings) setText(s.buffer, s.size, s.defaultValue);
    settings.UseAreaNames = 1;
    settings.AreaNoStart = 100;
    settings.AreaNoDiff = 1;
    settings.TicComplete = 0;
    settings.MaximusVersion = kMaximusVersionDefault;
}

namespace {
// Settings start with their defaults before anything reads them.
const bool kDefaultsSet = (cfgResetDefaults(), true);
}  // namespace

int cfgRead(std::optional<std::string_view> directory) {
    return scanReadFile(directory, kConfigName, cfgParseText);
}

int cfgParseText(const std::string& text) {
    (void)kDefaultsSet;
    linksClear();
    return scanParseText(text, parseConfig);
}

std::string cfgFormat() {
    std::string out;
    const auto value = [&out](const char* keyword, const char* text) {
        out += strPrintf("%-14s%s\n", keyword, text);
    };
    out +=
        ";*********************************************************\n"
        ";**                                                     **\n"
        ";**  VuzEduv.CFG           QEL Info Configuration File  **\n"
        ";**                                                     **\n"
        ";**=====================================================**\n"
        "\n";
    value("MaximusCtl", settings.MaximusCtl);
    value("AdeptPath", settings.AdeptPath);
    value("JunkTickCfg", settings.JunkTickCfg);
    out += "\n";
    value("UploadPath", settings.UploadPath);
    value("AreasPath", settings.AreasPath);
    out += "\n";
    value("UseAreaNames", settings.UseAreaNames ? "Yes" : "No");
    out += strPrintf("%-14s%d\n", "AreaNoStart", settings.AreaNoStart);
    out += strPrintf("%-14s%d\n", "AreaNoDiff", settings.AreaNoDiff);
    out += "\n";
    value("LevelVisible", settings.LevelVisible);
    value("LevelDownload", settings.LevelDownload);
    value("LevelUpload", settings.LevelUpload);
    out += "\n";
    value("DefaultLinks", settings.DefaultLinks);
    value("AreaParams", settings.AreaParams);
    out += "\n";
    value("DummyPath", settings.DummyPath);
    value("TicOrigin", settings.TicOrigin);
    value("TicPassword", settings.TicPassword);
    out += "\n";
    for (const auto& tag : linkList) {
        if (!tag) break;
        value("AreaLink", tag->c_str());
    }
    out += "\n";
    // Keywords added later follow the AreaLink lines, each only when it
    // differs from its default, so that a configuration that does not use
    // them is written exactly as before.
    bool added = false;
    const auto addedValue = [&](const char* keyword, const char* text) {
        value(keyword, text);
        added = true;
    };
    const auto addedText = [&](int keyword) {
        const TextSetting* s = textSetting(keyword);
        if (std::string_view(s->buffer) != s->defaultValue)
            addedValue(cfgKeywords[keyword], s->buffer);
    };
    if (settings.TicComplete) addedValue("TicComplete", "Yes");
    addedText(kTicTo);
    addedText(kOutbound);
    if (settings.MaximusVersion != kMaximusVersionDefault) {
        // The keyword fills the whole column: one blank keeps the value apart.
        out += strPrintf("MaximusVersion %d\n", settings.MaximusVersion);
        added = true;
    }
    addedText(kFileboneList);
    if (added) out += "\n";
    out += ";********************** End of File **********************\n";
    return out;
}

int cfgWrite(std::optional<std::string_view> directory) {
    std::string text;
    try {
        text = cfgFormat();
    } catch (const std::bad_alloc&) {
        return 1;  // the old file stays as it was
    }
    TextFile out;
    if (!out.open(scanJoinPath(directory, kConfigName), TextFile::Mode::Replace, true)) return 1;
    out.write(text);
    return out.commit() ? 0 : 1;
}

// The accessors of the settings: a text is copied into its fixed-size
// field when it fits (setText), a number is stored as it is. MaximusVersion, which
// takes only 2 or 3, has its own.
#define CFG_TEXT_ACCESSORS(Name)               \
    const char* cfgGet##Name() {               \
        return settings.Name;                  \
    }                                          \
    void cfgSet##Name(std::string_view text) { \
        setText(settings.Name, text);          \
    }
#define CFG_NUMBER_ACCESSORS(Name)     \
    int32_t cfgGet##Name() {           \
        return settings.Name;          \
    }                                  \
    void cfgSet##Name(int32_t value) { \
        settings.Name = value;         \
    }

CFG_TEXT_ACCESSORS(MaximusCtl)
CFG_TEXT_ACCESSORS(JunkTickCfg)
CFG_TEXT_ACCESSORS(UploadPath)
CFG_TEXT_ACCESSORS(AreasPath)
CFG_NUMBER_ACCESSORS(UseAreaNames)
CFG_NUMBER_ACCESSORS(AreaNoStart)
CFG_NUMBER_ACCESSORS(AreaNoDiff)
CFG_TEXT_ACCESSORS(LevelVisible)
CFG_TEXT_ACCESSORS(LevelDownload)
CFG_TEXT_ACCESSORS(LevelUpload)
CFG_TEXT_ACCESSORS(DefaultLinks)
CFG_TEXT_ACCESSORS(DummyPath)
CFG_TEXT_ACCESSORS(TicPassword)
CFG_TEXT_ACCESSORS(TicOrigin)
CFG_TEXT_ACCESSORS(AreaParams)
CFG_TEXT_ACCESSORS(AdeptPath)
CFG_NUMBER_ACCESSORS(TicComplete)
CFG_TEXT_ACCESSORS(TicTo)
CFG_TEXT_ACCESSORS(Outbound)
CFG_TEXT_ACCESSORS(FileboneList)

#undef CFG_TEXT_ACCESSORS
#undef CFG_NUMBER_ACCESSORS

int32_t cfgGetMaximusVersion() {
    return settings.MaximusVersion;
}
void cfgSetMaximusVersion(int32_t value) {
    settings.MaximusVersion = value == 3 ? 3 : kMaximusVersionDefault;
}
