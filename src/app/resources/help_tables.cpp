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

constexpr HelpTable kTables[] = {{5000, kTable5000}};

constexpr HelpSubtable kSubtables[] = {
    {5100, kSubtable5100}, {5200, kSubtable5200}, {5400, kSubtable5400}, {5500, kSubtable5500},
    {5600, kSubtable5600}, {5700, kSubtable5700}, {5800, kSubtable5800}, {5900, kSubtable5900},
};

}  // namespace

std::span<const HelpTable> resHelpTables() {
    return kTables;
}

std::span<const HelpSubtable> resHelpSubtables() {
    return kSubtables;
}
