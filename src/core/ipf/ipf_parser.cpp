// Reader for the IPF subset the help library is written in.
//
// One pass over the source, no recursion. Every tag is scanned within a
// bounded window (kIpfMaxTagLength), so even a source made only of ':' stays
// linear. Markup that cannot be understood is reported with its line and
// kept as visible text, so that nothing the author wrote silently vanishes.
#include <charconv>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "core/ipf/ipf_library.h"
#include "core/ipf/ipf_symbols.h"
#include "core/ipf/ipf_tag.h"
#include "core/text/str.h"

namespace {

constexpr std::size_t kMaxNesting = 32;
constexpr std::size_t kMaxDiagnostics = 1000;
constexpr int kMaxRes = 65535;

// A diagnostic quotes at most this much of the source.
std::string excerpt(std::string_view s) {
    constexpr std::size_t kMax = 40;
    std::string out;
    for (char c : s.substr(0, kMax)) {
        out += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
    }
    if (s.size() > kMax) out += "...";
    return out;
}

// Element kinds that open something the parser must see closed again.
struct OpenElement {
    IpfKind endKind;
    int value;  // hp level, so that :ehp2. only closes :hp2.
    int line;
    std::string tag;
};

bool isInline(IpfKind endKind) {
    return endKind == IpfKind::HpEnd || endKind == IpfKind::LinkEnd;
}

struct LinkCheck {
    int line;
    int res;
    std::string refid;
};

class Parser {
  public:
    explicit Parser(std::string_view source) : src_(source) {}

    IpfLibrary run() {
        while (pos_ < src_.size() && !ended_) step();
        finishPanel();
        checkReferences();
        return std::move(lib_);
    }

  private:
    std::string_view src_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool atLineStart_ = true;
    bool ended_ = false;
    int lastOutsideTextLine_ = 0;
    IpfLibrary lib_;
    std::vector<OpenElement> open_;
    std::vector<LinkCheck> linkChecks_;

    IpfPanel* panel() { return lib_.panels.empty() ? nullptr : &lib_.panels.back(); }

    void report(int line, std::string text) {
        if (lib_.diagnostics.size() < kMaxDiagnostics) {
            lib_.diagnostics.push_back({line, std::move(text)});
        } else if (lib_.diagnostics.size() == kMaxDiagnostics) {
            lib_.diagnostics.push_back({line, "further problems are not listed"});
        }
    }
    void report(std::string text) { report(line_, std::move(text)); }

    // --- Text ------------------------------------------------------------
    void appendText(std::string_view text) {
        IpfPanel* p = panel();
        if (p == nullptr) {
            bool blank = true;
            for (char c : text) blank = blank && ipfIsSpace(c);
            if (!blank && lastOutsideTextLine_ != line_) {
                lastOutsideTextLine_ = line_;
                report("text before the first heading is ignored");
            }
            return;
        }
        if (p->body.empty() || p->body.back().kind != IpfKind::Text) {
            p->body.push_back({IpfKind::Text, 0, 0, {}});
        }
        p->body.back().text += text;
    }

    void emit(IpfKind kind, int value = 0, int flags = 0, std::string text = {}) {
        panel()->body.push_back({kind, value, flags, std::move(text)});
    }

    // Counts line ends in a consumed span of the source.
    void countLines(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < src_.size(); ++i) {
            if (src_[i] == '\n') ++line_;
        }
    }

    void step() {
        const char c = src_[pos_];
        if (atLineStart_ && c == '.') {
            if (controlLine()) return;
        }
        atLineStart_ = false;
        if (c == ':' && pos_ + 1 < src_.size() && ipfIsAlpha(src_[pos_ + 1])) {
            tag();
        } else if (c == '&') {
            std::string text;
            symbol(text);
            appendText(text);
        } else if (c == '\n') {
            appendText("\n");
            ++line_;
            ++pos_;
            atLineStart_ = true;
        } else if (c == '\r') {
            ++pos_;  // CR LF and LF read alike
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            report("control character replaced by a blank");
            appendText(" ");
            ++pos_;
        } else {
            // Plain text up to the next character that means something.
            std::size_t end = pos_ + 1;
            while (end < src_.size()) {
                const char d = src_[end];
                if (d == ':' || d == '&' || d == '\n' || d == '\r' ||
                    (static_cast<unsigned char>(d) < 0x20 && d != '\t')) {
                    break;
                }
                ++end;
            }
            appendText(src_.substr(pos_, end - pos_));
            pos_ = end;
        }
    }

