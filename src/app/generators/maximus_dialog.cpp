#include "app/generators/maximus_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "app/generators/mailbox_fields.h"
#include "core/config/settings.h"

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
// The check box only shows at opening whether the directories differ; the
// entered texts decide the Upload lines.
const MailboxFields kFields = {kCtlFile, kAreasPath, kUseUpload,       kUploadPath,
                               kStart,   kDiff,      cfgSetMaximusCtl, UploadRule::PathsDiffer};

void initDialog(HWND hwnd) {
    dlgMailboxShow(hwnd, kFields, cfgGetMaximusCtl());
    WinSendDlgItemMsg(hwnd, kUseNames, BM_SETCHECK, MPFROMSHORT(cfgGetUseAreaNames() != 0), 0);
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
        if (!dlgMailboxTakeNumbers(hwnd, kFields)) return false;
    }
    cfgSetLevelVisible(dlgFieldText(hwnd, kLevelVisible));
    cfgSetLevelDownload(dlgFieldText(hwnd, kLevelDownload));
    cfgSetLevelUpload(dlgFieldText(hwnd, kLevelUpload));
    dlgWriteOutput(hwnd, GenOutputId::Maximus, dlgMailboxTakePaths(hwnd, kFields));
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
