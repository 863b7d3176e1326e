#include "app/generators/mailbox_fields.h"

#include <string>

#include "app/dialog_frame.h"
#include "app/generators/generator_dialog.h"
#include "core/config/config.h"

void dlgMailboxShow(HWND dialog, const MailboxFields& fields, const Config& config) {
    dlgShowSetting(dialog, fields.areaFile, config, fields.areaFileSetting);
    dlgShowSetting(dialog, fields.areasPath, config, &Config::AreasPath);
    dlgShowSetting(dialog, fields.uploadPath, config, &Config::UploadPath);
    dlgSetChecked(dialog, fields.useUpload,
                  genUploadWhenPathsDiffer(config.AreasPath, config.UploadPath));
    dlgShowNumber(dialog, fields.start, config.AreaNoStart);
    dlgShowNumber(dialog, fields.diff, config.AreaNoDiff);
}

bool dlgMailboxTakeNumbers(HWND dialog, const MailboxFields& fields, Config& config) {
    USHORT start = 0, diff = 0;
    if (dlgCorrectNumbers(dialog, fields.start, fields.diff, start, diff)) return false;
    cfgSet(config, &Config::AreaNoStart, start);
    cfgSet(config, &Config::AreaNoDiff, diff);
    return true;
}

bool dlgMailboxTakePaths(HWND dialog, const MailboxFields& fields, Config& config) {
    const std::string areasPath = dlgSettingText(dialog, fields.areasPath, &Config::AreasPath);
    const std::string uploadPath = dlgSettingText(dialog, fields.uploadPath, &Config::UploadPath);
    cfgSet(config, fields.areaFileSetting,
           dlgSettingText(dialog, fields.areaFile, fields.areaFileSetting));
    cfgSet(config, &Config::AreasPath, areasPath);
    cfgSet(config, &Config::UploadPath, uploadPath);

    switch (fields.uploadRule) {
        case UploadRule::PathsDiffer:
            return genUploadWhenPathsDiffer(areasPath, uploadPath);
        case UploadRule::CheckBox:
            return dlgUploadWhenTicked(dialog, fields.useUpload);
    }
    return false;
}
