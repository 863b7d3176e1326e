// Dialog templates of the generators: Maximus/2 CBCS (and Maximus 3),
// AdeptXBBS, the ticker definitions, the dummy TIC files and the FILEBONE.NA
// list. Each group box starts a group,
// so that the arrow keys stay among the buttons of one box or row.
#include "app/resources/dialog_styles.h"
#include "app/resources/dialogs.h"
#include "app/resources/ids.h"

namespace {

constexpr ControlTemplate kMaximusControls[] = {
    {kText, kMaximusDirsBox, kBox, "Verzeichnisse", 7, 83, 272, 51},
    {kText, kMaximusCtlFileLabel, kLabel, "Maximus/2 CTL File:", 16, 116, 82, 8},
    {kEntry, kMaximusCtlFile, kField, "", 118, 116, 153, 8},
    {kText, kMaximusAreasPathLabel, kLabel, "Area-Basisverzeichnis:", 16, 104, 93, 8},
    {kEntry, kMaximusAreasPath, kField, "", 118, 104, 153, 8},
    {kButton, kMaximusUseUpload, kCheck, "~Upload Verzeichnis:", 17, 88, 93, 10},
    {kEntry, kMaximusUploadPath, kField, "", 118, 90, 153, 8},
    {kText, kMaximusLevelBox, kBox, "Access-Level", 8, 29, 164, 49},
    {kText, kMaximusVisibleLabel, kLabel, "Area sichtbar:", 15, 61, 58, 8},
    {kEntry, kMaximusLevelVisible, kField, "", 82, 61, 82, 8},
    {kText, kMaximusDownloadLabel, kLabel, "Download:", 15, 48, 44, 8},
    {kEntry, kMaximusLevelDownload, kField, "", 82, 48, 82, 8},
    {kText, kMaximusUploadLabel, kLabel, "Upload:", 15, 36, 31, 8},
    {kEntry, kMaximusLevelUpload, kField, "", 82, 36, 82, 8},
    {kText, kMaximusNumbersBox, kBox, "Area-Nummern", 181, 29, 98, 49},
    {kButton, kMaximusUseNames, kCheck, "Sinnvolle ~Namen", 188, 60, 85, 10},
    {kText, kMaximusStartLabel, kLabel, "Start-Nr.:", 188, 49, 39, 8},
    {kEntry, kMaximusStart, kField, "", 239, 50, 32, 8},
    {kText, kMaximusDiffLabel, kLabel, "Abstand:", 188, 36, 37, 8},
    {kEntry, kMaximusDiff, kField, "", 239, 36, 32, 8},
    // The grammar, in the free room between Cancel and Help.
    {kText, kMaximusGrammarLabel, kLabel, "Format:", 66, 10, 30, 8},
    {kButton, kMaximusGrammar2, kFirstRadio, "Maximus/~2 CBCS", 98, 9, 72, 10},
    {kButton, kMaximusGrammar3, kRadio, "Maximus ~3", 172, 9, 52, 10},
    {kButton, kGeneratorHelp, kHelpPush | WS_GROUP, kIconText<kIconHelp>, 250, 6, 24, 18},
    {kButton, kGeneratorOk, kPush | BS_DEFAULT, kIconText<kIconOk>, 8, 5, 24, 18},
    {kButton, kGeneratorCancel, kPush, kIconText<kIconCancel>, 36, 5, 24, 18},
};

constexpr ControlTemplate kAdeptControls[] = {
    {kText, kAdeptDirsBox, kBox, "Verzeichnisse", 7, 61, 272, 51},
    {kText, kAdeptAreaFileLabel, kLabel, "Erzeugtes File:", 16, 94, 82, 8},
    {kEntry, kAdeptAreaFile, kField, "", 118, 94, 153, 8},
    {kText, kAdeptAreasPathLabel, kLabel, "Area-Basisverzeichnis:", 16, 82, 93, 8},
    {kEntry, kAdeptAreasPath, kField, "", 118, 82, 153, 8},
    {kButton, kAdeptUseUpload, kCheck, "~Upload Verzeichnis:", 17, 66, 93, 10},
    {kEntry, kAdeptUploadPath, kField, "", 118, 68, 153, 8},
    {kText, kAdeptNumbersBox, kBox, "Area-Nummern", 7, 27, 272, 30},
    {kText, kAdeptStartLabel, kLabel, "Start-Nr.:", 12, 35, 39, 8},
    {kEntry, kAdeptStart, kField, "", 63, 36, 32, 8},
    {kText, kAdeptDiffLabel, kLabel, "Abstand:", 108, 36, 37, 8},
    {kEntry, kAdeptDiff, kField, "", 159, 36, 32, 8},
    {kButton, kGeneratorHelp, kHelpPush | WS_GROUP, kIconText<kIconHelp>, 249, 4, 24, 18},
    {kButton, kGeneratorOk, kPush | BS_DEFAULT, kIconText<kIconOk>, 7, 3, 24, 18},
    {kButton, kGeneratorCancel, kPush, kIconText<kIconCancel>, 35, 3, 24, 18},
};

constexpr ControlTemplate kTickerControls[] = {
    {kText, kTickerSetupBox, kBox, "Ticker Setup", 6, 61, 275, 70},
    {kText, kTickerCfgFileLabel, kLabel, "CFG Include File:", 17, 110, 95, 8},
    {kEntry, kTickerCfgFile, kField, "", 116, 111, 160, 8},
    {kText, kTickerLinksLabel, kLabel, "Default Links:", 17, 98, 95, 8},
    {kEntry, kTickerDefaultLinks, kField, "", 116, 98, 160, 8},
    {kText, kTickerParamsLabel, kLabel, "Area-Parameter:", 17, 85, 95, 8},
    {kEntry, kTickerAreaParams, kField | WS_DISABLED, "", 116, 84, 160, 8},
    {kText, kTickerAreasPathLabel, kLabel, "Area-Basisverzeichnis:", 17, 71, 95, 8},
    {kEntry, kTickerAreasPath, kField, "", 116, 70, 160, 8},
    {kText, kTickerFormatBox, kBox, "Format", 6, 25, 275, 34},
    {kButton, kTickerJunkTick, kFirstRadio, "~JunkTick", 11, 41, 56, 10},
    {kButton, kTickerNef, kRadio, "~NEF 2.14", 11, 29, 56, 10},
    {kButton, kTickerTTick, kRadio, "~TTick", 76, 41, 39, 10},
    {kButton, kTickerFidoconfig, kRadio, "~fidoconfig (husky)", 76, 29, 90, 10},
    {kButton, kGeneratorOk, kPush | BS_DEFAULT | WS_GROUP, kIconText<kIconOk>, 5, 5, 24, 18},
    {kButton, kGeneratorCancel, kPush, kIconText<kIconCancel>, 38, 5, 24, 18},
    {kButton, kGeneratorHelp, kHelpPush, kIconText<kIconHelp>, 254, 5, 24, 18},
};

constexpr ControlTemplate kDummyTicControls[] = {
    {kText, kDummySetupBox, kBox, "Dummy-TIC-Setup", 6, 29, 263, 57},
    {kText, kDummyPathLabel, kLabel, "Directory f\x81r TICs & Files:", 18, 64, 110, 8},
    {kEntry, kDummyPath, kField, "", 129, 64, 133, 8},
    {kText, kDummyOriginLabel, kLabel, "Origin Node f\x81r die TICs:", 17, 51, 106, 8},
    {kEntry, kDummyOrigin, kField, "", 129, 51, 133, 8},
    {kText, kDummyPasswordLabel, kLabel, "TIC Passwort:", 17, 38, 112, 8},
    {kEntry, kDummyPassword, kHiddenField, "", 129, 38, 133, 8},
    // Complete TICs: a box above the first one, which keeps its place.
    {kText, kDummyFormatBox, kBox, "TIC-Format", 6, 88, 263, 40},
    {kButton, kDummyComplete, kCheck,
     "~Vollst\x84ndig nach FSC-0087 (Size, Crc, To, Created, Path)", 17, 109, 245, 10},
    {kText, kDummyToLabel, kLabel, "Eigene Adresse (To):", 17, 96, 110, 8},
    {kEntry, kDummyTo, kField, "", 129, 96, 133, 8},
    {kButton, kGeneratorCancel, kPush | WS_GROUP, kIconText<kIconCancel>, 39, 7, 24, 18},
    {kButton, kGeneratorHelp, kHelpPush, kIconText<kIconHelp>, 239, 7, 24, 18},
    {kButton, kGeneratorOk, kPush, kIconText<kIconOk>, 10, 7, 24, 18},
};

constexpr ControlTemplate kFileboneControls[] = {
    {kText, kFileboneBox, kBox, "FILEBONE.NA-Liste", 6, 28, 228, 36},
    {kText, kFileboneListLabel, kLabel, "Listen-File:", 14, 42, 58, 8},
    {kEntry, kFileboneList, kField, "", 76, 42, 150, 8},
    {kButton, kGeneratorOk, kPush | BS_DEFAULT | WS_GROUP, kIconText<kIconOk>, 6, 4, 24, 18},
    {kButton, kGeneratorCancel, kPush, kIconText<kIconCancel>, 34, 4, 24, 18},
    {kButton, kGeneratorHelp, kHelpPush, kIconText<kIconHelp>, 210, 4, 24, 18},
};

}  // namespace

