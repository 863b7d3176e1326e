// The program's resources as data: string table and template texts byte for
// byte in code page 437, template structure and the menu.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/resources/resources.h"
#include "core/host/cp437.h"
#include "pm/pm.h"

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
        {4001,
         "Das Konfigurationsfile 'VuzEduv.CFG' konnte nicht gefunden werden. Wenn Sie das Tool "
         "zum ersten Mal benutzen, können Sie die Meldung ignorieren."},
        {4002,
         "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) %d Fehler entdeckt, der erste "
         "in der Zeile %d."},
        {4003, "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden werden."},
        {4004,
         "Beim Parsen des Area-Definitionsfiles 'QelAreas.DAT' wurde(n) %d Fehler entdeckt, der "
         "erste in der Zeile %d."},
        {4005, " Die Area-Verwaltung steht daher nicht zur Verfügung."},
        {4006, "QEL Info - Antragsformular erzeugt!"},
        {4007,
         "Das Antragsformular wurde unter dem Namen '%s' in dem aktuellen Verzeichnis erzeugt. "
         "Bitte senden Sie es per Crash an 'QEL-Verwalter', %s."},
        {4008, "QEL Info - Unvollständige Angaben!"},
        {4009,
         "Es wurden nicht alle notwendigen Eingabefelder ausgefüllt, bitte vervollständigen Sie "
         "die Angaben."},
        {4010,
         "Das Konfigurationsfile 'VuzEduv.CFG' ist leer. Wenn Sie das Tool zum ersten Mal "
         "benutzen, können Sie die Meldung ignorieren."},
        {4011, "Das Area-Definitionsfile 'QelAreas.DAT' ist leer."},
        {4050, "Allgemein"},
        {4051, "Lines"},
        {4052, "QEL"},
        {4053, "Server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(loadString(c.id), utf8ToCp437(c.utf8));
    }
    EXPECT_EQ(loadString(4008).at(19), '\x84');  // "ä" is one byte
}

TEST(StringTable, CutToTheBufferAndMissingStringsEmpty) {
    EXPECT_EQ(loadString(4006, 9), "QEL Info");
    EXPECT_EQ(loadString(4006, 1), "");
    EXPECT_EQ(loadString(4012), "");
    char untouched[1] = {'x'};
    EXPECT_EQ(WinLoadString(nullptr, 0, 4006, 0, untouched), 0);
    EXPECT_EQ(untouched[0], 'x');
}

