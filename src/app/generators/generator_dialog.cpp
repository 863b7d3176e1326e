#include "app/generators/generator_dialog.h"

#include "app/dialog_frame.h"
#include "app/resources/ids.h"
#include "core/host/host_files.h"
#include "core/text/str.h"

namespace {
constexpr std::size_t kListedFailures = 12;

// An entry field as an unsigned 16-bit number; a field that holds no such
// number (empty, letters, a sign, more than 65535) counts as 0.
USHORT dlgReadNumber(HWND dialog, ULONG id) {
    const std::string text = dlgFieldText(dialog, id);
    std::size_t i = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    if (i == std::string::npos) return 0;
    unsigned long value = 0;
    for (; i <= end; ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        value = value * 10 + static_cast<unsigned long>(text[i] - '0');
        if (value > 0xFFFF) return 0;
    }
    return static_cast<USHORT>(value);
}
}  // namespace

MRESULT dlgGeneratorProc(void (*init)(HWND dialog, Session& session),
                         bool (*confirm)(HWND dialog, Session& session), HWND hwnd, ULONG msg,
                         MPARAM mp1, MPARAM mp2) {
    const DlgSettingsSteps steps = {kGeneratorOk, kGeneratorCancel, kGeneratorHelp, init, confirm};
    return dlgSettingsProc(steps, hwnd, msg, mp1, mp2);
}

void dlgShowNumber(HWND dialog, ULONG id, int32_t value) {
    WinSetDlgItemText(dialog, id, strPrintf("%u", static_cast<unsigned>(value)).c_str());
}

bool dlgCorrectNumbers(HWND dialog, ULONG startId, ULONG diffId, USHORT& start, USHORT& diff) {
    start = dlgReadNumber(dialog, startId);
    diff = dlgReadNumber(dialog, diffId);
    bool corrected = false;
    if (start == 0) {
        start = 100;
        WinSetDlgItemShort(dialog, startId, start, FALSE);
        corrected = true;
    }
    if (diff == 0) {
        diff = 1;
        WinSetDlgItemShort(dialog, diffId, diff, FALSE);
        corrected = true;
    }
    return corrected;
}

bool dlgUploadWhenTicked(HWND dialog, ULONG checkBox) {
    return dlgChecked(dialog, checkBox);
}

namespace {

// A heading and at most kListedFailures lines of the list, then the count
// of the rest.
void appendList(std::string& text, const char* heading, const std::vector<std::string>& items) {
    if (items.empty()) return;
    if (!text.empty()) text += "\n";
    text += heading;
    for (std::size_t i = 0; i < items.size() && i < kListedFailures; ++i)
        text += "  " + items[i] + "\n";
    if (items.size() > kListedFailures)
        text += strPrintf("  ... und %zu weitere\n", items.size() - kListedFailures);
}

// Tells the sysop what a writer could not create: its file (result not 0),
// any directory, banner, dummy or TIC file, and the areas its format cannot
// hold, and the existing files it left alone. Nothing when all was written.
void dlgReportResult(HWND owner, int result, const char* file, const GenReport& report) {
    if (result == 0 && report.failed.empty() && report.skipped.empty() && report.leftAlone.empty())
        return;
    std::string text;
    if (result != 0) text = strPrintf("Die Datei '%s' konnte nicht angelegt werden.\n", file);
    appendList(text, "Folgende Verzeichnisse oder Dateien konnten nicht angelegt werden:\n",
               report.failed);
    appendList(text, "Folgende Areas kann das Format nicht aufnehmen; sie fehlen in der Datei:\n",
               report.skipped);
    appendList(text, "Folgende vorhandene Dateien blieben unver\x84ndert:\n", report.leftAlone);
    WinMessageBox(HWND_DESKTOP, owner, text.c_str(), "QEL Info - Fehler", 0, MB_OK | MB_ERROR);
}

}  // namespace

void dlgWriteOutput(HWND owner, Session& session, GenOutputId id, bool useUploadPath) {
    const GenOutput& output = genOutput(id);
    const GenInput input{session.config, session.catalogue,
                         genRequestFrom(session.config, useUploadPath), hostTime()};
    GenReport report;
    const GenResult result = output.write(input, report);
    if (result == GenWritten) cfgRecordOutput(session.config, output.batchName);
    // A directory output's result only repeats the failed files listed.
    dlgReportResult(owner, output.target == GenTarget::File ? result : GenWritten,
                    (session.config.*output.setting).c_str(), report);
}