// The templates name no position for these four; they open centred anyway.
const DialogTemplate kMaximusDialog = {
    kMaximusDialogId,
    kFrame | FCF_ICON,
    0,
    20,
    20,
    286,
    138,
    "QEL Area Definitionsfile f\x81r Maximus/2 CBCS erzeugen",
    {},
    kMaximusControls,
};

const DialogTemplate kAdeptDialog = {
    kAdeptDialogId,
    kFrame,
    0,
    20,
    20,
    286,
    116,
    "QEL Area Definitionsfile f\x81r AdeptXBBS erzeugen",
    {},
    kAdeptControls,
};

const DialogTemplate kTickerDialog = {
    kTickerDialogId,
    kFrame | FCF_ICON,
    0,
    20,
    20,
    286,
    134,
    "QEL Area Definitionen f\x81r Ticker erzeugen",
    {},
    kTickerControls,
};

const DialogTemplate kDummyTicDialog = {
    kDummyTicsDialogId,
    kFrame | FCF_ICON,
    0,
    20,
    20,
    273,
    130,
    "Dummy TICs f\x81r markierte QEL Areas erzeugen",
    {},
    kDummyTicControls,
};

const DialogTemplate kFileboneDialog = {
    kFileboneDialogId, kFrame, 0, 20, 20, 240, 68, "QEL FILEBONE.NA-Liste erzeugen", {},
    kFileboneControls,
};
