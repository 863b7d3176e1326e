// Dialog template of the area marking dialog.
#include "app/resources/dialogs.h"

namespace {

constexpr ULONG kVis = WS_VISIBLE;
constexpr ULONG kButton = WC_BUTTON;
constexpr ULONG kPush = BS_PUSHBUTTON | WS_TABSTOP | kVis;

constexpr ControlTemplate kAreaMarkControls[] = {
    {WC_LISTBOX,
     3011,
     LS_MULTIPLESEL | LS_NOADJUSTPOS | LS_HORZSCROLL | WS_GROUP | WS_TABSTOP | kVis,
     "",
     3,
     4,
     271,
     122,
     {0x000000, 0x00FFFF, "8.Courier"}},
    {kButton, 3012, kPush | BS_DEFAULT | WS_GROUP, "#1005", 280, 104, 24, 18},
    {kButton, 3013, kPush, "#1004", 280, 81, 24, 18},
    {kButton, 3016, kPush | BS_HELP | BS_NOPOINTERFOCUS, "#1009", 280, 6, 24, 18},
    {kButton, 3014, kPush, "#1011", 280, 55, 24, 18},
    {kButton, 3015, kPush, "#1012", 280, 34, 24, 18},
};

}  // namespace

const DialogTemplate kAreaMarkDialog = {
    3010,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER | FCF_ICON,
    0,
    31,
    13,
    308,
    129,
    "QEL Info - Areas markieren",
    {kNoColour, 0xCBCBCB, nullptr},
    kAreaMarkControls,
};
