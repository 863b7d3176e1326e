// On Windows there is no program of the windows (the Windows build makes the
// batch program alone): "qelinfo" without a command says so and what works.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/windows_start.h"
#include "core/startup/exit_codes.h"

std::vector<std::string> windowsProgramCandidates(const std::string&) {
    return {};
}

int startWindows(char**, std::FILE* err) {
    std::fputs(
        "qelinfo: Die Fenster von QEL Info gibt es unter Windows nicht, nur den Batch-Betrieb.\n"
        "  qelinfo --help       zeigt die Befehle: Area-Dateien erzeugen, die Eingabedateien\n"
        "                       prüfen, Areas bestellen, das Anmeldeformular verschicken.\n",
        err);
    return ProgramNoDisplay;
}
