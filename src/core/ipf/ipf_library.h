// The help library as the help manager sees it: panels, index entries and
// the problems met while reading the IPF source.
//
// Texts are code page 437 byte strings, symbols already resolved. A panel's
// body is a flat list of elements whose start and end elements are balanced
// by the parser, so a renderer can walk it without recursion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class IpfKind {
    Text,        // text: running text (newlines kept; flowed unless in lines/xmp)
    LineBreak,   // .br
    Paragraph,   // :p.
    LinesBegin,  // :lines.
    LinesEnd,
    XmpBegin,  // :xmp. (monospace, as written)
    XmpEnd,
    ListBegin,  // :ul/:ol/:sl; value: IpfListType, flags: IpfFlags
    ListEnd,
    ListItem,  // :li.
    DlBegin,   // :dl; value: term width in characters, flags: IpfDlBreak | IpfFlags
    DlEnd,
    DlTermHead,  // :dthd.
    DlDescHead,  // :ddhd.
    DlTerm,      // :dt.
    DlDesc,      // :dd.
    HpBegin,     // :hpN.; value: N (1-9)
    HpEnd,
    LinkBegin,  // :link; value: res, flags: IpfLinkType, text: refid
    LinkEnd,
    Ddf,      // :ddf res=N.; value: N
    Note,     // :note.; text: label (empty for the default one)
    NtBegin,  // :nt. ... :ent.; text: label
    NtEnd,
    WarningBegin,  // :warning. ... :ewarning.; text: label
    WarningEnd,
};

enum IpfListType { IpfUnordered = 0, IpfOrdered = 1, IpfSimple = 2 };
// Flags of ListBegin and DlBegin: the break rule in the low bits, compact.
enum IpfDlBreak { IpfBreakNone = 0, IpfBreakFit = 1, IpfBreakAll = 2, IpfBreakMask = 3 };
enum IpfFlags { IpfCompact = 0x10 };
enum IpfLinkType { IpfLinkPanel = 0, IpfLinkInform = 1 };

struct IpfElement {
    IpfKind kind = IpfKind::Text;
    int value = 0;
    int flags = 0;
    std::string text;
};

struct IpfPanel {
    int level = 1;  // 1 to 6 from :h1. to :h6.
    int res = 0;    // 0: no resource number
    std::string name;
    std::string id;
    std::string title;
    int line = 0;  // source line of the heading
    std::vector<IpfElement> body;
};

struct IpfIndexEntry {
    int level = 1;      // 1 for :i1, 2 for :i2
    std::string id;     // :i1 id=
    std::string refid;  // :i2 refid=
    std::string text;
    int panel = 0;  // index into IpfLibrary::panels
};

struct IpfDiagnostic {
    int line = 0;
    std::string text;
};

struct IpfLibrary {
    std::string title;
    std::vector<IpfPanel> panels;
    std::vector<IpfIndexEntry> index;
    std::vector<IpfDiagnostic> diagnostics;
};

// Reads an IPF source (code page 437). Never fails: whatever cannot be
// understood is reported in `diagnostics` and the rest is kept.
IpfLibrary ipfParse(std::string_view source);

// Panel index, or -1. Names are compared without regard to ASCII letter case;
// `name=` is tried before `id=`.
int ipfFindPanelByName(const IpfLibrary& library, std::string_view name);
int ipfFindPanelByRes(const IpfLibrary& library, int res);
