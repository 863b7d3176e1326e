// Dialog template of the area marking dialog.
#include "app/resources/dialog_styles.h"
#include "app/resources/dialogs.h"
#include "app/resources/ids.h"

namespace {

constexpr ControlTemplate kAreaMarkControls[] = {
    {WC_LISTBOX,
     kAreaMarkList,
     LS_MULTIPLESEL | LS_NOADJUSTPOS | LS_HORZSCROLL | WS_GROUP | WS_TABSTOP | kVis,
     "",
     3,
     4,
     271,
     122,
     {0x000000, 0x00FFFF, "8.Courier"}},
    {kButton, kAreaMarkOk, kPush | BS_DEFAULT | WS_GROUP, kIconText<kIconOk>, 280, 104, 24, 18},
    {kButton, kAreaMarkCancel, kPush, kIconText<kIconCancel>, 280, 81, 24, 18},
    {kButton, kAreaMarkHelp, kHelpPush, kIconText<kIconHelp>, 280, 6, 24, 18},
    {kButton, kAreaMarkSelectAll, kPush, kIconText<kIconSelectAll>, 280, 55, 24, 18},
    {kButton, kAreaMarkDeselectAll, kPush, kIconText<kIconDeselectAll>, 280, 34, 24, 18},
};

}  // namespace

const DialogTemplate kAreaMarkDialog = {
    kAreaMarkDialogId,
    kFrame | FCF_ICON,
    0,
    31,
    13,
    308,
    129,
    "QEL Info - Areas markieren",
    {kNoColour, 0xCBCBCB, nullptr},
    kAreaMarkControls,
};

// The catalogue's changes since it was acknowledged, reached from
// "Areaverwaltung".
namespace {

constexpr ControlTemplate kChangesControls[] = {
    {kText, kChangesDate, kNote, "", 8, 178, 284, 18},
    {kText, kChangesNewLabel, kLabel, "Neue Areas (markiert = verketten):", 8, 166, 284, 8},
    {WC_LISTBOX,
     kChangesNew,
     LS_MULTIPLESEL | LS_NOADJUSTPOS | LS_HORZSCROLL | WS_GROUP | WS_TABSTOP | kVis,
     "",
     6,
     104,
     288,
     60,
     {kNoColour, kNoColour, "8.Courier"}},
    {kText, kChangesOtherLabel, kLabel, "Entfallen und ge\x84ndert:", 8, 92, 284, 8},
    {WC_LISTBOX,
     kChangesOther,
     LS_NOADJUSTPOS | LS_HORZSCROLL | WS_GROUP | WS_TABSTOP | kVis,
     "",
     6,
     28,
     288,
     62,
     {kNoColour, kNoColour, "8.Courier"}},
    {kButton, kChangesOk, kPush | BS_DEFAULT | WS_GROUP, kIconText<kIconOk>, 10, 4, 24, 18},
    {kButton, kChangesCancel, kPush, kIconText<kIconCancel>, 39, 4, 24, 18},
    {kButton, kChangesHelp, kHelpPush, kIconText<kIconHelp>, 270, 4, 24, 18},
};

}  // namespace

const DialogTemplate kChangesDialog = {
    kChangesDialogId, kFrame, 0, 20, 20, 300, 200, "QEL Info - Katalog-\x8Enderungen", {},
    kChangesControls,
};
