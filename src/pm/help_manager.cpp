// Help instances: the library they read, the windows associated with them,
// the requests sent to them and the help window they drive.
#include "pm/help_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/host/cp437.h"
#include "core/ipf/ipf_render.h"
#include "pm/help_instance.h"
#include "pm/pm_resources.h"

namespace {

struct BusyGuard {
    explicit BusyGuard(HelpInstance& i) : instance(i) { ++instance.busy; }
    ~BusyGuard() { --instance.busy; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    HelpInstance& instance;
};

// A library larger than this is not a help library of ours.
constexpr qint64 kMaxLibrarySize = 16 * 1024 * 1024;
// Owner chains are short; the bound only guards against a cycle.
constexpr int kMaxOwnerChain = 64;
constexpr int kMaxReportedProblems = 50;

std::vector<std::unique_ptr<HelpInstance>>& instances() {
    static std::vector<std::unique_ptr<HelpInstance>> all;
    return all;
}

struct Association {
    HWND window;
    HWND instance;
};

std::vector<Association>& associations() {
    static std::vector<Association> all;
    return all;
}

void forgetAssociation(HWND window) {
    std::erase_if(associations(), [&](const Association& a) { return a.window == window; });
    for (const auto& instance : instances()) {
        if (instance->activeWindow == window) instance->activeWindow = nullptr;
    }
}

// "C:\HELP\VUZEDUV.HLP" -> "VUZEDUV.IPF". Only the first name of a list
// of libraries is used.
QString sourceFileName(const char* libraryName) {
    std::string name = libraryName != nullptr ? libraryName : "";
    name = name.substr(0, name.find(' '));
    const std::size_t slash = name.find_last_of("\\/:");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    if (name.empty()) return {};
    return QString::fromStdString(cp437ToUtf8(name)) + ".IPF";
}

std::vector<std::string> searchDirectoryList;

// Where the program's installation lies is the program's knowledge; without
// its word, a library is looked for in the current directory alone.
QStringList searchDirectories() {
    if (searchDirectoryList.empty()) return {QDir::currentPath()};
    QStringList dirs;
    for (const std::string& dir : searchDirectoryList) dirs << QString::fromStdString(dir);
    return dirs;
}

// --- Showing panels --------------------------------------------------------

std::string dynamicDataHtml(HelpInstance& instance, int res) {
    if (instance.objectWindow == nullptr) return {};
    const MRESULT answer = WinSendMsg(instance.objectWindow, HM_QUERY_DDF_DATA, 0,
                                      MPFROMSHORT(static_cast<USHORT>(res)));
    // Only data this instance handed out is used; anything else is ignored.
    PmDdf* ddf = helpDdfFromHandle(reinterpret_cast<HDDF>(answer));
    if (ddf == nullptr || ddf->instance != instance.hwnd) return {};
    std::string html = ddfRenderHtml(ddf->data);
    std::erase_if(instance.ddfs, [&](const std::unique_ptr<PmDdf>& d) { return d.get() == ddf; });
    return html;
}

// The instance's help window, made on the first request that shows it.
HelpWindow& windowOf(HelpInstance& instance) {
    if (!instance.window) {
        HelpInstance* self = &instance;
        HelpWindow::Callbacks callbacks;
        callbacks.render = [self](int panel) {
            BusyGuard guard(*self);
            return QString::fromStdString(ipfRenderPanel(
                self->library, panel, [self](int res) { return dynamicDataHtml(*self, res); }));
        };
        callbacks.inform = [self](int res) {
            BusyGuard guard(*self);
            if (self->objectWindow != nullptr) {
                WinSendMsg(self->objectWindow, HM_INFORM, MPFROMSHORT(static_cast<USHORT>(res)), 0);
            }
        };
        instance.window = std::make_unique<HelpWindow>(instance.title, instance.library, callbacks);
        if (instance.coverPage) instance.window->setCoverPage(*instance.coverPage);
    }
    return *instance.window;
}

ULONG showPanel(HelpInstance& instance, int panel) {
    if (panel < 0) return HELPERR_PANEL_NOT_FOUND;
    windowOf(instance).showPanel(panel);
    return HELPERR_NONE;
}

ULONG showPanelByRes(HelpInstance& instance, int res) {
    const int panel = ipfFindPanelByRes(instance.library, res);
    if (panel < 0) {
        qWarning("help: no panel res=%d in %s", res, instance.libraryPath.c_str());
    }
    return showPanel(instance, panel);
}

ULONG displayHelp(HelpInstance& instance, MPARAM mp1, MPARAM mp2) {
    if (mp2 == HM_PANELNAME) {
        const char* name = static_cast<const char*>(PVOIDFROMMP(mp1));
        if (name == nullptr) return HELPERR_BAD_ARGUMENT;
        const int panel = ipfFindPanelByName(instance.library, name);
        if (panel < 0) qWarning("help: no panel name=%s in %s", name, instance.libraryPath.c_str());
        return showPanel(instance, panel);
    }
    if (mp2 != HM_RESOURCEID) return HELPERR_BAD_ARGUMENT;
    const USHORT res = SHORT1FROMMP(mp1);
    if (res == 0) {
        windowOf(instance).showHelpForHelp();
        return HELPERR_NONE;
    }
    return showPanelByRes(instance, res);
}

ULONG extendedHelp(HelpInstance& instance) {
    if (instance.activeWindow == nullptr) return HELPERR_NO_EXTENDED_HELP;
    const USHORT panel =
        hmHelpTableExtendedPanel(instance.helpTableModule, instance.helpTableId,
                                 WinQueryWindowUShort(instance.activeWindow, QWS_ID));
    if (panel == 0) return HELPERR_NO_EXTENDED_HELP;
    return showPanelByRes(instance, panel);
}

// The rectangle comes in PM coordinates: origin at the lower left corner of
// the screen, top and right exclusive.
MRESULT setCoverPage(HelpInstance& instance, const RECTL* rect) {
    if (rect == nullptr || rect->xRight <= rect->xLeft || rect->yTop <= rect->yBottom) {
        return FALSE;
    }
    const LONG screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    instance.coverPage = QRect(rect->xLeft, screenHeight - rect->yTop, rect->xRight - rect->xLeft,
                               rect->yTop - rect->yBottom);
    if (instance.window) instance.window->setCoverPage(*instance.coverPage);
    return TRUE;
}

MRESULT HelpInstanceProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    HelpInstance* instance = helpInstanceFromHandle(hwnd);
    if (instance == nullptr) return 0;
    BusyGuard guard(*instance);
    switch (msg) {
        case HM_DISPLAY_HELP:
            return displayHelp(*instance, mp1, mp2);
        case HM_EXT_HELP:
        case HM_GENERAL_HELP:
            return extendedHelp(*instance);
        case HM_HELP_INDEX:
            windowOf(*instance).showIndex();
            return HELPERR_NONE;
        case HM_HELP_CONTENTS:
            windowOf(*instance).showContents();
            return HELPERR_NONE;
        case HM_SET_ACTIVE_WINDOW:
            instance->activeWindow = HWNDFROMMP(mp1);
            return HELPERR_NONE;
        case HM_SET_OBJCOM_WINDOW: {
            HWND previous = instance->objectWindow;
            instance->objectWindow = HWNDFROMMP(mp1);
            return MRFROMP(previous);
        }
        case HM_SET_COVERPAGE_SIZE:
            return setCoverPage(*instance, static_cast<const RECTL*>(PVOIDFROMMP(mp1)));
        default:
            return 0;
    }
}

// WM_HELP from default dialog processing: the dialog's entry in the help
// table gives the panel; the instance is found through the owner chain, so
// a modal dialog owned by the main dialog reaches the main dialog's one.
bool helpRequest(HWND dialog, USHORT focusId) {
    HelpInstance* instance = helpInstanceFromHandle(WinQueryHelpInstance(dialog));
    if (instance == nullptr) return false;
    const USHORT panel = hmHelpTablePanel(instance->helpTableModule, instance->helpTableId,
                                          WinQueryWindowUShort(dialog, QWS_ID), focusId);
    if (panel == 0) return false;
    return showPanelByRes(*instance, panel) == HELPERR_NONE;
}

}  // namespace

