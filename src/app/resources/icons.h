// The program's icons: SVG files named by their resource id, compiled into
// the program from icons.qrc.
#pragma once

// Where the icons lie among the program's compiled-in files.
inline constexpr const char* kIconDirectory = ":/icons";

// Makes the compiled-in icons available; may be called more than once.
void resInitIcons();
