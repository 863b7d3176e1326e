// Program entry of QEL Info.
#include <cstdio>

#include "app/batch.h"

int main(int argc, char** argv) {
    // Any argument selects the batch mode, which needs no display.
    if (argc > 1) return runBatch(argc, argv, stdout, stderr);
    std::puts("QEL Info " QEL_VERSION);
    return 0;
}
