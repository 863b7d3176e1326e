// The notice dialog 3041: one small modal window that tells the sysop
// something needing no answer.
#pragma once

#include "app/resources/ids.h"
#include "core/startup/session.h"
#include "core/startup/notice_text.h"
#include "pm/pm.h"

// Shows notice `kind` about `session` (its start-up figures, its form file)
// modally, owned by `owner`. Both travel as the dialog's creation
// parameters.
void noticeShow(HWND owner, NoticeKind kind, const Session& session);
// One notice for each input file that was not read cleanly, the
// configuration's first.
void ShowStartupNotices(HWND mainDialog, const Session& session);
