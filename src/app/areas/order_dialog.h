#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

// Dialog 3660: orders the marked areas at the uplink's file robot. It shows
// the addresses, the robot, the two passwords (masked), the flavour and the
// lines the request will carry; OK stores the settings and queues the
// request in the mailer's outbound.
MRESULT OrderDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
