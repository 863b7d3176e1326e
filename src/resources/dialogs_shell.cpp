// Dialog templates of the application shell: the main dialog, the product
// information and the notice.
#include "resources/dialogs.h"

namespace {

constexpr ULONG kVis = WS_VISIBLE;
constexpr ULONG kText = WC_STATIC;
constexpr ULONG kButton = WC_BUTTON;
constexpr ULONG kIconButton = BS_PUSHBUTTON | WS_TABSTOP | kVis;

constexpr ControlTemplate kMainControls[] = {
    {kText, 3100, SS_GROUPBOX | kVis, "", 2, 40, 271, 70},
    {kText, 3101, SS_TEXT | DT_CENTER | DT_VCENTER | kVis, "Orvantis", 4, 78, 267, 24,
     {0x000000, kNoColour, "24.Tms Rmn Bold Italic"}},
    {kText, 3102, SS_TEXT | DT_LEFT | DT_TOP | kVis, "Informations and Support Utility", 17, 67,
     131, 8, {0x000000, kNoColour, "10.Helv"}},
    {kText, 3103, SS_TEXT | DT_LEFT | DT_TOP | kVis, "Version 0.91", 208, 67, 50, 8,
     {0x000000, kNoColour, "10.Helv"}},
    {kText, 3104, SS_TEXT | DT_CENTER | DT_VCENTER | kVis, "Made by the QEL Info developers", 5,
     43, 265, 16, {0x0000FF, kNoColour, "12.Helv Bold Italic"}},
    {kText, 3105, SS_GROUPBOX | kVis, "", 3, 4, 270, 36},
    {kButton, 3001, kIconButton | BS_ICON | WS_GROUP, "#1006", 12, 11, 24, 18},
    {kButton, 3002, kIconButton, "#1008", 35, 11, 24, 18},
    {kButton, 3003, kIconButton, "#1007", 63, 11, 24, 18},
    {kButton, 3004, kIconButton, "#1002", 87, 11, 24, 18},
    {kButton, 3078, kIconButton, "#1014", 111, 11, 24, 18},
    {kButton, 3005, kIconButton, "#1000", 135, 11, 24, 18},
    {kButton, 3006, kIconButton, "#1013", 174, 11, 24, 18},
    {kButton, 3007, kIconButton, "#1001", 202, 11, 24, 18},
    {kButton, 3009, kIconButton, "#1009", 239, 11, 24, 18},
};

constexpr PCSZ kCreditFont = "10.Tms Rmn";
constexpr ControlTemplate kProductControls[] = {
    {kText, 3046, SS_TEXT | DT_CENTER | DT_VCENTER | kVis, "QEL Info for OS/2 2.x", 8, 80, 237,
     29, {0xFFFFFF, kNoColour, "24.Helv Bold.Outline"}},
    {kText, 3047, SS_TEXT | DT_CENTER | kVis, "Written for the sysops of the QEL Net", 8, 68, 236,
     8, {0xFF00FF, kNoColour, kCreditFont}},
    {kText, 3048, SS_TEXT | DT_CENTER | kVis, "Design and code: the QEL Info developers", 9, 57,
     236, 8, {0xFFFFFF, kNoColour, kCreditFont}},
    {kText, 3049, SS_TEXT | DT_CENTER | kVis, "Area lists, tickers and form: the QEL Net team", 8,
     47, 238, 8, {0x00FFFF, kNoColour, kCreditFont}},
    {kText, 3050, SS_TEXT | DT_CENTER | kVis, "Free for every sysop of Orvantis", 7, 34, 240, 8,
     {0x00FFFF, kNoColour, kCreditFont}},
    {kButton, 3052, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP | kVis, "Made for YOU!", 120, 10, 76,
     14},
    {kText, 3051, SS_ICON | kVis, "#1003", 43, 11, 20, 16},
};

constexpr ControlTemplate kNoticeControls[] = {
    {kText, 3042, SS_TEXT | DT_CENTER | DT_VCENTER | DT_WORDBREAK | WS_GROUP | kVis, "", 5, 4,
     200, 52, {0xFFFFFF, kNoColour, "12.Helv"}},
    {kButton, 3043, BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP | kVis, "#1005", 209, 35,
     24, 18},
    {kButton, 3044, BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS | WS_TABSTOP | kVis, "#1009", 209,
     7, 24, 18},
};

}  // namespace

const DialogTemplate kMainDialog = {
    3000,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_BORDER | FCF_ICON,
    0,
    62,
    21,
    276,
    118,
    "QEL Info - Informations and Support Utility",
    {kNoColour, 0xFF007F, nullptr},
    kMainControls,
};

const DialogTemplate kProductInfoDialog = {
    3045,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER | FCF_ICON,
    0,
    39,
    11,
    252,
    115,
    "Product information",
    {0xFFFFFF, 0x008080, nullptr},
    kProductControls,
};

const DialogTemplate kNoticeDialog = {
    3041,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER | FCF_ICON,
    0,
    149,
    101,
    241,
    59,
    "QEL Info - Warning",
    {kNoColour, 0x0000FF, nullptr},
    kNoticeControls,
};
