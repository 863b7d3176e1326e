#include "app/generators/ticker_dialog.h"

#include <algorithm>
#include <cstring>

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "core/config/settings.h"

namespace {

enum : ULONG {
    kCfgFile = 3066,
    kDefaultLinks = 3067,
    kAreaParams = 3084,
    kAreasPath = 3055,
    kJunkTick = 3080,
    kNef = 3081,
    kTTick = 3082,
    kOk = 3043,
    kCancel = 3064,
    kHelp = 3009,
};
constexpr USHORT kPathLimit = 256;
constexpr USHORT kParamsLimit = 99;
constexpr LONG kLinksBuffer = 4097;

// The format buttons in the order in which the first selected one decides.
struct FormatButton {
    ULONG id;
    GenOutputId output;
};
constexpr FormatButton kFormats[] = {
    {kJunkTick, GenOutputId::JunkTick},
    {kNef, GenOutputId::Nef},
    {kTTick, GenOutputId::TTick},
};

bool checked(HWND hwnd, ULONG id) {
    return SHORT1FROMMR(WinSendDlgItemMsg(hwnd, id, BM_QUERYCHECK, 0, 0)) != 0;
}

void initDialog(HWND hwnd) {
    dlgShowPathField(hwnd, kCfgFile, cfgGetJunkTickCfg());
    // A longer list of links read from VuzEduv.CFG must survive an OK whole.
    const auto linksLimit =
        static_cast<USHORT>(std::max<std::size_t>(kPathLimit, std::strlen(cfgGetDefaultLinks())));
    WinSendDlgItemMsg(hwnd, kDefaultLinks, EM_SETTEXTLIMIT, MPFROMSHORT(linksLimit), 0);
    WinSetDlgItemText(hwnd, kDefaultLinks, cfgGetDefaultLinks());
    WinSendDlgItemMsg(hwnd, kAreaParams, EM_SETTEXTLIMIT, MPFROMSHORT(kParamsLimit), 0);
    WinSetDlgItemText(hwnd, kAreaParams, cfgGetAreaParams());
    dlgShowPathField(hwnd, kAreasPath, cfgGetAreasPath());
    // Every opening starts with JunkTick, which takes no area parameters.
    WinSendDlgItemMsg(hwnd, kJunkTick, BM_SETCHECK, MPFROMSHORT(TRUE), 0);
    WinEnableWindow(WinWindowFromID(hwnd, kAreaParams), FALSE);
    for (ULONG id : {kOk, kCancel, kHelp}) SetButtonIcon(hwnd, id);
}

void confirm(HWND hwnd) {
    char links[kLinksBuffer] = {};
    WinQueryDlgItemText(hwnd, kDefaultLinks, kLinksBuffer, links);
    cfgSetJunkTickCfg(dlgFieldText(hwnd, kCfgFile));
    cfgSetDefaultLinks(links);
    cfgSetAreaParams(dlgFieldText(hwnd, kAreaParams));
    cfgSetAreasPath(dlgFieldText(hwnd, kAreasPath));

    for (const FormatButton& format : kFormats) {
        if (!checked(hwnd, format.id)) continue;
        dlgWriteOutput(hwnd, format.output);
        return;
    }
}

}  // namespace

MRESULT TickerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            initDialog(hwnd);
            break;
        case WM_CONTROL: {
            const USHORT id = SHORT1FROMMP(mp1);
            const USHORT code = SHORT2FROMMP(mp1);
            if ((id == kJunkTick || id == kNef || id == kTTick) &&
                (code == BN_CLICKED || code == BN_DBLCLICKED))
                WinEnableWindow(WinWindowFromID(hwnd, kAreaParams), !checked(hwnd, kJunkTick));
            break;
        }
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == kOk) confirm(hwnd);
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
