// Dialog templates of the application form: the notebook dialog and its four
// page windows. The pages have no frame; the notebook sizes them.
#include "app/resources/dialogs.h"

namespace {

constexpr ULONG kVis = WS_VISIBLE;
constexpr ULONG kText = WC_STATIC;
constexpr ULONG kEntry = WC_ENTRYFIELD;
constexpr ULONG kButton = WC_BUTTON;
constexpr ULONG kLabel = SS_TEXT | DT_LEFT | DT_TOP | kVis;
constexpr ULONG kRightLabel = SS_TEXT | DT_RIGHT | DT_TOP | kVis;
constexpr ULONG kSeparator = SS_TEXT | DT_CENTER | DT_TOP | kVis;
constexpr ULONG kBox = SS_GROUPBOX | WS_GROUP | kVis;
constexpr ULONG kField = ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | kVis;
constexpr ULONG kHidden = kField | ES_UNREADABLE;
constexpr ULONG kCheck = BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP | kVis;
constexpr PresParams kPageColours = {kNoColour, 0xCCCCCC, nullptr};

constexpr ControlTemplate kFormControls[] = {
    {kButton, 3502, BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP | kVis, "#1005", 8, 3, 24,
     18},
    {kButton, 3503, BS_PUSHBUTTON | WS_TABSTOP | kVis, "#1004", 35, 3, 24, 18},
    {kButton, 3504, BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS | WS_TABSTOP | kVis, "#1009", 63, 3,
     24, 18},
    {WC_NOTEBOOK, 3501,
     BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SQUARETABS | BKS_SOLIDBIND | WS_GROUP | WS_TABSTOP |
         kVis,
     "", 0, 24, 311, 142},
};

constexpr ControlTemplate kGeneralControls[] = {
    {kText, 3511, kBox, "Allgemeine Angaben", 5, 5, 200, 94},
    {kText, 3512, kRightLabel, "Nachname:", 11, 71, 49, 8},
    {kEntry, 3018, kField, "", 66, 71, 132, 8},
    {kText, 3513, kRightLabel, "Vorname:", 16, 54, 44, 8},
    {kEntry, 3019, kField, "", 66, 54, 132, 8},
    {kText, 3514, kRightLabel, "PLZ/Stadt:", 12, 35, 48, 8},
    {kEntry, 3515, kField, "", 67, 36, 38, 8},
    {kEntry, 3020, kField, "", 110, 36, 88, 8},
    {kEntry, 3021, kField, "", 74, 16, 20, 8},
    {kEntry, 3022, kField, "", 108, 16, 27, 8},
    {kEntry, 3023, kField, "", 148, 16, 46, 8},
    {kText, 3110, kLabel, "Tel. (Voice):", 15, 16, 52, 8},
    {kText, 3078, kSeparator, "-", 96, 17, 10, 8},
    {kText, 3079, kSeparator, "-", 137, 17, 9, 8},
};

constexpr ControlTemplate kLinesControls[] = {
    {kText, 3531, kBox, "Lines", 5, 5, 200, 95},
    {kEntry, 3027, kField, "", 70, 72, 18, 8},
    {kEntry, 3028, kField, "", 101, 72, 28, 8},
    {kEntry, 3029, kField, "", 142, 72, 26, 8},
    {kEntry, 3030, kField, "", 180, 72, 12, 8},
    {kEntry, 3024, kField, "", 70, 56, 20, 8},
    {kEntry, 3025, kField, "", 104, 56, 27, 8},
    {kEntry, 3026, kField, "", 144, 56, 46, 8},
    {kButton, 3072, kCheck, "ISDN vorhanden", 14, 37, 78, 10},
    {kEntry, 3074, kField, "", 71, 24, 18, 8},
    {kEntry, 3075, kField, "", 102, 24, 28, 8},
    {kEntry, 3076, kField, "", 143, 24, 26, 8},
    {kEntry, 3077, kField, "", 181, 24, 12, 8},
    {kEntry, 3532, kField, "", 71, 9, 20, 8},
    {kEntry, 3533, kField, "", 105, 9, 27, 8},
    {kEntry, 3534, kField, "", 145, 9, 46, 8},
    {kText, 3111, kRightLabel, "Tel. (Data):", 11, 56, 51, 8},
    {kText, 3081, kSeparator, "-", 92, 57, 10, 8},
    {kText, 3080, kSeparator, "-", 133, 57, 9, 8},
    {kText, 3085, kRightLabel, "Fido-AKA:", 16, 72, 46, 8},
    {kText, 3088, kSeparator, ":", 90, 72, 9, 8},
    {kText, 3089, kSeparator, "/", 133, 72, 7, 8},
    {kText, 3090, kSeparator, ".", 171, 72, 6, 8},
    {kText, 3095, kRightLabel, "ISDN-AKA:", 15, 24, 47, 8},
    {kText, 3096, kSeparator, ":", 91, 24, 9, 8},
    {kText, 3097, kSeparator, "/", 134, 24, 7, 8},
    {kText, 3098, kSeparator, ".", 172, 24, 6, 8},
    {kText, 3535, kRightLabel, "Tel. (Data):", 10, 9, 52, 8},
    {kText, 3536, kSeparator, "-", 93, 10, 10, 8},
    {kText, 3537, kSeparator, "-", 134, 10, 9, 8},
};

constexpr ControlTemplate kNetworkControls[] = {
    {kText, 101, kBox, "QEL-spezifische Angaben", 5, 5, 200, 96},
    {kText, 3034, kLabel, "Stadt/Land-Kennz.:", 10, 60, 80, 8},
    {kEntry, 3035, kField, "", 95, 60, 32, 8},
    {kText, 3552, kRightLabel, "Uplink:", 10, 42, 78, 8},
    {kEntry, 3551, kField, "", 94, 42, 88, 8},
    {kText, 3086, kLabel, "Session Passwort:", 12, 24, 74, 8},
    {kEntry, 3031, kHidden, "", 94, 24, 89, 8},
    {kText, 3087, kLabel, "Aktions-Passwort:", 12, 12, 76, 8},
    {kEntry, 3032, kHidden, "", 94, 12, 89, 8},
};

constexpr ControlTemplate kServerControls[] = {
    {kText, 3571, kBox, "Server-Angaben", 5, 5, 200, 96},
    {kButton, 3033, kCheck, "Server-Status gew\x81nscht", 12, 76, 141, 10},
    {kText, 3572, kLabel, "Hatch-Quellen:", 15, 62, 69, 8},
    {WC_MLE, 3037, MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | WS_TABSTOP | kVis, "",
     14, 8, 181, 51},
};

}  // namespace

const DialogTemplate kFormDialog = {
    3500,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    0,
    12,
    6,
    312,
    166,
    "Antrag",
    kPageColours,
    kFormControls,
};

const DialogTemplate kGeneralPage = {3510, 0,   0,  12,           6,
                                     210,  105, "", kPageColours, kGeneralControls};
const DialogTemplate kLinesPage = {3530, 0, 0, 12, 6, 210, 105, "", kPageColours, kLinesControls};
const DialogTemplate kNetworkPage = {3550, 0,   0,  12,           6,
                                     210,  105, "", kPageColours, kNetworkControls};
const DialogTemplate kServerPage = {3570, 0, 0, 12, 6, 210, 105, "", kPageColours, kServerControls};
