// The program's resources as data: string table and template texts byte for
// byte in code page 437, template structure and the menu.
#include <gtest/gtest.h>

#include <QWidget>

#include <set>
#include <string>

#include "app/resources/ids.h"
#include "app/resources/resources.h"
#include "core/host/cp437.h"
#include "pm/pm.h"
#include "pm/pm_qt.h"

namespace {

std::string loadString(ULONG id, LONG size = 500) {
    std::string buffer(size > 0 ? size : 1, '\x7f');
    const LONG n = WinLoadString(nullptr, 0, id, size, buffer.data());
    return buffer.substr(0, n);
}

TEST(StringTable, EveryStringByteForByte) {
    struct Case {
        ULONG id;
        const char* utf8;
    };
    const Case cases[] = {
        {kStrConfigMissing,
         "Das Konfigurationsfile 'VuzEduv.CFG' konnte nicht gefunden werden. Wenn Sie das Tool "
         "zum ersten Mal benutzen, können Sie die Meldung ignorieren."},
        {kStrConfigProblems,
         "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) %d Fehler entdeckt, der erste "
         "in der Zeile %d."},
        {kStrAreasMissing, "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden werden."},
        {kStrAreasProblems,
         "Beim Parsen des Area-Definitionsfiles 'QelAreas.DAT' wurde(n) %d Fehler entdeckt, der "
         "erste in der Zeile %d."},
        {kStrAreasUnavailable, " Die Area-Verwaltung steht daher nicht zur Verfügung."},
        {kStrFormCreatedTitle, "QEL Info - Antragsformular erzeugt!"},
        {kStrFormCreated,
         "Das Antragsformular wurde unter dem Namen '%s' in dem aktuellen Verzeichnis erzeugt. "
         "Bitte senden Sie es per Crash an 'QEL-Verwalter', %s."},
        {kStrFormIncompleteTitle, "QEL Info - Unvollständige Angaben!"},
        {kStrFormIncomplete,
         "Es wurden nicht alle notwendigen Eingabefelder ausgefüllt, bitte vervollständigen Sie "
         "die Angaben."},
        {kStrConfigEmpty,
         "Das Konfigurationsfile 'VuzEduv.CFG' ist leer. Wenn Sie das Tool zum ersten Mal "
         "benutzen, können Sie die Meldung ignorieren."},
        {kStrAreasEmpty, "Das Area-Definitionsfile 'QelAreas.DAT' ist leer."},
        {kStrFormQueued,
         "Das Antragsformular wurde unter dem Namen '%s' in dem aktuellen Verzeichnis erzeugt und "
         "im Outbound Ihres Mailers per Crash an 'QEL-Verwalter', %s, eingetragen."},
        {kStrTabGeneral, "Allgemein"},
        {kStrTabLines, "Lines"},
        {kStrTabNetwork, "QEL"},
        {kStrTabServer, "Server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(loadString(c.id), utf8ToCp437(c.utf8));
    }
    EXPECT_EQ(loadString(kStrFormIncompleteTitle).at(19), '\x84');  // "ä" is one byte
}

TEST(StringTable, CutToTheBufferAndMissingStringsEmpty) {
    EXPECT_EQ(loadString(kStrFormCreatedTitle, 9), "QEL Info");
    EXPECT_EQ(loadString(kStrFormCreatedTitle, 1), "");
    EXPECT_EQ(loadString(kStrFormQueued + 1), "");
    char untouched[1] = {'x'};
    EXPECT_EQ(WinLoadString(nullptr, 0, kStrFormCreatedTitle, 0, untouched), 0);
    EXPECT_EQ(untouched[0], 'x');
}

TEST(DialogTemplates, TitlesAndTextsInCodePage437) {
    struct Case {
        ULONG dialog;
        USHORT control;  // 0 for the title
        const char* utf8;
    };
    const Case cases[] = {
        {kMainDialogId, 0, "QEL Info - Informations and Support Utility"},
        {kAreaMarkDialogId, 0, "QEL Info - Areas markieren"},
        {kNoticeDialogId, 0, "QEL Info - Warning"},
        {kProductInfoDialogId, 0, "Product information"},
        {kMaximusDialogId, 0, "QEL Area Definitionsfile für Maximus/2 CBCS erzeugen"},
        {kAdeptDialogId, 0, "QEL Area Definitionsfile für AdeptXBBS erzeugen"},
        {kTickerDialogId, 0, "QEL Area Definitionen für Ticker erzeugen"},
        {kDummyTicsDialogId, 0, "Dummy TICs für markierte QEL Areas erzeugen"},
        {kFormDialogId, 0, "Antrag"},
        {kDummyTicsDialogId, kDummyPathLabel, "Directory für TICs & Files:"},
        {kDummyTicsDialogId, kDummyOriginLabel, "Origin Node für die TICs:"},
        {kDummyTicsDialogId, kDummyFormatBox, "TIC-Format"},
        {kDummyTicsDialogId, kDummyComplete,
         "~Vollständig nach FSC-0087 (Size, Crc, To, Created, Path)"},
        {kDummyTicsDialogId, kDummyToLabel, "Eigene Adresse (To):"},
        {kFormServerPageId, kFormServerWanted, "Server-Status gewünscht"},
        {kMaximusDialogId, kMaximusUseUpload, "~Upload Verzeichnis:"},
        {kTickerDialogId, kTickerNef, "~NEF 2.14"},
        {kTickerDialogId, kTickerFidoconfig, "~fidoconfig (husky)"},
        {kMaximusDialogId, kMaximusGrammar2, "Maximus/~2 CBCS"},
        {kMaximusDialogId, kMaximusGrammar3, "Maximus ~3"},
        {kFileboneDialogId, 0, "QEL FILEBONE.NA-Liste erzeugen"},
        {kFileboneDialogId, kFileboneListLabel, "Listen-File:"},
        {kMainDialogId, kMainNetName, "Orvantis"},
        {kMainDialogId, kMainVersion, "Version " QEL_VERSION},
        {kProductInfoDialogId, kProductTitle, "QEL Info for OS/2 2.x"},
        {kProductInfoDialogId, kProductFree,
         "Version " QEL_VERSION " - free for every sysop of Orvantis"},
        {kProductInfoDialogId, kProductMadeForYou, "Made for YOU!"},
        {kFormLinesPageId, kFormIsdnDataLabel, "Tel. (Data):"},
        {kFormDialogId, kFormSendCrash, "Antrag per ~Crash an den QEL-Verwalter schicken"},
        {kMailerDialogId, 0, "Mailer für den Antrag"},
        {kMailerDialogId, kMailerNote,
         "Das Outbound Ihres Mailers für Zone 2. Leer lassen, wenn Sie den Antrag selbst "
         "verschicken."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialog) + "/" + std::to_string(c.control));
        const DialogTemplate* t = resFindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        std::string text = t->title;
        for (const ControlTemplate& item : t->controls) {
            if (c.control != 0 && item.id == c.control) text = item.text;
        }
        EXPECT_EQ(text, utf8ToCp437(c.utf8));
    }
}

TEST(DialogTemplates, ControlsInTemplateOrderWithUniqueIds) {
    struct Case {
        ULONG dialog;
        std::vector<USHORT> ids;
    };
    const Case cases[] = {
        {kMainDialogId,
         {kMainBannerBox, kMainNetName, kMainSubtitle, kMainVersion, kMainMadeBy, kMainButtonBox,
          kMainIdeaButton, kMainRealisationButton, kMainEchosButton, kMainRoutingButton,
          kMainMembersButton, kMainMagicsButton, kMainAreaMarkButton, kMainFormButton,
          kMainHelpButton}},
        {kProductInfoDialogId,
         {kProductTitle, kProductWrittenFor, kProductDesign, kProductContributors, kProductFree,
          kProductMadeForYou, kProductIcon}},
        {kNoticeDialogId, {kNoticeText, kNoticeOk, kNoticeHelp}},
        {kAreaMarkDialogId,
         {kAreaMarkList, kAreaMarkOk, kAreaMarkCancel, kAreaMarkHelp, kAreaMarkSelectAll,
          kAreaMarkDeselectAll}},
        // The complete-TIC box follows the password field in the Tab order.
        {kDummyTicsDialogId,
         {kDummySetupBox, kDummyPathLabel, kDummyPath, kDummyOriginLabel, kDummyOrigin,
          kDummyPasswordLabel, kDummyPassword, kDummyFormatBox, kDummyComplete, kDummyToLabel,
          kDummyTo, kGeneratorCancel, kGeneratorHelp, kGeneratorOk}},
        {kFormDialogId, {kFormOk, kFormCancel, kFormHelp, kFormNotebook, kFormSendCrash}},
        {kMailerDialogId,
         {kMailerBox, kMailerOutboundLabel, kMailerOutbound, kMailerNote, kMailerOk, kMailerCancel,
          kMailerHelp}},
        {kFormNetworkPageId,
         {kFormNetworkBox, kFormCityCodeLabel, kFormCityCode, kFormUplinkLabel, kFormUplink,
          kFormSessionPasswordLabel, kFormSessionPassword, kFormActionPasswordLabel,
          kFormActionPassword}},
        {kFormServerPageId,
         {kFormServerBox, kFormServerWanted, kFormHatchSourcesLabel, kFormHatchSources}},
        // New controls come after the old ones in Tab order, before the
        // push buttons.
        {kMaximusDialogId,
         {kMaximusDirsBox,      kMaximusCtlFileLabel, kMaximusCtlFile,       kMaximusAreasPathLabel,
          kMaximusAreasPath,    kMaximusUseUpload,    kMaximusUploadPath,    kMaximusLevelBox,
          kMaximusVisibleLabel, kMaximusLevelVisible, kMaximusDownloadLabel, kMaximusLevelDownload,
          kMaximusUploadLabel,  kMaximusLevelUpload,  kMaximusNumbersBox,    kMaximusUseNames,
          kMaximusStartLabel,   kMaximusStart,        kMaximusDiffLabel,     kMaximusDiff,
          kMaximusGrammarLabel, kMaximusGrammar2,     kMaximusGrammar3,      kGeneratorHelp,
          kGeneratorOk,         kGeneratorCancel}},
        {kTickerDialogId,
         {kTickerSetupBox, kTickerCfgFileLabel, kTickerCfgFile, kTickerLinksLabel,
          kTickerDefaultLinks, kTickerParamsLabel, kTickerAreaParams, kTickerAreasPathLabel,
          kTickerAreasPath, kTickerFormatBox, kTickerJunkTick, kTickerNef, kTickerTTick,
          kTickerFidoconfig, kGeneratorOk, kGeneratorCancel, kGeneratorHelp}},
        {kFileboneDialogId,
         {kFileboneBox, kFileboneListLabel, kFileboneList, kGeneratorOk, kGeneratorCancel,
          kGeneratorHelp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::vector<USHORT> ids;
        for (const ControlTemplate& item : resFindDialog(c.dialog)->controls)
            ids.push_back(item.id);
        EXPECT_EQ(ids, c.ids);
    }
    // Every template: ids unique, and every control inside its dialog.
    for (const DialogTemplate* t : resAllDialogs()) {
        SCOPED_TRACE(t->id);
        std::set<USHORT> seen;
        for (const ControlTemplate& item : t->controls) {
            EXPECT_TRUE(seen.insert(item.id).second) << item.id;
            EXPECT_LE(item.x + item.cx, t->cx + 1) << item.id;
            EXPECT_LE(item.y + item.cy, t->cy) << item.id;
        }
    }
    EXPECT_EQ(resAllDialogs().size(), 17u);
}

TEST(DialogTemplates, StylesTheDialogsRelyOn) {
    const auto style = [](ULONG dialog, USHORT id) {
        for (const ControlTemplate& item : resFindDialog(dialog)->controls) {
            if (item.id == id) return item.style;
        }
        return ULONG{0};
    };
    // Every dialog's OK is its default button, but the dummy TIC dialog's;
    // every help button asks for help by its style.
    struct Buttons {
        USHORT dialog, ok, help;
        bool okIsDefault;
    } const buttons[] = {
        {kNoticeDialogId, kNoticeOk, kNoticeHelp, true},
        {kAreaMarkDialogId, kAreaMarkOk, kAreaMarkHelp, true},
        {kMaximusDialogId, kGeneratorOk, kGeneratorHelp, true},
        {kAdeptDialogId, kGeneratorOk, kGeneratorHelp, true},
        {kTickerDialogId, kGeneratorOk, kGeneratorHelp, true},
        {kDummyTicsDialogId, kGeneratorOk, kGeneratorHelp, false},
        {kFileboneDialogId, kGeneratorOk, kGeneratorHelp, true},
        {kFormDialogId, kFormOk, kFormHelp, true},
        {kMailerDialogId, kMailerOk, kMailerHelp, true},
    };
    for (const Buttons& b : buttons) {
        SCOPED_TRACE(b.dialog);
        EXPECT_EQ((style(b.dialog, b.ok) & BS_DEFAULT) != 0, b.okIsDefault);
        EXPECT_TRUE(style(b.dialog, b.help) & BS_HELP);
    }
    // The main dialog's help is a command.
    EXPECT_FALSE(style(kMainDialogId, kMainHelpButton) & BS_HELP);
    EXPECT_TRUE(style(kMainDialogId, kMainIdeaButton) & BS_ICON);
    EXPECT_FALSE(style(kMainDialogId, kMainRealisationButton) & BS_ICON);
    EXPECT_TRUE(style(kTickerDialogId, kTickerAreaParams) & WS_DISABLED);
    EXPECT_TRUE(style(kDummyTicsDialogId, kDummyPassword) & ES_UNREADABLE);
    EXPECT_FALSE(style(kDummyTicsDialogId, kDummyTo) & ES_UNREADABLE);
    EXPECT_EQ(style(kDummyTicsDialogId, kDummyComplete) & BS_PRIMARYSTYLES, ULONG{BS_AUTOCHECKBOX});
    EXPECT_TRUE(style(kFormNetworkPageId, kFormSessionPassword) & ES_UNREADABLE);
    EXPECT_EQ(style(kAreaMarkDialogId, kAreaMarkList) & (LS_MULTIPLESEL | LS_HORZSCROLL),
              LS_MULTIPLESEL | LS_HORZSCROLL);
    for (auto [d, id] : {std::pair{kTickerDialogId, kTickerJunkTick},
                         {kTickerDialogId, kTickerFidoconfig},
                         {kMaximusDialogId, kMaximusGrammar2},
                         {kMaximusDialogId, kMaximusGrammar3}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(style(d, id) & BS_PRIMARYSTYLES, ULONG{BS_AUTORADIOBUTTON});
    }
    // The grammar buttons are a group of their own, reached by Tab.
    EXPECT_EQ(style(kMaximusDialogId, kMaximusGrammar2) & (WS_GROUP | WS_TABSTOP),
              ULONG{WS_GROUP | WS_TABSTOP});
    EXPECT_FALSE(style(kMaximusDialogId, kMaximusGrammar3) & WS_GROUP);
    EXPECT_FALSE(style(kTickerDialogId, kTickerFidoconfig) & WS_GROUP);
    EXPECT_EQ(style(kFormLinesPageId, kFormHasIsdn) & BS_PRIMARYSTYLES, ULONG{BS_AUTOCHECKBOX});
    // The mailer check box is hidden until an outbound is set.
    EXPECT_EQ(style(kFormDialogId, kFormSendCrash) & (BS_PRIMARYSTYLES | WS_VISIBLE | WS_TABSTOP),
              ULONG{BS_AUTOCHECKBOX | WS_TABSTOP});
    EXPECT_FALSE(resFindDialog(kMainDialogId)->style & WS_VISIBLE);  // built hidden
}

TEST(MenuTemplate, MainMenuItemsAndPullDowns) {
    const MenuTemplate* menu = resFindMenu(kMainMenuId);
    ASSERT_NE(menu, nullptr);
    std::vector<USHORT> pullDowns;
    int separators = 0;
    std::set<USHORT> items;
    for (const MenuItemTemplate& item : menu->items) {
        if (item.level == 0) pullDowns.push_back(item.id);
        if (item.style & MIS_SEPARATOR) {
            ++separators;
            EXPECT_EQ(item.id, MID_SEPARATOR);
        } else if (item.level == 1) {
            items.insert(item.id);
        }
    }
    EXPECT_EQ(pullDowns, (std::vector<USHORT>{kMenuInfo, kMenuAreas, kMenuServices, kMenuHelp}));
    EXPECT_EQ(separators, 6);
    EXPECT_EQ(items,
              (std::set<USHORT>{
                  kCmdIdea,        kCmdRealisation,     kCmdEchos,   kCmdRouting,   kCmdMagics,
                  kCmdFormInfo,    kCmdMarkAreas,       kCmdMaximus, kCmdTicker,    kCmdDummyTics,
                  kCmdForm,        kCmdMailer,          kCmdExit,    kCmdHelpIndex, kCmdGeneralHelp,
                  kCmdHelpForHelp, kCmdProductInfo,     kCmdMembers, kCmdAdept,     kCmdFilebone,
                  kCmdOrderAreas,  kCmdCatalogueChanges}));
    // "Areaverwaltung": the generators end with the list; the order at the
    // uplink follows behind a separator, then the catalogue's changes.
    EXPECT_EQ(menu->items[17].id, kCmdFilebone);
    EXPECT_EQ(std::string(menu->items[17].text), "~FILEBONE.NA-Liste");
    EXPECT_EQ(menu->items[18].id, MID_SEPARATOR);
    EXPECT_EQ(menu->items[19].id, kCmdOrderAreas);
    EXPECT_EQ(std::string(menu->items[19].text), "Areas beim ~Uplink bestellen");
    EXPECT_EQ(menu->items[20].id, kCmdCatalogueChanges);
    EXPECT_EQ(std::string(menu->items[20].text), "~Katalog-\x8Enderungen");
    EXPECT_EQ(menu->items[21].id, kMenuServices);
    // "Dienste": the mailer between "Antrag" and "Ende", mnemonics apart.
    EXPECT_EQ(menu->items[22].id, kCmdForm);
    EXPECT_EQ(menu->items[23].id, kCmdMailer);
    EXPECT_EQ(std::string(menu->items[23].text), "~Mailer");
    EXPECT_EQ(menu->items[25].id, kCmdExit);
    const MenuItemTemplate& help = menu->items[26];
    EXPECT_EQ(help.id, kMenuHelp);
    EXPECT_EQ(help.style & (MIS_HELP | MIS_BUTTONSEPARATOR), MIS_HELP | MIS_BUTTONSEPARATOR);
    EXPECT_EQ(std::string(menu->items[29].text), utf8ToCp437("Hilfe über ~Hilfe"));
    EXPECT_EQ(resFindMenu(kMainMenuId + 1), nullptr);
}

TEST(DialogTemplates, EveryTemplateLoadsWithEveryControl) {
    for (const DialogTemplate* t : resAllDialogs()) {
        SCOPED_TRACE(t->id);
        // Pages are loaded as the form loads them, as children of a dialog.
        HWND holder = nullptr;
        HWND d = nullptr;
        if (t->frameFlags == 0) {
            holder =
                WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, kFormDialogId, nullptr);
            d = WinLoadPageDlg(holder, holder, WinDefDlgProc, t->id);
        } else {
            d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, t->id, nullptr);
        }
        ASSERT_NE(d, nullptr);
        for (const ControlTemplate& c : t->controls) {
            HWND control = WinWindowFromID(d, c.id);
            ASSERT_NE(control, nullptr) << c.id;
            EXPECT_EQ(WinQueryWindowULong(control, QWL_STYLE) & ~WS_VISIBLE, c.style & ~WS_VISIBLE)
                << c.id;
            // Shown exactly when the template says so.
            EXPECT_EQ(pmWidgetOf(control)->isHidden(), (c.style & WS_VISIBLE) == 0) << c.id;
        }
        WinDestroyWindow(holder != nullptr ? holder : d);
    }
}

}  // namespace
