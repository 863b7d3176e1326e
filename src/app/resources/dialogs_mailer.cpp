// Dialog template of the mailer outbound, reached from "Dienste".
#include "app/resources/dialogs.h"
#include "app/resources/ids.h"

namespace {

constexpr ULONG kVis = WS_VISIBLE;
constexpr ULONG kLabel = SS_TEXT | DT_LEFT | DT_TOP | kVis;
constexpr ULONG kNote = SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK | kVis;
constexpr ULONG kPush = BS_PUSHBUTTON | WS_TABSTOP | kVis;

constexpr ControlTemplate kMailerControls[] = {
    {WC_STATIC, kMailerBox, SS_GROUPBOX | WS_GROUP | kVis, "Mailer (BinkleyTerm-Style Outbound)", 6,
     29, 262, 55},
    {WC_STATIC, kMailerOutboundLabel, kLabel, "Outbound-Verzeichnis:", 14, 62, 86, 8},
    {WC_ENTRYFIELD, kMailerOutbound, ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | kVis, "",
     102, 62, 158, 8},
    {WC_STATIC, kMailerNote, kNote,
     "Das Outbound Ihres Mailers f\x81r Zone 2. Leer lassen, wenn Sie den Antrag selbst "
     "verschicken.",
     14, 35, 246, 20},
    {WC_BUTTON, kMailerOk, kPush | BS_DEFAULT | WS_GROUP, kIconText<kIconOk>, 10, 7, 24, 18},
    {WC_BUTTON, kMailerCancel, kPush, kIconText<kIconCancel>, 39, 7, 24, 18},
    {WC_BUTTON, kMailerHelp, kPush | BS_HELP | BS_NOPOINTERFOCUS, kIconText<kIconHelp>, 244, 7, 24,
     18},
};

}  // namespace

const DialogTemplate kMailerDialog = {
    kMailerDialogId,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER | FCF_ICON,
    0,
    20,
    20,
    274,
    90,
    "Mailer f\x81r den Antrag",
    {},
    kMailerControls,
};
