#include "app/generators/maximus_dialog.h"

#include "app/generators/generator_dialog.h"
#include "app/generators/mailbox_fields.h"
#include "app/resources/ids.h"
#include "app/settings_dialog.h"
#include "core/config/settings.h"

namespace {

// The check box only shows at opening whether the directories differ; the
// entered texts decide the Upload lines.
const MailboxFields kFields = {kMaximusCtlFile,    kMaximusAreasPath,      kMaximusUseUpload,
                               kMaximusUploadPath, kMaximusStart,          kMaximusDiff,
                               cfgSetMaximusCtl,   UploadRule::PathsDiffer};

void initDialog(HWND hwnd) {
    dlgMailboxShow(hwnd, kFields, cfgGetMaximusCtl());
    dlgSetChecked(hwnd, kMaximusUseNames, cfgGetUseAreaNames() != 0);
    WinSetDlgItemText(hwnd, kMaximusLevelVisible, cfgGetLevelVisible());
    WinSetDlgItemText(hwnd, kMaximusLevelDownload, cfgGetLevelDownload());
    WinSetDlgItemText(hwnd, kMaximusLevelUpload, cfgGetLevelUpload());
    dlgSetChecked(hwnd, cfgGetMaximusVersion() == 3 ? kMaximusGrammar3 : kMaximusGrammar2, true);
}

// Stores the fields and writes the file; false when the press must be
// consumed because a number was corrected.
bool confirm(HWND hwnd) {
    if (dlgChecked(hwnd, kMaximusUseNames)) {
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
    const bool maximus3 = dlgChecked(hwnd, kMaximusGrammar3);
    cfgSetMaximusVersion(maximus3 ? 3 : 2);
    dlgWriteOutput(hwnd, maximus3 ? GenOutputId::Maximus3 : GenOutputId::Maximus,
                   dlgMailboxTakePaths(hwnd, kFields));
    return true;
}

}  // namespace

MRESULT MaximusDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
