// The program's one help instance over the help library VUZEDUV.HLP.
#pragma once

#include <string>
#include <vector>

#include "core/areas/catalogue.h"

#include "pm/pm.h"

extern HWND helpInstance;      // null while there is none
extern HWND prevObjComWindow;  // the object communication window before ours

inline constexpr const char* kHelpLibraryName = "VUZEDUV.HLP";

// Where the help library is looked for, in this order: the current
// directory, beside the executable, the data directory of an installation
// around the executable, the data directory the build was configured for.
// The program hands them to the help manager before it starts help.
std::vector<std::string> helpLibraryDirectories();

// Creates the instance for the main dialog and ties it to it. 0 on success;
// otherwise the Help Manager's return code (or 1 when it gave none).
ULONG helpStart(HAB hab, HWND mainDialog);
// Removes the main dialog's association and destroys the instance.
void helpEnd(HWND mainDialog);
// WM_ACTIVATE of a dialog that uses help: associate while active.
void helpAssociate(HWND dialog, MPARAM activated);
// The help requests of the main dialog's commands.
void helpShowPanel(const char* panelName);
void helpShowPanel(USHORT resourceId);
void helpGeneral();
void helpIndex();
void helpForHelp();

// Answers HM_QUERY_DDF_DATA: for resource 1 the list of catalogue areas
// (tag, description), else 0.
HDDF BuildAreaDdfList(const Catalogue& catalogue, USHORT resourceNumber);
