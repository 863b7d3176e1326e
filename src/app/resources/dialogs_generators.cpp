// Dialog templates of the four generators: Maximus/2 CBCS, AdeptXBBS, the
// ticker definitions and the dummy TIC files. Each group box starts a group,
// so that the arrow keys stay among the buttons of one box or row.
#include "app/resources/dialogs.h"

namespace {

constexpr ULONG kVis = WS_VISIBLE;
constexpr ULONG kText = WC_STATIC;
constexpr ULONG kEntry = WC_ENTRYFIELD;
constexpr ULONG kButton = WC_BUTTON;
constexpr ULONG kLabel = SS_TEXT | DT_LEFT | DT_TOP | kVis;
constexpr ULONG kBox = SS_GROUPBOX | WS_GROUP | kVis;
constexpr ULONG kField = ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | kVis;
constexpr ULONG kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | kVis;
constexpr ULONG kPush = BS_PUSHBUTTON | WS_TABSTOP | kVis;
constexpr ULONG kHelp = BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS | WS_TABSTOP | kVis;
constexpr ULONG kFrame = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;

constexpr ControlTemplate kMaximusControls[] = {
    {kText, 3072, kBox, "Verzeichnisse", 7, 83, 272, 51},
    {kText, 3075, kLabel, "Maximus/2 CTL File:", 16, 116, 82, 8},
    {kEntry, 3054, kField, "", 118, 116, 153, 8},
    {kText, 3076, kLabel, "Area-Basisverzeichnis:", 16, 104, 93, 8},
    {kEntry, 3055, kField, "", 118, 104, 153, 8},
    {kButton, 3056, kCheck, "~Upload Verzeichnis:", 17, 88, 93, 10},
    {kEntry, 3057, kField, "", 118, 90, 153, 8},
    {kText, 3073, kBox, "Access-Level", 8, 29, 164, 49},
    {kText, 3080, kLabel, "Area sichtbar:", 15, 61, 58, 8},
    {kEntry, 3058, kField, "", 82, 61, 82, 8},
    {kText, 3081, kLabel, "Download:", 15, 48, 44, 8},
    {kEntry, 3059, kField, "", 82, 48, 82, 8},
    {kText, 3082, kLabel, "Upload:", 15, 36, 31, 8},
    {kEntry, 3060, kField, "", 82, 36, 82, 8},
    {kText, 3074, kBox, "Area-Nummern", 181, 29, 98, 49},
    {kButton, 3061, kCheck, "Sinnvolle ~Namen", 188, 60, 85, 10},
    {kText, 3086, kLabel, "Start-Nr.:", 188, 49, 39, 8},
    {kEntry, 3062, kField, "", 239, 50, 32, 8},
    {kText, 3087, kLabel, "Abstand:", 188, 36, 37, 8},
    {kEntry, 3063, kField, "", 239, 36, 32, 8},
    {kButton, 3009, kHelp | WS_GROUP, "#1009", 250, 6, 24, 18},
    {kButton, 3043, kPush | BS_DEFAULT, "#1005", 8, 5, 24, 18},
    {kButton, 3064, kPush, "#1004", 36, 5, 24, 18},
};

constexpr ControlTemplate kAdeptControls[] = {
    {kText, 3601, kBox, "Verzeichnisse", 7, 61, 272, 51},
    {kText, 3602, kLabel, "Erzeugtes File:", 16, 94, 82, 8},
    {kEntry, 3603, kField, "", 118, 94, 153, 8},
    {kText, 3604, kLabel, "Area-Basisverzeichnis:", 16, 82, 93, 8},
    {kEntry, 3605, kField, "", 118, 82, 153, 8},
    {kButton, 3606, kCheck, "~Upload Verzeichnis:", 17, 66, 93, 10},
    {kEntry, 3607, kField, "", 118, 68, 153, 8},
    {kText, 3615, kBox, "Area-Nummern", 7, 27, 272, 30},
    {kText, 3617, kLabel, "Start-Nr.:", 12, 35, 39, 8},
    {kEntry, 3618, kField, "", 63, 36, 32, 8},
    {kText, 3619, kLabel, "Abstand:", 108, 36, 37, 8},
    {kEntry, 3620, kField, "", 159, 36, 32, 8},
    {kButton, 3009, kHelp | WS_GROUP, "#1009", 249, 4, 24, 18},
    {kButton, 3043, kPush | BS_DEFAULT, "#1005", 7, 3, 24, 18},
    {kButton, 3064, kPush, "#1004", 35, 3, 24, 18},
};

constexpr ControlTemplate kTickerControls[] = {
    {kText, 3072, kBox, "Ticker Setup", 6, 61, 275, 70},
    {kText, 3073, kLabel, "CFG Include File:", 17, 110, 95, 8},
    {kEntry, 3066, kField, "", 116, 111, 160, 8},
    {kText, 3074, kLabel, "Default Links:", 17, 98, 95, 8},
    {kEntry, 3067, kField, "", 116, 98, 160, 8},
    {kText, 3083, kLabel, "Area-Parameter:", 17, 85, 95, 8},
    {kEntry, 3084, kField | WS_DISABLED, "", 116, 84, 160, 8},
    {kText, 3075, kLabel, "Area-Basisverzeichnis:", 17, 71, 95, 8},
    {kEntry, 3055, kField, "", 116, 70, 160, 8},
    {kText, 3079, kBox, "Format", 6, 25, 275, 34},
    {kButton, 3080, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | kVis, "~JunkTick", 11, 41, 56, 10},
    {kButton, 3081, BS_AUTORADIOBUTTON | kVis, "~NEF 2.14", 11, 29, 56, 10},
    {kButton, 3082, BS_AUTORADIOBUTTON | kVis, "~TTick", 76, 41, 39, 10},
    {kButton, 3043, kPush | BS_DEFAULT | WS_GROUP, "#1005", 5, 5, 24, 18},
    {kButton, 3064, kPush, "#1004", 38, 5, 24, 18},
    {kButton, 3009, kHelp, "#1009", 254, 5, 24, 18},
};

constexpr ControlTemplate kDummyTicControls[] = {
    {kText, 3078, kBox, "Dummy-TIC-Setup", 6, 29, 263, 57},
    {kText, 3072, kLabel, "Directory f\x81r TICs & Files:", 18, 64, 110, 8},
    {kEntry, 3069, kField, "", 129, 64, 133, 8},
    {kText, 3073, kLabel, "Origin Node f\x81r die TICs:", 17, 51, 106, 8},
    {kEntry, 3070, kField, "", 129, 51, 133, 8},
    {kText, 3074, kLabel, "TIC Passwort:", 17, 38, 112, 8},
    {kEntry, 3071, kField | ES_UNREADABLE, "", 129, 38, 133, 8},
    // Complete TICs: a box above the first one, which keeps its place.
    {kText, 3079, kBox, "TIC-Format", 6, 88, 263, 40},
    {kButton, 3075, kCheck, "~Vollst\x84ndig nach FSC-0087 (Size, Crc, To, Created, Path)", 17, 109,
     245, 10},
    {kText, 3076, kLabel, "Eigene Adresse (To):", 17, 96, 110, 8},
    {kEntry, 3077, kField, "", 129, 96, 133, 8},
    {kButton, 3064, kPush | WS_GROUP, "#1004", 39, 7, 24, 18},
    {kButton, 3009, kHelp, "#1009", 239, 7, 24, 18},
    {kButton, 3043, kPush, "#1005", 10, 7, 24, 18},
};

}  // namespace

// The templates name no position for these four; they open centred anyway.
const DialogTemplate kMaximusDialog = {
    3053, kFrame | FCF_ICON,
    0,    20,
    20,   286,
    138,  "QEL Area Definitionsfile f\x81r Maximus/2 CBCS erzeugen",
    {},   kMaximusControls,
};

const DialogTemplate kAdeptDialog = {
    3600, kFrame,         0, 20, 20, 286, 116, "QEL Area Definitionsfile f\x81r AdeptXBBS erzeugen",
    {},   kAdeptControls,
};

const DialogTemplate kTickerDialog = {
    3065, kFrame | FCF_ICON, 0, 20, 20, 286, 134, "QEL Area Definitionen f\x81r Ticker erzeugen",
    {},   kTickerControls,
};

const DialogTemplate kDummyTicDialog = {
    3068, kFrame | FCF_ICON, 0, 20, 20, 273, 130, "Dummy TICs f\x81r markierte QEL Areas erzeugen",
    {},   kDummyTicControls,
};
