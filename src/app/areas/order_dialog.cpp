#include "app/areas/order_dialog.h"

#include <string>

#include "app/dialog_frame.h"
#include "core/config/config.h"
#include "core/host/host_files.h"
#include "core/ordering/order_queue.h"
#include "core/ordering/order_run.h"
#include "core/text/str.h"

namespace {

constexpr const char* kTitle = "QEL Info - Areas bestellen";

struct Field {
    ULONG id;
    std::string Config::*setting;
};

// The fields that hold a setting as it is; the own address has a rule of
// its own (below).
constexpr Field kFields[] = {
    {kOrderUplink, &Config::Uplink},
    {kOrderRobot, &Config::FilefixRobot},
    {kOrderPassword, &Config::FilefixPassword},
    {kOrderPacketPassword, &Config::PacketPassword},
};

int countLines(const AreaOrder& order, char sign) {
    int count = 0;
    for (const std::string& line : order.lines)
        if (!line.empty() && line.front() == sign) ++count;
    return count;
}

// The list of lines and the sentence below it, for the marks and the record
// as they are and the state of "Ganzen Stand senden".
void showLines(HWND dialog, const Session& session) {
    const bool whole = dlgChecked(dialog, kOrderWhole);
    const OrderPlan plan = orderPlan(session, whole, hostTime());
    const AreaOrder& order = plan.order;
    WinSendDlgItemMsg(dialog, kOrderLines, LM_DELETEALL, 0, 0);
    for (const std::string& line : order.lines)
        WinSendDlgItemMsg(dialog, kOrderLines, LM_INSERTITEM,
                          MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(line.c_str()));

    std::string text;
    if (order.lines.empty()) {
        text = "Nichts zu bestellen: der Uplink kennt den Stand schon.";
    } else {
        text = strPrintf("%s: %d bestellen (+), %d abbestellen (-).",
                         whole || !session.config.ordered.any()
                             ? "Der ganze Stand"
                             : "Die \x8Enderungen seit der letzten Bestellung",
                         countLines(order, '+'), countLines(order, '-'));
    }
    // The first left-out area is named with its reason; batch mode names them all.
    if (!order.leftOut.empty())
        text += strPrintf(" %d Area(s) ausgelassen, zuerst %s: %s.",
                          static_cast<int>(order.leftOut.size()), order.leftOut.front().tag.c_str(),
                          std::string(order.leftOut.front().why).c_str());
    WinSetDlgItemText(dialog, kOrderStatus, text.c_str());
}

void initDialog(HWND hwnd, Session& session) {
    const Config& config = session.config;
    dlgShowField(hwnd, kOrderOwn, static_cast<USHORT>(cfgCapacity(&Config::OwnAddress)),
                 cfgOwnAddress(config).c_str());
    for (const Field& field : kFields) dlgShowSetting(hwnd, field.id, config, field.setting);
    dlgSetChecked(hwnd, config.FilefixCrash ? kOrderCrash : kOrderNormal, true);
    showLines(hwnd, session);
}

// The fields into the settings. An own address that is the one TicTo
// begins with stays unset, so that the older setting keeps serving both.
void storeFields(HWND hwnd, Config& config) {
    const std::string own = dlgSettingText(hwnd, kOrderOwn, &Config::OwnAddress);
    if (!(config.OwnAddress.empty() && own == cfgOwnAddress(config)))
        cfgSet(config, &Config::OwnAddress, own);
    for (const Field& field : kFields)
        cfgSet(config, field.setting, dlgSettingText(hwnd, field.id, field.setting));
    cfgSet(config, &Config::FilefixCrash, dlgChecked(hwnd, kOrderCrash) ? 1 : 0);
}

void tell(HWND owner, const std::string& text, ULONG style) {
    WinMessageBox(HWND_DESKTOP, owner, text.c_str(),
                  style == MB_ERROR ? "QEL Info - Fehler" : kTitle, 0, MB_OK | style);
}

bool confirm(HWND hwnd, Session& session) {
    Config& config = session.config;
    storeFields(hwnd, config);
    OrderRunReport report;
    const OrderRunResult result = orderRun(
        session, {.whole = dlgChecked(hwnd, kOrderWhole), .now = hostTime(), .pause = bsoSleep},
        report);
    switch (result) {
        case OrderSettingsMissing: {
            std::string text = strPrintf(
                "Nichts bestellt. In den Einstellungen fehlt oder ist keine FidoNet-Adresse: %s.",
                report.plan.missing.c_str());
            if (config.Outbound.empty())
                text += " Das Outbound des Mailers stellen Sie unter Dienste, Mailer ein.";
            tell(hwnd, text, MB_ERROR);
            return false;
        }
        case OrderCatalogueProblem:
            tell(hwnd, "Nichts bestellt. " + report.plan.catalogueProblem + ".", MB_ERROR);
            return false;
        case OrderNothingToSay:
            tell(hwnd,
                 strPrintf("Nichts zu bestellen: der Uplink %s kennt den Stand schon.",
                           config.Uplink.c_str()),
                 MB_INFORMATION);
            return true;
        case OrderQueued:
        case OrderRecordNotWritten:
            break;
        default:
            tell(hwnd, "Nichts bestellt. " + report.queue.message, MB_ERROR);
            return false;
    }
    const NetmailQueueReport& queued = report.queue;
    std::string text =
        queued.joined
            ? strPrintf("Die Bestellung an %s (%s) ist an das wartende Paket '%s' angeh\x84ngt.",
                        config.FilefixRobot.c_str(), config.Uplink.c_str(), queued.packet.c_str())
            : strPrintf("Die Bestellung an %s (%s) steht im Outbound: '%s'.",
                        config.FilefixRobot.c_str(), config.Uplink.c_str(), queued.packet.c_str());
    if (!queued.warning.empty()) text += " " + queued.warning;
    if (result == OrderRecordNotWritten)
        text +=
            " VuzEduv.CFG konnte nicht geschrieben werden; QEL Info versucht es beim "
            "Beenden noch einmal.";
    tell(hwnd, text, queued.warning.empty() ? MB_INFORMATION : MB_WARNING);
    return true;
}

const DlgSettingsSteps kSteps = {kOrderOk, kOrderCancel, kOrderHelp, initDialog, confirm};

}  // namespace

MRESULT OrderDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == kOrderWhole && dlgClicked(mp1))
        showLines(hwnd, dlgSession(hwnd));
    return dlgSettingsProc(kSteps, hwnd, msg, mp1, mp2);
}
