// The Maximus/2 CBCS area file (a .CTL control file) for the linked areas.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "core/generators/frame.h"

// "Www Mmm dd hh:mm:ss yyyy" with English names, whatever the locale says.
std::string genTimeStamp(const std::tm& time);

// The header of the Maximus files: seven lines of 79 characters framed by
// '%' (comments to both control-file compilers), the fixed name
// "QELAREAS.CTL", the title right-aligned beside it, and the time stamp.
std::string genMaximusHeader(std::string_view title, std::string_view stamp);

// Writes the file named by MaximusCtl. Area numbers are the request's
// areaNoStart + n * areaNoDiff, computed without overflow. A GenResult;
// directories and banners that failed go to report.
GenResult genMaximusFile(const GenInput& input, GenReport& report);
