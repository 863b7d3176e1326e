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
