// Handing over from the command-line program to the program of the windows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Where the windows' program may lie, in the order it is looked for, for
// the command-line program at `self`: beside it (the build tree), then in
// the libexec directory of the installation around it (the package:
// /usr/bin/qelinfo and /usr/libexec/qelinfo/qelinfo-gui).
std::vector<std::string> windowsProgramCandidates(const std::string& self);

// Replaces this process by the windows' program, with the same arguments:
// the caller keeps the process id and gets the windows' exit status. Before
// that, the display check, so that a missing display is reported without Qt.
// Returns only when the windows cannot start, with a ProgramExit after
// telling `err` why: not installed (only the batch program is) or no
// display, ProgramNoDisplay; the start itself failed, or the program or its
// directory belongs to another account than root or the caller or is
// writable by the group or others, ProgramFailed.
int startWindows(char** argv, std::FILE* err);
