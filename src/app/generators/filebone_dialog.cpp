#include "app/generators/filebone_dialog.h"

#include "app/generators/generator_dialog.h"
#include "app/resources/ids.h"
#include "core/config/settings.h"

namespace {

void initDialog(HWND hwnd) {
    dlgShowPathField(hwnd, kFileboneList, cfgGetFileboneList());
}

bool confirm(HWND hwnd) {
    cfgSetFileboneList(dlgFieldText(hwnd, kFileboneList));
    dlgWriteOutput(hwnd, GenOutputId::Filebone);
    return true;
}

}  // namespace

MRESULT FileboneDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgGeneratorProc(initDialog, confirm, hwnd, msg, mp1, mp2);
}
