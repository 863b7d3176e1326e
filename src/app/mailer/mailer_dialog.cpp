#include "app/mailer/mailer_dialog.h"

#include "app/button_icon.h"
#include "core/config/settings.h"

namespace {

// The field holds what the setting can take, so nothing shown is cut.
constexpr USHORT kOutboundLimit = sizeof settings.Outbound - 1;

void initDialog(HWND hwnd) {
    WinSendDlgItemMsg(hwnd, kMailerOutbound, EM_SETTEXTLIMIT, MPFROMSHORT(kOutboundLimit), 0);
    WinSetDlgItemText(hwnd, kMailerOutbound, cfgGetOutbound());
    for (ULONG id : {kMailerOk, kMailerCancel, kMailerHelp}) SetButtonIcon(hwnd, id);
}

void confirm(HWND hwnd) {
    char text[sizeof settings.Outbound] = {};
    WinQueryDlgItemText(hwnd, kMailerOutbound, sizeof text, text);
    cfgSetOutbound(text);
}

}  // namespace

MRESULT MailerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            initDialog(hwnd);
            break;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == kMailerOk) confirm(hwnd);
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
