#include "app/generators/adept_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "core/config/settings.h"
#include "core/generators/adept.h"
#include "core/host/host_files.h"

namespace {

enum : ULONG {
    kAreaFile = 3603,
    kAreasPath = 3605,
    kUseUpload = 3606,
    kUploadPath = 3607,
    kStart = 3618,
    kDiff = 3620,
    kOk = 3043,
    kCancel = 3064,
    kHelp = 3009,
};
constexpr USHORT kPathLimit = 256;

void initDialog(HWND hwnd) {
    WinSendDlgItemMsg(hwnd, kAreaFile, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kAreaFile, cfgGetAdeptPath());
    WinSendDlgItemMsg(hwnd, kAreasPath, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kAreasPath, cfgGetAreasPath());
    WinSendDlgItemMsg(hwnd, kUploadPath, EM_SETTEXTLIMIT, MPFROMSHORT(kPathLimit), 0);
    WinSetDlgItemText(hwnd, kUploadPath, cfgGetUploadPath());
    WinSendDlgItemMsg(hwnd, kUseUpload, BM_SETCHECK,
                      MPFROMSHORT(!strEqualNoCase(cfgGetAreasPath(), cfgGetUploadPath())), 0);
    dlgShowNumber(hwnd, kStart, cfgGetAreaNoStart());
    dlgShowNumber(hwnd, kDiff, cfgGetAreaNoDiff());
    for (ULONG id : {kOk, kCancel, kHelp}) SetButtonIcon(hwnd, id);
}

// Stores the fields and writes the file; false when the press must be
// consumed because a number was corrected.
bool confirm(HWND hwnd) {
    USHORT start = 0, diff = 0;
    if (dlgCorrectNumbers(hwnd, kStart, kDiff, start, diff)) return false;
    cfgSetAreaNoStart(start);
    cfgSetAreaNoDiff(diff);
    cfgSetAdeptPath(dlgFieldText(hwnd, kAreaFile));
    cfgSetAreasPath(dlgFieldText(hwnd, kAreasPath));
    cfgSetUploadPath(dlgFieldText(hwnd, kUploadPath));
    const bool useUploadPath =
        SHORT1FROMMR(WinSendDlgItemMsg(hwnd, kUseUpload, BM_QUERYCHECK, 0, 0)) != 0;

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
            if (SHORT1FROMMP(mp1) == kOk && !confirm(hwnd)) return 0;
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
