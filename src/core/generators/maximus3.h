// The file-area control file of Maximus 3 (FILEAREA.CTL grammar) for the
// linked areas: the successor of the Maximus/2 CBCS file, read by the
// control-file compiler of Maximus 3.x on OS/2, Windows and Unix.
#pragma once

#include <string>
#include <string_view>

#include "core/generators/frame.h"
#include "core/rules/consumer_values.h"

// The comment lines that open the file, with the time stamp of genTimeStamp.
std::string genMax3Header(std::string_view stamp);

// What one FileArea block says; the texts as they go into the file.
struct Max3Area {
    std::string_view name;         // the short name, or the area number
    std::string_view description;  // empty: no Desc line
    std::string_view visible;      // ACS of the area; empty: no ACS line
    std::string_view download;     // ACS of the FILE menu's downloads here; empty: no override
    std::string_view upload;       // ACS of the FILE menu's uploads here; empty: no override
    std::string_view downloadDir;  // the area's directory
    std::string_view uploadDir;    // empty: no Upload line
};

// Why the grammar cannot hold one of the block's values, naming the value,
// or nothing. The compiler cuts a line at '%' and ';', takes no '.' in an
// area name, no blank in an ACS and loses blanks around a value; a control
// byte would end or break the line.
GenProblem genMax3Problem(const Max3Area& area);

// The block with LF line ends after an empty line; empty when
// genMax3Problem finds a problem.
std::string genMax3Block(const Max3Area& area);

// Writes the file named by MaximusCtl, with LF line ends. Names, numbers and
// the areas left out (word3 beginning with '*') follow genMaximusFile; so
// does the Upload line. An area the grammar cannot hold keeps its number,
// gets no block, directory or banner, and goes to report.skipped.
GenResult genMaximus3File(const GenInput& input, GenReport& report);
