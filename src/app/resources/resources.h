// The program's resources as plain data: dialog templates, menus, the string
// table (kept in the core, which batch mode shares), help tables and icons.
// The windowing layer finds them once the program has registered them.
#pragma once

#include "core/text/view.h"
#include "pm/pm_resources.h"

// Lookup by resource id; nullptr when the program has no such resource.
const DialogTemplate* resFindDialog(ULONG id);
const MenuTemplate* resFindMenu(ULONG id);
// Every dialog template, in ascending id order.
View<const DialogTemplate* const> resAllDialogs();
// Registers the program's resources (its icons included) as the resources of
// module 0, the program's own. Done at start-up, before the first dialog.
void resRegister();