    // Reads a symbol at pos_ ('&') into `out` and advances past it.
    void symbol(std::string& out) {
        std::size_t end = pos_ + 1;
        while (end < src_.size() && end - pos_ - 1 < kIpfMaxNameLength && ipfIsAlnum(src_[end]))
            ++end;
        const std::string_view name = src_.substr(pos_ + 1, end - pos_ - 1);
        if (!name.empty() && end < src_.size() && src_[end] == '.') {
            const std::string_view text = ipfSymbolText(name);
            if (!text.empty()) {
                out += text;
            } else {
                report("unknown symbol &" + std::string(name) + ".");
                out += src_.substr(pos_, end + 1 - pos_);
            }
            pos_ = end + 1;
            return;
        }
        report("'&' that starts no symbol (write &amp.)");
        out += '&';
        ++pos_;
    }

    // The rest of the line with symbols resolved; the line end is consumed.
    std::string lineText() {
        std::string text;
        while (pos_ < src_.size() && src_[pos_] != '\n') {
            const char c = src_[pos_];
            if (c == '&') {
                symbol(text);
                continue;
            }
            if (c != '\r') text += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
            ++pos_;
        }
        if (pos_ < src_.size()) {
            ++pos_;
            ++line_;
        }
        atLineStart_ = true;
        while (!text.empty() && ipfIsSpace(text.back())) text.pop_back();
        return text;
    }

    // --- Control words (a '.' in the first column) --------------------------
    bool controlLine() {
        std::size_t end = pos_;
        while (end < src_.size() && src_[end] != '\n') ++end;
        const std::string_view lineView = src_.substr(pos_, end - pos_);
        if (lineView.size() >= 2 && lineView[1] == '*') {
            skipLine(end);
            return true;
        }
        std::size_t wordEnd = 1;
        while (wordEnd < lineView.size() && ipfIsAlpha(lineView[wordEnd])) ++wordEnd;
        if (wordEnd == 1) return false;  // "..." and the like are text
        const std::string word = strFolded(lineView.substr(1, wordEnd - 1));
        if (word == "br") {
            if (panel() != nullptr) emit(IpfKind::LineBreak);
            skipLine(end);
            return true;
        }
        report("unknown control word ." + word + " (line kept as text)");
        return false;
    }

    void skipLine(std::size_t lineEnd) {
        pos_ = lineEnd;
        if (pos_ < src_.size()) {
            ++pos_;
            ++line_;
        }
        atLineStart_ = true;
    }

    // --- Tags ---------------------------------------------------------------
    void tag() {
        std::optional<IpfTag> t = ipfScanTag(src_, pos_);
        if (!t) {
            std::size_t nameEnd = pos_ + 1;
            while (nameEnd < src_.size() && ipfIsAlnum(src_[nameEnd]) && nameEnd - pos_ <= 40)
                ++nameEnd;
            report("':" + excerpt(src_.substr(pos_ + 1, nameEnd - pos_ - 1)) +
                   "' is not a complete tag (no '.' after its attributes; kept as text)");
            appendText(":");
            ++pos_;
            return;
        }
        const std::size_t start = pos_;
        const int startLine = line_;
        pos_ = t->end;
        line_ += t->newlines;
        if (!handle(*t, startLine)) {
            report(startLine, "unknown tag " + excerpt(src_.substr(start, t->end - start)) +
                                  " (kept as text)");
            appendText(src_.substr(start, t->end - start));
        }
    }

    std::optional<int> number(const IpfTag& t, std::string_view attributeName, int line, int min,
                              int max) {
        const IpfAttribute* a = t.find(attributeName);
        if (a == nullptr) return std::nullopt;
        int value = 0;
        const char* first = a->value.data();
        const char* last = first + a->value.size();
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (a->value.empty() || ec != std::errc() || ptr != last || value < min || value > max) {
            report(line, ":" + t.name + " " + std::string(attributeName) + "=" + excerpt(a->value) +
                             " is not a number from " + std::to_string(min) + " to " +
                             std::to_string(max));
            return std::nullopt;
        }
        return value;
    }

