// Pieces shared by the generator dialogs (Maximus, AdeptXBBS, ticker, dummy
// TICs, FILEBONE.NA).
#pragma once

#include <string>

#include "app/dialog_frame.h"
#include "core/generators/outputs.h"
#include "pm/pm.h"

// The dialog procedure of a generator dialog: the settings frame
// (dlgSettingsProc) with the generator dialogs' OK, Cancel and Help buttons.
MRESULT dlgGeneratorProc(void (*init)(HWND dialog, Session& session),
                         bool (*confirm)(HWND dialog, Session& session), HWND hwnd, ULONG msg,
                         MPARAM mp1, MPARAM mp2);

// Shows a setting's number in an entry field (unsigned decimal).
void dlgShowNumber(HWND dialog, ULONG id, int32_t value);

// Reads start number and spacing; 0 becomes 100 (start) or 1 (spacing) and
// the field shows the corrected value. True when a correction was made: the
// press is then consumed and the dialog stays open.
bool dlgCorrectNumbers(HWND dialog, ULONG startId, ULONG diffId, USHORT& start, USHORT& diff);

// The upload rule of the AdeptXBBS dialog: the Upload lines name
// UploadPath exactly when the check box is ticked (for the other rule, see
// genUploadWhenPathsDiffer).
bool dlgUploadWhenTicked(HWND dialog, ULONG checkBox);

// Writes one output of the table of outputs from the session's settings,
// links and catalogue, and reports what could not be created. With
// useUploadPath the mailbox files' Upload lines name UploadPath.
// A file written is recorded (UpdateOutput), so that "qelinfo update"
// writes it again.
void dlgWriteOutput(HWND owner, Session& session, GenOutputId id, bool useUploadPath = false);
