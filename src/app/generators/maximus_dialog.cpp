#include "app/generators/maximus_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "core/config/settings.h"
#include "core/generators/maximus.h"
#include "core/host/host_files.h"

namespace {

enum : ULONG {
    kCtlFile = 3054,
    kAreasPath = 3055,
    kUseUpload = 3056,
    kUploadPath = 3057,
    kLevelVisible = 3058,
    kLevelDownload = 3059,
    kLevelUpload = 3060,
    kUseNames = 3061,
    kStart = 3062,
    kDiff = 3063,
    kOk = 3043,
    kCancel = 3064,
    kHelp = 3009,
};
constexpr USHORT kPathLimit = 256;

void initDialog(HWND hwnd) {
    WinSendDlgItemMsg(hwnd, kCtlFile, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kCtlFile, cfgGetMaximusCtl());
    WinSendDlgItemMsg(hwnd, kAreasPath, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kAreasPath, cfgGetAreasPath());
    WinSendDlgItemMsg(hwnd, kUploadPath, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kUploadPath, cfgGetUploadPath());
    WinSendDlgItemMsg(hwnd, kUseUpload, BM_SETCHECK,
                      MPFROMSHORT(!strEqualNoCase(cfgGetAreasPath(), cfgGetUploadPath())), 0);
    WinSendDlgItemMsg(hwnd, kUseNames, BM_SETCHECK, MPFROMSHORT(cfgGetUseAreaNames() != 0), 0);
    dlgShowNumber(hwnd, kStart, cfgGetAreaNoStart());
    dlgShowNumber(hwnd, kDiff, cfgGetAreaNoDiff());
    WinSetDlgItemText(hwnd, kLevelVisible, cfgGetLevelVisible());
    WinSetDlgItemText(hwnd, kLevelDownload, cfgGetLevelDownload());
    WinSetDlgItemText(hwnd, kLevelUpload, cfgGetLevelUpload());
    for (ULONG id : {kOk, kCancel, kHelp}) SetButtonIcon(hwnd, id);
}

// Stores the fields and writes the file; false when the press must be
// consumed because a number was corrected.
bool confirm(HWND hwnd) {
    if (SHORT1FROMMR(WinSendDlgItemMsg(hwnd, kUseNames, BM_QUERYCHECK, 0, 0))) {
        // With names the number fields are not read; the numbering stored
        // before stays for the next OK without names.
        cfgSetUseAreaNames(1);
    } else {
        cfgSetUseAreaNames(0);
        USHORT start = 0, diff = 0;
        if (dlgCorrectNumbers(hwnd, kStart, kDiff, start, diff)) return false;
        cfgSetAreaNoStart(start);
        cfgSetAreaNoDiff(diff);
    }
    const std::string areasPath = dlgFieldText(hwnd, kAreasPath);
    const std::string uploadPath = dlgFieldText(hwnd, kUploadPath);
    cfgSetMaximusCtl(dlgFieldText(hwnd, kCtlFile));
    cfgSetLevelVisible(dlgFieldText(hwnd, kLevelVisible));
    cfgSetLevelDownload(dlgFieldText(hwnd, kLevelDownload));
    cfgSetLevelUpload(dlgFieldText(hwnd, kLevelUpload));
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
            if (SHORT1FROMMP(mp1) == kOk && !confirm(hwnd)) return 0;
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
