// Help tables 5000 and 5100 to 5900, as the program registers them: every
// dialog ends at its own panel.
#include <gtest/gtest.h>

#include <array>

#include "pm/help_manager.h"
#include "pm/pm_resources.h"

namespace {

TEST(HelpTables, Table5000NamesDialogsInOrder) {
    std::vector<std::array<int, 3>> entries;
    for (const HelpTableEntry& e : pmFindHelpTable(0, 5000)) {
        entries.push_back({e.windowId, e.subtableId, e.extendedPanel});
    }
    EXPECT_EQ(entries, (std::vector<std::array<int, 3>>{{3000, 5100, 5101},
                                                        {3010, 5200, 5201},
                                                        {3041, 5400, 5401},
                                                        {3045, 5500, 5501},
                                                        {3053, 5600, 5601},
                                                        {3600, 5900, 5901},
                                                        {3065, 5700, 5701},
                                                        {3068, 5800, 5801}}));
    EXPECT_TRUE(pmFindHelpTable(0, 5100).empty());
}

TEST(HelpTables, SubtablesNameOnlyTheirDialogsPanel) {
    std::vector<std::array<int, 2>> main;
    for (const HelpSubtableItem& i : pmFindHelpSubtable(0, 5100))
        main.push_back({i.controlId, i.panel});
    EXPECT_EQ(main, (std::vector<std::array<int, 2>>{{1, 5101}, {3000, 5101}, {2000, 5101}}));
    for (int id : {5200, 5400, 5500, 5600, 5700, 5800, 5900}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(pmFindHelpSubtable(0, id).size(), 1u);
        EXPECT_EQ(pmFindHelpSubtable(0, id)[0].controlId, 1);
        EXPECT_EQ(pmFindHelpSubtable(0, id)[0].panel, id + 1);
    }
    EXPECT_TRUE(pmFindHelpSubtable(0, 5300).empty());  // the form asks for its panel itself
}

TEST(HelpTables, AnyFocusEndsAtTheDialogsPanel) {
    struct Case {
        USHORT window, control, panel;
    } const cases[] = {
        {3000, 1, 5101}, {3000, 2000, 5101}, {3000, 3009, 5101},  // not in 5100: extended
        {3010, 1, 5201}, {3010, 3012, 5201}, {3041, 3043, 5401}, {3045, 3052, 5501},
        {3053, 0, 5601}, {3600, 3064, 5901}, {3065, 3009, 5701}, {3068, 1, 5801},
        {3500, 1, 0},    {3502, 1, 0},  // the form dialog and its pages have no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window * 10000 + c.control);
        EXPECT_EQ(hmHelpTablePanel(0, 5000, c.window, c.control), c.panel);
    }
    EXPECT_EQ(hmHelpTablePanel(0, 4999, 3000, 1), 0);
    EXPECT_EQ(hmHelpTableExtendedPanel(0, 5000, 3068), 5801);
    EXPECT_EQ(hmHelpTableExtendedPanel(0, 5000, 3500), 0);
}

}  // namespace