    std::string value(const IpfTag& t, std::string_view attributeName) {
        const IpfAttribute* a = t.find(attributeName);
        return a == nullptr ? std::string() : a->value;
    }

    // Applies a known tag; false for a tag this reader does not know.
    bool handle(const IpfTag& t, int line) {
        const std::string& n = t.name;
        if (n == "userdoc") return true;
        if (n == "euserdoc") {
            ended_ = true;
            return true;
        }
        if (n == "title") {
            lib_.title = lineText();
            return true;
        }
        if (n.size() == 2 && n[0] == 'h' && n[1] >= '1' && n[1] <= '6') {
            heading(t, n[1] - '0', line);
            return true;
        }
        if (n == "artwork") {
            report(line, ":artwork is not shown by this help window");
            return true;
        }
        if (!isBodyTag(n)) return false;
        if (panel() == nullptr) {
            report(line, ":" + n + ". before the first heading is ignored");
            return true;
        }
        bodyTag(t, line);
        return true;
    }

    static bool isBodyTag(const std::string& n) {
        static const std::unordered_set<std::string> kBody = {
            "p",        "lines",    "elines",  "xmp",      "exmp", "ul",   "eul",     "ol",
            "eol",      "sl",       "esl",     "li",       "dl",   "edl",  "dt",      "dd",
            "dthd",     "ddhd",     "link",    "elink",    "i1",   "i2",   "ddf",     "note",
            "nt",       "ent",      "warning", "ewarning", "hp1",  "hp2",  "hp3",     "hp4",
            "hp5",      "hp6",      "hp7",     "hp8",      "hp9",  "ehp1", "ehp2",    "ehp3",
            "ehp4",     "ehp5",     "ehp6",    "ehp7",     "ehp8", "ehp9", "caution", "ecaution",
            "cgraphic", "ecgraphic"};
        return kBody.count(n) != 0;
    }

    void heading(const IpfTag& t, int level, int line) {
        finishPanel();
        IpfPanel p;
        p.level = level;
        p.line = line;
        if (std::optional<int> res = number(t, "res", line, 1, kMaxRes)) p.res = *res;
        p.name = value(t, "name");
        p.id = value(t, "id");
        lib_.panels.push_back(std::move(p));
        lib_.panels.back().title = lineText();
    }

    // Closes whatever the previous panel left open.
    void finishPanel() {
        while (!open_.empty()) {
            const OpenElement& e = open_.back();
            report(e.line, ":" + e.tag + ". is not closed before the end of its panel");
            emit(e.endKind, e.value);
            open_.pop_back();
        }
    }

    void push(IpfKind begin, IpfKind end, int value, int flags, int line, const std::string& tag,
              std::string text = {}) {
        if (open_.size() >= kMaxNesting) {
            report(line, ":" + tag + ". nested too deeply; ignored");
            return;
        }
        open_.push_back({end, value, line, tag});
        emit(begin, value, flags, std::move(text));
    }

    // Closes the innermost open element of `endKind` (and what is open
    // inside it); an end tag with nothing to close is reported and dropped.
    void pop(IpfKind endKind, int value, int line, const std::string& tag) {
        std::size_t i = open_.size();
        while (i > 0 && !(open_[i - 1].endKind == endKind &&
                          (endKind != IpfKind::HpEnd || open_[i - 1].value == value))) {
            --i;
        }
        if (i == 0) {
            report(line, ":" + tag + ". without a matching start tag; ignored");
            return;
        }
        while (open_.size() > i) {
            report(line, ":" + tag + ". also ends :" + open_.back().tag + ". from line " +
                             std::to_string(open_.back().line));
            emit(open_.back().endKind, open_.back().value);
            open_.pop_back();
        }
        emit(endKind, value);
        open_.pop_back();
    }

    // The innermost open block (lists, definition lists, ...), inline
    // highlighting and links not counted.
    IpfKind innermostBlock() const {
        for (std::size_t i = open_.size(); i > 0; --i) {
            if (!isInline(open_[i - 1].endKind)) return open_[i - 1].endKind;
        }
        return IpfKind::Text;
    }

