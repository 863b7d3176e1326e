#include "app/dialog_frame.h"

#include <cstdlib>

#include "app/button_icon.h"

ULONG dlgOpen(HWND owner, PFNWP procedure, ULONG id, Session& session) {
    return WinDlgBox(HWND_DESKTOP, owner, procedure, 0, id, &session);
}

void dlgKeepSession(HWND dialog, MPARAM createParams) {
    WinSetWindowPtr(dialog, QWL_USER, PVOIDFROMMP(createParams));
}

Session& dlgSession(HWND dialog) {
    // A notebook page keeps nothing of its own: the form's frame holds it.
    for (HWND w = dialog; w; w = WinQueryWindow(w, QW_PARENT)) {
        if (void* session = WinQueryWindowPtr(w, QWL_USER)) return *static_cast<Session*>(session);
        if (w == HWND_DESKTOP) break;
    }
    // Every dialog is opened with its session; reaching here is a programming error.
    std::abort();
}

MRESULT dlgSettingsProc(const DlgSettingsSteps& steps, HWND hwnd, ULONG msg, MPARAM mp1,
                        MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            dlgKeepSession(hwnd, mp2);
            steps.init(hwnd, dlgSession(hwnd));
            for (ULONG id : {steps.ok, steps.cancel, steps.help}) SetButtonIcon(hwnd, id);
            break;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == steps.ok && !steps.confirm(hwnd, dlgSession(hwnd))) return 0;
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

void dlgShowSetting(HWND dialog, ULONG id, const Config& config, std::string Config::*setting) {
    dlgShowField(dialog, id, static_cast<USHORT>(cfgCapacity(setting)), (config.*setting).c_str());
}

std::string dlgSettingText(HWND dialog, ULONG id, std::string Config::*setting) {
    return dlgFieldText(dialog, id, static_cast<LONG>(cfgCapacity(setting) + 1));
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
