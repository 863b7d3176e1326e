// SIGTERM, SIGHUP and SIGINT end the program as "~Ende" does: open dialogs
// are cancelled, the main dialog ends, and the usual shutdown ends the help
// instance and writes VuzEduv.CFG. A second such signal ends the program at
// once (no temporary file is left; the old VuzEduv.CFG stays whole).
#pragma once

#include "pm/pm.h"

// From start-up until the queue goes: the first signal posts WM_QUIT to
// `queue`, which ends every modal loop.
void shellCatchEndSignals(HMQ queue);
// Puts the former signal handling back.
void shellReleaseEndSignals();
