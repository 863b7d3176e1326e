#include "app/generators/ticker_dialog.h"

#include <algorithm>
#include <iterator>

#include "app/dialog_frame.h"
#include "app/generators/generator_dialog.h"
#include "app/resources/ids.h"
#include "core/config/config.h"

namespace {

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

bool isFormat(ULONG id) {
    return std::any_of(std::begin(kFormats), std::end(kFormats),
                       [id](const FormatButton& f) { return f.id == id; });
}

void initDialog(HWND hwnd, Session& session) {
    const Config& config = session.config;
    dlgShowSetting(hwnd, kTickerCfgFile, config, &Config::JunkTickCfg);
    dlgShowSetting(hwnd, kTickerDefaultLinks, config, &Config::DefaultLinks);
    dlgShowSetting(hwnd, kTickerAreaParams, config, &Config::AreaParams);
    dlgShowSetting(hwnd, kTickerAreasPath, config, &Config::AreasPath);
    // Every opening starts with JunkTick, which takes no area parameters
    // (the other formats, fidoconfig too, take them).
    dlgSetChecked(hwnd, kTickerJunkTick, true);
    WinEnableWindow(WinWindowFromID(hwnd, kTickerAreaParams), FALSE);
}

bool confirm(HWND hwnd, Session& session) {
    Config& config = session.config;
    cfgSet(config, &Config::JunkTickCfg,
           dlgSettingText(hwnd, kTickerCfgFile, &Config::JunkTickCfg));
    cfgSet(config, &Config::DefaultLinks,
           dlgSettingText(hwnd, kTickerDefaultLinks, &Config::DefaultLinks));
    cfgSet(config, &Config::AreaParams,
           dlgSettingText(hwnd, kTickerAreaParams, &Config::AreaParams));
    cfgSet(config, &Config::AreasPath, dlgSettingText(hwnd, kTickerAreasPath, &Config::AreasPath));

    for (const FormatButton& format : kFormats) {
        if (!dlgChecked(hwnd, format.id)) continue;
        dlgWriteOutput(hwnd, session, format.output);
        break;
    }
    return true;
}

}  // namespace

MRESULT TickerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTROL && dlgClicked(mp1) && isFormat(SHORT1FROMMP(mp1)))
        WinEnableWindow(WinWindowFromID(hwnd, kTickerAreaParams),
                        !dlgChecked(hwnd, kTickerJunkTick));
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
