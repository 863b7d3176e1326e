#include "app/generators/adept_dialog.h"

#include "app/generators/generator_dialog.h"
#include "app/generators/mailbox_fields.h"
#include "app/resources/ids.h"
#include "core/config/config.h"

namespace {

// The check box decides the Upload lines, whatever the directories are.
const MailboxFields kFields = {kAdeptAreaFile,     kAdeptAreasPath,     kAdeptUseUpload,
                               kAdeptUploadPath,   kAdeptStart,         kAdeptDiff,
                               &Config::AdeptPath, UploadRule::CheckBox};

void initDialog(HWND hwnd, Session& session) {
    dlgMailboxShow(hwnd, kFields, session.config);
}

// Stores the fields and writes the file; false when the press must be
// consumed because a number was corrected.
bool confirm(HWND hwnd, Session& session) {
    if (!dlgMailboxTakeNumbers(hwnd, kFields, session.config)) return false;
    const bool useUploadPath = dlgMailboxTakePaths(hwnd, kFields, session.config);
    dlgWriteOutput(hwnd, session, GenOutputId::Adept, useUploadPath);
    return true;
}

}  // namespace

MRESULT AdeptDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
