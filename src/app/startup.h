// Start-up and shutdown of the program.
#pragma once

#include "core/startup/session.h"
#include "pm/pm.h"

extern HAB anchorBlock;

// The whole run from start to stop: reads the session's files, shows the
// main dialog, writes VuzEduv.CFG. Answers a ProgramExit.
int runQelInfo();
