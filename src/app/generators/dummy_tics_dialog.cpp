#include "app/generators/dummy_tics_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "app/resources/ids.h"
#include "core/config/settings.h"

namespace {

// The fields hold what the settings can take, so nothing shown is cut.
constexpr USHORT kOriginLimit = sizeof settings.TicOrigin - 1;
constexpr USHORT kPasswordLimit = sizeof settings.TicPassword - 1;

void initDialog(HWND hwnd) {
    dlgShowPathField(hwnd, kDummyPath, cfgGetDummyPath());
    WinSendDlgItemMsg(hwnd, kDummyOrigin, EM_SETTEXTLIMIT, MPFROMSHORT(kOriginLimit), 0);
    WinSetDlgItemText(hwnd, kDummyOrigin, cfgGetTicOrigin());
    WinSendDlgItemMsg(hwnd, kDummyPassword, EM_SETTEXTLIMIT, MPFROMSHORT(kPasswordLimit), 0);
    WinSetDlgItemText(hwnd, kDummyPassword, cfgGetTicPassword());
    for (ULONG id : {kGeneratorOk, kGeneratorCancel, kGeneratorHelp}) SetButtonIcon(hwnd, id);
}

void confirm(HWND hwnd) {
    cfgSetDummyPath(dlgFieldText(hwnd, kDummyPath));
    cfgSetTicOrigin(dlgFieldText(hwnd, kDummyOrigin));
    cfgSetTicPassword(dlgFieldText(hwnd, kDummyPassword));
    dlgWriteOutput(hwnd, GenOutputId::DummyTics);
}

}  // namespace

MRESULT DummyTicDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            initDialog(hwnd);
            break;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == kGeneratorOk) confirm(hwnd);
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
