// A FILEBONE.NA list of the linked areas, the form in which networks hand
// out their file echoes and from which BBS programs create file bases in
// bulk (Mystic's mutil, ENiGMA's oputil, Synchronet's SCFG and others).
#pragma once

#include <string>
#include <string_view>

#include "core/generators/frame.h"
#include "core/rules/consumer_values.h"

// The comment line that opens the list, with the time stamp of genTimeStamp.
std::string genFileboneHeader(std::string_view stamp);

// The comment line that closes the list of `areas` areas.
std::string genFileboneFooter(int areas);

// "Area <tag> 0 ! <description>" with the tag in a column of 16 (a longer
// tag pushes the rest to the right), LF line end (CR LF on disk). Empty
// when genFileboneProblem finds a problem.
std::string genFileboneLine(std::string_view tag, std::string_view description);
// Why the list cannot hold the area, or nothing: the readers take the
// description as the rest of the line and need one, and a control byte
// would break the line.
GenProblem genFileboneProblem(std::string_view tag, std::string_view description);

// Writes the file named by FileboneList with CR LF line ends: one line per
// linked area whose word3 does not begin with '*' (the list is for BBS
// programs, like the mailbox files). The list names no directory, so no
// directory or banner is made. An area the list cannot hold goes to
// report.skipped.
GenResult genFileboneFile(const GenInput& input, GenReport& report);
