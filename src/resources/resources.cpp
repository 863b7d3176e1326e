// The menu, the string table and the index over every dialog template.
#include "resources/resources.h"

#include <algorithm>
#include <array>

#include "resources/dialogs.h"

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

constexpr StringResource kStrings[] = {
    {4001,
     "Das Konfigurationsfile 'VuzEduv.CFG' konnte nicht gefunden werden. Wenn Sie das Tool zum "
     "ersten Mal benutzen, k\x94nnen Sie die Meldung ignorieren."},
    {4002,
     "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) %d Fehler entdeckt, der erste in "
     "der Zeile %d."},
    {4003, "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden werden."},
    {4004,
     "Beim Parsen des Area-Definitionsfiles 'QelAreas.DAT' wurde(n) %d Fehler entdeckt, der erste "
     "in der Zeile %d."},
    {4005, " Die Area-Verwaltung steht daher nicht zur Verf\x81gung."},
    {4006, "QEL Info - Antragsformular erzeugt!"},
    {4007,
     "Das Antragsformular wurde unter dem Namen '%s' in dem aktuellen Verzeichnis erzeugt. Bitte "
     "senden Sie es per Crash an 'QEL-Verwalter', %s."},
    {4008, "QEL Info - Unvollst\x84ndige Angaben!"},
    {4009,
     "Es wurden nicht alle notwendigen Eingabefelder ausgef\x81llt, bitte vervollst\x84ndigen Sie "
     "die Angaben."},
    // Notices of an input file that was opened but gave no bytes.
    {4010,
     "Das Konfigurationsfile 'VuzEduv.CFG' ist leer. Wenn Sie das Tool zum ersten Mal benutzen, "
     "k\x94nnen Sie die Meldung ignorieren."},
    {4011, "Das Area-Definitionsfile 'QelAreas.DAT' ist leer."},
    {4050, "Allgemein"},
    {4051, "Lines"},
    {4052, "QEL"},
    {4053, "Server"},
};

constexpr std::array<const DialogTemplate*, 13> kDialogs = {
    &kMainDialog,   &kAreaMarkDialog, &kNoticeDialog, &kProductInfoDialog, &kMaximusDialog,
    &kTickerDialog, &kDummyTicDialog, &kFormDialog,   &kGeneralPage,       &kLinesPage,
    &kNetworkPage,  &kServerPage,     &kAdeptDialog,
};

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

PCSZ resFindString(ULONG id) {
    const auto* it = std::find_if(std::begin(kStrings), std::end(kStrings),
                                  [id](const StringResource& s) { return s.id == id; });
    return it == std::end(kStrings) ? nullptr : it->text;
}

std::span<const DialogTemplate* const> resAllDialogs() {
    return kDialogs;
}
