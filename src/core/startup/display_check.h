// Whether the program's windows have a display to go to, checked before Qt
// is started: Qt ends the process with an abort when it finds none. No Qt
// and no X library is linked for it, so the batch program can make the
// check before it hands over to the windows.
#pragma once

#include <cstdio>
#include <string>

#include "core/startup/exit_codes.h"

// The environment the check reads; empty for a variable that is not set.
struct DisplayEnv {
    std::string qpaPlatform;     // QT_QPA_PLATFORM
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string runtimeDir;      // XDG_RUNTIME_DIR
};

DisplayEnv displayEnvFromProcess();

// True when Qt will find a display: a platform in QT_QPA_PLATFORM that needs
// none (offscreen, vnc ...), an X server that accepts a connection with our
// credentials, or a Wayland compositor whose socket answers.
bool displayReachable(const DisplayEnv& env);

// qelinfo makes the check just before it starts the windows' program and
// says so in the environment (QELINFO_DISPLAY_CHECKED), so that the
// windows' program need not connect to the display once more. The mark
// is for that one program: taking it removes it.
void displayMarkChecked();
bool displayTakeCheckedMark();

// Tells the user on `err` that no display was found and what works without
// one; answers ProgramNoDisplay.
ProgramExit displayReportMissing(std::FILE* err);
