// Start-up and shutdown of the program.
#pragma once

#include "core/shell/startup_status.h"
#include "pm/pm.h"

extern StartupStatus startupStatus;

extern HAB anchorBlock;

// Reads VuzEduv.CFG, then QelAreas.DAT, and fills startupStatus.
void LoadStartupData();

// The whole run from start to stop; answers the exit status.
int runQelInfo();
