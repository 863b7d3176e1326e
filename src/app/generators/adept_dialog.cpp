#include "app/generators/adept_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "core/config/settings.h"
#include "core/generators/adept.h"
#include "core/text/str.h"

namespace {

constexpr USHORT kPathLimit = 256;

void initDialog(HWND hwnd) {
    WinSendDlgItemMsg(hwnd, kAdeptAreaFile, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kAdeptAreaFile, cfgGetAdeptPath());
    WinSendDlgItemMsg(hwnd, kAdeptAreasPath, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kAdeptAreasPath, cfgGetAreasPath());
    WinSendDlgItemMsg(hwnd, kAdeptUploadPath, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kAdeptUploadPath, cfgGetUploadPath());
    WinSendDlgItemMsg(hwnd, kAdeptUseUpload, BM_SETCHECK,
                      MPFROMSHORT(!strEqualNoCase(cfgGetAreasPath(), cfgGetUploadPath())), 0);
    dlgShowNumber(hwnd, kAdeptStart, cfgGetAreaNoStart());
    dlgShowNumber(hwnd, kAdeptDiff, cfgGetAreaNoDiff());
    for (ULONG id : {kGeneratorOk, kGeneratorCancel, kGeneratorHelp}) SetButtonIcon(hwnd, id);
}

// Stores the fields and writes the file; false when the press must be
// consumed because a number was corrected.
bool confirm(HWND hwnd) {
    USHORT start = 0, diff = 0;
    if (dlgCorrectNumbers(hwnd, kAdeptStart, kAdeptDiff, start, diff)) return false;
    cfgSetAreaNoStart(start);
    cfgSetAreaNoDiff(diff);
    cfgSetAdeptPath(dlgFieldText(hwnd, kAdeptAreaFile));
    cfgSetAreasPath(dlgFieldText(hwnd, kAdeptAreasPath));
    cfgSetUploadPath(dlgFieldText(hwnd, kAdeptUploadPath));
    const bool useUploadPath =
        SHORT1FROMMR(WinSendDlgItemMsg(hwnd, kAdeptUseUpload, BM_QUERYCHECK, 0, 0)) != 0;

    GenReport report;
    const int result = genAdeptFile(useUploadPath, &report);
    dlgReportResult(hwnd, result, cfgGetAdeptPath(), report);
    return true;
}

}  // namespace

MRESULT AdeptDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            initDialog(hwnd);
            break;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == kGeneratorOk && !confirm(hwnd)) return 0;
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
