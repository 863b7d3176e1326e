#include "app/startup.h"

#include <string>

#include "app/end_signals.h"
#include "app/help_integration.h"
#include "app/main_dialog.h"
#include "app/resources/resources.h"
#include "core/config/config.h"
#include "core/host/host_signals.h"
#include "core/startup/exit_codes.h"
#include "pm/help_manager.h"

HAB anchorBlock = nullptr;

namespace {

void addWindowListEntry(HWND mainDialog) {
    SWCNTRL entry;
    entry.hwnd = mainDialog;
    entry.hwndIcon = nullptr;
    entry.hprog = 0;
    entry.idProcess = 0;
    entry.idSession = 0;
    entry.uchVisibility = SWL_VISIBLE;
    entry.fbJump = SWL_JUMPABLE;
    entry.bProgType = 0;
    WinQueryWindowText(mainDialog, sizeof entry.szSwtitle, entry.szSwtitle);
    WinAddSwitchEntry(&entry);
}

// Without its help library the program cannot show its texts: say so and
// where the library was looked for.
void reportMissingHelp(ULONG code) {
    std::string text = "Die Hilfe-Bibliothek ";
    text += kHelpLibraryName;
    text += " konnte nicht geladen werden (Fehler " + std::to_string(code) +
            "). QEL Info zeigt seine Informationstexte mit ihr an und wird beendet.\n\n"
            "Gesucht wurde in:\n";
    for (const std::string& place : hmLibrarySearchPaths(kHelpLibraryName))
        text += "  " + place + "\n";
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, text.c_str(), "QEL Info - Fehler", 0,
                  MB_OK | MB_ERROR);
}

// The program ends because of a failure no dialog expected.
void reportFailure(const std::string& why) {
    const std::string text = "QEL Info wird beendet (" + why +
                             "). Angefangene Dateien wurden entfernt; die Einstellungen "
                             "werden noch geschrieben.";
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, text.c_str(), "QEL Info - Fehler", 0,
                  MB_OK | MB_ERROR);
}

}  // namespace

int runQelInfo() {
    // The run's data, handed to the main dialog and from it to every dialog.
    Session session;
    resRegister();
    anchorBlock = WinInitialize(0);
    const HMQ queue = WinCreateMsgQueue(anchorBlock, 0);
    // A kill, a closed session or Ctrl+C ends the run as "~Ende" does.
    shellCatchEndSignals(queue);
    hostIgnoreFileSizeSignal();
    {
        ScanLog log;
        loadStartupData(session, log);
    }
    loadCatalogueReview(session);

    int status = ProgramOk;
    HWND menu = nullptr;
    const HWND mainDialog =
        WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, MainDlgProc, 0, kMainDialogId, &session);
    if (!mainDialog) {
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        status = ProgramNoMainWindow;
    } else {
        menu = WinLoadMenu(mainDialog, 0, kMainMenuId);
        WinSendMsg(mainDialog, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), 0);
        const HPOINTER icon = WinLoadPointer(HWND_DESKTOP, 0, kMainDialogId);
        WinSendMsg(mainDialog, WM_SETICON, MPFROMP(icon), 0);
        addWindowListEntry(mainDialog);
        if (const ULONG code = helpStart(anchorBlock, mainDialog); code == 0) {
            // A failure no dialog expects (no memory left) ends the dialogs
            // here, cleanly: no temporary or busy flag stays, and the
            // settings are still written below.
            status = hostRunCatching(
                [mainDialog] {
                    WinProcessDlg(mainDialog);
                    return 0;
                },
                [](const std::string& why) { reportFailure(why); }, ProgramFailed);
        } else {
            reportMissingHelp(code);
            status = ProgramNoHelp;
        }
    }

    helpEnd(mainDialog);
    // The settings are written on every way out, also after a failed start.
    if (cfgWrite(session.config) != CfgWritten) {
        WinMessageBox(HWND_DESKTOP, HWND_DESKTOP,
                      "Die Einstellungen konnten nicht in 'VuzEduv.CFG' geschrieben werden; "
                      "die alte Datei bleibt unver\x84ndert.",
                      "QEL Info - Fehler", 0, MB_OK | MB_ERROR);
        if (status == ProgramOk) status = ProgramConfigNotWritten;
    }
    if (menu) WinDestroyWindow(menu);
    if (mainDialog) WinDestroyWindow(mainDialog);
    shellReleaseEndSignals();
    WinDestroyMsgQueue(queue);
    WinTerminate(anchorBlock);
    return status;
}
