// The notice dialog 3041: one small modal window that tells the sysop
// something needing no answer.
#pragma once

#include "app/resources/ids.h"
#include "core/shell/notice_text.h"
#include "pm/pm.h"

// Shows notice `kind` modally, owned by `owner`. The kind travels as the
// dialog's creation parameters.
void noticeShow(HWND owner, NoticeKind kind);
// One notice for each input file that was not read cleanly, the
// configuration's first.
void ShowStartupNotices(HWND mainDialog);
