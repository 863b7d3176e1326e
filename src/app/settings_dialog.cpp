#include "app/settings_dialog.h"

#include "app/button_icon.h"

MRESULT dlgSettingsProc(const DlgSettingsSteps& steps, HWND hwnd, ULONG msg, MPARAM mp1,
                        MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            steps.init(hwnd);
            for (ULONG id : {steps.ok, steps.cancel, steps.help}) SetButtonIcon(hwnd, id);
            break;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == steps.ok && !steps.confirm(hwnd)) return 0;
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void dlgShowField(HWND dialog, ULONG id, USHORT limit, const char* text) {
    WinSendDlgItemMsg(dialog, id, EM_SETTEXTLIMIT, MPFROMSHORT(limit), 0);
    WinSetDlgItemText(dialog, id, text);
}

std::string dlgFieldText(HWND dialog, ULONG id, LONG buffer) {
    std::string text(static_cast<std::size_t>(buffer), '\0');
    WinQueryDlgItemText(dialog, id, buffer, text.data());
    text.resize(std::char_traits<char>::length(text.c_str()));  // up to the terminator
    return text;
}

bool dlgChecked(HWND dialog, ULONG id) {
    return SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, 0, 0)) != 0;
}

void dlgSetChecked(HWND dialog, ULONG id, bool checked) {
    WinSendDlgItemMsg(dialog, id, BM_SETCHECK, MPFROMSHORT(checked ? 1 : 0), 0);
}

bool dlgClicked(MPARAM mp1) {
    const USHORT code = SHORT2FROMMP(mp1);
    return code == BN_CLICKED || code == BN_DBLCLICKED;
}
