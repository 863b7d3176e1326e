#include "app/mailer/mailer_dialog.h"

#include "app/settings_dialog.h"
#include "core/config/settings.h"

namespace {

// The field holds what the setting can take, so nothing shown is cut.
constexpr USHORT kOutboundLimit = sizeof settings.Outbound - 1;

void initDialog(HWND hwnd) {
    dlgShowField(hwnd, kMailerOutbound, kOutboundLimit, cfgGetOutbound());
}

bool confirm(HWND hwnd) {
    cfgSetOutbound(dlgFieldText(hwnd, kMailerOutbound, sizeof settings.Outbound));
    return true;
}

const DlgSettingsSteps kSteps = {kMailerOk, kMailerCancel, kMailerHelp, initDialog, confirm};

}  // namespace

MRESULT MailerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgSettingsProc(kSteps, hwnd, msg, mp1, mp2);
}
