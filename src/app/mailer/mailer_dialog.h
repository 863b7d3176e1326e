#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

// Dialog 3650: the mailer's outbound, into which the application form can
// queue itself for the administrator. OK stores the field as Outbound.
MRESULT MailerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