    void bodyTag(const IpfTag& t, int line) {
        const std::string& n = t.name;
        const int compact = t.find("compact") != nullptr ? IpfCompact : 0;
        if (n == "p") {
            emit(IpfKind::Paragraph);
        } else if (n == "lines") {
            push(IpfKind::LinesBegin, IpfKind::LinesEnd, 0, 0, line, n);
        } else if (n == "elines") {
            pop(IpfKind::LinesEnd, 0, line, n);
        } else if (n == "xmp" || n == "cgraphic") {
            push(IpfKind::XmpBegin, IpfKind::XmpEnd, 0, 0, line, n);
        } else if (n == "exmp" || n == "ecgraphic") {
            pop(IpfKind::XmpEnd, 0, line, n);
        } else if (n == "ul" || n == "ol" || n == "sl") {
            const int type = n == "ul" ? IpfUnordered : n == "ol" ? IpfOrdered : IpfSimple;
            push(IpfKind::ListBegin, IpfKind::ListEnd, type, compact, line, n);
        } else if (n == "eul" || n == "eol" || n == "esl") {
            pop(IpfKind::ListEnd, 0, line, n);
        } else if (n == "li") {
            if (innermostBlock() == IpfKind::ListEnd) {
                emit(IpfKind::ListItem);
            } else {
                report(line, ":li. outside a list; shown as a paragraph");
                emit(IpfKind::Paragraph);
            }
        } else if (n == "dl") {
            definitionList(t, line, compact);
        } else if (n == "edl") {
            pop(IpfKind::DlEnd, 0, line, n);
        } else if (n == "dt" || n == "dd" || n == "dthd" || n == "ddhd") {
            if (innermostBlock() != IpfKind::DlEnd) {
                report(line, ":" + n + ". outside a definition list; shown as a paragraph");
                emit(IpfKind::Paragraph);
            } else {
                emit(n == "dt"     ? IpfKind::DlTerm
                     : n == "dd"   ? IpfKind::DlDesc
                     : n == "dthd" ? IpfKind::DlTermHead
                                   : IpfKind::DlDescHead);
            }
        } else if (n.size() == 3 && n.starts_with("hp")) {
            push(IpfKind::HpBegin, IpfKind::HpEnd, n[2] - '0', 0, line, n);
        } else if (n.size() == 4 && n.starts_with("ehp")) {
            pop(IpfKind::HpEnd, n[3] - '0', line, n);
        } else if (n == "link") {
            link(t, line);
        } else if (n == "elink") {
            pop(IpfKind::LinkEnd, 0, line, n);
        } else if (n == "i1" || n == "i2") {
            indexEntry(t, line);
        } else if (n == "ddf") {
            if (std::optional<int> res = number(t, "res", line, 1, kMaxRes)) {
                emit(IpfKind::Ddf, *res);
            } else if (t.find("res") == nullptr) {
                report(line, ":ddf. without res=; ignored");
            }
        } else if (n == "note") {
            emit(IpfKind::Note, 0, 0, value(t, "text"));
        } else if (n == "nt") {
            push(IpfKind::NtBegin, IpfKind::NtEnd, 0, 0, line, n, value(t, "text"));
        } else if (n == "ent") {
            pop(IpfKind::NtEnd, 0, line, n);
        } else if (n == "warning" || n == "caution") {
            std::string label = value(t, "text");
            if (label.empty() && n == "caution") label = "Vorsicht:";
            push(IpfKind::WarningBegin, IpfKind::WarningEnd, 0, 0, line, n, std::move(label));
        } else if (n == "ewarning" || n == "ecaution") {
            pop(IpfKind::WarningEnd, 0, line, n);
        }
    }

    void definitionList(const IpfTag& t, int line, int compact) {
        int width = 10;
        if (std::optional<int> tsize = number(t, "tsize", line, 1, 250)) width = *tsize;
        int brk = IpfBreakNone;
        const std::string b = strFolded(value(t, "break"));
        if (b == "fit") {
            brk = IpfBreakFit;
        } else if (b == "all") {
            brk = IpfBreakAll;
        } else if (!b.empty() && b != "none") {
            report(line, ":dl break=" + excerpt(b) + " is not none, fit or all");
        }
        push(IpfKind::DlBegin, IpfKind::DlEnd, width, brk | compact, line, "dl");
    }

