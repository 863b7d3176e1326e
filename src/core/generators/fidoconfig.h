// FileArea lines in the fidoconfig syntax of the husky programs (htick and
// the others), as a file for fidoconfig's "include".
#pragma once

#include <string>
#include <string_view>

#include "core/generators/frame.h"
#include "core/rules/consumer_values.h"

// The comment line that opens the file.
inline constexpr const char* kFidoHeader = "# File created by QEL Info\n";

// One FileArea line (LF): tag, directory, the description as -d "...",
// then the area parameters and the links as the sysop gave them; empty
// parts are left out. Empty when genFidoProblem finds a problem.
std::string genFidoLine(std::string_view tag, std::string_view directory,
                        std::string_view description, std::string_view params,
                        std::string_view links);
// Why fidoconfig would read a value of the line otherwise, naming the
// value, or nothing: a directory is one word, and the quoted description
// ends at the first word that ends in '"'.
GenProblem genFidoProblem(std::string_view tag, std::string_view directory,
                          std::string_view description);

// Writes the file named by JunkTickCfg, with LF line ends: every linked
// area, those whose word3 begins with '*' too, with its directory and
// banner as the ticker formats give them. An area that cannot be written
// gets no line, directory or banner and goes to report.skipped.
GenResult genFidoconfigFile(const GenInput& input, GenReport& report);
