#include "app/main_dialog.h"

#include <array>

#include "app/areas/area_mark_dialog.h"
#include "app/areas/changes_dialog.h"
#include "app/areas/order_dialog.h"
#include "app/button_icon.h"
#include "app/dialog_frame.h"
#include "app/form/form_dialog.h"
#include "app/generators/adept_dialog.h"
#include "app/generators/dummy_tics_dialog.h"
#include "app/generators/filebone_dialog.h"
#include "app/generators/maximus_dialog.h"
#include "app/generators/ticker_dialog.h"
#include "app/help_integration.h"
#include "app/mailer/mailer_dialog.h"
#include "app/notice_dialog.h"
#include "app/resources/resources.h"

namespace {

// The product information dialog 3045 needs nothing but default processing.
MRESULT ProductInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

enum class Action { Panel, Dialog, GeneralHelp, HelpIndex, HelpForHelp };

// One row per command: the menu item, the button that acts the same, and
// what both do.
struct Command {
    USHORT id;
    USHORT button;  // 0: menu only
    Action action;
    const char* panel = nullptr;
    ULONG dialog = 0;
    PFNWP procedure = nullptr;  // null: the dialog is not part of this build
};

constexpr std::array<USHORT, 5> kGeneratorItems = {kCmdMaximus, kCmdTicker, kCmdDummyTics,
                                                   kCmdAdept, kCmdFilebone};

const Command kCommands[] = {
    {kCmdIdea, kMainIdeaButton, Action::Panel, "idee"},
    {kCmdRealisation, kMainRealisationButton, Action::Panel, "reali"},
    {kCmdEchos, kMainEchosButton, Action::Panel, "echos"},
    {kCmdRouting, kMainRoutingButton, Action::Panel, "routing"},
    {kCmdMembers, kMainMembersButton, Action::Panel, "teilnehmer"},
    {kCmdMagics, kMainMagicsButton, Action::Panel, "magics"},
    {kCmdFormInfo, 0, Action::Panel, "antrag"},
    {kCmdMarkAreas, kMainAreaMarkButton, Action::Dialog, nullptr, kAreaMarkDialogId,
     AreaMarkDlgProc},
    {kCmdMaximus, 0, Action::Dialog, nullptr, kMaximusDialogId, MaximusDlgProc},
    {kCmdAdept, 0, Action::Dialog, nullptr, kAdeptDialogId, AdeptDlgProc},
    {kCmdTicker, 0, Action::Dialog, nullptr, kTickerDialogId, TickerDlgProc},
    {kCmdDummyTics, 0, Action::Dialog, nullptr, kDummyTicsDialogId, DummyTicDlgProc},
    {kCmdFilebone, 0, Action::Dialog, nullptr, kFileboneDialogId, FileboneDlgProc},
    {kCmdOrderAreas, 0, Action::Dialog, nullptr, kOrderDialogId, OrderDlgProc},
    {kCmdCatalogueChanges, 0, Action::Dialog, nullptr, kChangesDialogId, ChangesDlgProc},
    {kCmdForm, kMainFormButton, Action::Dialog, nullptr, kFormDialogId, FormDlgProc},
    {kCmdMailer, 0, Action::Dialog, nullptr, kMailerDialogId, MailerDlgProc},
    {kCmdHelpIndex, 0, Action::HelpIndex},
    {kCmdGeneralHelp, kMainHelpButton, Action::GeneralHelp},
    {kCmdHelpForHelp, 0, Action::HelpForHelp},
    {kCmdProductInfo, 0, Action::Dialog, nullptr, kProductInfoDialogId, ProductInfoDlgProc},
};

const Command* findCommand(USHORT id) {
    for (const Command& c : kCommands)
        if (c.id == id || (c.button != 0 && c.button == id)) return &c;
    return nullptr;
}

// The text of the menu item a button acts as, which names the button too.
PCSZ buttonName(USHORT button) {
    const Command* command = findCommand(button);
    const MenuTemplate* menu = resFindMenu(kMainMenuId);
    if (command == nullptr || menu == nullptr) return nullptr;
    for (const MenuItemTemplate& item : menu->items) {
        if (item.id == command->id) return item.text;
    }
    return nullptr;
}

void enableItem(HWND pulldown, USHORT item, bool enabled) {
    WinSendMsg(pulldown, MM_SETITEMATTR, MPFROM2SHORT(item, TRUE),
               MPFROM2SHORT(MIA_DISABLED, enabled ? 0 : MIA_DISABLED));
}

// The generators need a marked area; an order also goes out to cancel what
// was ordered before.
void enableAreaItems(HWND pulldown, const Config& config) {
    for (USHORT item : kGeneratorItems) enableItem(pulldown, item, config.links.any());
    enableItem(pulldown, kCmdOrderAreas, config.links.any() || config.ordered.any());
}

void followMinimise(HWND hwnd, const SWP* swp) {
    if (!swp) return;
    if (swp->fl & SWP_MINIMIZE) {
        WinShowWindow(WinWindowFromID(hwnd, kMainIdeaButton), FALSE);
        WinShowWindow(WinWindowFromID(hwnd, kMainButtonBox), FALSE);
    } else if (swp->fl & SWP_RESTORE) {
        WinShowWindow(WinWindowFromID(hwnd, kMainIdeaButton), TRUE);
        WinShowWindow(WinWindowFromID(hwnd, kMainButtonBox), TRUE);
    }
}

}  // namespace

void runMainCommand(HWND mainDialog, USHORT id) {
    const Command* command = findCommand(id);
    if (!command) return;
    switch (command->action) {
        case Action::Panel:
            helpShowPanel(command->panel);
            break;
        case Action::GeneralHelp:
            helpGeneral();
            break;
        case Action::HelpIndex:
            helpIndex();
            break;
        case Action::HelpForHelp:
            helpForHelp();
            break;
        case Action::Dialog:
            if (command->procedure)
                dlgOpen(mainDialog, command->procedure, command->dialog, dlgSession(mainDialog));
            break;
    }
}

MRESULT MainDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            dlgKeepSession(hwnd, mp2);
            // The buttons are numbered 3001 to 3009; 3008 names no control,
            // asking for it changes nothing.
            for (USHORT id = kMainIdeaButton; id <= kMainHelpButton; ++id)
                SetButtonIcon(hwnd, id, buttonName(id));
            SetButtonIcon(hwnd, kMainMembersButton, buttonName(kMainMembersButton));
            ShowStartupNotices(hwnd, dlgSession(hwnd));
            break;
        case WM_COMMAND: {
            const USHORT id = SHORT1FROMMP(mp1);
            if (id == kCmdExit) break;  // default processing ends the dialog
            runMainCommand(hwnd, id);
            return 0;
        }
        case WM_INITMENU:
            if (SHORT1FROMMP(mp1) == kMenuAreas)
                enableAreaItems(HWNDFROMMP(mp2), dlgSession(hwnd).config);
            break;
        case WM_WINDOWPOSCHANGED:
            followMinimise(hwnd, static_cast<const SWP*>(PVOIDFROMMP(mp1)));
            break;
        case WM_ACTIVATE:
            helpAssociate(hwnd, mp1);
            break;
        case HM_QUERY_DDF_DATA:
            return MRFROMP(BuildAreaDdfList(dlgSession(hwnd).catalogue, SHORT1FROMMP(mp2)));
        case HM_INFORM:
            return WinSendMsg(prevObjComWindow, HM_INFORM, mp1, mp2);
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
