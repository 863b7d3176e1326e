#include "app/generators/adept_dialog.h"

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "app/generators/mailbox_fields.h"
#include "core/config/settings.h"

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
// The check box decides the Upload lines, whatever the directories are.
const MailboxFields kFields = {kAreaFile, kAreasPath, kUseUpload,      kUploadPath,
                               kStart,    kDiff,      cfgSetAdeptPath, UploadRule::CheckBox};

void initDialog(HWND hwnd) {
    dlgMailboxShow(hwnd, kFields, cfgGetAdeptPath());
    for (ULONG id : {kOk, kCancel, kHelp}) SetButtonIcon(hwnd, id);
}

// Stores the fields and writes the file; false when the press must be
// consumed because a number was corrected.
bool confirm(HWND hwnd) {
    if (!dlgMailboxTakeNumbers(hwnd, kFields)) return false;
    dlgWriteOutput(hwnd, GenOutputId::Adept, dlgMailboxTakePaths(hwnd, kFields));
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
