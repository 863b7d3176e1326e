// Program entry of QEL Info: with arguments the batch mode, which needs no
// display; without, the program's windows.
#include <cstdio>

#include "app/display_check.h"
#include "app/help_integration.h"
#include "app/startup.h"
#include "core/shell/batch.h"
#include "pm/help_manager.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        batchCatchSignals();
        return runBatch(argc, argv, stdout, stderr);
    }
    // Without a display Qt would abort; say instead what works without one.
    if (!displayReachable(displayEnvFromProcess())) return displayReportMissing(stderr);
    hmSetSearchDirectories(helpLibraryDirectories());
    return runQelInfo();
}
