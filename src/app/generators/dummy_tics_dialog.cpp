#include "app/generators/dummy_tics_dialog.h"

#include "app/dialog_frame.h"
#include "app/generators/generator_dialog.h"
#include "app/resources/ids.h"
#include "core/config/config.h"
#include "core/generators/tic_file.h"

namespace {

void initDialog(HWND hwnd, Session& session) {
    const Config& config = session.config;
    dlgShowSetting(hwnd, kDummyPath, config, &Config::DummyPath);
    dlgShowSetting(hwnd, kDummyOrigin, config, &Config::TicOrigin);
    dlgShowSetting(hwnd, kDummyPassword, config, &Config::TicPassword);
    dlgSetChecked(hwnd, kDummyComplete, config.TicComplete != 0);
    dlgShowSetting(hwnd, kDummyTo, config, &Config::TicTo);
}

// A ticker refuses TICs without a usable origin (and complete ones without
// a To address): the sysop is told which field to mend, the focus goes
// there and nothing is stored or written. The message shows no value.
bool addressesUsable(HWND hwnd) {
    const TicAddressCheck check = genCheckTicAddresses(
        dlgSettingText(hwnd, kDummyOrigin, &Config::TicOrigin), dlgChecked(hwnd, kDummyComplete),
        dlgSettingText(hwnd, kDummyTo, &Config::TicTo));
    if (check == TicAddressesOk) return true;
    const bool origin = check == TicOriginInvalid;
    const char* text =
        origin ? "Im Feld 'Origin Node f\x81r die TICs' steht keine FidoNet-Adresse.\n\n"
                 "Geben Sie die Adresse ein, von der die TICs kommen sollen, normalerweise die "
                 "Ihres Uplinks, z. B. 2:2448/12 (Zone:Netz/Node, wahlweise mit .Point und "
                 "@Domain). Ohne sie weist jeder Ticker die TICs zur\x81"
                 "ck."
               : "Im Feld 'Eigene Adresse (To)' steht keine FidoNet-Adresse.\n\n"
                 "Vollst\x84ndige TICs nennen Ihre eigene Adresse als Empf\x84nger, z. B. "
                 "2:2448/99 (Zone:Netz/Node, wahlweise mit .Point und @Domain).";
    WinMessageBox(HWND_DESKTOP, hwnd, text, "QEL Info - Dummy TICs", 0, MB_OK | MB_WARNING);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, origin ? kDummyOrigin : kDummyTo));
    return false;
}

// Stores the fields and writes the files; false when the press must be
// consumed because an address is missing.
bool confirm(HWND hwnd, Session& session) {
    if (!addressesUsable(hwnd)) return false;
    Config& config = session.config;
    cfgSet(config, &Config::DummyPath, dlgSettingText(hwnd, kDummyPath, &Config::DummyPath));
    cfgSet(config, &Config::TicOrigin, dlgSettingText(hwnd, kDummyOrigin, &Config::TicOrigin));
    cfgSet(config, &Config::TicPassword,
           dlgSettingText(hwnd, kDummyPassword, &Config::TicPassword));
    cfgSet(config, &Config::TicComplete, dlgChecked(hwnd, kDummyComplete) ? 1 : 0);
    cfgSet(config, &Config::TicTo, dlgSettingText(hwnd, kDummyTo, &Config::TicTo));
    dlgWriteOutput(hwnd, session, GenOutputId::DummyTics);
    return true;
}

}  // namespace

MRESULT DummyTicDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
