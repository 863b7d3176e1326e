// Ticker area definitions for the linked areas, in the formats of JunkTick,
// NEF 2.14 and TTick; all three go to the file named by JunkTickCfg.
#pragma once

#include "core/generators/frame.h"

// Each writer: 0 when the file was written, 1 when it could not be created
// (the old file then stays). Directories and banners that failed go to
// report. Unlike the mailbox files, areas whose word3 begins with '*' are
// written too.
GenResult genJunkTickFile(const GenInput& input, GenReport& report);
GenResult genNefFile(const GenInput& input, GenReport& report);
GenResult genTTickFile(const GenInput& input, GenReport& report);
