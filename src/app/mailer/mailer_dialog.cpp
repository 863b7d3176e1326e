#include "app/mailer/mailer_dialog.h"

#include "app/dialog_frame.h"
#include "core/config/config.h"

namespace {

void initDialog(HWND hwnd, Session& session) {
    dlgShowSetting(hwnd, kMailerOutbound, session.config, &Config::Outbound);
}

bool confirm(HWND hwnd, Session& session) {
    cfgSet(session.config, &Config::Outbound,
           dlgSettingText(hwnd, kMailerOutbound, &Config::Outbound));
    return true;
}

const DlgSettingsSteps kSteps = {kMailerOk, kMailerCancel, kMailerHelp, initDialog, confirm};

}  // namespace

MRESULT MailerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgSettingsProc(kSteps, hwnd, msg, mp1, mp2);
}
