#include "pm_test_templates.h"

#include <array>

#include "pm/pm_resources.h"
#include "pm_test_support.h"

namespace {

constexpr ULONG kVis = WS_VISIBLE;
constexpr ULONG kText = WC_STATIC;
constexpr ULONG kEntry = WC_ENTRYFIELD;
constexpr ULONG kButton = WC_BUTTON;
constexpr ULONG kLabel = SS_TEXT | DT_LEFT | DT_TOP | kVis;
constexpr ULONG kBox = SS_GROUPBOX | WS_GROUP | kVis;
constexpr ULONG kField = ES_LEFT | ES_MARGIN | WS_TABSTOP | kVis;
constexpr ULONG kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | kVis;
constexpr ULONG kPush = BS_PUSHBUTTON | WS_TABSTOP | kVis;
constexpr ULONG kHelp = BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS | WS_TABSTOP | kVis;
constexpr ULONG kFrame = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;

constexpr ControlTemplate kBoxControls[] = {
    {kText,
     kBoxText,
     SS_TEXT | DT_CENTER | DT_VCENTER | DT_WORDBREAK | WS_GROUP | kVis,
     "",
     5,
     4,
     200,
     52,
     {0xFFFFFF, kNoColour, "12.Helv"}},
    {kButton, kBoxOk, kPush | BS_DEFAULT | WS_GROUP, "#10", 209, 35, 24, 18},
    {kButton, kBoxHelp, kHelp, "#11", 209, 7, 24, 18},
};

constexpr ControlTemplate kFrameControls[] = {
    {kText, kFrameGroup, SS_GROUPBOX | kVis, "", 3, 4, 120, 36},
    {kButton, kFrameIconButton, kPush | BS_ICON | WS_GROUP, "#10", 12, 11, 24, 18},
    {kButton, kFrameButton, kPush, "#11", 40, 11, 24, 18},
    {kText, kFrameIcon, SS_ICON | kVis, "#10", 80, 11, 20, 16},
};

constexpr ControlTemplate kFieldsControls[] = {
    {kText, 301, kBox, "Pfade", 7, 83, 272, 51},
    {kEntry, kFieldsName, kField, "", 118, 116, 153, 8},
    {kEntry, kFieldsPath, kField, "", 118, 104, 153, 8},
    {kButton, kFieldsUpload, kCheck, "~Upload Verzeichnis:", 17, 88, 93, 10},
    {kEntry, kFieldsParams, kField | WS_DISABLED, "", 118, 90, 70, 8},
    {kEntry, kFieldsSecret, kField | ES_UNREADABLE, "", 200, 90, 71, 8},
    {kText, 307, kBox, "Nummern", 8, 29, 164, 49},
    {kButton, kFieldsNames, kCheck, "Sinnvolle ~Namen", 15, 60, 85, 10},
    {kEntry, kFieldsStart, kField, "", 82, 48, 82, 8},
    {kEntry, kFieldsStep, kField, "", 82, 36, 82, 8},
    {kText, 311, kBox, "Format", 181, 29, 98, 49},
    {kButton, kFieldsJunk, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | kVis, "~JunkTick", 188, 60,
     56, 10},
    {kButton, kFieldsNef, BS_AUTORADIOBUTTON | kVis, "N~EF", 188, 48, 56, 10},
    {kButton, kFieldsTtick, BS_AUTORADIOBUTTON | kVis, "~TTick", 188, 36, 39, 10},
    {kButton, kFieldsOk, kPush | BS_DEFAULT | WS_GROUP, "#10", 8, 5, 24, 18},
    {kButton, kFieldsCancel, kPush, "Abbrechen", 36, 5, 50, 18},
    {kButton, kFieldsHelp, kHelp, "#11", 250, 5, 24, 18},
};

constexpr ControlTemplate kListControls[] = {
    {WC_LISTBOX,
     kList,
     LS_MULTIPLESEL | LS_HORZSCROLL | WS_GROUP | WS_TABSTOP | kVis,
     "",
     3,
     24,
     271,
     102,
     {0x000000, 0x00FFFF, "8.Courier"}},
    {kEntry, kListFilter, kField, "", 3, 6, 150, 8},
    {kButton, kListDone, kPush | WS_GROUP, "Fertig", 280, 104, 40, 18},
    {kButton, kListCancel, kPush, "Abbrechen", 280, 81, 40, 18},
    {kButton, kListHelp, kHelp, "#11", 280, 6, 24, 18},
    {kButton, kListAll, kPush, "Alle", 280, 55, 40, 18},
};

constexpr ControlTemplate kBookControls[] = {
    {kButton, kBookOk, kPush | BS_DEFAULT | WS_GROUP, "#10", 8, 3, 24, 18},
    {kButton, kBookCancel, kPush, "Abbrechen", 35, 3, 50, 18},
    {kButton, kBookHelp, kHelp, "#11", 90, 3, 24, 18},
    {WC_NOTEBOOK, kBook, BKS_MAJORTABRIGHT | WS_GROUP | WS_TABSTOP | kVis, "", 0, 24, 311, 142},
};

constexpr ControlTemplate kPageOneControls[] = {
    {kText, 513, kLabel, "Nachname:", 11, 71, 49, 8},
    {kEntry, kPageOneFirst, kField, "", 66, 71, 132, 8},
    {kText, 514, kLabel, "Vorname:", 16, 54, 44, 8},
    {kEntry, kPageOneSecond, kField, "", 66, 54, 132, 8},
};

constexpr ControlTemplate kPageTwoControls[] = {
    {kButton, kPageTwoCheck, kCheck | WS_GROUP, "ISDN vorhanden", 14, 37, 78, 10},
};

constexpr ControlTemplate kPageThreeControls[] = {
    {WC_MLE, kPageThreeLines, MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL | WS_TABSTOP | kVis, "", 14,
     28, 181, 51},
    {kEntry, kPageThreeEntry, kField, "", 14, 10, 100, 8},
};

constexpr PresParams kGrey = {kNoColour, 0xCCCCCC, nullptr};

constexpr DialogTemplate kBoxTemplate = {
    kBoxDialog,
    kFrame | FCF_ICON,
    0,
    149,
    101,
    241,
    59,
    "Testbox",
    {kNoColour, 0x0000FF, nullptr},
    kBoxControls,
};
constexpr DialogTemplate kFrameTemplate = {
    kFrameDialog,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_BORDER | FCF_ICON,
    0,
    62,
    21,
    160,
    60,
    "Testrahmen - ein Fenster mit Men\x81",
    {kNoColour, 0xFF007F, nullptr},
    kFrameControls,
};
constexpr DialogTemplate kFieldsTemplate = {
    kFieldsDialog, kFrame, 0, 20, 20, 286, 138, "Felder", {}, kFieldsControls,
};
constexpr DialogTemplate kListTemplate = {
    kListDialog,   kFrame, 0, 31, 13, 324, 129, "Liste", {kNoColour, 0xCBCBCB, nullptr},
    kListControls,
};
constexpr DialogTemplate kBookTemplate = {
    kBookDialog, kFrame, 0, 12, 6, 312, 166, "Notizbuch", kGrey, kBookControls,
};
constexpr DialogTemplate kPageOneTemplate = {
    kPageOne, 0, 0, 12, 6, 210, 105, "", kGrey, kPageOneControls,
};
constexpr DialogTemplate kPageTwoTemplate = {
    kPageTwo, 0, 0, 12, 6, 210, 105, "", kGrey, kPageTwoControls,
};
constexpr DialogTemplate kPageThreeTemplate = {
    kPageThree, 0, 0, 12, 6, 210, 105, "", kGrey, kPageThreeControls,
};

constexpr std::array<const DialogTemplate*, 8> kDialogs = {
    &kBoxTemplate,  &kFrameTemplate,   &kFieldsTemplate,  &kListTemplate,
    &kBookTemplate, &kPageOneTemplate, &kPageTwoTemplate, &kPageThreeTemplate,
};

constexpr USHORT kPullDown = MIS_TEXT | MIS_SUBMENU;
constexpr MenuItemTemplate kSeparator = {1, MID_SEPARATOR, MIS_SEPARATOR, ""};
constexpr MenuItemTemplate kMenuItems[] = {
    {0, kMenuFile, kPullDown, "~Datei"},
    {1, kMenuNew, MIS_TEXT, "~Neu"},
    kSeparator,
    {1, kMenuReplace, MIS_TEXT, "Suchen & ~Ersetzen"},
    {0, kMenuEdit, kPullDown, "~Bearbeiten"},
    {1, kMenuCopy, MIS_TEXT, "~Kopieren"},
    {1, kMenuPaste, MIS_TEXT, "Ein~f\x81gen"},
    {1, kMenuMark, MIS_TEXT, "~Markieren"},
    {0, kMenuTools, kPullDown, "~Extras"},
    {1, 231, MIS_TEXT, "~Optionen"},
    kSeparator,
    {1, kMenuExit, MIS_TEXT, "~Ende"},
    {0, kMenuHelp, kPullDown | MIS_HELP | MIS_BUTTONSEPARATOR, "~Hilfe"},
    {1, 241, MIS_TEXT, "Hilfe ~Index"},
    {1, 242, MIS_TEXT,
     "Hilfe \x81"
     "ber ~Hilfe"},
    kSeparator,
    {1, 243, MIS_TEXT, "~Produkt Information"},
};
constexpr MenuTemplate kMenu = {kFrameMenu, kMenuItems};
constexpr std::array<const MenuTemplate*, 1> kMenus = {&kMenu};

constexpr StringTableEntry kStrings[] = {
    {kTabOne, "Erste"},
    {kTabTwo, "Zweite"},
    {kTabThree, "Dritte"},
    {kGreeting, "Gr\x81\xe1 Gott"},
};

constexpr HelpTableEntry kTable[] = {{kBoxDialog, 910, kBoxPanel}, {kListDialog, 920, kListPanel}};
constexpr HelpSubtableItem kBoxItems[] = {{1, kBoxPanel}};
constexpr HelpSubtableItem kListItems[] = {{kList, kListFocusPanel}};
constexpr HelpTable kHelpTables[] = {{kHelpTable, kTable}};
constexpr HelpSubtable kHelpSubtables[] = {{910, kBoxItems}, {920, kListItems}};

constexpr PmResourceModule kModule = {
    kDialogs, kMenus, kStrings, kHelpTables, kHelpSubtables, QEL_TEST_DATA "/pm/icons",
};

}  // namespace

void registerTestResources() {
    pmRegisterResources(0, &kModule);
}

MRESULT BookDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        HWND book = WinWindowFromID(hwnd, kBook);
        WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(100, 35), MPFROMSHORT(BKA_MAJORTAB));
        WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
                   MPFROMLONG(BKA_BACKGROUNDPAGECOLOR));
        WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
                   MPFROMLONG(BKA_BACKGROUNDMAJORCOLOR));
        const std::pair<ULONG, ULONG> pages[] = {
            {kPageOne, kTabOne}, {kPageTwo, kTabTwo}, {kPageThree, kTabThree}};
        for (auto [page, tab] : pages) {
            const auto id = static_cast<ULONG>(WinSendMsg(
                book, BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE, BKA_LAST)));
            HWND window = WinLoadPageDlg(hwnd, book, RecordingDlgProc, page);
            WinSendMsg(book, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(window));
            char text[50];
            WinLoadString(nullptr, 0, tab, sizeof text, text);
            WinSendMsg(book, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(text));
        }
    }
    return RecordingDlgProc(hwnd, msg, mp1, mp2);
}
