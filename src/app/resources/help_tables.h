// The program's help tables: which help panel belongs to which dialog.
//
// Table 5000 names, per dialog window id, a subtable and the dialog's
// extended help panel; a subtable maps control ids to panels. The help
// manager reads them from the program's registered resources.
#pragma once

#include "core/text/view.h"
#include "pm/pm_resources.h"

View<const HelpTable> resHelpTables();
View<const HelpSubtable> resHelpSubtables();
