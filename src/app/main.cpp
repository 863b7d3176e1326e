// The program of the windows, qelinfo-gui. The command-line program qelinfo
// starts it in its own place (exec) when called without a command, with the
// same arguments; it is not meant to be called by the user, but works alike
// when it is.
#include <sys/prctl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/help_integration.h"
#include "app/startup.h"
#include "core/host/cp437.h"
#include "core/host/host_signals.h"
#include "core/startup/display_check.h"
#include "core/startup/exit_codes.h"
#include "pm/help_manager.h"

int main(int, char** argv) {
    // The process keeps the name it was started by (qelinfo) in ps, top and
    // killall, as its windows do for the window manager.
    if (argv[0] && argv[0][0] != '\0') {
        const char* slash = std::strrchr(argv[0], '/');
        ::prctl(PR_SET_NAME, slash ? slash + 1 : argv[0], 0, 0, 0);
    }
    // qelinfo has checked this just before; started directly, the program
    // checks it here, since without a display Qt would abort.
    if (!displayTakeCheckedMark() && !displayReachable(displayEnvFromProcess()))
        return displayReportMissing(stderr);
    hmSetSearchDirectories(helpLibraryDirectories());
    // Start-up and shutdown outside the dialogs' own guard.
    return hostRunCatching(
        runQelInfo,
        [](const std::string& why) {
            std::fprintf(stderr, "qelinfo: Abgebrochen: %s.\n", cp437ToUtf8(why).c_str());
        },
        ProgramFailed);
}
