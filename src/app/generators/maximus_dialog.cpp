#include "app/generators/maximus_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "core/config/settings.h"
#include "core/generators/maximus.h"
#include "core/text/str.h"

namespace {

constexpr USHORT kPathLimit = 256;

void initDialog(HWND hwnd) {
    WinSendDlgItemMsg(hwnd, kMaximusCtlFile, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kMaximusCtlFile, cfgGetMaximusCtl());
    WinSendDlgItemMsg(hwnd, kMaximusAreasPath, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kMaximusAreasPath, cfgGetAreasPath());
    WinSendDlgItemMsg(hwnd, kMaximusUploadPath, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kMaximusUploadPath, cfgGetUploadPath());
    WinSendDlgItemMsg(hwnd, kMaximusUseUpload, BM_SETCHECK,
                      MPFROMSHORT(!strEqualNoCase(cfgGetAreasPath(), cfgGetUploadPath())), 0);
    WinSendDlgItemMsg(hwnd, kMaximusUseNames, BM_SETCHECK, MPFROMSHORT(cfgGetUseAreaNames() != 0),
                      0);
    dlgShowNumber(hwnd, kMaximusStart, cfgGetAreaNoStart());
    dlgShowNumber(hwnd, kMaximusDiff, cfgGetAreaNoDiff());
    WinSetDlgItemText(hwnd, kMaximusLevelVisible, cfgGetLevelVisible());
    WinSetDlgItemText(hwnd, kMaximusLevelDownload, cfgGetLevelDownload());
    WinSetDlgItemText(hwnd, kMaximusLevelUpload, cfgGetLevelUpload());
    for (ULONG id : {kGeneratorOk, kGeneratorCancel, kGeneratorHelp}) SetButtonIcon(hwnd, id);
}

// Stores the fields and writes the file; false when the press must be
// consumed because a number was corrected.
bool confirm(HWND hwnd) {
    if (SHORT1FROMMR(WinSendDlgItemMsg(hwnd, kMaximusUseNames, BM_QUERYCHECK, 0, 0))) {
        // With names the number fields are not read; the numbering stored
        // before stays for the next OK without names.
        cfgSetUseAreaNames(1);
    } else {
        cfgSetUseAreaNames(0);
        USHORT start = 0, diff = 0;
        if (dlgCorrectNumbers(hwnd, kMaximusStart, kMaximusDiff, start, diff)) return false;
        cfgSetAreaNoStart(start);
        cfgSetAreaNoDiff(diff);
    }
    const std::string areasPath = dlgFieldText(hwnd, kMaximusAreasPath);
    const std::string uploadPath = dlgFieldText(hwnd, kMaximusUploadPath);
    cfgSetMaximusCtl(dlgFieldText(hwnd, kMaximusCtlFile));
    cfgSetLevelVisible(dlgFieldText(hwnd, kMaximusLevelVisible));
    cfgSetLevelDownload(dlgFieldText(hwnd, kMaximusLevelDownload));
    cfgSetLevelUpload(dlgFieldText(hwnd, kMaximusLevelUpload));
    cfgSetAreasPath(areasPath);
    cfgSetUploadPath(uploadPath);

    GenReport report;
    const int result = genMaximusFile(!strEqualNoCase(areasPath, uploadPath), &report);
    dlgReportResult(hwnd, result, cfgGetMaximusCtl(), report);
    return true;
}

}  // namespace

MRESULT MaximusDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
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
