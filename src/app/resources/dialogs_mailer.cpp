// Dialog template of the mailer outbound, reached from "Dienste".
#include "app/resources/dialog_styles.h"
#include "app/resources/dialogs.h"
#include "app/resources/ids.h"

namespace {

constexpr ControlTemplate kMailerControls[] = {
    {kText, kMailerBox, kBox, "Mailer (BinkleyTerm-Style Outbound)", 6, 29, 262, 55},
    {kText, kMailerOutboundLabel, kLabel, "Outbound-Verzeichnis:", 14, 62, 86, 8},
    {kEntry, kMailerOutbound, kField, "", 102, 62, 158, 8},
    {kText, kMailerNote, kNote,
     "Das Outbound Ihres Mailers f\x81r Zone 2. Leer lassen, wenn Sie den Antrag selbst "
     "verschicken.",
     14, 35, 246, 20},
    {kButton, kMailerOk, kPush | BS_DEFAULT | WS_GROUP, kIconText<kIconOk>, 10, 7, 24, 18},
    {kButton, kMailerCancel, kPush, kIconText<kIconCancel>, 39, 7, 24, 18},
    {kButton, kMailerHelp, kHelpPush, kIconText<kIconHelp>, 244, 7, 24, 18},
};

}  // namespace

const DialogTemplate kMailerDialog = {
    kMailerDialogId, kFrame | FCF_ICON, 0, 20, 20, 274, 90, "Mailer f\x81r den Antrag", {},
    kMailerControls,
};

// Ordering the marked areas at the uplink, reached from "Areaverwaltung".
namespace {

constexpr ControlTemplate kOrderControls[] = {
    {kText, kOrderBox, kBox, "FileFix-Auftrag an den Uplink", 6, 116, 288, 84},
    {kText, kOrderOwnLabel, kLabel, "Eigene Adresse:", 14, 178, 76, 8},
    {kEntry, kOrderOwn, kField, "", 94, 178, 88, 8},
    {kText, kOrderUplinkLabel, kLabel, "Uplink:", 14, 164, 76, 8},
    {kEntry, kOrderUplink, kField, "", 94, 164, 88, 8},
    {kText, kOrderRobotLabel, kLabel, "Robot:", 14, 150, 76, 8},
    {kEntry, kOrderRobot, kField, "", 94, 150, 88, 8},
    {kText, kOrderPasswordLabel, kLabel, "FileFix-Passwort:", 14, 136, 76, 8},
    {kEntry, kOrderPassword, kHiddenField, "", 94, 136, 88, 8},
    {kText, kOrderPacketPasswordLabel, kLabel, "Paket-Passwort:", 14, 122, 76, 8},
    {kEntry, kOrderPacketPassword, kHiddenField, "", 94, 122, 56, 8},
    {kText, kOrderSendLabel, kLabel, "Versand:", 196, 178, 90, 8},
    {kButton, kOrderNormal, kFirstRadio, "~Normal (.out)", 196, 164, 90, 10},
    {kButton, kOrderCrash, kRadio, "~Crash (.cut)", 196, 152, 90, 10},
    {kButton, kOrderWhole, kGroupCheck, "Ganzen ~Stand senden", 196, 130, 94, 10},
    {kText, kOrderLinesLabel, kLabel, "Zeilen an den Robot:", 8, 104, 180, 8},
    {WC_LISTBOX,
     kOrderLines,
     LS_NOADJUSTPOS | LS_HORZSCROLL | WS_GROUP | WS_TABSTOP | kVis,
     "",
     6,
     46,
     288,
     56,
     {kNoColour, kNoColour, "8.Courier"}},
    {kText, kOrderStatus, kNote, "", 8, 26, 284, 18},
    {kButton, kOrderOk, kPush | BS_DEFAULT | WS_GROUP, kIconText<kIconOk>, 10, 4, 24, 18},
    {kButton, kOrderCancel, kPush, kIconText<kIconCancel>, 39, 4, 24, 18},
    {kButton, kOrderHelp, kHelpPush, kIconText<kIconHelp>, 270, 4, 24, 18},
};

}  // namespace

const DialogTemplate kOrderDialog = {
    kOrderDialogId, kFrame, 0, 20, 20, 300, 206, "QEL Areas beim Uplink bestellen", {},
    kOrderControls,
};
