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
    {kMailerDialogId, kHelpSubtableMailer, kPanelMailer},
    {kOrderDialogId, kHelpSubtableOrder, kPanelOrder},
    {kChangesDialogId, kHelpSubtableChanges, kPanelChanges},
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
constexpr HelpSubtableItem kMailerSubtable[] = {{DID_OK, kPanelMailer}};
constexpr HelpSubtableItem kOrderSubtable[] = {{DID_OK, kPanelOrder}};
constexpr HelpSubtableItem kChangesSubtable[] = {{DID_OK, kPanelChanges}};

constexpr HelpTable kTables[] = {{kHelpTable, kDialogHelpTable}};

constexpr HelpSubtable kSubtables[] = {
    {kHelpSubtableMain, kMainSubtable},           {kHelpSubtableAreaMark, kAreaMarkSubtable},
    {kHelpSubtableNotice, kNoticeSubtable},       {kHelpSubtableProductInfo, kProductInfoSubtable},
    {kHelpSubtableMaximus, kMaximusSubtable},     {kHelpSubtableTicker, kTickerSubtable},
    {kHelpSubtableDummyTics, kDummyTicsSubtable}, {kHelpSubtableAdept, kAdeptSubtable},
    {kHelpSubtableMailer, kMailerSubtable},       {kHelpSubtableFilebone, kFileboneSubtable},
    {kHelpSubtableOrder, kOrderSubtable},         {kHelpSubtableChanges, kChangesSubtable},
};

}  // namespace

View<const HelpTable> resHelpTables() {
    return kTables;
}

View<const HelpSubtable> resHelpSubtables() {
    return kSubtables;
}
