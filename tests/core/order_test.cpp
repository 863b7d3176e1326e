// The FileFix request lines: the whole state first, the changes later.
#include "core/ordering/order.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using Tags = std::vector<std::string>;

// "A B C" -> {"A", "B", "C"}: the cases read as the lines they expect.
Tags tags(std::string_view words) {
    Tags out;
    while (!words.empty()) {
        const std::size_t blank = words.find(' ');
        out.emplace_back(words.substr(0, blank));
        if (blank == std::string_view::npos) break;
        words.remove_prefix(blank + 1);
    }
    return out;
}

TEST(AreaOrder, WholeStateFirstChangesLater) {
    struct Case {
        const char* name;
        const char* catalogue;
        const char* marked;
        const char* ordered;
        bool whole;
        const char* lines;
        const char* nowOrdered;
    };
    const char* qel = "QEL.INFO QEL.NEWS QEL.TOOLS";
    const Case cases[] = {
        {"first order: every catalogue area, spelled as there", qel, "qel.news", "", false,
         "-QEL.INFO +QEL.NEWS -QEL.TOOLS", "QEL.NEWS"},
        {"later: newly marked, and an ordered area gone from the catalogue", qel,
         "QEL.INFO QEL.NEWS", "QEL.NEWS QEL.OLD", false, "+QEL.INFO -QEL.OLD", "QEL.INFO QEL.NEWS"},
        {"later: the last area unmarked", qel, "", "QEL.NEWS", false, "-QEL.NEWS", ""},
        {"later: nothing changed but the letter case", qel, "QEL.NEWS", "qel.news", false, "",
         "QEL.NEWS"},
        {"first order with nothing marked: nothing to say", qel, "", "", false, "", ""},
        {"whole state again: also the gone area", qel, "QEL.NEWS", "QEL.NEWS QEL.OLD", true,
         "-QEL.INFO +QEL.NEWS -QEL.TOOLS -QEL.OLD", "QEL.NEWS"},
        {"whole state with nothing marked cancels every area", qel, "", "", true,
         "-QEL.INFO -QEL.NEWS -QEL.TOOLS", ""},
        {"a marked area outside the catalogue is none of the uplink's business", qel,
         "QEL.NEWS OTHER.NET", "", false, "-QEL.INFO +QEL.NEWS -QEL.TOOLS", "QEL.NEWS"},
        {"an area listed twice in the catalogue goes out once", "QEL.INFO qel.info", "", "QEL.INFO",
         false, "-QEL.INFO", ""},
        {"a gone area recorded twice is cancelled once", qel, "", "QEL.OLD qel.old", false,
         "-QEL.OLD", ""},
        // The catalogue may have lost it on the way: a marked area is never
        // cancelled, and the uplink is still taken to have it.
        {"an ordered area the catalogue lacks stays while it is marked", qel, "QEL.NEWS qel.old",
         "QEL.NEWS QEL.OLD", false, "", "QEL.NEWS QEL.OLD"},
        {"also in the whole state, after the catalogue's areas", qel, "QEL.OLD QEL.INFO",
         "QEL.OLD QEL.GONE", true, "+QEL.INFO -QEL.NEWS -QEL.TOOLS -QEL.GONE", "QEL.INFO QEL.OLD"},
        {"an empty catalogue cancels only what is unmarked", "", "QEL.NEWS", "QEL.NEWS QEL.INFO",
         false, "-QEL.INFO", "QEL.NEWS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AreaOrder order =
            orderLines(tags(c.catalogue), tags(c.marked), tags(c.ordered), c.whole);
        EXPECT_EQ(order.lines, tags(c.lines));
        EXPECT_EQ(order.ordered, tags(c.nowOrdered));
        EXPECT_TRUE(order.leftOut.empty());
    }
}

// The robot reads '*' and '?' as patterns over many areas, and a control
// byte (Ctrl-Z ends the text for some readers, SOH starts a kludge) has no
// place in the request, so a catalogue tag holding one never goes out,
// neither to link nor to cancel, and neither does such a tag of the record.
TEST(AreaOrder, NeverSendsAPatternOrAControlByte) {
    const Tags catalogue = {"QEL.*", "QEL.INFO", "QEL.?", "QEL.\x1A", "QEL.\x01X", "QEL.\x7F"};
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        const AreaOrder order = orderLines(catalogue, {"QEL.*", "QEL.INFO", "QEL.\x1A"}, {}, whole);
        EXPECT_EQ(order.lines, tags("+QEL.INFO"));
        EXPECT_EQ(order.ordered, tags("QEL.INFO"));
        EXPECT_EQ(order.leftOut, (std::vector<OrderLeftOut>{{"QEL.*", kOrderPattern},
                                                            {"QEL.?", kOrderPattern},
                                                            {"QEL.\x1A", kOrderControlByte},
                                                            {"QEL.\x01X", kOrderControlByte},
                                                            {"QEL.\x7F", kOrderControlByte}}));
    }
    // A line is read by its first byte after the sign: a tag that begins
    // with a sign or the robot's command mark would be read as a command of
    // its own, and "---" ends the robot's reading (a tear line).
    const Tags robotWords = {"-QEL.X", "--QEL.OLD", "---", "+QEL.Y", "%LIST", "QEL-A+B%C"};
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        const AreaOrder order = orderLines(robotWords, robotWords, {"%HELP", "--OLD"}, whole);
        EXPECT_EQ(order.lines, tags("+QEL-A+B%C"));
        EXPECT_EQ(order.ordered, tags("QEL-A+B%C"));
        EXPECT_EQ(order.leftOut, (std::vector<OrderLeftOut>{{"-QEL.X", kOrderCommand},
                                                            {"--QEL.OLD", kOrderTearLine},
                                                            {"---", kOrderTearLine},
                                                            {"+QEL.Y", kOrderCommand},
                                                            {"%LIST", kOrderCommand}}));
    }
    // Nothing but a pattern marked: nothing to say.
    EXPECT_TRUE(orderLines(catalogue, tags("QEL.*"), {}).lines.empty());
    // A recorded tag gone from the catalogue is cancelled only when it may go out.
    EXPECT_EQ(
        orderLines(tags("QEL.INFO"), tags("QEL.INFO"), {"QEL.INFO", "OLD.\x1A", "OLD.A"}).lines,
        tags("-OLD.A"));
}

}  // namespace
