// The frame shared by the dialogs that show settings and store them on OK
// (the generator dialogs, the mailer dialog and the application form), and
// the small field helpers they all use.
#pragma once

#include <string>

#include "pm/pm.h"

// What one such dialog does at its two moments. `init` fills the fields
// when the dialog opens; `confirm` stores them (and writes what the dialog
// writes) when OK is pressed and answers false when the press must be
// consumed, so that the dialog stays open for a correction.
struct DlgSettingsSteps {
    ULONG ok;
    ULONG cancel;
    ULONG help;
    void (*init)(HWND dialog);
    bool (*confirm)(HWND dialog);
};

// The dialog procedure of the frame: runs the steps, turns the three push
// buttons into icon buttons and leaves everything else to WinDefDlgProc.
MRESULT dlgSettingsProc(const DlgSettingsSteps& steps, HWND hwnd, ULONG msg, MPARAM mp1,
                        MPARAM mp2);

// An entry field that takes at most `limit` bytes, showing `text`.
void dlgShowField(HWND dialog, ULONG id, USHORT limit, const char* text);

// A field's text, at most `buffer` - 1 bytes.
std::string dlgFieldText(HWND dialog, ULONG id, LONG buffer = 300);

// Whether a check box or radio button is checked, and setting it.
bool dlgChecked(HWND dialog, ULONG id);
void dlgSetChecked(HWND dialog, ULONG id, bool checked);

// Whether a WM_CONTROL notification (its first parameter) is a click or a
// double click on a button.
bool dlgClicked(MPARAM mp1);
