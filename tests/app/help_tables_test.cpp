// Help tables 5000 and 5100 to 5960, as the program registers them: every
// dialog ends at its own panel, the buttons that choose an output for today's
// systems at that output's.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/resources/ids.h"
#include "core/ipf/ipf_library.h"
#include "pm/help_manager.h"
#include "pm/pm_resources.h"

namespace {

// Table 5000 names every dialog that asks for help, in the order the help
// manager searches it. Each entry's subtable maps control 1 to the dialog's
// own panel, numbered one above the subtable; the main dialog's also maps
// its own id and first pull-down there, and the Maximus and ticker dialogs
// send the button of their output for today's systems to that output's
// panel. The shipped help library has every panel named.
TEST(HelpTables, EveryEntryEndsAtItsDialogsOwnPanel) {
    std::ifstream in(QEL_SOURCE_DIR "/help/VUZEDUV.IPF", std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(in), {}};
    const IpfLibrary library = ipfParse(source);
    using Items = std::vector<std::array<int, 2>>;
    const auto othersOf = [](USHORT dialog, int panel) {
        switch (dialog) {
            case kMainDialogId:
                return Items{{kMainDialogId, panel}, {kMenuInfo, panel}};
            case kMaximusDialogId:
                return Items{{kMaximusGrammar3, kPanelMaximus3}};
            case kTickerDialogId:
                return Items{{kTickerFidoconfig, kPanelFidoconfig}};
            default:
                return Items{};
        }
    };
    std::vector<int> dialogs;
    for (const HelpTableEntry& e : pmFindHelpTable(0, kHelpTable)) {
        SCOPED_TRACE(e.windowId);
        dialogs.push_back(e.windowId);
        EXPECT_NE(pmFindDialog(0, e.windowId), nullptr);
        EXPECT_EQ(e.extendedPanel, e.subtableId + 1);
        Items items;
        for (const HelpSubtableItem& i : pmFindHelpSubtable(0, e.subtableId)) {
            items.push_back({i.controlId, i.panel});
            EXPECT_GE(ipfFindPanelByRes(library, i.panel), 0) << i.panel;
        }
        Items expected{{DID_OK, e.extendedPanel}};
        for (const auto& item : othersOf(e.windowId, e.extendedPanel)) expected.push_back(item);
        EXPECT_EQ(items, expected);
    }
    EXPECT_EQ(dialogs, (std::vector<int>{kMainDialogId, kAreaMarkDialogId, kNoticeDialogId,
                                         kProductInfoDialogId, kMaximusDialogId, kAdeptDialogId,
                                         kTickerDialogId, kDummyTicsDialogId, kFileboneDialogId,
                                         kMailerDialogId, kOrderDialogId, kChangesDialogId}));
    EXPECT_TRUE(pmFindHelpTable(0, kHelpSubtableMain).empty());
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
        {kMaximusDialogId, kMaximusGrammar2, kPanelMaximus},
        {kMaximusDialogId, kMaximusGrammar3, kPanelMaximus3},
        {kTickerDialogId, kTickerTTick, kPanelTicker},
        {kTickerDialogId, kTickerFidoconfig, kPanelFidoconfig},
        {kFileboneDialogId, kFileboneList, kPanelFilebone},
        {kMailerDialogId, kMailerOutbound, kPanelMailer},
        {kOrderDialogId, kOrderPassword, kPanelOrder},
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
