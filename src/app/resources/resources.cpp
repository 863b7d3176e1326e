// The menu, the index over every dialog template, and the resource table the
// program registers with the windowing layer.
#include "app/resources/resources.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/resources/dialogs.h"
#include "app/resources/help_tables.h"
#include "app/resources/icons.h"
#include "app/resources/ids.h"
#include "core/text/string_table.h"

namespace {

constexpr USHORT kPullDown = MIS_TEXT | MIS_SUBMENU;
constexpr MenuItemTemplate kSeparator = {1, MID_SEPARATOR, MIS_SEPARATOR, ""};

// The main dialog's action bar. "~" marks the mnemonic letter.
constexpr MenuItemTemplate kMainMenuItems[] = {
    {0, kMenuInfo, kPullDown, "~Informationen"},
    {1, kCmdIdea, MIS_TEXT, "Die ~Idee"},
    {1, kCmdRealisation, MIS_TEXT, "~Realisierung"},
    kSeparator,
    {1, kCmdEchos, MIS_TEXT, "Mail- & File-~Echos"},
    {1, kCmdRouting, MIS_TEXT, "Rou~ting im QEL Net"},
    {1, kCmdMembers, MIS_TEXT, "Teil~nehmer im QEL-Net"},
    {1, kCmdMagics, MIS_TEXT, "~Magics"},
    kSeparator,
    {1, kCmdFormInfo, MIS_TEXT, "~QEL Antrag"},
    {0, kMenuAreas, kPullDown, "~Areaverwaltung"},
    {1, kCmdMarkAreas, MIS_TEXT, "~Areas markieren"},
    kSeparator,
    {1, kCmdMaximus, MIS_TEXT, "~Maximus CBCS"},
    {1, kCmdAdept, MIS_TEXT, "Adept~XBBS"},
    {1, kCmdTicker, MIS_TEXT, "~Ticker"},
    {1, kCmdDummyTics, MIS_TEXT, "~Dummy TICs"},
    {1, kCmdFilebone, MIS_TEXT, "~FILEBONE.NA-Liste"},
    kSeparator,
    {1, kCmdOrderAreas, MIS_TEXT, "Areas beim ~Uplink bestellen"},
    {1, kCmdCatalogueChanges, MIS_TEXT, "~Katalog-\x8Enderungen"},
    {0, kMenuServices, kPullDown, "~Dienste"},
    {1, kCmdForm, MIS_TEXT, "~Antrag"},
    {1, kCmdMailer, MIS_TEXT, "~Mailer"},
    kSeparator,
    {1, kCmdExit, MIS_TEXT, "~Ende"},
    {0, kMenuHelp, kPullDown | MIS_HELP | MIS_BUTTONSEPARATOR, "~Hilfe"},
    {1, kCmdHelpIndex, MIS_TEXT, "Hilfe ~Index"},
    {1, kCmdGeneralHelp, MIS_TEXT, "~Allgemeine Hilfe"},
    {1, kCmdHelpForHelp, MIS_TEXT,
     "Hilfe \x81"
     "ber ~Hilfe"},
    kSeparator,
    {1, kCmdProductInfo, MIS_TEXT, "~Produkt Information"},
};

constexpr MenuTemplate kMainMenu = {kMainMenuId, kMainMenuItems};
constexpr std::array<const MenuTemplate*, 1> kMenus = {&kMainMenu};

constexpr std::array<const DialogTemplate*, 17> kDialogs = {
    &kMainDialog,   &kAreaMarkDialog, &kNoticeDialog, &kProductInfoDialog, &kMaximusDialog,
    &kTickerDialog, &kDummyTicDialog, &kFormDialog,   &kGeneralPage,       &kLinesPage,
    &kNetworkPage,  &kServerPage,     &kAdeptDialog,  &kFileboneDialog,    &kMailerDialog,
    &kOrderDialog,  &kChangesDialog,
};

// The string table lives in the core, which batch mode shares; the windowing
// layer takes it in records of its own.
View<const StringTableEntry> programStrings() {
    static const std::vector<StringTableEntry> strings = [] {
        std::vector<StringTableEntry> entries;
        for (const StringResource& s : resAllStrings()) entries.push_back({s.id, s.text});
        return entries;
    }();
    return strings;
}

const PmResourceModule& programModule() {
    static const PmResourceModule module = {
        kDialogs, kMenus, programStrings(), resHelpTables(), resHelpSubtables(), kIconDirectory,
    };
    return module;
}

}  // namespace

const DialogTemplate* resFindDialog(ULONG id) {
    for (const DialogTemplate* d : kDialogs) {
        if (d->id == id) return d;
    }
    return nullptr;
}

const MenuTemplate* resFindMenu(ULONG id) {
    return id == kMainMenu.id ? &kMainMenu : nullptr;
}

View<const DialogTemplate* const> resAllDialogs() {
    return kDialogs;
}

void resRegister() {
    resInitIcons();
    pmRegisterResources(0, &programModule());
}
