#include "app/generators/ticker_dialog.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "app/button_icon.h"
#include "app/generators/generator_dialog.h"
#include "app/resources/ids.h"
#include "core/config/settings.h"

namespace {

constexpr USHORT kPathLimit = 256;
constexpr USHORT kParamsLimit = 99;
constexpr LONG kLinksBuffer = 4097;

// The format buttons in the order in which the first selected one decides.
struct FormatButton {
    ULONG id;
    GenOutputId output;
};
constexpr FormatButton kFormats[] = {
    {kTickerJunkTick, GenOutputId::JunkTick},
    {kTickerNef, GenOutputId::Nef},
    {kTickerTTick, GenOutputId::TTick},
    {kTickerFidoconfig, GenOutputId::Fidoconfig},
};

bool checked(HWND hwnd, ULONG id) {
    return SHORT1FROMMR(WinSendDlgItemMsg(hwnd, id, BM_QUERYCHECK, 0, 0)) != 0;
}

void initDialog(HWND hwnd) {
    dlgShowPathField(hwnd, kTickerCfgFile, cfgGetJunkTickCfg());
    // A longer list of links read from VuzEduv.CFG must survive an OK whole.
    const auto linksLimit =
        static_cast<USHORT>(std::max<std::size_t>(kPathLimit, std::strlen(cfgGetDefaultLinks())));
    WinSendDlgItemMsg(hwnd, kTickerDefaultLinks, EM_SETTEXTLIMIT, MPFROMSHORT(linksLimit), 0);
    WinSetDlgItemText(hwnd, kTickerDefaultLinks, cfgGetDefaultLinks());
    WinSendDlgItemMsg(hwnd, kTickerAreaParams, EM_SETTEXTLIMIT, MPFROMSHORT(kParamsLimit), 0);
    WinSetDlgItemText(hwnd, kTickerAreaParams, cfgGetAreaParams());
    dlgShowPathField(hwnd, kTickerAreasPath, cfgGetAreasPath());
    // Every opening starts with JunkTick, which takes no area parameters
    // (the other formats, fidoconfig too, take them).
    WinSendDlgItemMsg(hwnd, kTickerJunkTick, BM_SETCHECK, MPFROMSHORT(TRUE), 0);
    WinEnableWindow(WinWindowFromID(hwnd, kTickerAreaParams), FALSE);
    for (ULONG id : {kGeneratorOk, kGeneratorCancel, kGeneratorHelp}) SetButtonIcon(hwnd, id);
}

void confirm(HWND hwnd) {
    char links[kLinksBuffer] = {};
    WinQueryDlgItemText(hwnd, kTickerDefaultLinks, kLinksBuffer, links);
    cfgSetJunkTickCfg(dlgFieldText(hwnd, kTickerCfgFile));
    cfgSetDefaultLinks(links);
    cfgSetAreaParams(dlgFieldText(hwnd, kTickerAreaParams));
    cfgSetAreasPath(dlgFieldText(hwnd, kTickerAreasPath));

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
            const bool format = std::any_of(std::begin(kFormats), std::end(kFormats),
                                            [id](const FormatButton& f) { return f.id == id; });
            if (format && (code == BN_CLICKED || code == BN_DBLCLICKED))
                WinEnableWindow(WinWindowFromID(hwnd, kTickerAreaParams),
                                !checked(hwnd, kTickerJunkTick));
            break;
        }
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == kGeneratorOk) confirm(hwnd);
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
