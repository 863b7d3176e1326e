// Start-up and shutdown of the program.
#pragma once

#include "core/shell/startup_status.h"
#include "pm/pm.h"

extern HAB anchorBlock;

// Exit status when a failure that no dialog expected (no memory left) ended
// the program; its temporaries and busy flags are gone.
inline constexpr int kStatusFailure = 5;

// The whole run from start to stop; answers the exit status.
int runQelInfo();
