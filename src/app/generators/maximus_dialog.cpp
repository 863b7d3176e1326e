#include "app/generators/maximus_dialog.h"

#include "app/dialog_frame.h"
#include "app/generators/generator_dialog.h"
#include "app/generators/mailbox_fields.h"
#include "app/resources/ids.h"
#include "core/config/config.h"

namespace {

// The check box only shows at opening whether the directories differ; the
// entered texts decide the Upload lines.
const MailboxFields kFields = {kMaximusCtlFile,     kMaximusAreasPath,      kMaximusUseUpload,
                               kMaximusUploadPath,  kMaximusStart,          kMaximusDiff,
                               &Config::MaximusCtl, UploadRule::PathsDiffer};

void initDialog(HWND hwnd, Session& session) {
    const Config& config = session.config;
    dlgMailboxShow(hwnd, kFields, config);
    dlgSetChecked(hwnd, kMaximusUseNames, config.UseAreaNames != 0);
    dlgShowSetting(hwnd, kMaximusLevelVisible, config, &Config::LevelVisible);
    dlgShowSetting(hwnd, kMaximusLevelDownload, config, &Config::LevelDownload);
    dlgShowSetting(hwnd, kMaximusLevelUpload, config, &Config::LevelUpload);
    dlgSetChecked(hwnd, config.MaximusVersion == 3 ? kMaximusGrammar3 : kMaximusGrammar2, true);
}

// Stores the fields and writes the file; false when the press must be
// consumed because a number was corrected.
bool confirm(HWND hwnd, Session& session) {
    Config& config = session.config;
    if (dlgChecked(hwnd, kMaximusUseNames)) {
        // With names the number fields are not read; the numbering stored
        // before stays for the next OK without names.
        cfgSet(config, &Config::UseAreaNames, 1);
    } else {
        cfgSet(config, &Config::UseAreaNames, 0);
        if (!dlgMailboxTakeNumbers(hwnd, kFields, config)) return false;
    }
    cfgSet(config, &Config::LevelVisible,
           dlgSettingText(hwnd, kMaximusLevelVisible, &Config::LevelVisible));
    cfgSet(config, &Config::LevelDownload,
           dlgSettingText(hwnd, kMaximusLevelDownload, &Config::LevelDownload));
    cfgSet(config, &Config::LevelUpload,
           dlgSettingText(hwnd, kMaximusLevelUpload, &Config::LevelUpload));
    // The same settings, the same numbers and Upload lines, in the grammar
    // chosen; the choice is kept for the next opening and in VuzEduv.CFG.
    const bool maximus3 = dlgChecked(hwnd, kMaximusGrammar3);
    cfgSet(config, &Config::MaximusVersion, maximus3 ? 3 : 2);
    const bool useUploadPath = dlgMailboxTakePaths(hwnd, kFields, config);
    dlgWriteOutput(hwnd, session, maximus3 ? GenOutputId::Maximus3 : GenOutputId::Maximus,
                   useUploadPath);
    return true;
}

}  // namespace

MRESULT MaximusDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
