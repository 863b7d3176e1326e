// The notice dialog 3041: one small modal window that tells the sysop
// something needing no answer.
#pragma once

#include "app/resources/ids.h"
#include "core/shell/notice_text.h"
#include "pm/pm.h"

// Set immediately before the dialog opens; read once while it initialises.
extern NoticeKind CurrentNotice;

MRESULT NoticeDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Sets the title (kinds 3, 4 and 5) and the text of control 3042.
void BuildNoticeText(HWND dialog);
// Shows notice `kind` modally, owned by `owner`.
void ShowNotice(HWND owner, NoticeKind kind);
// One notice for each input file that was not read cleanly, the
// configuration's first.
void ShowStartupNotices(HWND mainDialog);
