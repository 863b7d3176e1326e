#include "app/generators/mailbox_fields.h"

#include <string>

#include "app/generators/generator_dialog.h"
#include "app/settings_dialog.h"
#include "core/config/settings.h"

void dlgMailboxShow(HWND dialog, const MailboxFields& fields, const char* areaFile) {
    dlgShowPathField(dialog, fields.areaFile, areaFile);
    dlgShowPathField(dialog, fields.areasPath, cfgGetAreasPath());
    dlgShowPathField(dialog, fields.uploadPath, cfgGetUploadPath());
    dlgSetChecked(dialog, fields.useUpload,
                  genUploadWhenPathsDiffer(cfgGetAreasPath(), cfgGetUploadPath()));
    dlgShowNumber(dialog, fields.start, cfgGetAreaNoStart());
    dlgShowNumber(dialog, fields.diff, cfgGetAreaNoDiff());
}

bool dlgMailboxTakeNumbers(HWND dialog, const MailboxFields& fields) {
    USHORT start = 0, diff = 0;
    if (dlgCorrectNumbers(dialog, fields.start, fields.diff, start, diff)) return false;
    cfgSetAreaNoStart(start);
    cfgSetAreaNoDiff(diff);
    return true;
}

GenRequest dlgMailboxTakePaths(HWND dialog, const MailboxFields& fields) {
    const std::string areasPath = dlgFieldText(dialog, fields.areasPath);
    const std::string uploadPath = dlgFieldText(dialog, fields.uploadPath);
    fields.setAreaFile(dlgFieldText(dialog, fields.areaFile));
    cfgSetAreasPath(areasPath);
    cfgSetUploadPath(uploadPath);

    GenRequest request;
    switch (fields.uploadRule) {
        case UploadRule::PathsDiffer:
            request.useUploadPath = genUploadWhenPathsDiffer(areasPath, uploadPath);
            break;
        case UploadRule::CheckBox:
            request.useUploadPath = dlgUploadWhenTicked(dialog, fields.useUpload);
            break;
    }
    return request;
}
