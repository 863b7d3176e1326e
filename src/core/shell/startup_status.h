// What start-up learnt from reading the two input files, kept for the
// notices (dialog 3041) and for the batch mode's "check".
#pragma once

#include <cstdint>

struct StartupStatus {
    int16_t configResult = 0;  // LoadResult of VuzEduv.CFG
    int16_t configFirstErrorLine = 0;
    int16_t configErrorCount = 0;
    int16_t areasResult = 0;  // LoadResult of QelAreas.DAT
    int16_t areasFirstErrorLine = 0;
    int16_t areasErrorCount = 0;
};
// The figures of this run's start.
extern StartupStatus startupStatus;

// Reads VuzEduv.CFG (cfgRead), then QelAreas.DAT (areasRead) from the
// current directory, whatever the first read gave, and returns the figures.
// Counts beyond 16 bits are kept at 32767.
StartupStatus loadStartupData();
