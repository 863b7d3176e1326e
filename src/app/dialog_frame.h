// The frame of the program's dialogs: how each gets the session it works
// on, the procedure shared by the dialogs that show settings and store them
// on OK (the generator dialogs, the mailer dialog and the application form),
// and the small field helpers they all use.
#pragma once

#include <string>

#include "core/startup/session.h"
#include "pm/pm.h"

// Opens dialog `id` modally over `owner`, handing it `session` as its
// creation parameters. The dialog's answer.
ULONG dlgOpen(HWND owner, PFNWP procedure, ULONG id, Session& session);

// At WM_INITDLG: keeps the session that came as the creation parameters
// (mp2) in the dialog's window word.
void dlgKeepSession(HWND dialog, MPARAM createParams);
// The session kept by dlgKeepSession; for a notebook page, its frame's.
Session& dlgSession(HWND dialog);

// What one such dialog does at its two moments. `init` fills the fields
// when the dialog opens; `confirm` stores them (and writes what the dialog
// writes) when OK is pressed and answers false when the press must be
// consumed, so that the dialog stays open for a correction.
struct DlgSettingsSteps {
    ULONG ok;
    ULONG cancel;
    ULONG help;
    void (*init)(HWND dialog, Session& session);
    bool (*confirm)(HWND dialog, Session& session);
};

// The dialog procedure of the frame: keeps the session, runs the steps,
// turns the three push buttons into icon buttons and leaves everything else
// to WinDefDlgProc.
MRESULT dlgSettingsProc(const DlgSettingsSteps& steps, HWND hwnd, ULONG msg, MPARAM mp1,
                        MPARAM mp2);

// An entry field that takes at most `limit` bytes, showing `text`.
void dlgShowField(HWND dialog, ULONG id, USHORT limit, const char* text);

// A field's text, at most `buffer` - 1 bytes.
std::string dlgFieldText(HWND dialog, ULONG id, LONG buffer = 300);

// An entry field for a text setting: its limit is what the setting holds
// (cfgCapacity), so that nothing read from VuzEduv.CFG is cut when it is
// shown, and its text.
void dlgShowSetting(HWND dialog, ULONG id, const Config& config, std::string Config::*setting);

// The text of a setting's field, read with room for all the setting holds.
std::string dlgSettingText(HWND dialog, ULONG id, std::string Config::*setting);

// Whether a check box or radio button is checked, and setting it.
bool dlgChecked(HWND dialog, ULONG id);
void dlgSetChecked(HWND dialog, ULONG id, bool checked);

// Whether a WM_CONTROL notification (its first parameter) is a click or a
// double click on a button.
bool dlgClicked(MPARAM mp1);
