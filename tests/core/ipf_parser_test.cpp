// The IPF reader on small pieces of help source.
#include <gtest/gtest.h>

#include <string>

#include "core/ipf/ipf_library.h"

namespace {

// A panel body in a compact notation: 'text' (line ends as |), tags by name.
std::string describe(const IpfPanel& panel) {
    std::string out;
    for (const IpfElement& e : panel.body) {
        if (!out.empty()) out += ' ';
        const std::string v = std::to_string(e.value);
        const std::string vf = "(" + v + "," + std::to_string(e.flags) + ")";
        switch (e.kind) {
            case IpfKind::Text: {
                std::string t = e.text;
                for (char& c : t) {
                    if (c == '\n') c = '|';
                }
                out += "'" + t + "'";
                break;
            }
            case IpfKind::LineBreak:
                out += "br";
                break;
            case IpfKind::Paragraph:
                out += "p";
                break;
            case IpfKind::LinesBegin:
                out += "lines";
                break;
            case IpfKind::LinesEnd:
                out += "/lines";
                break;
            case IpfKind::XmpBegin:
                out += "xmp";
                break;
            case IpfKind::XmpEnd:
                out += "/xmp";
                break;
            case IpfKind::ListBegin:
                out += "list" + vf;
                break;
            case IpfKind::ListEnd:
                out += "/list";
                break;
            case IpfKind::ListItem:
                out += "li";
                break;
            case IpfKind::DlBegin:
                out += "dl" + vf;
                break;
            case IpfKind::DlEnd:
                out += "/dl";
                break;
            case IpfKind::DlTermHead:
                out += "dthd";
                break;
            case IpfKind::DlDescHead:
                out += "ddhd";
                break;
            case IpfKind::DlTerm:
                out += "dt";
                break;
            case IpfKind::DlDesc:
                out += "dd";
                break;
            case IpfKind::HpBegin:
                out += "hp" + v;
                break;
            case IpfKind::HpEnd:
                out += "/hp" + v;
                break;
            case IpfKind::LinkBegin:
                out += "link(" + v + "," + std::to_string(e.flags) + "," + e.text + ")";
                break;
            case IpfKind::LinkEnd:
                out += "/link";
                break;
            case IpfKind::Ddf:
                out += "ddf(" + v + ")";
                break;
            case IpfKind::Note:
                out += "note(" + e.text + ")";
                break;
            case IpfKind::NtBegin:
                out += "nt(" + e.text + ")";
                break;
            case IpfKind::NtEnd:
                out += "/nt";
                break;
            case IpfKind::WarningBegin:
                out += "warn(" + e.text + ")";
                break;
            case IpfKind::WarningEnd:
                out += "/warn";
                break;
        }
    }
    return out;
}

std::string allDiagnostics(const IpfLibrary& lib) {
    std::string out;
    for (const IpfDiagnostic& d : lib.diagnostics) {
        out += std::to_string(d.line) + ": " + d.text + "\n";
    }
    return out;
}

// Every snippet stands in the body of one panel that starts in line 2; the
// panel's body starts in line 3.
constexpr const char* kPrefix = ":userdoc.\n:h1 res=1 name=p.T\n";
constexpr int kFirstBodyLine = 3;

struct Case {
    const char* name;
    std::string snippet;
    std::string body;
    int diagnosticLine = 0;  // in the snippet, counted from 1; 0: none expected
    const char* diagnostic = "";
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class IpfSnippet : public testing::TestWithParam<Case> {};

TEST_P(IpfSnippet, ParsesToBodyAndDiagnostics) {
    const Case& c = GetParam();
    const IpfLibrary lib = ipfParse(std::string(kPrefix) + c.snippet + ":euserdoc.");
    ASSERT_EQ(lib.panels.size(), 1u) << allDiagnostics(lib);
    EXPECT_EQ(describe(lib.panels[0]), c.body);
    if (c.diagnosticLine == 0) {
        EXPECT_TRUE(lib.diagnostics.empty()) << allDiagnostics(lib);
    } else {
        ASSERT_FALSE(lib.diagnostics.empty());
        EXPECT_EQ(lib.diagnostics[0].line, kFirstBodyLine - 1 + c.diagnosticLine)
            << allDiagnostics(lib);
        EXPECT_NE(lib.diagnostics[0].text.find(c.diagnostic), std::string::npos)
            << allDiagnostics(lib);
    }
}

const Case kTagCases[] = {
    {"Paragraph", ":p.Hallo\nWelt", "p 'Hallo|Welt'"},
    {"TagNamesIgnoreCase", ":P.x:HP2.y:EHP2.", "p 'x' hp2 'y' /hp2"},
    {"LineBreakControlWord", "Eins\n.br\nZwei", "'Eins|' br 'Zwei'"},
    {"CommentLineSkippedWhole", "Eins\n.* :p. &xyz. :foo.\nZwei", "'Eins|Zwei'"},
    {"CrLfReadAsLf", ":p.A\r\nB", "p 'A|B'"},
    {"Lines", ":lines.\nA\n  B\n:elines.", "lines '|A|  B|' /lines"},
    {"Example", ":xmp.\nX = 1\n:exmp.", "xmp '|X = 1|' /xmp"},
    {"UnorderedCompact", ":ul compact.:li.A:li.B:eul.", "list(0,16) li 'A' li 'B' /list"},
    {"Ordered", ":ol.:li.A:eol.", "list(1,0) li 'A' /list"},
    {"Simple", ":sl.:li.A:esl.", "list(2,0) li 'A' /list"},
    {"NestedLists", ":ul.:li.A:ol.:li.B:eol.:eul.",
     "list(0,0) li 'A' list(1,0) li 'B' /list /list"},
    {"DefinitionList", ":dl tsize=30 break=fit.:dthd.Tag:ddhd.Text:dt.A:dd.B:edl.",
     "dl(30,1) dthd 'Tag' ddhd 'Text' dt 'A' dd 'B' /dl"},
    {"DefinitionListDefaults", ":dl compact break=all.:dt.A:dd.B:edl.",
     "dl(10,18) dt 'A' dd 'B' /dl"},
    {"Highlights", ":hp1.a:ehp1.:hp5.b:ehp5.:hp9.c:ehp9.",
     "hp1 'a' /hp1 hp5 'b' /hp5 hp9 'c' /hp9"},
    {"LinkByRes", ":link reftype=hd res=1.Hier:elink.", "link(1,0,) 'Hier' /link"},
    {"LinkByRefidQuoted", ":link reftype=hd refid='p'.x:elink.", "link(0,0,p) 'x' /link"},
    {"LinkDoubleQuotes", ":link reftype=\"hd\" res=\"1\".x:elink.", "link(1,0,) 'x' /link"},
    {"LinkAcrossLines", ":link reftype=hd\n  res=1.x:elink.", "link(1,0,) 'x' /link"},
    {"LinkInform", ":link reftype=inform res=7.x:elink.", "link(7,1,) 'x' /link"},
    {"DynamicData", ":ddf res=1.", "ddf(1)"},
    {"Notes", ":note.a:note text='Tipp:'.b:nt.c:ent.:nt text=X.d:ent.",
     "note() 'a' note(Tipp:) 'b' nt() 'c' /nt nt(X) 'd' /nt"},
    {"Warnings", ":warning.a:ewarning.:caution.b:ecaution.",
     "warn() 'a' /warn warn(Vorsicht:) 'b' /warn"},
    {"PunctuationSymbols", "&amp.&colon.&period.&semi.&lbrk.&rbrk.&comma.", "'&:.;[],'"},
    {"UmlautSymbols", "&ae.&oe.&ue.&Ae.&Oe.&Ue.&szlig.", "'\x84\x94\x81\x8E\x99\x9A\xE1'"},
    {"Cp437BytesKept",
     "Gr\x81\xE1"
     "e",
     "'Gr\x81\xE1"
     "e'"},
    {"ColonBeforeDigitIsText", "12:30 Uhr", "'12:30 Uhr'"},
    {"DotsInTextAreNoControlWord", "...und so weiter", "'...und so weiter'"},
    {"IndexEntriesLeaveBody", ":i1 id=a.Eintrag\n:i2 refid=a.Unter\nText", "'Text'"},
};
INSTANTIATE_TEST_SUITE_P(Tags, IpfSnippet, testing::ValuesIn(kTagCases),
                         [](const auto& info) { return std::string(info.param.name); });

const Case kProblemCases[] = {
    {"UnknownTagKeptAsText", "A\nB :foo bar=1.C", "'A|B :foo bar=1.C'", 2,
     "unknown tag :foo bar=1."},
    {"UnknownSymbolKept", "\n&xyz. x", "'|&xyz. x'", 2, "unknown symbol &xyz."},
    {"BareAmpersand", "Mail- & File", "'Mail- & File'", 1, "'&'"},
    {"ColonInProse", "Beispiel:Test, weiter", "'Beispiel:Test, weiter'", 1, ":Test"},
    {"TagWithoutPeriod", ":hp2 fett\n:ehp2.", "':hp2 fett|'", 1, ":hp2"},
    {"UnterminatedQuote", ":link reftype='hd.x\n", "':link reftype='hd.x|'", 1, ":link"},
    {"EndWithoutStart", "a\n:ehp2.b", "'a|b'", 2, "without a matching start tag"},
    {"WrongHighlightEnd", ":hp1.a:ehp2.b:ehp1.", "hp1 'ab' /hp1", 1, ":ehp2."},
    {"ListClosedByOuterEnd", ":ul.:li.:hp2.x\n:eul.", "list(0,0) li hp2 'x|' /hp2 /list", 2,
     ":eul. also ends :hp2."},
    {"ListLeftOpen", "\n:ul.:li.x", "'|' list(0,0) li 'x' /list", 2, "not closed"},
    {"ItemOutsideList", ":li.x", "p 'x'", 1, ":li. outside a list"},
    {"TermOutsideDefinitionList", ":dd.x", "p 'x'", 1, ":dd. outside"},
    {"UnknownControlWord", ".ce Mitte", "'.ce Mitte'", 1, "unknown control word .ce"},
    {"ControlCharacter",
     "a\x01"
     "b",
     "'a b'", 1, "control character"},
    {"LinkWithoutTarget", ":link reftype=fn refid=x.a:elink.", "link(0,0,) 'a' /link", 1, ":link"},
    {"LinkToMissingPanel", "\n:link reftype=hd res=99.a:elink.", "'|' link(99,0,) 'a' /link", 2,
     "res=99"},
    {"DynamicDataWithoutNumber", ":ddf res=x.", "", 1, ":ddf res=x"},
    {"Artwork", ":artwork name='bild.bmp'.", "", 1, ":artwork"},
};
INSTANTIATE_TEST_SUITE_P(Problems, IpfSnippet, testing::ValuesIn(kProblemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IpfParser, HeadingsCarryLevelNumberNamesAndTitle) {
    const IpfLibrary lib = ipfParse(
        ":userdoc.\n"
        ":title.QEL&colon. Info\n"
        ":h1 res=5101 name=Haupt id='main'.Das Hauptfenster\n"
        ":h2 RES=\"5201\" ID=areas.Areas &ae.ndern  \r\n"
        ":h3.\n"
        ":euserdoc.\n"
        ":h1 res=9.Nach dem Ende\n");
    EXPECT_EQ(lib.title, "QEL: Info");
    ASSERT_EQ(lib.panels.size(), 3u);
    const IpfPanel& a = lib.panels[0];
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(a.res, 5101);
    EXPECT_EQ(a.name, "Haupt");
    EXPECT_EQ(a.id, "main");
    EXPECT_EQ(a.title, "Das Hauptfenster");
    EXPECT_EQ(a.line, 3);
    EXPECT_EQ(lib.panels[1].level, 2);
    EXPECT_EQ(lib.panels[1].res, 5201);
    EXPECT_EQ(lib.panels[1].id, "areas");
    EXPECT_EQ(lib.panels[1].title, "Areas \x84ndern");
    EXPECT_EQ(lib.panels[2].level, 3);
    EXPECT_EQ(lib.panels[2].res, 0);
    EXPECT_EQ(lib.panels[2].title, "");
    EXPECT_TRUE(lib.diagnostics.empty()) << allDiagnostics(lib);
}

TEST(IpfParser, IndexEntriesBelongToTheirPanel) {
    const IpfLibrary lib = ipfParse(
        ":h1 res=1.A\n:i1 id=tic.TIC-Dateien\n:h1 res=2.B\n:i2 refid=tic.Dummy &amp. TIC\n");
    ASSERT_EQ(lib.index.size(), 2u);
    EXPECT_EQ(lib.index[0].level, 1);
    EXPECT_EQ(lib.index[0].id, "tic");
    EXPECT_EQ(lib.index[0].text, "TIC-Dateien");
    EXPECT_EQ(lib.index[0].panel, 0);
    EXPECT_EQ(lib.index[1].level, 2);
    EXPECT_EQ(lib.index[1].refid, "tic");
    EXPECT_EQ(lib.index[1].text, "Dummy & TIC");
    EXPECT_EQ(lib.index[1].panel, 1);
    EXPECT_TRUE(lib.diagnostics.empty()) << allDiagnostics(lib);
}

TEST(IpfParser, LibraryWideProblemsNameTheirLines) {
    const IpfLibrary lib = ipfParse(
        "Vorwort\n"                                  // 1
        ":h1 res=5 name=a.A\n"                       // 2
        ":h1 res=5 name=A.B\n"                       // 3
        ":h1 res=0 name=c.C\n"                       // 4
        ":i2 refid=nix.X\n"                          // 5
        ":link reftype=hd refid=fehlt.y:elink.\n");  // 6
    std::vector<int> lines;
    for (const IpfDiagnostic& d : lib.diagnostics) lines.push_back(d.line);
    // Text before any heading; res=0; duplicate res and name; dangling
    // refids (link, then index).
    EXPECT_EQ(lines, (std::vector<int>{1, 4, 3, 3, 6, 4})) << allDiagnostics(lib);
}

TEST(IpfParser, MalformedInputNeverBreaksTheReader) {
    const std::string deep = ":h1.x\n" + [] {
        std::string s;
        for (int i = 0; i < 200; ++i) s += ":ul.:li.";
        return s;
    }();
    const std::string inputs[] = {
        "",
        ":",
        "::::",
        ":h1",
        ":h1 res='5.",
        "&",
        "&amp",
        ":h1.\n:p",
        ":h1.\n:p ",
        ":h1.x\n:li",
        ".",
        ".*",
        ".br",
        ":h1.\n.br",
        std::string(1, '\0') + ":h1.\0x",
        ":h1 res=99999999999.",
        deep,
        ":h1.\n:dl tsize=0 break=x.:dt.:dd.:dt.",
        ":euserdoc.:h1.x",
        std::string(2000, ':') + "a",
        ":h1." + std::string(700, 'a') + "\n:" + std::string(600, 'b') + ".",
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 60));
        const IpfLibrary lib = ipfParse(input);
        for (const IpfPanel& p : lib.panels) {
            int depth = 0;
            for (const IpfElement& e : p.body) {
                const bool opens = e.kind == IpfKind::ListBegin || e.kind == IpfKind::DlBegin ||
                                   e.kind == IpfKind::HpBegin || e.kind == IpfKind::LinkBegin ||
                                   e.kind == IpfKind::LinesBegin || e.kind == IpfKind::XmpBegin ||
                                   e.kind == IpfKind::NtBegin || e.kind == IpfKind::WarningBegin;
                const bool closes = e.kind == IpfKind::ListEnd || e.kind == IpfKind::DlEnd ||
                                    e.kind == IpfKind::HpEnd || e.kind == IpfKind::LinkEnd ||
                                    e.kind == IpfKind::LinesEnd || e.kind == IpfKind::XmpEnd ||
                                    e.kind == IpfKind::NtEnd || e.kind == IpfKind::WarningEnd;
                depth += opens ? 1 : closes ? -1 : 0;
                ASSERT_GE(depth, 0);
                ASSERT_LE(depth, 32);
            }
            EXPECT_EQ(depth, 0);
        }
    }
}

TEST(IpfParser, DiagnosticsAreCapped) {
    const IpfLibrary lib = ipfParse(":h1.x\n" + std::string(5000, '&'));
    ASSERT_EQ(lib.diagnostics.size(), 1001u);
    EXPECT_EQ(lib.diagnostics.back().text, "further problems are not listed");
}

// --- Panel lookup ------------------------------------------------------------

const char* const kLookupLibrary =
    ":userdoc.\n"
    ":h1 res=5101 name=Idee.Die Idee\n"
    ":h1 res=5201 id=Reali.Realisierung\n"
    ":h2 name=echos id=routing.Echos\n"
    ":h1 res=5301 name=routing.Routing\n"
    ":euserdoc.\n";

TEST(IpfLookup, ByNameIgnoresCaseAndFallsBackToId) {
    const IpfLibrary lib = ipfParse(kLookupLibrary);
    struct Lookup {
        const char* name;
        int panel;
    } const cases[] = {
        {"idee", 0},  {"IDEE", 0},  {"Idee", 0},      {"reali", 1},
        {"REALI", 1}, {"Echos", 2}, {"routing", 3},  // a name= wins over an earlier id=
        {"ide", -1},  {"", -1},     {"Die Idee", -1},
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ipfFindPanelByName(lib, c.name), c.panel);
    }
}

TEST(IpfLookup, ByResourceNumber) {
    const IpfLibrary lib = ipfParse(kLookupLibrary);
    EXPECT_EQ(ipfFindPanelByRes(lib, 5101), 0);
    EXPECT_EQ(ipfFindPanelByRes(lib, 5201), 1);
    EXPECT_EQ(ipfFindPanelByRes(lib, 5301), 3);
    EXPECT_EQ(ipfFindPanelByRes(lib, 5401), -1);
    EXPECT_EQ(ipfFindPanelByRes(lib, 0), -1);  // panels without res= are not found by 0
    EXPECT_EQ(ipfFindPanelByRes(lib, -1), -1);
}

}  // namespace
