#include "core/config/config.h"

#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/host/host_files.h"
#include "core/text/str.h"

namespace {

constexpr char kConfigName[] = "VuzEduv.CFG";
constexpr std::string_view kEndOfFile =
    ";********************** End of File **********************";

// Parse messages of this file's grammar.
constexpr const char* kMsgUnknownKeyword = "W:Unknown keyword found";
constexpr const char* kMsgMissingAreaName = "W:Missing area name";
constexpr const char* kMsgTooManyAreas = "W:Too many areas linked";
constexpr const char* kMsgExpectedMaximusVersion = "W:Expected '2' or '3'";

// How the file gives a setting.
enum class Kind {
    Word,          // text up to the next blank
    Line,          // text up to the line end
    DefaultLinks,  // text up to a control byte or ';', trailing blanks dropped
    Number,
    YesNo,
    Version,  // MaximusVersion: 2 or 3
    Links,    // one area per line, into the Links member `list`
};

enum class Written {
    Always,       // the settings of the first version, in their place
    WhenChanged,  // added later: after the AreaLink lines, only when not the default
};

struct Setting {
    const char* keyword;
    Kind kind;
    std::string Config::*text = nullptr;
    int32_t Config::*number = nullptr;
    const char* textDefault = "";
    int32_t numberDefault = 0;
    std::size_t capacity = 0;  // bytes a text holds
    Written written = Written::Always;
    bool blankAfter = false;  // a blank line follows in the file
    Links Config::*list = nullptr;
};

constexpr Setting text(const char* keyword, Kind kind, std::string Config::*member,
                       const char* defaultValue, std::size_t capacity, Written written,
                       bool blankAfter = false) {
    return {keyword, kind, member, nullptr, defaultValue, 0, capacity, written, blankAfter};
}
constexpr Setting number(const char* keyword, Kind kind, int32_t Config::*member,
                         int32_t defaultValue, Written written, bool blankAfter = false) {
    return {keyword, kind, nullptr, member, "", defaultValue, 0, written, blankAfter};
}
constexpr Setting list(const char* keyword, Links Config::*member, Written written,
                       bool blankAfter = false) {
    return {keyword, Kind::Links,      nullptr, nullptr,    "",
            0,       kLinkTagCapacity, written, blankAfter, member};
}

constexpr Written kAlways = Written::Always;
constexpr Written kChanged = Written::WhenChanged;
constexpr bool kBlank = true;

// In the order of the file.
constexpr Setting kSettings[] = {
    text("MaximusCtl", Kind::Word, &Config::MaximusCtl, "C:\\QelAreas.CTL", 1023, kAlways),
    text("AdeptPath", Kind::Line, &Config::AdeptPath, "C:\\File_Areas", 1023, kAlways),
    text("JunkTickCfg", Kind::Word, &Config::JunkTickCfg, "C:\\JunkTick.QEL", 1023, kAlways,
         kBlank),
    text("UploadPath", Kind::Word, &Config::UploadPath, "C:\\Uploads", 1023, kAlways),
    text("AreasPath", Kind::Word, &Config::AreasPath, "C:\\", 1023, kAlways, kBlank),
    number("UseAreaNames", Kind::YesNo, &Config::UseAreaNames, 1, kAlways),
    number("AreaNoStart", Kind::Number, &Config::AreaNoStart, 100, kAlways),
    number("AreaNoDiff", Kind::Number, &Config::AreaNoDiff, 1, kAlways, kBlank),
    text("LevelVisible", Kind::Word, &Config::LevelVisible, "Disgrace", 255, kAlways),
    text("LevelDownload", Kind::Word, &Config::LevelDownload, "Normal", 255, kAlways),
    text("LevelUpload", Kind::Word, &Config::LevelUpload, "AsstSysOp", 255, kAlways, kBlank),
    text("DefaultLinks", Kind::DefaultLinks, &Config::DefaultLinks, "", 4096, kAlways),
    text("AreaParams", Kind::Line, &Config::AreaParams, "", 99, kAlways, kBlank),
    text("DummyPath", Kind::Word, &Config::DummyPath, "C:\\Dummy", 1023, kAlways),
    text("TicOrigin", Kind::Line, &Config::TicOrigin, "", 64, kAlways),
    text("TicPassword", Kind::Word, &Config::TicPassword, "", 32, kAlways, kBlank),
    list("AreaLink", &Config::links, kAlways, kBlank),
    number("TicComplete", Kind::YesNo, &Config::TicComplete, 0, kChanged),
    text("TicTo", Kind::Line, &Config::TicTo, "", 64, kChanged),
    text("Outbound", Kind::Line, &Config::Outbound, "", 1023, kChanged),
    number("MaximusVersion", Kind::Version, &Config::MaximusVersion, 2, kChanged),
    text("FileboneList", Kind::Line, &Config::FileboneList, "C:\\FILEBONE.NA", 1023, kChanged),
    text("OwnAddress", Kind::Word, &Config::OwnAddress, "", 64, kChanged),
    text("Uplink", Kind::Word, &Config::Uplink, "", 64, kChanged),
    text("FilefixRobot", Kind::Line, &Config::FilefixRobot, "FileFix", 35, kChanged),
    text("FilefixPassword", Kind::Word, &Config::FilefixPassword, "", 71, kChanged),
    text("PacketPassword", Kind::Word, &Config::PacketPassword, "", 8, kChanged),
    list("AreaOrdered", &Config::ordered, kChanged),
    number("FilefixCrash", Kind::YesNo, &Config::FilefixCrash, 0, kChanged),
    list("AutoLink", &Config::autoLinks, kChanged),
    list("UpdateOutput", &Config::updateOutputs, kChanged),
    number("UpdateOrder", Kind::YesNo, &Config::UpdateOrder, 0, kChanged),
};
constexpr int kSettingCount = static_cast<int>(std::size(kSettings));

// The setting whose keyword is the word at p, letter case aside, followed
// by a separator: its index, or -1. One look in a table by folded keyword.
int findSetting(const char* p) {
    using Table = std::unordered_map<std::string_view, int, StrFoldHash, StrFoldEqual>;
    static const Table byKeyword = [] {
        Table table;
        for (int i = 0; i < kSettingCount; ++i) table.try_emplace(kSettings[i].keyword, i);
        return table;
    }();
    const char* end = p;
    while (*end != '\0' && !scanIsSeparator(static_cast<unsigned char>(*end))) ++end;
    if (*end == '\0') return -1;
    const auto it = byKeyword.find(std::string_view(p, end - p));
    return it == byKeyword.end() ? -1 : it->second;
}

const Setting* findText(std::string Config::*member) {
    for (const Setting& s : kSettings)
        if (s.text == member) return &s;
    return nullptr;
}
const Setting* findNumber(int32_t Config::*member) {
    for (const Setting& s : kSettings)
        if (s.number == member) return &s;
    return nullptr;
}

// DefaultLinks runs to the first control byte or ';' and loses trailing
// blanks; an overlong value simply stops after its capacity.
const char* readDefaultLinks(ScanLog& log, const char* p, std::string& value,
                             std::size_t capacity) {
    p = scanSkipBlanks(log, p);
    value.clear();
    while (value.size() < capacity) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == ';') break;
        value += static_cast<char>(c);
        ++p;
    }
    while (value.size() > 1 && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    return p;
}