// --- Shared with help_ddf.cpp ------------------------------------------------

HelpInstance* helpInstanceFromHandle(HWND helpInstance) {
    if (helpInstance == nullptr) return nullptr;
    for (const auto& instance : instances()) {
        if (instance->hwnd == helpInstance) return instance.get();
    }
    return nullptr;
}

PmDdf* helpDdfFromHandle(HDDF ddf) {
    if (ddf == nullptr) return nullptr;
    for (const auto& instance : instances()) {
        for (const auto& d : instance->ddfs) {
            if (d.get() == ddf) return d.get();
        }
    }
    return nullptr;
}

// --- help_manager.h ------------------------------------------------------------

void hmSetSearchDirectories(std::vector<std::string> directories) {
    searchDirectoryList = std::move(directories);
}

std::vector<std::string> hmLibrarySearchPaths(const char* libraryName) {
    std::vector<std::string> paths;
    const QString file = sourceFileName(libraryName);
    if (file.isEmpty()) return paths;
    for (const QString& dir : searchDirectories()) {
        paths.push_back(QDir(dir).filePath(file).toStdString());
    }
    return paths;
}

std::string hmFindLibrary(const char* libraryName) {
    const QString file = sourceFileName(libraryName);
    if (file.isEmpty()) return {};
    for (const QString& dir : searchDirectories()) {
        QStringList names = QDir(dir).entryList(QDir::Files, QDir::Name);
        for (const QString& name : names) {
            if (name.compare(file, Qt::CaseInsensitive) == 0) {
                return QDir(dir).filePath(name).toStdString();
            }
        }
    }
    return {};
}

