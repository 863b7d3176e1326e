#include "app/resources/help_tables.h"

#include "app/resources/ids.h"

namespace {

constexpr HelpTableEntry kDialogHelpTable[] = {
    {kMainDialogId, kHelpSubtableMain, kPanelMain},
    {kAreaMarkDialogId, kHelpSubtableAreaMark, kPanelAreaMark},
    {kNoticeDialogId, kHelpSubtableNotice, kPanelNotice},
    {kProductInfoDialogId, kHelpSubtableProductInfo, kPanelProductInfo},
    {kMaximusDialogId, kHelpSubtableMaximus, kPanelMaximus},
    {kAdeptDialogId, kHelpSubtableAdept, kPanelAdept},
    {kTickerDialogId, kHelpSubtableTicker, kPanelTicker},
    {kDummyTicsDialogId, kHelpSubtableDummyTics, kPanelDummyTics},
    {kFileboneDialogId, kHelpSubtableFilebone, kPanelFilebone},
};

// Every subtable names its dialog's own panel, so whatever control has the
// focus, help ends at that dialog's panel; only the buttons that choose an
// output for today's systems lead to that output's panel. Besides control 1
// (DID_OK), the main dialog's subtable maps its own id and its first
// pull-down.
constexpr HelpSubtableItem kMainSubtable[] = {
    {DID_OK, kPanelMain}, {kMainDialogId, kPanelMain}, {kMenuInfo, kPanelMain}};
constexpr HelpSubtableItem kAreaMarkSubtable[] = {{DID_OK, kPanelAreaMark}};
constexpr HelpSubtableItem kNoticeSubtable[] = {{DID_OK, kPanelNotice}};
constexpr HelpSubtableItem kProductInfoSubtable[] = {{DID_OK, kPanelProductInfo}};
constexpr HelpSubtableItem kMaximusSubtable[] = {{DID_OK, kPanelMaximus},
                                                 {kMaximusGrammar3, kPanelMaximus3}};
constexpr HelpSubtableItem kTickerSubtable[] = {{DID_OK, kPanelTicker},
                                                {kTickerFidoconfig, kPanelFidoconfig}};
constexpr HelpSubtableItem kDummyTicsSubtable[] = {{DID_OK, kPanelDummyTics}};
constexpr HelpSubtableItem kAdeptSubtable[] = {{DID_OK, kPanelAdept}};
constexpr HelpSubtableItem kFileboneSubtable[] = {{DID_OK, kPanelFilebone}};

const HelpTableEntry* findEntry(ULONG tableId, USHORT windowId) {
    for (const HelpTableEntry& e : helpTable(tableId)) {
        if (e.windowId == windowId) return &e;
    }
    return nullptr;
}

}  // namespace

std::span<const HelpTableEntry> helpTable(ULONG id) {
    if (id == kHelpTable) return kDialogHelpTable;
    return {};
}

std::span<const HelpSubtableItem> helpSubtable(ULONG id) {
    switch (id) {
        case kHelpSubtableMain:
            return kMainSubtable;
        case kHelpSubtableAreaMark:
            return kAreaMarkSubtable;
        case kHelpSubtableNotice:
            return kNoticeSubtable;
        case kHelpSubtableProductInfo:
            return kProductInfoSubtable;
        case kHelpSubtableMaximus:
            return kMaximusSubtable;
        case kHelpSubtableTicker:
            return kTickerSubtable;
        case kHelpSubtableDummyTics:
            return kDummyTicsSubtable;
        case kHelpSubtableFilebone:
            return kFileboneSubtable;
        case kHelpSubtableAdept:
            return kAdeptSubtable;
        default:
            return {};
    }
}

USHORT helpTablePanel(ULONG tableId, USHORT windowId, USHORT controlId) {
    const HelpTableEntry* entry = findEntry(tableId, windowId);
    if (entry == nullptr) return 0;
    for (const HelpSubtableItem& item : helpSubtable(entry->subtableId)) {
        if (item.controlId == controlId) return item.panel;
    }
    return entry->extendedPanel;
}

USHORT helpTableExtendedPanel(ULONG tableId, USHORT windowId) {
    const HelpTableEntry* entry = findEntry(tableId, windowId);
    return entry == nullptr ? 0 : entry->extendedPanel;
}
