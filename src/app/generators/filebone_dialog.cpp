#include "app/generators/filebone_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "app/resources/ids.h"
#include "core/config/settings.h"

MRESULT FileboneDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            dlgShowPathField(hwnd, kFileboneList, cfgGetFileboneList());
            for (ULONG id : {kGeneratorOk, kGeneratorCancel, kGeneratorHelp})
                SetButtonIcon(hwnd, id);
            break;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == kGeneratorOk) {
                cfgSetFileboneList(dlgFieldText(hwnd, kFileboneList));
                dlgWriteOutput(hwnd, GenOutputId::Filebone);
            }
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
