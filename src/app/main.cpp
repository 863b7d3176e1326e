// Program entry of QEL Info.
#include <cstdio>

int main(int, char**) {
    std::puts("QEL Info " QEL_VERSION);
    return 0;
}
