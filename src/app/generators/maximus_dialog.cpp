#include "app/generators/maximus_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "app/generators/mailbox_fields.h"
#include "app/resources/ids.h"
#include "core/config/settings.h"

namespace {

// The check box only shows at opening whether the directories differ; the
// entered texts decide the Upload lines.
const MailboxFields kFields = {kMaximusCtlFile,    kMaximusAreasPath,      kMaximusUseUpload,
                               kMaximusUploadPath, kMaximusStart,          kMaximusDiff,
                               cfgSetMaximusCtl,   UploadRule::PathsDiffer};

void initDialog(HWND hwnd) {
    dlgMailboxShow(hwnd, kFields, cfgGetMaximusCtl());
    WinSendDlgItemMsg(hwnd, kMaximusUseNames, BM_SETCHECK, MPFROMSHORT(cfgGetUseAreaNames() != 0),
                      0);
    WinSetDlgItemText(hwnd, kMaximusLevelVisible, cfgGetLevelVisible());
    WinSetDlgItemText(hwnd, kMaximusLevelDownload, cfgGetLevelDownload());
    WinSetDlgItemText(hwnd, kMaximusLevelUpload, cfgGetLevelUpload());
    WinSendDlgItemMsg(hwnd, cfgGetMaximusVersion() == 3 ? kMaximusGrammar3 : kMaximusGrammar2,
                      BM_SETCHECK, MPFROMSHORT(TRUE), 0);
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
        if (!dlgMailboxTakeNumbers(hwnd, kFields)) return false;
    }
    cfgSetLevelVisible(dlgFieldText(hwnd, kMaximusLevelVisible));
    cfgSetLevelDownload(dlgFieldText(hwnd, kMaximusLevelDownload));
    cfgSetLevelUpload(dlgFieldText(hwnd, kMaximusLevelUpload));
    // The same settings, the same numbers and Upload lines, in the grammar
    // chosen; the choice is kept for the next opening and in VuzEduv.CFG.
    const bool maximus3 =
        SHORT1FROMMR(WinSendDlgItemMsg(hwnd, kMaximusGrammar3, BM_QUERYCHECK, 0, 0)) != 0;
    cfgSetMaximusVersion(maximus3 ? 3 : 2);
    dlgWriteOutput(hwnd, maximus3 ? GenOutputId::Maximus3 : GenOutputId::Maximus,
                   dlgMailboxTakePaths(hwnd, kFields));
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
