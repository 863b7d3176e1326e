#include "app/button_icon.h"

#include <cstdlib>

#include "app/resources/ids.h"

namespace {

// What the icons of the dialogs' own buttons stand for.
struct IconName {
    USHORT icon;
    PCSZ name;
};

constexpr IconName kIconNames[] = {
    {kIconOk, "OK"},
    {kIconCancel, "Abbrechen"},
    {kIconHelp, "Hilfe"},
    {kIconSelectAll, "Alle markieren"},
    {kIconDeselectAll, "Keine markieren"},
};

PCSZ iconName(long icon) {
    for (const IconName& n : kIconNames) {
        if (n.icon == icon) return n.name;
    }
    return nullptr;
}

}  // namespace

void SetButtonIcon(HWND dialog, ULONG id, PCSZ name) {
    char text[50] = {};
    WinQueryDlgItemText(dialog, id, sizeof text, text);
    // The text after "#" is read as strtol does: blanks and a sign allowed,
    // reading stops at the first other character.
    const long number = text[0] != '\0' ? std::strtol(text + 1, nullptr, 10) : 0;
    if (number == 0) return;
    const HPOINTER icon = WinLoadPointer(HWND_DESKTOP, 0, static_cast<ULONG>(number));
    if (!icon) return;

    const HWND button = WinWindowFromID(dialog, id);
    BTNCDATA data;
    WNDPARAMS params;
    params.fsStatus = WPM_CTLDATA;
    params.cbCtlData = sizeof data;
    params.pCtlData = &data;
    WinSendMsg(button, WM_QUERYWINDOWPARAMS, MPFROMP(&params), 0);
    data.hImage = icon;
    WinSendMsg(button, WM_SETWINDOWPARAMS, MPFROMP(&params), 0);
    WinSetWindowULong(button, QWL_STYLE, WinQueryWindowULong(button, QWL_STYLE) | BS_ICON);
    if (name == nullptr) name = iconName(number);
    if (name != nullptr) WinSetControlName(button, name);
}
