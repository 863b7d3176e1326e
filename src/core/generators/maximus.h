// The Maximus/2 CBCS area file (a .CTL control file) for the linked areas.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "core/generators/gen_report.h"

// "Www Mmm dd hh:mm:ss yyyy" with English names, whatever the locale says.
std::string genTimeStamp(const std::tm& time);

// The header of the Maximus files: seven lines of 79 characters framed by
// '%' (comments to both control-file compilers), the fixed name
// "QELAREAS.CTL", the title right-aligned beside it, and the time stamp.
std::string genMaximusHeader(std::string_view title, std::string_view stamp);

// Writes the file named by MaximusCtl. Area numbers are AreaNoStart +
// n * AreaNoDiff taken as the stored 32-bit values and computed without
// overflow; the dialogs and the batch mode keep 0 out of them.
// 0 when the file was written, 1 when it could not be created (the old file
// then stays). Directories and banners that failed go to report.
int genMaximusFile(bool useUploadPath, GenReport* report = nullptr);