// Only 2 and 3 name a grammar; any other number is logged and counted, and
// the former value stays.
const char* readVersion(ScanLog& log, const char* p, int32_t& version) {
    int32_t value = 0;
    const int32_t errors = log.errorCount();
    p = scanReadInt(log, p, value);
    if (log.errorCount() != errors) return p;  // no number: already logged
    if (value == 2 || value == 3)
        version = value;
    else
        log.problem(kMsgExpectedMaximusVersion);
    return p;
}

const char* readAreaLink(ScanLog& log, const char* p, Links& links, std::size_t capacity) {
    // Read as the catalogue reads a tag, so that every tag the marking
    // dialog stores comes back as itself: "QEL.SEMI;X" is not "QEL.SEMI".
    std::string tag;
    p = scanReadTag(log, p, tag, capacity);
    if (tag.empty()) {
        log.problem(kMsgMissingAreaName);
        return scanSkipLine(log, p);
    }
    if (links.add(tag) != LinksStored) {
        log.problem(kMsgTooManyAreas);
        return scanSkipLine(log, p);
    }
    return p;
}

// Reads the value of setting s found at p (just behind the keyword).
const char* readEntry(ScanLog& log, const Setting& s, const char* p, Config& config) {
    switch (s.kind) {
        case Kind::Word:
            return scanReadWord(log, p, config.*s.text, s.capacity);
        case Kind::Line:
            return scanReadLine(log, p, config.*s.text, s.capacity);
        case Kind::DefaultLinks:
            return readDefaultLinks(log, p, config.*s.text, s.capacity);
        case Kind::Number:
            return scanReadInt(log, p, config.*s.number);
        case Kind::YesNo:
            return scanReadYesNo(log, p, config.*s.number);
        case Kind::Version:
            return readVersion(log, p, config.*s.number);
        case Kind::Links:
            return readAreaLink(log, p, config.*s.list, s.capacity);
    }
    return scanSkipLine(log, p);
}

