#include "app/notice_dialog.h"

#include "app/button_icon.h"
#include "core/form/form_data.h"
#include "core/startup/session.h"

namespace {

constexpr std::size_t kTextSize = 500;  // message buffer, terminator included

// What a notice shows: the dialog's creation parameters.
struct NoticeRequest {
    NoticeKind kind;
    const Session* session;
};

// The message of a notice of the given kind.
std::string noticeMessage(NoticeKind kind, const Session& session) {
    switch (kind) {
        case NoticeCatalogueChanged:
            return buildCatalogueNotice(session.review.changes);
        case NoticeAckUnreadable:
            return buildAckUnreadableNotice();
        default:
            return buildNoticeText(kind, session.status, session.form.FormFileName, AdminAddress);
    }
}

// Sets the text of the notice, and the title of the form's and the catalogue's notices.
void setNoticeText(HWND dialog, const NoticeRequest& request) {
    const NoticeKind kind = request.kind;
    if (kind == NoticeFormCreated || kind == NoticeFormQueued || kind == NoticeFormIncomplete ||
        kind == NoticeCatalogueChanged || kind == NoticeAckUnreadable)
        WinSetWindowText(dialog, buildNoticeTitle(kind).c_str());
    std::string message = noticeMessage(kind, *request.session);
    if (message.size() > kTextSize - 1) message.resize(kTextSize - 1);
    WinSetDlgItemText(dialog, kNoticeText, message.c_str());
}

// The notice comes as the creation parameters (a NoticeRequest), read once
// at WM_INITDLG.
MRESULT NoticeDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        setNoticeText(hwnd, *static_cast<const NoticeRequest*>(PVOIDFROMMP(mp2)));
        SetButtonIcon(hwnd, kNoticeOk);
        SetButtonIcon(hwnd, kNoticeHelp);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void noticeShow(HWND owner, NoticeKind kind, const Session& session) {
    NoticeRequest request{kind, &session};
    WinDlgBox(HWND_DESKTOP, owner, NoticeDlgProc, 0, kNoticeDialogId, &request);
}

void ShowStartupNotices(HWND mainDialog, const Session& session) {
    if (session.status.configResult != LoadClean) noticeShow(mainDialog, NoticeConfig, session);
    if (session.status.areasResult != LoadClean) noticeShow(mainDialog, NoticeAreas, session);
    if (session.reviewResult == ReviewRead && !session.review.changes.empty())
        noticeShow(mainDialog, NoticeCatalogueChanged, session);
    if (session.reviewResult == ReviewAckUnreadable)
        noticeShow(mainDialog, NoticeAckUnreadable, session);
}
