// Panels of a help library as HTML, the index and the dynamic data lists.
#include <gtest/gtest.h>

#include <string>

#include "core/ipf/ddf_list.h"
#include "core/ipf/ipf_index.h"
#include "core/ipf/ipf_library.h"
#include "core/ipf/ipf_render.h"

namespace {

std::string render(const std::string& body, const IpfDdfSource& ddf = {}) {
    const IpfLibrary lib = ipfParse(":h1 res=1.T&amp.<>\n" + body);
    return ipfRenderPanel(lib, 0, ddf);
}

struct Case {
    const char* name;
    std::string body;
    std::string html;  // after the title line
};

const std::string kTitle = "<h2>T&amp;&lt;&gt;</h2>\n";

TEST(IpfRender, PanelsAsHtml) {
    const Case cases[] = {
        {"EscapesSourceText", ":p.a < b && c > \"d\"",
         "<p>a &lt; b &amp;&amp; c &gt; &quot;d&quot;</p>"},
        {"SymbolsEscapedToo", "&lt.b&gt. &amp.amp;", "&lt;b&gt; &amp;amp;"},
        {"Umlauts", "Gr&ue.&szlig.e \x84",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xC3\xA4"},
        {"FlowedLinesJoin", "a\nb\n.br\nc", "a b<br>c"},
        {"BlanksCollapseAndLeaveBlockEdges", ":p.\n  a \t b\n:p. c :hp2. d :ehp2.\n",
         "<p>a b</p><p>c <b>d</b></p>"},
        {"ExamplesKeepLines", ":xmp.\na  <b>\n c\n:exmp.", "<pre>a  &lt;b&gt;\n c</pre>\n"},
        {"Lines", ":lines.\na\nb\n:elines.", "<p style=\"white-space:pre-wrap\">a\nb</p>\n"},
        {"Links",
         ":link reftype=hd res=5201.A:elink. :link reftype=hd refid='Ide e'.B:elink. "
         ":link reftype=inform res=7.C:elink.",
         "<a href=\"panel:res:5201\">A</a> <a href=\"panel:name:Ide%20e\">B</a> "
         "<a href=\"inform:7\">C</a>"},
        {"LinkWithoutTargetIsText", ":link reftype=fn refid=x.A:elink.", "A"},
        {"Lists", ":ul compact.:li.a:li.b:eul.:ol.:li.c:eol.:sl.:li.d:esl.",
         "<ul style=\"margin-top:0px;margin-bottom:0px\"><li>a</li><li>b</li></ul>\n"
         "<ol><li>c</li></ol>\n<ul style=\"list-style-type:none\"><li>d</li></ul>\n"},
        {"HighlightClosedAroundBlocks", ":hp2.a:p.b:ehp2.c", "<b>a</b><p><b>b</b>c</p>"},
        {"DefinitionList", ":dl tsize=5.:dthd.K:ddhd.V:dt.a:dd.b:edl.",
         "<table cellspacing=\"0\" cellpadding=\"2\">"
         "<tr><td width=\"40\" valign=\"top\"><b>K</b></td><td valign=\"top\"><b>V</b></td></tr>"
         "<tr><td width=\"40\" valign=\"top\">a</td><td valign=\"top\">b</td></tr></table>\n"},
        {"DefinitionListBreakFit", ":dl tsize=3 break=fit.:dt.abc:dd.1:dt.abcd:dd.2:edl.",
         "<table cellspacing=\"0\" cellpadding=\"2\">"
         "<tr><td width=\"24\" valign=\"top\">abc</td><td valign=\"top\">1</td></tr>"
         "<tr><td colspan=\"2\">abcd</td></tr><tr><td></td><td valign=\"top\">2</td></tr>"
         "</table>\n"},
        {"Notes", ":note.a:nt text='Tipp'.b:ent.",
         "<p><b>Hinweis:</b> a</p><table cellspacing=\"0\" cellpadding=\"2\"><tr><td "
         "valign=\"top\"><b>Tipp</b></td><td valign=\"top\">b</td></tr></table>\n"},
        {"OpenElementsClosedAtPanelEnd", ":ul.:li.:hp1.x", "<ul><li><i>x</i></li></ul>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(render(c.body), kTitle + c.html);
    }
}

TEST(IpfRender, DynamicDataStandsWhereTheBlockIs) {
    std::vector<int> asked;
    const std::string html = render(":p.Vor:ddf res=3.Nach", [&](int res) {
        asked.push_back(res);
        return std::string("<pre>LISTE</pre>");
    });
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(html, kTitle + "<p>Vor</p><pre>LISTE</pre>Nach");
    EXPECT_EQ(render(":ddf res=3.x"), kTitle + "x");  // no source: no list
}

TEST(IpfRender, OutOfRangePanelGivesNothing) {
    const IpfLibrary lib = ipfParse(":h1.x");
    EXPECT_EQ(ipfRenderPanel(lib, 1, {}), "");
    EXPECT_EQ(ipfRenderPanel(lib, -1, {}), "");
}

TEST(IpfIndex, SortedWithUmlautsAndSubEntries) {
    const IpfLibrary lib = ipfParse(
        ":h1.A\n:i1 id=z.Zugang\n:i1 id=ue.&Ue.bersicht\n:i1.area\n"
        ":h1.B\n:i2 refid=z.Rechte\n:i2 refid=z.Passwort\n:i2 refid=nix.Einzeln\n:i1.Antrag\n");
    const std::vector<IpfIndexGroup> groups = ipfSortedIndex(lib);
    std::vector<std::string> texts;
    for (const IpfIndexGroup& g : groups) {
        texts.push_back(lib.index[g.entry].text);
        for (int sub : g.entries) texts.push_back("  " + lib.index[sub].text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Antrag", "area", "Einzeln",
                                               "\x9A"
                                               "bersicht",
                                               "Zugang", "  Passwort", "  Rechte"}));
}

// --- Dynamic data lists --------------------------------------------------------

TEST(DdfList, TwoColumnsWithTermColumnWidth) {
    DdfData data;
    data.lists.push_back(
        {8,
         false,
         {{"QEL_A", "Erste <Area>"}, {"QEL_BBBB", "Zweite"}, {"QEL_LANG_1", "Dritte & letzte"}}});
    EXPECT_EQ(ddfRenderHtml(data),
              "<pre>QEL_A   Erste &lt;Area&gt;\n"
              "QEL_BBBB Zweite\n"
              "QEL_LANG_1 Dritte &amp; letzte</pre>\n");
}

TEST(DdfList, EmptyListsGiveNothing) {
    DdfData data;
    EXPECT_EQ(ddfRenderHtml(data), "");
    data.lists.push_back({30, false, {}});
    EXPECT_EQ(ddfRenderHtml(data), "");
}

TEST(DdfList, DoubleSpacingAndSeveralLists) {
    DdfData data;
    data.lists.push_back({2, true, {{"a", "1"}, {"b", "2"}}});
    data.lists.push_back({1, false, {{"c", "3"}}});
    EXPECT_EQ(ddfRenderHtml(data), "<pre>a 1\n\nb 2</pre>\n<pre>c 3</pre>\n");
}

TEST(DdfList, TextsAreCodePage437AndStayOnTheirLine) {
    DdfData data;
    data.lists.push_back({4,
                          false,
                          {{"\x8E",
                            "Gr\x81\xE1"
                            "e\r\nzwei"}}});
    EXPECT_EQ(ddfRenderHtml(data),
              "<pre>\xC3\x84   Gr\xC3\xBC\xC3\x9F"
              "e  zwei</pre>\n");
}

}  // namespace
