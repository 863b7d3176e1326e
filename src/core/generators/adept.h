// The AdeptXBBS file-area definitions for the linked areas.
#pragma once

#include "core/generators/frame.h"

// Writes the file named by AdeptPath; areas are numbered AreaNoStart,
// AreaNoStart + 1, ... (the stored 32-bit value, computed without overflow).
// 0 when the file was written, 1 when it could not be created (the old file
// then stays). Directories and banners that failed go to report.
GenResult genAdeptFile(const GenInput& input, GenReport& report);
