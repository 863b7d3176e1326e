// Start-up and shutdown of the program.
#pragma once

#include <cstdint>

#include "platform/pm/pm.h"

// How the two input files were read, kept for the start-up notices.
struct StartupStatus {
    int16_t configResult = 0;
    int16_t configFirstErrorLine = 0;
    int16_t configErrorCount = 0;
    int16_t areasResult = 0;
    int16_t areasFirstErrorLine = 0;
    int16_t areasErrorCount = 0;
};
extern StartupStatus startupStatus;

extern HAB anchorBlock;

// Reads VuzEduv.CFG, then QelAreas.DAT, and fills startupStatus.
void LoadStartupData();

// The whole run from start to stop; answers the exit status.
int runQelInfo();
