#include "app/resources/help_tables.h"

namespace {

constexpr HelpTableEntry kTable5000[] = {
    {3000, 5100, 5101},  // main dialog
    {3010, 5200, 5201},  // area marking
    {3041, 5400, 5401},  // notice
    {3045, 5500, 5501},  // product information
    {3053, 5600, 5601},  // Maximus/2 CBCS area file
    {3600, 5900, 5901},  // AdeptXBBS area file
    {3065, 5700, 5701},  // ticker area definitions
    {3068, 5800, 5801},  // dummy TIC files
};

// Every subtable names only its dialog's own panel, so whatever control has
// the focus, help ends at that dialog's panel.
constexpr HelpSubtableItem kSubtable5100[] = {{1, 5101}, {3000, 5101}, {2000, 5101}};
constexpr HelpSubtableItem kSubtable5200[] = {{1, 5201}};
constexpr HelpSubtableItem kSubtable5400[] = {{1, 5401}};
constexpr HelpSubtableItem kSubtable5500[] = {{1, 5501}};
constexpr HelpSubtableItem kSubtable5600[] = {{1, 5601}};
constexpr HelpSubtableItem kSubtable5700[] = {{1, 5701}};
constexpr HelpSubtableItem kSubtable5800[] = {{1, 5801}};
constexpr HelpSubtableItem kSubtable5900[] = {{1, 5901}};

const HelpTableEntry* findEntry(ULONG tableId, USHORT windowId) {
    for (const HelpTableEntry& e : helpTable(tableId)) {
        if (e.windowId == windowId) return &e;
    }
    return nullptr;
}

}  // namespace

std::span<const HelpTableEntry> helpTable(ULONG id) {
    if (id == 5000) return kTable5000;
    return {};
}

std::span<const HelpSubtableItem> helpSubtable(ULONG id) {
    switch (id) {
        case 5100:
            return kSubtable5100;
        case 5200:
            return kSubtable5200;
        case 5400:
            return kSubtable5400;
        case 5500:
            return kSubtable5500;
        case 5600:
            return kSubtable5600;
        case 5700:
            return kSubtable5700;
        case 5800:
            return kSubtable5800;
        case 5900:
            return kSubtable5900;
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
