// Start-up and shutdown of the program.
#pragma once

#include "core/shell/startup_status.h"
#include "pm/pm.h"

extern HAB anchorBlock;

// The whole run from start to stop; answers the exit status.
int runQelInfo();
