#include "app/generators/dummy_tics_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "core/config/settings.h"

namespace {

enum : ULONG {
    kDummyPath = 3069,
    kOrigin = 3070,
    kPassword = 3071,
    kOk = 3043,
    kCancel = 3064,
    kHelp = 3009,
};
// The fields hold what the settings can take, so nothing shown is cut.
constexpr USHORT kOriginLimit = sizeof settings.TicOrigin - 1;
constexpr USHORT kPasswordLimit = sizeof settings.TicPassword - 1;

void initDialog(HWND hwnd) {
    dlgShowPathField(hwnd, kDummyPath, cfgGetDummyPath());
    WinSendDlgItemMsg(hwnd, kOrigin, EM_SETTEXTLIMIT, MPFROMSHORT(kOriginLimit), 0);
    WinSetDlgItemText(hwnd, kOrigin, cfgGetTicOrigin());
    WinSendDlgItemMsg(hwnd, kPassword, EM_SETTEXTLIMIT, MPFROMSHORT(kPasswordLimit), 0);
    WinSetDlgItemText(hwnd, kPassword, cfgGetTicPassword());
    for (ULONG id : {kOk, kCancel, kHelp}) SetButtonIcon(hwnd, id);
}

void confirm(HWND hwnd) {
    cfgSetDummyPath(dlgFieldText(hwnd, kDummyPath));
    cfgSetTicOrigin(dlgFieldText(hwnd, kOrigin));
    cfgSetTicPassword(dlgFieldText(hwnd, kPassword));
    dlgWriteOutput(hwnd, GenOutputId::DummyTics);
}

}  // namespace

MRESULT DummyTicDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            initDialog(hwnd);
            break;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == kOk) confirm(hwnd);
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
