#include "app/generators/filebone_dialog.h"

#include "app/generators/generator_dialog.h"
#include "app/resources/ids.h"
#include "core/config/config.h"

namespace {

void initDialog(HWND hwnd, Session& session) {
    dlgShowSetting(hwnd, kFileboneList, session.config, &Config::FileboneList);
}

bool confirm(HWND hwnd, Session& session) {
    cfgSet(session.config, &Config::FileboneList,
           dlgSettingText(hwnd, kFileboneList, &Config::FileboneList));
    dlgWriteOutput(hwnd, session, GenOutputId::Filebone);
    return true;
}

}  // namespace

MRESULT FileboneDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