    void link(const IpfTag& t, int line) {
        const std::string reftype = strFolded(value(t, "reftype"));
        std::optional<int> res = number(t, "res", line, 1, kMaxRes);
        const std::string refid = value(t, "refid");
        int type = IpfLinkPanel;
        int target = 0;
        std::string targetName;
        if (reftype == "hd" && res) {
            target = *res;
            linkChecks_.push_back({line, *res, {}});
        } else if (reftype == "hd" && !refid.empty()) {
            targetName = refid;
            linkChecks_.push_back({line, 0, refid});
        } else if (reftype == "inform" && res) {
            type = IpfLinkInform;
            target = *res;
        } else {
            report(line, ":link reftype=" + excerpt(reftype) +
                             " without a target this help window can follow; shown as text");
        }
        push(IpfKind::LinkBegin, IpfKind::LinkEnd, target, type, line, "link",
             std::move(targetName));
    }

    void indexEntry(const IpfTag& t, int line) {
        IpfIndexEntry e;
        e.level = t.name == "i1" ? 1 : 2;
        e.id = value(t, "id");
        e.refid = value(t, "refid");
        e.panel = static_cast<int>(lib_.panels.size()) - 1;
        e.text = lineText();
        if (e.level == 2 && e.refid.empty()) report(line, ":i2. without refid=");
        if (e.text.empty()) {
            report(line, ":" + t.name + ". without text; ignored");
            return;
        }
        lib_.index.push_back(std::move(e));
    }

    // Duplicate panel names or numbers and links to panels that do not exist.
    void checkReferences() {
        std::unordered_map<int, int> byRes;
        std::unordered_map<std::string, int> byName;
        for (const IpfPanel& p : lib_.panels) {
            if (p.res != 0 && !byRes.emplace(p.res, p.line).second) {
                report(p.line, "res=" + std::to_string(p.res) + " already used in line " +
                                   std::to_string(byRes[p.res]));
            }
            for (const std::string* key : {&p.name, &p.id}) {
                if (key->empty()) continue;
                const std::string k = strFolded(*key);
                auto [it, fresh] = byName.emplace(k, p.line);
                if (!fresh && !(key == &p.id && strEqualNoCase(p.name, p.id))) {
                    report(p.line, "panel name " + excerpt(*key) + " already used in line " +
                                       std::to_string(it->second));
                }
            }
        }
        for (const LinkCheck& c : linkChecks_) {
            const bool found =
                c.res != 0 ? byRes.count(c.res) != 0 : byName.count(strFolded(c.refid)) != 0;
            if (!found) {
                report(c.line, "link to a panel that does not exist: " +
                                   (c.res != 0 ? "res=" + std::to_string(c.res)
                                               : "refid=" + excerpt(c.refid)));
            }
        }
        std::unordered_set<std::string> ids;
        for (const IpfIndexEntry& e : lib_.index) {
            if (e.level == 1 && !e.id.empty()) ids.insert(strFolded(e.id));
        }
        for (const IpfIndexEntry& e : lib_.index) {
            if (e.level == 2 && !e.refid.empty() && ids.count(strFolded(e.refid)) == 0) {
                report(lib_.panels[e.panel].line,
                       ":i2 refid=" + excerpt(e.refid) + " names no :i1 id=");
            }
        }
    }
};

}  // namespace

IpfLibrary ipfParse(std::string_view source) {
    return Parser(source).run();
}

int ipfFindPanelByName(const IpfLibrary& library, std::string_view name) {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < library.panels.size(); ++i) {
        if (strEqualNoCase(library.panels[i].name, name)) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < library.panels.size(); ++i) {
        if (strEqualNoCase(library.panels[i].id, name)) return static_cast<int>(i);
    }
    return -1;
}

int ipfFindPanelByRes(const IpfLibrary& library, int res) {
    if (res <= 0) return -1;
    for (std::size_t i = 0; i < library.panels.size(); ++i) {
        if (library.panels[i].res == res) return static_cast<int>(i);
    }
    return -1;
}
