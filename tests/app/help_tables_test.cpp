// Help tables 5000 and 5100 to 5900, as the program registers them: every
// dialog ends at its own panel.
#include <gtest/gtest.h>

#include <array>

#include "app/resources/ids.h"
#include "pm/help_manager.h"
#include "pm/pm_resources.h"

namespace {

TEST(HelpTables, Table5000NamesDialogsInOrder) {
    std::vector<std::array<int, 3>> entries;
    for (const HelpTableEntry& e : pmFindHelpTable(0, kHelpTable)) {
        entries.push_back({e.windowId, e.subtableId, e.extendedPanel});
    }
    EXPECT_EQ(entries, (std::vector<std::array<int, 3>>{
                           {kMainDialogId, kHelpSubtableMain, kPanelMain},
                           {kAreaMarkDialogId, kHelpSubtableAreaMark, kPanelAreaMark},
                           {kNoticeDialogId, kHelpSubtableNotice, kPanelNotice},
                           {kProductInfoDialogId, kHelpSubtableProductInfo, kPanelProductInfo},
                           {kMaximusDialogId, kHelpSubtableMaximus, kPanelMaximus},
                           {kAdeptDialogId, kHelpSubtableAdept, kPanelAdept},
                           {kTickerDialogId, kHelpSubtableTicker, kPanelTicker},
                           {kDummyTicsDialogId, kHelpSubtableDummyTics, kPanelDummyTics},
                           {kMailerDialogId, kHelpSubtableMailer, kPanelMailer}}));
    EXPECT_TRUE(pmFindHelpTable(0, kHelpSubtableMain).empty());
}

TEST(HelpTables, SubtablesNameOnlyTheirDialogsPanel) {
    std::vector<std::array<int, 2>> main;
    for (const HelpSubtableItem& i : pmFindHelpSubtable(0, kHelpSubtableMain))
        main.push_back({i.controlId, i.panel});
    EXPECT_EQ(main,
              (std::vector<std::array<int, 2>>{
                  {DID_OK, kPanelMain}, {kMainDialogId, kPanelMain}, {kMenuInfo, kPanelMain}}));
    // Each subtable's number is its panel's, less one.
    for (int id : {kHelpSubtableAreaMark, kHelpSubtableNotice, kHelpSubtableProductInfo,
                   kHelpSubtableMaximus, kHelpSubtableTicker, kHelpSubtableDummyTics,
                   kHelpSubtableAdept, kHelpSubtableMailer}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(pmFindHelpSubtable(0, id).size(), 1u);
        EXPECT_EQ(pmFindHelpSubtable(0, id)[0].controlId, DID_OK);
        EXPECT_EQ(pmFindHelpSubtable(0, id)[0].panel, id + 1);
    }
    // The form asks for its panel itself.
    EXPECT_TRUE(pmFindHelpSubtable(0, kPanelForm - 1).empty());
}

TEST(HelpTables, AnyFocusEndsAtTheDialogsPanel) {
    struct Case {
        USHORT window, control, panel;
    } const cases[] = {
        {kMainDialogId, DID_OK, kPanelMain},
        {kMainDialogId, kMenuInfo, kPanelMain},
        {kMainDialogId, kMainHelpButton, kPanelMain},  // not in its subtable: extended
        {kAreaMarkDialogId, DID_OK, kPanelAreaMark},
        {kAreaMarkDialogId, kAreaMarkOk, kPanelAreaMark},
        {kNoticeDialogId, kNoticeOk, kPanelNotice},
        {kProductInfoDialogId, kProductMadeForYou, kPanelProductInfo},
        {kMaximusDialogId, 0, kPanelMaximus},
        {kAdeptDialogId, kGeneratorCancel, kPanelAdept},
        {kTickerDialogId, kGeneratorHelp, kPanelTicker},
        {kDummyTicsDialogId, DID_OK, kPanelDummyTics},
        {kMailerDialogId, kMailerOutbound, kPanelMailer},
        // The form dialog and its pages have no entry.
        {kFormDialogId, DID_OK, 0},
        {kFormGeneralPageId, DID_OK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window * 10000 + c.control);
        EXPECT_EQ(hmHelpTablePanel(0, kHelpTable, c.window, c.control), c.panel);
    }
    EXPECT_EQ(hmHelpTablePanel(0, kHelpTable - 1, kMainDialogId, DID_OK), 0);
    EXPECT_EQ(hmHelpTableExtendedPanel(0, kHelpTable, kDummyTicsDialogId), kPanelDummyTics);
    EXPECT_EQ(hmHelpTableExtendedPanel(0, kHelpTable, kFormDialogId), 0);
}

}  // namespace
