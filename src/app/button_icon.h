#pragma once

#include "pm/pm.h"

// Turns a push button whose text is "#" and an icon number ("#1005") into an
// icon button showing that icon. A missing control, a text without a number
// or a missing icon leave the button as it is.
//
// An icon button draws no text, so it gets a name for its tooltip and for
// screen readers: `name`, the text of the command it stands for (a "~" in it
// is dropped), or without one the name of its icon: "OK", "Abbrechen",
// "Hilfe", "Alle markieren", "Keine markieren".
void SetButtonIcon(HWND dialog, ULONG id, PCSZ name = nullptr);
