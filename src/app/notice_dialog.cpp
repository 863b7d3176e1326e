#include "app/notice_dialog.h"

#include "app/button_icon.h"
#include "app/startup.h"
#include "core/form/form_data.h"

NoticeKind CurrentNotice = NoticeConfig;

namespace {
constexpr std::size_t kTextSize = 500;  // message buffer, terminator included
}  // namespace

void BuildNoticeText(HWND dialog) {
    if (CurrentNotice == NoticeFormCreated || CurrentNotice == NoticeFormQueued ||
        CurrentNotice == NoticeFormIncomplete)
        WinSetWindowText(dialog, buildNoticeTitle(CurrentNotice).c_str());
    std::string message =
        buildNoticeText(CurrentNotice, startupStatus, formData.FormFileName, AdminAddress);
    if (message.size() > kTextSize - 1) message.resize(kTextSize - 1);
    WinSetDlgItemText(dialog, kNoticeText, message.c_str());
}

MRESULT NoticeDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        BuildNoticeText(hwnd);
        SetButtonIcon(hwnd, kNoticeOk);
        SetButtonIcon(hwnd, kNoticeHelp);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void ShowNotice(HWND owner, NoticeKind kind) {
    CurrentNotice = kind;
    WinDlgBox(HWND_DESKTOP, owner, NoticeDlgProc, 0, kNoticeDialogId, nullptr);
}

void ShowStartupNotices(HWND mainDialog) {
    if (startupStatus.configResult != 0) ShowNotice(mainDialog, NoticeConfig);
    if (startupStatus.areasResult != 0) ShowNotice(mainDialog, NoticeAreas);
}
