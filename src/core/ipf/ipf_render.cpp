#include "core/ipf/ipf_render.h"

#include <iterator>
#include <vector>

#include "core/host/cp437.h"

namespace {

// Rough width of a character of the help window's text font; a definition
// list's term column is tsize characters wide.
constexpr int kCharWidthPx = 8;

struct Inline {
    std::string open;
    std::string close;
};

struct Block {
    IpfKind endKind;
    int flags = 0;
    int width = 0;
    int state = 0;  // list: item open; definition list: see RowState
    std::string close;
};

enum RowState { NoRow = 0, TermCell = 1, DescCell = 2, TermRow = 3 };

// The markup of the highlighted-phrase levels :hp1. to :hp9., opening and
// closing; levels 4, 8 and 9 are colours.
struct HpMarkup {
    const char* open;
    const char* close;
};
constexpr HpMarkup kHpMarkup[] = {
    {"<i>", "</i>"},        {"<b>", "</b>"},
    {"<b><i>", "</i></b>"}, {"<span style=\"color:#0000c0\">", "</span>"},
    {"<u>", "</u>"},        {"<u><i>", "</i></u>"},
    {"<u><b>", "</b></u>"}, {"<span style=\"color:#c00000\">", "</span>"},
};
constexpr HpMarkup kHpOtherLevel = {"<span style=\"color:#c000c0\">", "</span>"};

const HpMarkup& hpMarkup(int level) {
    return level >= 1 && level <= static_cast<int>(std::size(kHpMarkup)) ? kHpMarkup[level - 1]
                                                                         : kHpOtherLevel;
}

std::string percentEncoded(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '_' || u == '-') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

class Renderer {
  public:
    Renderer(const IpfLibrary& library, const IpfDdfSource& ddf) : lib_(library), ddf_(ddf) {}

    std::string run(int panelIndex) {
        const IpfPanel& panel = lib_.panels[static_cast<std::size_t>(panelIndex)];
        out_ += "<h2>" + ipfHtmlText(panel.title) + "</h2>\n";
        const std::vector<IpfElement>& body = panel.body;
        for (std::size_t i = 0; i < body.size(); ++i) element(body, i);
        closeInline();
        closePara();
        while (!blocks_.empty()) endBlock(blocks_.back().endKind);
        return std::move(out_);
    }

  private:
    const IpfLibrary& lib_;
    const IpfDdfSource& ddf_;
    std::string out_;
    bool inPara_ = false;
    bool inlineOpen_ = true;
    int preDepth_ = 0;
    bool skipNewline_ = false;
    bool lineStart_ = true;   // nothing written yet in the current block or line
    bool spaceOwed_ = false;  // a blank to write before the next text
    bool spaceDone_ = false;  // the last thing written was that blank
    bool headCell_ = false;   // a :dthd./:ddhd. cell, set in bold
    std::vector<Inline> inline_;
    std::vector<Block> blocks_;

    // Inline highlighting is closed before any block starts or ends and
    // opened again at the next text, so the HTML stays properly nested.
    void closeInline() {
        if (!inlineOpen_) return;
        for (std::size_t i = inline_.size(); i > 0; --i) out_ += inline_[i - 1].close;
        inlineOpen_ = false;
    }
    void openInline() {
        if (inlineOpen_) return;
        for (const Inline& s : inline_) out_ += s.open;
        inlineOpen_ = true;
    }
    void closePara() {
        if (inPara_) out_ += "</p>";
        inPara_ = false;
    }
    void beforeBlock() {
        closeInline();
        closePara();
        lineStart_ = true;
        spaceOwed_ = false;
        spaceDone_ = false;
    }
    // A new paragraph opened by `html` (which may start it with a label).
    void openPara(const std::string& html) {
        beforeBlock();
        out_ += html;
        inPara_ = true;
    }

    // Flowed text: runs of blanks and line ends become one blank, none at
    // the start or end of a block.
    void text(std::string_view t) {
        if (preDepth_ > 0) {
            if (skipNewline_ && !t.empty() && t.front() == '\n') t.remove_prefix(1);
            skipNewline_ = false;
            if (t.empty()) return;
            openInline();
            out_ += ipfHtmlText(t);
            lineStart_ = false;
            return;
        }
        std::string piece;
        for (char c : t) {
            if (c == ' ' || c == '\n' || c == '\t') {
                if (!lineStart_ && !spaceDone_) spaceOwed_ = true;
                continue;
            }
            if (spaceOwed_) piece += ' ';
            piece += c;
            spaceOwed_ = false;
            spaceDone_ = false;
            lineStart_ = false;
        }
        if (piece.empty()) return;
        openInline();
        out_ += ipfHtmlText(piece);
    }

