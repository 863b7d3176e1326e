// The command-line program qelinfo: every batch command, with no Qt and no
// X library loaded. Without a command it hands over to the windows, a
// program of their own, once it knows that they have a display to go to.
#include <cstdio>

#include "cli/windows_start.h"
#include "core/batch/batch.h"

int main(int argc, char** argv) {
    if (argc > 1) return batchMain(argc, argv, stdout, stderr);
    return startWindows(argv, stderr);
}
