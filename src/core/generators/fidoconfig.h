// FileArea lines in the fidoconfig syntax of the husky programs (htick and
// the others), as a file for fidoconfig's "include".
#pragma once

#include <string>
#include <string_view>

#include "core/generators/frame.h"

// The comment line that opens the file.
inline constexpr const char* kFidoHeader = "# File created by QEL Info\n";

// One FileArea line (LF): tag, directory, the description as -d "...",
// then the area parameters and the links as the sysop gave them; empty
// parts are left out. Nothing when fidoconfig would read a value otherwise:
// a directory is one word, and the quoted description ends at the first
// word that ends in '"'. problem then names the value.
std::string genFidoLine(std::string_view tag, std::string_view directory,
                        std::string_view description, std::string_view params,
                        std::string_view links, std::string& problem);

// Writes the file named by JunkTickCfg, with LF line ends: every linked
// area, those whose word3 begins with '*' too, with its directory and
// banner as the ticker formats give them. An area that cannot be written
// gets no line, directory or banner and goes to report.skipped.
// 0 when the file was written, 1 when it could not be created.
int genFidoconfigFile(const GenInput& input, GenReport& report);
