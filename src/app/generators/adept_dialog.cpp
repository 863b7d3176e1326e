#include "app/generators/adept_dialog.h"

#include "app/generators/generator_dialog.h"
#include "app/generators/mailbox_fields.h"
#include "app/resources/ids.h"
#include "core/config/settings.h"

namespace {

// The check box decides the Upload lines, whatever the directories are.
const MailboxFields kFields = {kAdeptAreaFile,   kAdeptAreasPath,     kAdeptUseUpload,
                               kAdeptUploadPath, kAdeptStart,         kAdeptDiff,
                               cfgSetAdeptPath,  UploadRule::CheckBox};

void initDialog(HWND hwnd) {
    dlgMailboxShow(hwnd, kFields, cfgGetAdeptPath());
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
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
