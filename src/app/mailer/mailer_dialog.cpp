#include "app/mailer/mailer_dialog.h"

#include "app/dialog_frame.h"
#include "core/config/config.h"

namespace {

// The field holds what the setting can take, so nothing shown is cut.
const std::size_t kOutboundCapacity = cfgCapacity(&Config::Outbound);

void initDialog(HWND hwnd, Session& session) {
    dlgShowField(hwnd, kMailerOutbound, static_cast<USHORT>(kOutboundCapacity),
                 session.config.Outbound.c_str());
}

bool confirm(HWND hwnd, Session& session) {
    cfgSet(session.config, &Config::Outbound,
           dlgFieldText(hwnd, kMailerOutbound, static_cast<LONG>(kOutboundCapacity + 1)));
    return true;
}

const DlgSettingsSteps kSteps = {kMailerOk, kMailerCancel, kMailerHelp, initDialog, confirm};

}  // namespace

MRESULT MailerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgSettingsProc(kSteps, hwnd, msg, mp1, mp2);
}
