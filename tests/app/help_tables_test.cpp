// Help tables 5000 and 5100 to 5950: every dialog ends at its own panel, the
// buttons that choose an output for today's systems at that output's.
#include <gtest/gtest.h>

#include <array>

#include "app/resources/help_tables.h"
#include "app/resources/ids.h"

namespace {

TEST(HelpTables, Table5000NamesDialogsInOrder) {
    std::vector<std::array<int, 3>> entries;
    for (const HelpTableEntry& e : helpTable(kHelpTable)) {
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
                           {kFileboneDialogId, kHelpSubtableFilebone, kPanelFilebone}}));
    EXPECT_TRUE(helpTable(kHelpSubtableMain).empty());
}

TEST(HelpTables, SubtablesNameOnlyTheirDialogsPanel) {
    std::vector<std::array<int, 2>> main;
    for (const HelpSubtableItem& i : helpSubtable(kHelpSubtableMain))
        main.push_back({i.controlId, i.panel});
    EXPECT_EQ(main,
              (std::vector<std::array<int, 2>>{
                  {DID_OK, kPanelMain}, {kMainDialogId, kPanelMain}, {kMenuInfo, kPanelMain}}));
    // Each subtable's number is its panel's, less one; the Maximus and
    // ticker dialogs add the panel of their output for today's systems.
    for (int id : {kHelpSubtableAreaMark, kHelpSubtableNotice, kHelpSubtableProductInfo,
                   kHelpSubtableMaximus, kHelpSubtableTicker, kHelpSubtableDummyTics,
                   kHelpSubtableAdept, kHelpSubtableFilebone}) {
        SCOPED_TRACE(id);
        const bool withOutput = id == kHelpSubtableMaximus || id == kHelpSubtableTicker;
        ASSERT_EQ(helpSubtable(id).size(), withOutput ? 2u : 1u);
        EXPECT_EQ(helpSubtable(id)[0].controlId, DID_OK);
        EXPECT_EQ(helpSubtable(id)[0].panel, id + 1);
    }
    EXPECT_EQ(helpSubtable(kHelpSubtableMaximus)[1].panel, kPanelMaximus3);
    EXPECT_EQ(helpSubtable(kHelpSubtableTicker)[1].panel, kPanelFidoconfig);
    EXPECT_TRUE(helpSubtable(kPanelForm - 1).empty());  // the form asks for its panel itself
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
        {kMaximusDialogId, kMaximusGrammar2, kPanelMaximus},
        {kMaximusDialogId, kMaximusGrammar3, kPanelMaximus3},
        {kTickerDialogId, kTickerTTick, kPanelTicker},
        {kTickerDialogId, kTickerFidoconfig, kPanelFidoconfig},
        {kFileboneDialogId, kFileboneList, kPanelFilebone},
        // The form dialog and its pages have no entry.
        {kFormDialogId, DID_OK, 0},
        {kFormGeneralPageId, DID_OK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window * 10000 + c.control);
        EXPECT_EQ(helpTablePanel(kHelpTable, c.window, c.control), c.panel);
    }
    EXPECT_EQ(helpTablePanel(kHelpTable - 1, kMainDialogId, DID_OK), 0);
    EXPECT_EQ(helpTableExtendedPanel(kHelpTable, kDummyTicsDialogId), kPanelDummyTics);
    EXPECT_EQ(helpTableExtendedPanel(kHelpTable, kFormDialogId), 0);
}

}  // namespace
