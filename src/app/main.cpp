// Program entry of QEL Info: with arguments the batch mode, which needs no
// display; without, the program's windows.
#include <cstdio>
#include <string>

#include "app/display_check.h"
#include "app/help_integration.h"
#include "app/startup.h"
#include "core/batch/batch.h"
#include "core/host/cp437.h"
#include "core/host/host_signals.h"
#include "core/startup/exit_codes.h"
#include "pm/help_manager.h"

int main(int argc, char** argv) {
    if (argc > 1) return batchMain(argc, argv, stdout, stderr);
    // Without a display Qt would abort; say instead what works without one.
    if (!displayReachable(displayEnvFromProcess())) return displayReportMissing(stderr);
    hmSetSearchDirectories(helpLibraryDirectories());
    // Start-up and shutdown outside the dialogs' own guard.
    return hostRunCatching(
        runQelInfo,
        [](const std::string& why) {
            std::fprintf(stderr, "qelinfo: Abgebrochen: %s.\n", cp437ToUtf8(why).c_str());
        },
        ProgramFailed);
}