void parseConfig(ScanLog& log, const char* p, Config& config) {
    for (;;) {
        p = scanSkipFiller(log, p);
        if (*p == '\0') return;
        const int index = findSetting(p);
        if (index < 0) {
            log.problem(kMsgUnknownKeyword);
            p = scanSkipLine(log, p);
            continue;
        }
        const Setting& s = kSettings[index];
        p = readEntry(log, s, p + std::strlen(s.keyword), config);
    }
}

bool isDefault(const Setting& s, const Config& config) {
    if (s.list) return !(config.*s.list).any();
    return s.text ? config.*s.text == s.textDefault : config.*s.number == s.numberDefault;
}

// "Keyword       value": the keyword in a column of 14, at least one blank
// after a keyword that fills it.
void appendLine(std::string& out, std::string_view keyword, std::string_view value) {
    out += keyword;
    out.append(keyword.size() < 14 ? 14 - keyword.size() : 1, ' ');
    out += value;
    out += '\n';
}

void appendSetting(std::string& out, const Setting& s, const Config& config) {
    switch (s.kind) {
        case Kind::Links:
            for (const std::string& tag : config.*s.list) appendLine(out, s.keyword, tag);
            break;
        case Kind::YesNo:
            appendLine(out, s.keyword, config.*s.number ? "Yes" : "No");
            break;
        case Kind::Number:
        case Kind::Version:
            appendLine(out, s.keyword, std::to_string(config.*s.number));
            break;
        default:
            appendLine(out, s.keyword, config.*s.text);
            break;
    }
}

}  // namespace

Config::Config() {
    for (const Setting& s : kSettings) {
        if (s.text) this->*s.text = s.textDefault;
        if (s.number) this->*s.number = s.numberDefault;
    }
}

bool operator==(const Config& a, const Config& b) {
    return a.MaximusCtl == b.MaximusCtl && a.AdeptPath == b.AdeptPath &&
           a.JunkTickCfg == b.JunkTickCfg && a.UploadPath == b.UploadPath &&
           a.AreasPath == b.AreasPath && a.UseAreaNames == b.UseAreaNames &&
           a.AreaNoStart == b.AreaNoStart && a.AreaNoDiff == b.AreaNoDiff &&
           a.LevelVisible == b.LevelVisible && a.LevelDownload == b.LevelDownload &&
           a.LevelUpload == b.LevelUpload && a.DefaultLinks == b.DefaultLinks &&
           a.AreaParams == b.AreaParams && a.DummyPath == b.DummyPath &&
           a.TicOrigin == b.TicOrigin && a.TicPassword == b.TicPassword && a.links == b.links &&
           a.TicComplete == b.TicComplete && a.TicTo == b.TicTo && a.Outbound == b.Outbound &&
           a.MaximusVersion == b.MaximusVersion && a.FileboneList == b.FileboneList &&
           a.OwnAddress == b.OwnAddress && a.Uplink == b.Uplink &&
           a.FilefixRobot == b.FilefixRobot && a.FilefixPassword == b.FilefixPassword &&
           a.PacketPassword == b.PacketPassword && a.ordered == b.ordered &&
           a.FilefixCrash == b.FilefixCrash && a.autoLinks == b.autoLinks &&
           a.updateOutputs == b.updateOutputs && a.UpdateOrder == b.UpdateOrder;
}

void cfgSet(Config& config, std::string Config::*setting, std::string_view value) {
    const Setting* s = findText(setting);
    if (s && value.size() <= s->capacity) config.*setting = value;
}

void cfgSet(Config& config, int32_t Config::*setting, int32_t value) {
    const Setting* s = findNumber(setting);
    if (s && s->kind == Kind::Version) value = value == 3 ? 3 : s->numberDefault;
    config.*setting = value;
}

std::size_t cfgCapacity(std::string Config::*setting) {
    const Setting* s = findText(setting);
    return s ? s->capacity : 0;
}

std::string_view cfgKeyword(std::string Config::*setting) {
    const Setting* s = findText(setting);
    return s ? s->keyword : "";
}

std::string_view cfgKeyword(int32_t Config::*setting) {
    const Setting* s = findNumber(setting);
    return s ? s->keyword : "";
}

