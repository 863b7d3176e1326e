// What the help manager offers beyond the calls in pm.h: where it looks for
// a help library, and the return codes it leaves in HELPINIT::ulReturnCode
// and answers to HM_* requests.
//
// A program asks for its library by the OS/2 name ("VUZEDUV.HLP"); the
// library ships as IPF source with the same base name and the extension
// .IPF (letter case ignored), looked for in the directories the program
// names, in their order.
//
// WinCreateHelpInstance answers nullptr whenever ulReturnCode is not 0, so a
// caller never has to end a half-made instance.
#pragma once

#include <string>
#include <vector>

#include "core/ipf/ipf_library.h"
#include "pm/pm.h"

enum : ULONG {
    HELPERR_NONE = 0,
    HELPERR_NO_INIT = 0x1001,            // no HELPINIT or no library name
    HELPERR_LIBRARY_NOT_FOUND = 0x1002,  // in none of hmLibrarySearchPaths
    HELPERR_LIBRARY_UNREADABLE = 0x1003,
    HELPERR_LIBRARY_EMPTY = 0x1004,  // read, but holds no panel
    HELPERR_HELP_TABLE = 0x1005,     // the help table named in HELPINIT does not exist
    HELPERR_BAD_INSTANCE = 0x1006,
    HELPERR_PANEL_NOT_FOUND = 0x1007,
    HELPERR_NO_EXTENDED_HELP = 0x1008,  // active window has no help table entry
    HELPERR_BAD_ARGUMENT = 0x1009,
};

// The files a library name is looked for, in search order (host paths,
// UTF-8). The directory part of the name, if any, is not used.
std::vector<std::string> hmLibrarySearchPaths(const char* libraryName);

// The directories libraries are looked for in (host paths, UTF-8), given
// by the program before it creates a help instance. Without any (an empty
// list) only the current directory is searched.
void hmSetSearchDirectories(std::vector<std::string> directories);

// The file found for a library name (the first existing candidate, letter
// case of the file name ignored), or an empty text.
std::string hmFindLibrary(const char* libraryName);

// The panel for a help request in dialog `windowId` while control
// `controlId` has the focus, by help table `tableId` of `module`: the
// subtable's panel for that control, else the dialog's extended help panel.
// 0 when the table has no entry for the dialog.
USHORT hmHelpTablePanel(HMODULE module, ULONG tableId, USHORT windowId, USHORT controlId);
// The dialog's extended help panel, or 0.
USHORT hmHelpTableExtendedPanel(HMODULE module, ULONG tableId, USHORT windowId);

// The instance's library; nullptr for a handle that is no help instance.
// Tells which panel the help window shows, by its index into the library.
const IpfLibrary* hmLibrary(HWND helpInstance);