USHORT hmHelpTablePanel(HMODULE module, ULONG tableId, USHORT windowId, USHORT controlId) {
    for (const HelpTableEntry& entry : pmFindHelpTable(module, tableId)) {
        if (entry.windowId != windowId) continue;
        for (const HelpSubtableItem& item : pmFindHelpSubtable(module, entry.subtableId)) {
            if (item.controlId == controlId) return item.panel;
        }
        return entry.extendedPanel;
    }
    return 0;
}

USHORT hmHelpTableExtendedPanel(HMODULE module, ULONG tableId, USHORT windowId) {
    for (const HelpTableEntry& entry : pmFindHelpTable(module, tableId)) {
        if (entry.windowId == windowId) return entry.extendedPanel;
    }
    return 0;
}

const IpfLibrary* hmLibrary(HWND helpInstance) {
    HelpInstance* instance = helpInstanceFromHandle(helpInstance);
    return instance != nullptr ? &instance->library : nullptr;
}

// --- pm.h ------------------------------------------------------------------------

// On any failure the code is left in ulReturnCode and no instance is made.
HWND WinCreateHelpInstance(HAB, HELPINIT* init) {
    if (init == nullptr) return nullptr;
    auto fail = [init](ULONG code) -> HWND {
        init->ulReturnCode = code;
        return nullptr;
    };
    init->ulReturnCode = HELPERR_NONE;
    if (init->pszHelpLibraryName == nullptr || *init->pszHelpLibraryName == '\0') {
        return fail(HELPERR_NO_INIT);
    }
    ULONG tableId = 0;
    if (init->phtHelpTable != 0) {
        // Only help tables from resources are supported, not tables in memory.
        if ((init->phtHelpTable >> 16) != 0xFFFF) return fail(HELPERR_HELP_TABLE);
        tableId = init->phtHelpTable & 0xFFFF;
        if (pmFindHelpTable(init->hmodHelpTableModule, tableId).empty())
            return fail(HELPERR_HELP_TABLE);
    }

    const std::string path = hmFindLibrary(init->pszHelpLibraryName);
    if (path.empty()) return fail(HELPERR_LIBRARY_NOT_FOUND);
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxLibrarySize) {
        return fail(HELPERR_LIBRARY_UNREADABLE);
    }
    const QByteArray bytes = file.readAll();
    IpfLibrary library = ipfParse(std::string_view(bytes.constData(), bytes.size()));
    if (library.panels.empty()) return fail(HELPERR_LIBRARY_EMPTY);
    // The library's author learns of its problems on the console.
    int reported = 0;
    for (const IpfDiagnostic& d : library.diagnostics) {
        if (reported++ == kMaxReportedProblems) break;
        qWarning("%s(%d): %s", path.c_str(), d.line, cp437ToUtf8(d.text).c_str());
    }

    HWND hwnd = WinCreateObjectWindow(HelpInstanceProc);
    if (hwnd == nullptr) return fail(HELPERR_BAD_INSTANCE);
    auto instance = std::make_unique<HelpInstance>();
    instance->hwnd = hwnd;
    instance->title = init->pszHelpWindowTitle != nullptr
                          ? QString::fromStdString(cp437ToUtf8(init->pszHelpWindowTitle))
                          : QStringLiteral("Hilfe");
    instance->library = std::move(library);
    instance->libraryPath = path;
    instance->helpTableModule = init->hmodHelpTableModule;
    instance->helpTableId = tableId;
    instances().push_back(std::move(instance));
    pmSetHelpRequestHandler(helpRequest);
    return hwnd;
}