    // A blank owed before a highlight or link goes outside it.
    void flushSpace() {
        if (!spaceOwed_) return;
        out_ += ' ';
        spaceOwed_ = false;
        spaceDone_ = true;
    }

    void pushInline(std::string open, std::string close) {
        flushSpace();
        if (inlineOpen_) out_ += open;
        inline_.push_back({std::move(open), std::move(close)});
    }
    void popInline() {
        if (inline_.empty()) return;
        if (inlineOpen_) out_ += inline_.back().close;
        inline_.pop_back();
    }

    void startBlock(IpfKind endKind, std::string open, std::string close, int flags = 0,
                    int width = 0) {
        beforeBlock();
        out_ += open;
        blocks_.push_back({endKind, flags, width, NoRow, std::move(close)});
    }

    // Ends the innermost block of that kind; the parser keeps them balanced,
    // this only guards against a body built some other way.
    void endBlock(IpfKind endKind) {
        if (blocks_.empty() || blocks_.back().endKind != endKind) return;
        beforeBlock();
        if (endKind == IpfKind::DlEnd) endHeadCell();
        Block& b = blocks_.back();
        if (endKind == IpfKind::ListEnd && b.state != 0) out_ += "</li>";
        if (endKind == IpfKind::DlEnd && b.state != NoRow) out_ += "</td></tr>";
        if (endKind == IpfKind::XmpEnd || endKind == IpfKind::LinesEnd) {
            if (!out_.empty() && out_.back() == '\n') out_.pop_back();
            --preDepth_;
        }
        out_ += b.close;
        blocks_.pop_back();
    }

    Block* innermost(IpfKind endKind) {
        return (!blocks_.empty() && blocks_.back().endKind == endKind) ? &blocks_.back() : nullptr;
    }

    // Length of a definition term: its text up to the next structural element.
    static std::size_t termLength(const std::vector<IpfElement>& body, std::size_t i) {
        std::size_t length = 0;
        for (++i; i < body.size(); ++i) {
            const IpfKind k = body[i].kind;
            if (k == IpfKind::Text) {
                length += body[i].text.size();
            } else if (k != IpfKind::HpBegin && k != IpfKind::HpEnd && k != IpfKind::LinkBegin &&
                       k != IpfKind::LinkEnd) {
                break;
            }
        }
        return length;
    }

    void term(const std::vector<IpfElement>& body, std::size_t i, bool head) {
        Block* dl = innermost(IpfKind::DlEnd);
        if (dl == nullptr) return;
        beforeBlock();
        endHeadCell();
        if (dl->state != NoRow) out_ += "</td></tr>";
        const int brk = dl->flags & IpfBreakMask;
        const bool ownRow =
            brk == IpfBreakAll ||
            (brk == IpfBreakFit && termLength(body, i) > static_cast<std::size_t>(dl->width));
        if (ownRow) {
            out_ += "<tr><td colspan=\"2\">";
            dl->state = TermRow;
        } else {
            out_ += "<tr><td width=\"" + std::to_string(dl->width * kCharWidthPx) +
                    "\" valign=\"top\">";
            dl->state = TermCell;
        }
        if (head) out_ += "<b>";  // ended with its cell
        headCell_ = head;
    }

    void description(bool head) {
        Block* dl = innermost(IpfKind::DlEnd);
        if (dl == nullptr) return;
        beforeBlock();
        endHeadCell();
        switch (dl->state) {
            case TermCell:
                out_ += "</td><td valign=\"top\">";
                break;
            case NoRow:
                out_ += "<tr><td></td><td valign=\"top\">";
                break;
            default:
                out_ += "</td></tr><tr><td></td><td valign=\"top\">";
                break;
        }
        dl->state = DescCell;
        if (head) out_ += "<b>";
        headCell_ = head;
    }

    void endHeadCell() {
        if (headCell_) out_ += "</b>";
        headCell_ = false;
    }

    void lineBreak() {
        if (preDepth_ == 0) out_ += "<br>";
        lineStart_ = true;
        spaceOwed_ = false;
        spaceDone_ = false;
    }

    // :lines. keeps the line breaks of its text, :xmp. the blanks too.
    void preformatted(bool xmp) {
        startBlock(xmp ? IpfKind::XmpEnd : IpfKind::LinesEnd,
                   xmp ? "<pre>" : "<p style=\"white-space:pre-wrap\">",
                   xmp ? "</pre>\n" : "</p>\n");
        ++preDepth_;
        skipNewline_ = true;
    }

