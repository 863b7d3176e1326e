// The fields that the Maximus/2 CBCS and AdeptXBBS dialogs share: the area
// file, the base and upload directories with the upload check box, and the
// start number and spacing.
#pragma once

#include <string_view>

#include "core/generators/outputs.h"
#include "pm/pm.h"

// How a mailbox dialog decides on the Upload lines.
enum class UploadRule {
    PathsDiffer,  // the entered directory texts decide (genUploadWhenPathsDiffer)
    CheckBox,     // the check box decides (dlgUploadWhenTicked)
};

struct MailboxFields {
    ULONG areaFile;    // entry field of the file to write
    ULONG areasPath;   // AreasPath
    ULONG useUpload;   // check box "~Upload Verzeichnis:"
    ULONG uploadPath;  // UploadPath
    ULONG start;       // AreaNoStart
    ULONG diff;        // AreaNoDiff
    std::string Config::*areaFileSetting;
    UploadRule uploadRule;
};

// Fills the fields: the three paths, the check box ticked when AreasPath and
// UploadPath differ in more than letter case, and the two numbers.
void dlgMailboxShow(HWND dialog, const MailboxFields& fields, const Config& config);

// Reads start number and spacing and stores them; false when a 0 was
// corrected (the press is then consumed and nothing is stored).
bool dlgMailboxTakeNumbers(HWND dialog, const MailboxFields& fields, Config& config);

// Stores the area file, AreasPath and UploadPath and answers whether the
// Upload lines name UploadPath, by the dialog's rule.
bool dlgMailboxTakePaths(HWND dialog, const MailboxFields& fields, Config& config);
