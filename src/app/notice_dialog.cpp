#include "app/notice_dialog.h"

#include <cstdio>
#include <cstring>

#include "app/button_icon.h"
#include "app/startup.h"
#include "form/form_data.h"

NoticeKind CurrentNotice = NoticeConfigFile;

namespace {

constexpr ULONG kTextControl = 3042;
constexpr LONG kTextSize = 500;

// Strings of the notices (see the string table).
constexpr ULONG kConfigMissing = 4001, kConfigProblems = 4002;
constexpr ULONG kAreasMissing = 4003, kAreasProblems = 4004, kAreasUnavailable = 4005;
constexpr ULONG kFormCreatedTitle = 4006, kFormCreated = 4007;
constexpr ULONG kFormIncompleteTitle = 4008, kFormIncomplete = 4009;
constexpr ULONG kConfigEmpty = 4010, kAreasEmpty = 4011;

// Message of an input file's notice from its LoadResult and figures.
void fileMessage(char* message, char* work, int16_t result, int16_t errors, int16_t firstLine,
                 ULONG missing, ULONG problems, ULONG empty) {
    if (result == 2) {
        WinLoadString(anchorBlock, 0, missing, kTextSize, message);
    } else if (result == 1) {
        WinLoadString(anchorBlock, 0, problems, kTextSize, work);
        std::snprintf(message, kTextSize, work, static_cast<int>(errors),
                      static_cast<int>(firstLine));
    } else if (result == 3) {
        // An empty file has no figures of its own: its own text, no numbers.
        WinLoadString(anchorBlock, 0, empty, kTextSize, message);
    }
}

}  // namespace

void BuildNoticeText(HWND dialog) {
    char message[kTextSize] = {};
    char work[kTextSize] = {};
    const StartupStatus& s = startupStatus;
    switch (CurrentNotice) {
        case NoticeConfigFile:
            fileMessage(message, work, s.configResult, s.configErrorCount, s.configFirstErrorLine,
                        kConfigMissing, kConfigProblems, kConfigEmpty);
            break;
        case NoticeAreaCatalogue: {
            fileMessage(message, work, s.areasResult, s.areasErrorCount, s.areasFirstErrorLine,
                        kAreasMissing, kAreasProblems, kAreasEmpty);
            WinLoadString(anchorBlock, 0, kAreasUnavailable, kTextSize, work);
            const std::size_t used = std::strlen(message);
            std::snprintf(message + used, kTextSize - used, "%s", work);
            break;
        }
        case NoticeFormCreated:
            WinLoadString(anchorBlock, 0, kFormCreatedTitle, kTextSize, work);
            WinSetWindowText(dialog, work);
            WinLoadString(anchorBlock, 0, kFormCreated, kTextSize, work);
            std::snprintf(message, kTextSize, work, FormFileName.c_str(), AdminAddress);
            break;
        case NoticeFormIncomplete:
            WinLoadString(anchorBlock, 0, kFormIncompleteTitle, kTextSize, work);
            WinSetWindowText(dialog, work);
            WinLoadString(anchorBlock, 0, kFormIncomplete, kTextSize, message);
            break;
    }
    WinSetDlgItemText(dialog, kTextControl, message);
}

MRESULT NoticeDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        BuildNoticeText(hwnd);
        SetButtonIcon(hwnd, 3043);
        SetButtonIcon(hwnd, 3044);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void ShowNotice(HWND owner, NoticeKind kind) {
    CurrentNotice = kind;
    WinDlgBox(HWND_DESKTOP, owner, NoticeDlgProc, 0, kNoticeDialogId, nullptr);
}

void ShowStartupNotices(HWND mainDialog) {
    if (startupStatus.configResult != 0) ShowNotice(mainDialog, NoticeConfigFile);
    if (startupStatus.areasResult != 0) ShowNotice(mainDialog, NoticeAreaCatalogue);
}
