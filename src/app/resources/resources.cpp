// The menu, the index over every dialog template, and the resource table the
// program registers with the windowing layer.
#include "app/resources/resources.h"

#include <algorithm>
#include <array>

#include "app/resources/dialogs.h"
#include "app/resources/help_tables.h"
#include "app/resources/icons.h"

namespace {

constexpr USHORT kPullDown = MIS_TEXT | MIS_SUBMENU;
constexpr MenuItemTemplate kSeparator = {1, MID_SEPARATOR, MIS_SEPARATOR, ""};

// The main dialog's action bar. "~" marks the mnemonic letter.
constexpr MenuItemTemplate kMainMenuItems[] = {
    {0, 2000, kPullDown, "~Informationen"},
    {1, 2001, MIS_TEXT, "Die ~Idee"},
    {1, 2002, MIS_TEXT, "~Realisierung"},
    kSeparator,
    {1, 2003, MIS_TEXT, "Mail- & File-~Echos"},
    {1, 2004, MIS_TEXT, "Rou~ting im QEL Net"},
    {1, 2021, MIS_TEXT, "Teil~nehmer im QEL-Net"},
    {1, 2005, MIS_TEXT, "~Magics"},
    kSeparator,
    {1, 2006, MIS_TEXT, "~QEL Antrag"},
    {0, 2008, kPullDown, "~Areaverwaltung"},
    {1, 2009, MIS_TEXT, "~Areas markieren"},
    kSeparator,
    {1, 2010, MIS_TEXT, "~Maximus CBCS"},
    {1, 2022, MIS_TEXT, "Adept~XBBS"},
    {1, 2011, MIS_TEXT, "~Ticker"},
    {1, 2012, MIS_TEXT, "~Dummy TICs"},
    {0, 2013, kPullDown, "~Dienste"},
    {1, 2014, MIS_TEXT, "~Antrag"},
    kSeparator,
    {1, 2015, MIS_TEXT, "~Ende"},
    {0, 2016, kPullDown | MIS_HELP | MIS_BUTTONSEPARATOR, "~Hilfe"},
    {1, 2017, MIS_TEXT, "Hilfe ~Index"},
    {1, 2018, MIS_TEXT, "~Allgemeine Hilfe"},
    {1, 2019, MIS_TEXT,
     "Hilfe \x81"
     "ber ~Hilfe"},
    kSeparator,
    {1, 2020, MIS_TEXT, "~Produkt Information"},
};

constexpr MenuTemplate kMainMenu = {3000, kMainMenuItems};
constexpr std::array<const MenuTemplate*, 1> kMenus = {&kMainMenu};

constexpr std::array<const DialogTemplate*, 13> kDialogs = {
    &kMainDialog,   &kAreaMarkDialog, &kNoticeDialog, &kProductInfoDialog, &kMaximusDialog,
    &kTickerDialog, &kDummyTicDialog, &kFormDialog,   &kGeneralPage,       &kLinesPage,
    &kNetworkPage,  &kServerPage,     &kAdeptDialog,
};

const PmResourceModule& programModule() {
    static const PmResourceModule module = {
        kDialogs, kMenus, resAllStrings(), resHelpTables(), resHelpSubtables(), kIconDirectory,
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

std::span<const DialogTemplate* const> resAllDialogs() {
    return kDialogs;
}

void resRegister() {
    resInitIcons();
    pmRegisterResources(0, &programModule());
}