BOOL WinDestroyHelpInstance(HWND helpInstance) {
    HelpInstance* instance = helpInstanceFromHandle(helpInstance);
    if (instance == nullptr) return FALSE;
    if (instance->busy > 0) {
        qWarning("help: an instance cannot be ended while it serves a request");
        return FALSE;
    }
    instance->window.reset();
    std::erase_if(associations(), [&](const Association& a) { return a.instance == helpInstance; });
    std::erase_if(instances(), [&](const auto& i) { return i.get() == instance; });
    WinDestroyWindow(helpInstance);
    if (instances().empty()) pmSetHelpRequestHandler(nullptr);
    return TRUE;
}

// (instance, window) ties the window to the instance and makes it the
// window whose extended help the instance shows; (nullptr, window) unties
// it; (instance, nullptr) changes nothing, so the main dialog's tie holds
// while the dialogs it owns are active.
BOOL WinAssociateHelpInstance(HWND helpInstance, HWND window) {
    if (helpInstance == nullptr) {
        if (window == nullptr) return FALSE;
        forgetAssociation(window);
        return TRUE;
    }
    HelpInstance* instance = helpInstanceFromHandle(helpInstance);
    if (instance == nullptr) return FALSE;
    if (window == nullptr) return TRUE;
    forgetAssociation(window);
    associations().push_back({window, helpInstance});
    instance->activeWindow = window;
    return TRUE;
}

// The instance of the window or of the nearest window up its owner chain
// (the parent where a window has no owner).
HWND WinQueryHelpInstance(HWND window) {
    HWND w = window;
    for (int step = 0; w != nullptr && step < kMaxOwnerChain; ++step) {
        for (const Association& a : associations()) {
            if (a.window == w) return a.instance;
        }
        HWND next = WinQueryWindow(w, QW_OWNER);
        if (next == nullptr) next = WinQueryWindow(w, QW_PARENT);
        if (next == HWND_DESKTOP || next == HWND_OBJECT) break;
        w = next;
    }
    return nullptr;
}