TEST(DialogTemplates, TitlesAndTextsInCodePage437) {
    struct Case {
        ULONG dialog;
        USHORT control;  // 0 for the title
        const char* utf8;
    };
    const Case cases[] = {
        {3000, 0, "QEL Info - Informations and Support Utility"},
        {3010, 0, "QEL Info - Areas markieren"},
        {3041, 0, "QEL Info - Warning"},
        {3045, 0, "Product information"},
        {3053, 0, "QEL Area Definitionsfile für Maximus/2 CBCS erzeugen"},
        {3600, 0, "QEL Area Definitionsfile für AdeptXBBS erzeugen"},
        {3065, 0, "QEL Area Definitionen für Ticker erzeugen"},
        {3068, 0, "Dummy TICs für markierte QEL Areas erzeugen"},
        {3500, 0, "Antrag"},
        {3068, 3072, "Directory für TICs & Files:"},
        {3068, 3073, "Origin Node für die TICs:"},
        {3068, 3079, "TIC-Format"},
        {3068, 3075, "~Vollständig nach FSC-0087 (Size, Crc, To, Created, Path)"},
        {3068, 3076, "Eigene Adresse (To):"},
        {3570, 3033, "Server-Status gewünscht"},
        {3053, 3056, "~Upload Verzeichnis:"},
        {3065, 3081, "~NEF 2.14"},
        {3000, 3101, "Orvantis"},
        {3000, 3103, "Version 0.91"},
        {3045, 3046, "QEL Info for OS/2 2.x"},
        {3045, 3052, "Made for YOU!"},
        {3530, 3535, "Tel. (Data):"},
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
        {3000,
         {3100, 3101, 3102, 3103, 3104, 3105, 3001, 3002, 3003, 3004, 3078, 3005, 3006, 3007,
          3009}},
        {3045, {3046, 3047, 3048, 3049, 3050, 3052, 3051}},
        {3041, {3042, 3043, 3044}},
        {3010, {3011, 3012, 3013, 3016, 3014, 3015}},
        // The complete-TIC box follows the password field in the Tab order.
        {3068,
         {3078, 3072, 3069, 3073, 3070, 3074, 3071, 3079, 3075, 3076, 3077, 3064, 3009, 3043}},
        {3500, {3502, 3503, 3504, 3501}},
        {3550, {101, 3034, 3035, 3552, 3551, 3086, 3031, 3087, 3032}},
        {3570, {3571, 3033, 3572, 3037}},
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
    EXPECT_EQ(resAllDialogs().size(), 13u);
}

TEST(DialogTemplates, StylesTheDialogsRelyOn) {
    const auto style = [](ULONG dialog, USHORT id) {
        for (const ControlTemplate& item : resFindDialog(dialog)->controls) {
            if (item.id == id) return item.style;
        }
        return ULONG{0};
    };
    // Default buttons: every dialog's OK except the dummy TIC dialog's.
    for (ULONG d : {3041u, 3010u, 3053u, 3600u, 3065u}) {
        SCOPED_TRACE(d);
        const USHORT ok = d == 3041 ? 3043 : d == 3010 ? 3012 : 3043;
        EXPECT_TRUE(style(d, ok) & BS_DEFAULT);
    }
    EXPECT_FALSE(style(3068, 3043) & BS_DEFAULT);
    EXPECT_TRUE(style(3500, 3502) & BS_DEFAULT);
    for (auto [d, id] : {std::pair{3041u, 3044},
                         {3010u, 3016},
                         {3053u, 3009},
                         {3600u, 3009},
                         {3065u, 3009},
                         {3068u, 3009},
                         {3500u, 3504}}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(style(d, id) & BS_HELP);
    }
    EXPECT_FALSE(style(3000, 3009) & BS_HELP);  // the main dialog's help is a command
    EXPECT_TRUE(style(3000, 3001) & BS_ICON);
    EXPECT_FALSE(style(3000, 3002) & BS_ICON);
    EXPECT_TRUE(style(3065, 3084) & WS_DISABLED);
    EXPECT_TRUE(style(3068, 3071) & ES_UNREADABLE);
    EXPECT_FALSE(style(3068, 3077) & ES_UNREADABLE);
    EXPECT_EQ(style(3068, 3075) & BS_PRIMARYSTYLES, ULONG{BS_AUTOCHECKBOX});
    EXPECT_TRUE(style(3550, 3031) & ES_UNREADABLE);
    EXPECT_EQ(style(3010, 3011) & (LS_MULTIPLESEL | LS_HORZSCROLL), LS_MULTIPLESEL | LS_HORZSCROLL);
    EXPECT_EQ(style(3065, 3080) & BS_PRIMARYSTYLES, ULONG{BS_AUTORADIOBUTTON});
    EXPECT_EQ(style(3530, 3072) & BS_PRIMARYSTYLES, ULONG{BS_AUTOCHECKBOX});
    EXPECT_FALSE(resFindDialog(3000)->style & WS_VISIBLE);  // built hidden
}

TEST(MenuTemplate, MainMenuItemsAndPullDowns) {
    const MenuTemplate* menu = resFindMenu(3000);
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
    EXPECT_EQ(pullDowns, (std::vector<USHORT>{2000, 2008, 2013, 2016}));
    EXPECT_EQ(separators, 5);
    EXPECT_EQ(items, (std::set<USHORT>{2001, 2002, 2003, 2004, 2005, 2006, 2009, 2010, 2011, 2012,
                                       2014, 2015, 2017, 2018, 2019, 2020, 2021, 2022}));
    const MenuItemTemplate& help = menu->items[21];
    EXPECT_EQ(help.id, 2016);
    EXPECT_EQ(help.style & (MIS_HELP | MIS_BUTTONSEPARATOR), MIS_HELP | MIS_BUTTONSEPARATOR);
    EXPECT_EQ(std::string(menu->items[24].text), utf8ToCp437("Hilfe über ~Hilfe"));
    EXPECT_EQ(resFindMenu(3001), nullptr);
}

}  // namespace
