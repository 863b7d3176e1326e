#include "app/notice_dialog.h"

#include "app/button_icon.h"
#include "core/form/form_data.h"
#include "core/shell/startup_status.h"

namespace {

constexpr std::size_t kTextSize = 500;  // message buffer, terminator included

// Sets the text of the notice, and the title of the form's notices.
void setNoticeText(HWND dialog, NoticeKind kind) {
    if (kind == NoticeFormCreated || kind == NoticeFormQueued || kind == NoticeFormIncomplete)
        WinSetWindowText(dialog, buildNoticeTitle(kind).c_str());
    std::string message = buildNoticeText(kind, startupStatus, formData.FormFileName, AdminAddress);
    if (message.size() > kTextSize - 1) message.resize(kTextSize - 1);
    WinSetDlgItemText(dialog, kNoticeText, message.c_str());
}

// The kind of notice comes as the creation parameters (a pointer to a
// NoticeKind), read once at WM_INITDLG; without one the dialog shows the
// configuration's notice.
MRESULT NoticeDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        const auto* kind = static_cast<const NoticeKind*>(PVOIDFROMMP(mp2));
        setNoticeText(hwnd, kind ? *kind : NoticeConfig);
        SetButtonIcon(hwnd, kNoticeOk);
        SetButtonIcon(hwnd, kNoticeHelp);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void noticeShow(HWND owner, NoticeKind kind) {
    WinDlgBox(HWND_DESKTOP, owner, NoticeDlgProc, 0, kNoticeDialogId, &kind);
}

void ShowStartupNotices(HWND mainDialog) {
    if (startupStatus.configResult != 0) noticeShow(mainDialog, NoticeConfig);
    if (startupStatus.areasResult != 0) noticeShow(mainDialog, NoticeAreas);
}
