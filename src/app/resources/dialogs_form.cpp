// Dialog templates of the application form: the notebook dialog and its four
// page windows. The pages have no frame; the notebook sizes them.
#include "app/resources/dialog_styles.h"
#include "app/resources/dialogs.h"
#include "app/resources/ids.h"

namespace {

constexpr PresParams kPageColours = {kNoColour, 0xCCCCCC, nullptr};

constexpr ControlTemplate kFormControls[] = {
    {kButton, kFormOk, kPush | BS_DEFAULT | WS_GROUP, kIconText<kIconOk>, 8, 3, 24, 18},
    {kButton, kFormCancel, kPush, kIconText<kIconCancel>, 35, 3, 24, 18},
    {kButton, kFormHelp, kHelpPush, kIconText<kIconHelp>, 63, 3, 24, 18},
    {WC_NOTEBOOK, kFormNotebook,
     BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SQUARETABS | BKS_SOLIDBIND | WS_GROUP | WS_TABSTOP |
         kVis,
     "", 0, 24, 311, 142},
    // Shown only when a mailer outbound is set; last in the Tab order.
    {kButton, kFormSendCrash, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
     "Antrag per ~Crash an den QEL-Verwalter schicken", 92, 7, 212, 10},
};

constexpr ControlTemplate kGeneralControls[] = {
    {kText, kFormGeneralBox, kBox, "Allgemeine Angaben", 5, 5, 200, 94},
    {kText, kFormSurnameLabel, kRightLabel, "Nachname:", 11, 71, 49, 8},
    {kEntry, kFormSurname, kField, "", 66, 71, 132, 8},
    {kText, kFormFirstNameLabel, kRightLabel, "Vorname:", 16, 54, 44, 8},
    {kEntry, kFormFirstName, kField, "", 66, 54, 132, 8},
    {kText, kFormCityLabel, kRightLabel, "PLZ/Stadt:", 12, 35, 48, 8},
    {kEntry, kFormPostCode, kField, "", 67, 36, 38, 8},
    {kEntry, kFormCity, kField, "", 110, 36, 88, 8},
    {kEntry, kFormVoicePrefix, kField, "", 74, 16, 20, 8},
    {kEntry, kFormVoiceArea, kField, "", 108, 16, 27, 8},
    {kEntry, kFormVoiceNumber, kField, "", 148, 16, 46, 8},
    {kText, kFormVoiceLabel, kLabel, "Tel. (Voice):", 15, 16, 52, 8},
    {kText, kFormVoiceDash1, kCentredLabel, "-", 96, 17, 10, 8},
    {kText, kFormVoiceDash2, kCentredLabel, "-", 137, 17, 9, 8},
};

constexpr ControlTemplate kLinesControls[] = {
    {kText, kFormLinesBox, kBox, "Lines", 5, 5, 200, 95},
    {kEntry, kFormFidoZone, kField, "", 70, 72, 18, 8},
    {kEntry, kFormFidoNet, kField, "", 101, 72, 28, 8},
    {kEntry, kFormFidoNode, kField, "", 142, 72, 26, 8},
    {kEntry, kFormFidoPoint, kField, "", 180, 72, 12, 8},
    {kEntry, kFormDataPrefix, kField, "", 70, 56, 20, 8},
    {kEntry, kFormDataArea, kField, "", 104, 56, 27, 8},
    {kEntry, kFormDataNumber, kField, "", 144, 56, 46, 8},
    {kButton, kFormHasIsdn, kGroupCheck, "ISDN vorhanden", 14, 37, 78, 10},
    {kEntry, kFormIsdnZone, kField, "", 71, 24, 18, 8},
    {kEntry, kFormIsdnNet, kField, "", 102, 24, 28, 8},
    {kEntry, kFormIsdnNode, kField, "", 143, 24, 26, 8},
    {kEntry, kFormIsdnPoint, kField, "", 181, 24, 12, 8},
    {kEntry, kFormIsdnPrefix, kField, "", 71, 9, 20, 8},
    {kEntry, kFormIsdnArea, kField, "", 105, 9, 27, 8},
    {kEntry, kFormIsdnNumber, kField, "", 145, 9, 46, 8},
    {kText, kFormDataLabel, kRightLabel, "Tel. (Data):", 11, 56, 51, 8},
    {kText, kFormDataDash1, kCentredLabel, "-", 92, 57, 10, 8},
    {kText, kFormDataDash2, kCentredLabel, "-", 133, 57, 9, 8},
    {kText, kFormFidoLabel, kRightLabel, "Fido-AKA:", 16, 72, 46, 8},
    {kText, kFormFidoColon, kCentredLabel, ":", 90, 72, 9, 8},
    {kText, kFormFidoSlash, kCentredLabel, "/", 133, 72, 7, 8},
    {kText, kFormFidoDot, kCentredLabel, ".", 171, 72, 6, 8},
    {kText, kFormIsdnAkaLabel, kRightLabel, "ISDN-AKA:", 15, 24, 47, 8},
    {kText, kFormIsdnColon, kCentredLabel, ":", 91, 24, 9, 8},
    {kText, kFormIsdnSlash, kCentredLabel, "/", 134, 24, 7, 8},
    {kText, kFormIsdnDot, kCentredLabel, ".", 172, 24, 6, 8},
    {kText, kFormIsdnDataLabel, kRightLabel, "Tel. (Data):", 10, 9, 52, 8},
    {kText, kFormIsdnDash1, kCentredLabel, "-", 93, 10, 10, 8},
    {kText, kFormIsdnDash2, kCentredLabel, "-", 134, 10, 9, 8},
};

constexpr ControlTemplate kNetworkControls[] = {
    {kText, kFormNetworkBox, kBox, "QEL-spezifische Angaben", 5, 5, 200, 96},
    {kText, kFormCityCodeLabel, kLabel, "Stadt/Land-Kennz.:", 10, 60, 80, 8},
    {kEntry, kFormCityCode, kField, "", 95, 60, 32, 8},
    {kText, kFormUplinkLabel, kRightLabel, "Uplink:", 10, 42, 78, 8},
    {kEntry, kFormUplink, kField, "", 94, 42, 88, 8},
    {kText, kFormSessionPasswordLabel, kLabel, "Session Passwort:", 12, 24, 74, 8},
    {kEntry, kFormSessionPassword, kHiddenField, "", 94, 24, 89, 8},
    {kText, kFormActionPasswordLabel, kLabel, "Aktions-Passwort:", 12, 12, 76, 8},
    {kEntry, kFormActionPassword, kHiddenField, "", 94, 12, 89, 8},
};

constexpr ControlTemplate kServerControls[] = {
    {kText, kFormServerBox, kBox, "Server-Angaben", 5, 5, 200, 96},
    {kButton, kFormServerWanted, kGroupCheck, "Server-Status gew\x81nscht", 12, 76, 141, 10},
    {kText, kFormHatchSourcesLabel, kLabel, "Hatch-Quellen:", 15, 62, 69, 8},
    {WC_MLE, kFormHatchSources,
     MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | WS_TABSTOP | kVis, "", 14, 8, 181, 51},
};

}  // namespace

const DialogTemplate kFormDialog = {
    kFormDialogId, kFrame, 0, 12, 6, 312, 166, "Antrag", kPageColours, kFormControls,
};

const DialogTemplate kGeneralPage = {kFormGeneralPageId, 0, 0, 12, 6, 210, 105, "", kPageColours,
                                     kGeneralControls};
const DialogTemplate kLinesPage = {kFormLinesPageId, 0, 0, 12, 6, 210, 105, "", kPageColours,
                                   kLinesControls};
const DialogTemplate kNetworkPage = {kFormNetworkPageId, 0, 0, 12, 6, 210, 105, "", kPageColours,
                                     kNetworkControls};
const DialogTemplate kServerPage = {kFormServerPageId, 0, 0, 12, 6, 210, 105, "", kPageColours,
                                    kServerControls};
