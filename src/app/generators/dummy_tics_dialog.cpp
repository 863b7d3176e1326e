#include "app/generators/dummy_tics_dialog.h"

#include "app/generators/generator_dialog.h"
#include "app/resources/ids.h"
#include "app/settings_dialog.h"
#include "core/config/settings.h"
#include "core/generators/tic_file.h"

namespace {

// The fields hold what the settings can take, so nothing shown is cut.
constexpr USHORT kOriginLimit = sizeof settings.TicOrigin - 1;
constexpr USHORT kPasswordLimit = sizeof settings.TicPassword - 1;
constexpr USHORT kToLimit = sizeof settings.TicTo - 1;

void initDialog(HWND hwnd) {
    dlgShowPathField(hwnd, kDummyPath, cfgGetDummyPath());
    dlgShowField(hwnd, kDummyOrigin, kOriginLimit, cfgGetTicOrigin());
    dlgShowField(hwnd, kDummyPassword, kPasswordLimit, cfgGetTicPassword());
    dlgSetChecked(hwnd, kDummyComplete, cfgGetTicComplete() != 0);
    dlgShowField(hwnd, kDummyTo, kToLimit, cfgGetTicTo());
}

// A ticker refuses TICs without a usable origin (and complete ones without
// a To address): the sysop is told which field to mend, the focus goes
// there and nothing is stored or written. The message shows no value.
bool addressesUsable(HWND hwnd) {
    const int check =
        genCheckTicAddresses(dlgFieldText(hwnd, kDummyOrigin), dlgChecked(hwnd, kDummyComplete),
                             dlgFieldText(hwnd, kDummyTo));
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
bool confirm(HWND hwnd) {
    if (!addressesUsable(hwnd)) return false;
    cfgSetDummyPath(dlgFieldText(hwnd, kDummyPath));
    cfgSetTicOrigin(dlgFieldText(hwnd, kDummyOrigin));
    cfgSetTicPassword(dlgFieldText(hwnd, kDummyPassword));
    cfgSetTicComplete(dlgChecked(hwnd, kDummyComplete) ? 1 : 0);
    cfgSetTicTo(dlgFieldText(hwnd, kDummyTo));
    dlgWriteOutput(hwnd, GenOutputId::DummyTics);
    return true;
}

}  // namespace

MRESULT DummyTicDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
