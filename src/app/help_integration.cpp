#include "app/help_integration.h"

#include <algorithm>
#include <filesystem>

#include "app/resources/ids.h"
#include "core/areas/catalogue.h"

HWND helpInstance = nullptr;
HWND prevObjComWindow = nullptr;

std::vector<std::string> helpLibraryDirectories() {
    namespace fs = std::filesystem;
    std::vector<fs::path> dirs;
    std::error_code error;
    if (fs::path current = fs::current_path(error); !error) dirs.push_back(current);
    if (const fs::path exe = fs::read_symlink("/proc/self/exe", error); !error) {
        dirs.push_back(exe.parent_path());
        // Installed as <prefix>/libexec/qelinfo/qelinfo-gui with
        // <prefix>/share/qelinfo, whatever prefix the build was configured
        // for (/usr for the package, /usr/local for cmake --install).
        dirs.push_back(exe.parent_path() / QEL_DATA_FROM_GUIDIR);
    }
    dirs.push_back(QEL_DATADIR);
    std::vector<std::string> unique;
    for (const fs::path& dir : dirs) {
        std::string clean = dir.lexically_normal().string();
        if (clean.size() > 1 && clean.back() == '/') clean.pop_back();
        if (std::find(unique.begin(), unique.end(), clean) == unique.end())
            unique.push_back(std::move(clean));
    }
    return unique;
}

ULONG helpStart(HAB hab, HWND mainDialog) {
    HELPINIT init;
    init.ulReturnCode = 0;
    init.pszTutorialName = nullptr;
    init.phtHelpTable = 0xFFFF0000u | kHelpTable;
    init.hmodHelpTableModule = 0;
    init.hmodAccelActionBarModule = 0;
    init.idAccelTable = 0;
    init.idActionBar = 0;
    init.pszHelpWindowTitle = "QEL-Info";
    init.fShowPanelId = 0;
    init.pszHelpLibraryName = kHelpLibraryName;

    helpInstance = WinCreateHelpInstance(hab, &init);
    if (!helpInstance) return init.ulReturnCode ? init.ulReturnCode : 1;
    if (init.ulReturnCode != 0) return init.ulReturnCode;

    // The cover page takes the full width and the upper three quarters.
    const LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    const LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    RECTL cover;
    cover.xLeft = 0;
    cover.yBottom = cy * 25 / 100;
    cover.xRight = cx;
    cover.yTop = cy;
    WinSendMsg(helpInstance, HM_SET_COVERPAGE_SIZE, MPFROMP(&cover), 0);

    prevObjComWindow =
        HWNDFROMMP(WinSendMsg(helpInstance, HM_SET_OBJCOM_WINDOW, MPFROMHWND(mainDialog), 0));
    WinAssociateHelpInstance(helpInstance, mainDialog);
    return 0;
}

void helpEnd(HWND mainDialog) {
    if (!helpInstance) return;
    if (mainDialog) WinAssociateHelpInstance(nullptr, mainDialog);
    WinDestroyHelpInstance(helpInstance);
    helpInstance = nullptr;
}

void helpAssociate(HWND dialog, MPARAM activated) {
    if (!helpInstance) return;
    WinAssociateHelpInstance(helpInstance, activated ? dialog : nullptr);
}

void helpShowPanel(const char* panelName) {
    WinSendMsg(helpInstance, HM_DISPLAY_HELP, MPFROMP(panelName), MPFROMSHORT(HM_PANELNAME));
}

void helpShowPanel(USHORT resourceId) {
    WinSendMsg(helpInstance, HM_DISPLAY_HELP, MPFROMSHORT(resourceId), MPFROMSHORT(HM_RESOURCEID));
}

void helpGeneral() {
    WinSendMsg(helpInstance, HM_EXT_HELP, 0, 0);
}
void helpIndex() {
    WinSendMsg(helpInstance, HM_HELP_INDEX, 0, 0);
}
void helpForHelp() {
    WinSendMsg(helpInstance, HM_DISPLAY_HELP, 0, 0);
}

HDDF BuildAreaDdfList(const Catalogue& catalogue, USHORT resourceNumber) {
    if (resourceNumber != 1) return nullptr;
    ULONG size = 0;
    for (const Area& area : catalogue.areas)
        size += static_cast<ULONG>(area.tag.size() + area.description.size());
    const HDDF ddf = DdfInitialize(helpInstance, size, 0);
    if (!ddf) return nullptr;
    if (DdfBeginList(ddf, 30, HMBT_NONE, HMLS_SINGLELINE)) {
        for (const Area& area : catalogue.areas)
            DdfListItem(ddf, area.tag.c_str(), area.description.c_str());
    }
    DdfEndList(ddf);
    return ddf;
}