    void list(const IpfElement& e) {
        const std::string margin =
            (e.flags & IpfCompact) ? " style=\"margin-top:0px;margin-bottom:0px\"" : "";
        if (e.value == IpfOrdered) {
            startBlock(IpfKind::ListEnd, "<ol" + margin + ">", "</ol>\n");
        } else if (e.value == IpfSimple) {
            startBlock(IpfKind::ListEnd, "<ul style=\"list-style-type:none\">", "</ul>\n");
        } else {
            startBlock(IpfKind::ListEnd, "<ul" + margin + ">", "</ul>\n");
        }
    }

    void listItem() {
        Block* list = innermost(IpfKind::ListEnd);
        if (list == nullptr) return;
        beforeBlock();
        if (list->state != 0) out_ += "</li>";
        out_ += "<li>";
        list->state = 1;
    }

    // :nt. and :warning.: the label in a cell beside the text.
    void noteBlock(bool note, const std::string& text) {
        startBlock(note ? IpfKind::NtEnd : IpfKind::WarningEnd,
                   "<table cellspacing=\"0\" cellpadding=\"2\"><tr><td valign=\"top\"><b>" +
                       label(text, note ? "Hinweis:" : "Warnung:") + "</b></td><td valign=\"top\">",
                   "</td></tr></table>\n");
    }

    void element(const std::vector<IpfElement>& body, std::size_t i) {
        const IpfElement& e = body[i];
        switch (e.kind) {
            case IpfKind::Text:
                text(e.text);
                break;
            case IpfKind::LineBreak:
                lineBreak();
                break;
            case IpfKind::Paragraph:
                if (innermost(IpfKind::DlEnd) != nullptr) endHeadCell();
                openPara("<p>");
                break;
            case IpfKind::LinesBegin:
            case IpfKind::XmpBegin:
                preformatted(e.kind == IpfKind::XmpBegin);
                break;
            case IpfKind::ListBegin:
                list(e);
                break;
            case IpfKind::ListItem:
                listItem();
                break;
            case IpfKind::DlBegin:
                startBlock(IpfKind::DlEnd, "<table cellspacing=\"0\" cellpadding=\"2\">",
                           "</table>\n", e.flags, e.value);
                break;
            case IpfKind::DlTerm:
                term(body, i, false);
                break;
            case IpfKind::DlTermHead:
                term(body, i, true);
                break;
            case IpfKind::DlDesc:
                description(false);
                break;
            case IpfKind::DlDescHead:
                description(true);
                break;
            case IpfKind::HpBegin:
                pushInline(hpMarkup(e.value).open, hpMarkup(e.value).close);
                break;
            case IpfKind::HpEnd:
            case IpfKind::LinkEnd:
                popInline();
                break;
            case IpfKind::LinkBegin:
                pushInline(linkOpen(e), e.value != 0 || !e.text.empty() ? "</a>" : "");
                break;
            case IpfKind::Ddf:
                beforeBlock();
                if (ddf_) out_ += ddf_(e.value);
                break;
            case IpfKind::Note:
                openPara("<p><b>" + label(e.text, "Hinweis:") + "</b> ");
                break;
            case IpfKind::NtBegin:
            case IpfKind::WarningBegin:
                noteBlock(e.kind == IpfKind::NtBegin, e.text);
                break;
            case IpfKind::LinesEnd:
            case IpfKind::XmpEnd:
            case IpfKind::ListEnd:
            case IpfKind::DlEnd:
            case IpfKind::NtEnd:
            case IpfKind::WarningEnd:
                endBlock(e.kind);
                break;
        }
    }

    static std::string label(const std::string& text, const char* fallback) {
        return ipfHtmlText(text.empty() ? std::string_view(fallback) : std::string_view(text));
    }

    static std::string linkOpen(const IpfElement& e) {
        if (e.value != 0) {
            return std::string("<a href=\"") +
                   (e.flags == IpfLinkInform ? "inform:" : "panel:res:") + std::to_string(e.value) +
                   "\">";
        }
        if (!e.text.empty()) return "<a href=\"panel:name:" + percentEncoded(e.text) + "\">";
        return "";
    }
};

}  // namespace

std::string ipfHtmlText(std::string_view cp437) {
    std::string escaped;
    escaped.reserve(cp437.size());
    for (char c : cp437) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\n':
                escaped += '\n';
                break;
            default:
                escaped += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
                break;
        }
    }
    return cp437ToUtf8(escaped);
}

std::string ipfRenderPanel(const IpfLibrary& library, int panel, const IpfDdfSource& ddf) {
    if (panel < 0 || static_cast<std::size_t>(panel) >= library.panels.size()) return {};
    return Renderer(library, ddf).run(panel);
}