namespace {

std::string_view listKeyword(Links Config::*member) {
    for (const Setting& s : kSettings)
        if (s.list == member) return s.keyword;
    return "";
}

}  // namespace

std::string_view cfgLinkKeyword() {
    return listKeyword(&Config::links);
}

std::string_view cfgOrderedKeyword() {
    return listKeyword(&Config::ordered);
}

std::string_view cfgUpdateOutputKeyword() {
    return listKeyword(&Config::updateOutputs);
}

std::string cfgOwnAddress(const Config& config) {
    if (!config.OwnAddress.empty()) return config.OwnAddress;
    std::string_view to = config.TicTo;
    while (!to.empty() && (to.front() == ' ' || to.front() == '\t')) to.remove_prefix(1);
    return std::string(to.substr(0, to.find_first_of(" \t")));
}

LoadResult cfgParse(const std::string& text, Config& config, ScanLog& log) {
    config.links.clear();
    config.ordered.clear();
    config.autoLinks.clear();
    config.updateOutputs.clear();
    log.startFile();
    try {
        parseConfig(log, text.c_str(), config);
        log.checkNoNul(text);
    } catch (const std::bad_alloc&) {
        log.outOfMemory();
    }
    return log.finishFile();
}

LoadResult cfgRead(Config& config, ScanLog& log, std::string_view directory) {
    std::string text;
    if (const LoadResult result = scanLoadFile(scanJoinPath(directory, kConfigName), text);
        result != LoadClean)
        return result;
    return cfgParse(text, config, log);
}

std::string cfgFormat(const Config& config) {
    std::string out =
        ";*********************************************************\n"
        ";**                                                     **\n"
        ";**  VuzEduv.CFG           QEL Info Configuration File  **\n"
        ";**                                                     **\n"
        ";**=====================================================**\n"
        "\n";
    // Settings added later follow the AreaLink lines, each only when it
    // differs from its default, so that a configuration that does not use
    // them is written exactly as before.
    bool added = false;
    for (const Setting& s : kSettings) {
        if (s.written == Written::WhenChanged) {
            if (isDefault(s, config)) continue;
            added = true;
        }
        appendSetting(out, s, config);
        if (s.blankAfter) out += '\n';
    }
    if (added) out += '\n';
    out += kEndOfFile;
    out += '\n';
    return out;
}

CfgWriteResult cfgWrite(const Config& config, std::string_view directory) {
    std::string text;
    try {
        text = cfgFormat(config);
    } catch (const std::bad_alloc&) {
        return CfgNotWritten;  // the old file stays as it was
    }
    TextFile out;
    if (!out.open(scanJoinPath(directory, kConfigName), TextFile::Mode::Replace,
                  TextFile::Access::OwnerOnly))
        return CfgNotWritten;
    out.write(text);
    return out.commit() ? CfgWritten : CfgNotWritten;
}

bool cfgRecordOutput(Config& config, std::string_view batchName) {
    if (config.updateOutputs.contains(batchName)) return false;
    return config.updateOutputs.add(batchName) == LinksStored;
}

CfgWriteResult cfgAppendOutput(std::string_view batchName, std::string_view directory) {
    const std::string path = scanJoinPath(directory, kConfigName);
    std::string text;
    try {
        const std::optional<std::string> old = hostReadFile(path);
        if (!old) return CfgNotWritten;
        text = *old;
        const bool crlf = text.find("\r\n") != std::string::npos;
        std::string line;
        appendLine(line, listKeyword(&Config::updateOutputs), batchName);
        if (crlf && !line.empty()) {  // the line's end as the file has them
            line.back() = '\r';
            line.push_back('\n');
        }
        std::size_t at = text.rfind(kEndOfFile);
        if (at == std::string::npos || (at > 0 && text[at - 1] != '\n')) {
            // At the end, but before an old editor's end-of-file mark.
            at = text.size();
            if (!text.empty() && text.back() == '\x1A') --at;
            if (at > 0 && text[at - 1] != '\n') line = (crlf ? "\r\n" : "\n") + line;
        }
        text.insert(at, line);
    } catch (const std::bad_alloc&) {
        return CfgNotWritten;
    }
    TextFile out;
    // The bytes as they are: the file's own line ends are already in them.
    if (!out.open(path, TextFile::Mode::Replace, TextFile::Access::OwnerOnly)) return CfgNotWritten;
    out.setLineEnd(TextFile::LineEnd::Lf);
    out.write(text);
    return out.commit() ? CfgWritten : CfgNotWritten;
}
