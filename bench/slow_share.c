/* A slow network share, for the writer benchmark only: loaded with
   LD_PRELOAD, it adds 1 ms to every metadata call (stat, access, mkdir,
   open, opendir, rename, unlink, chmod ...) of the program it is loaded
   into, as a round trip to a file server would. Reads and writes of open
   files are not delayed. The delay is off until the benchmark switches it
   on around the work it times (qel_slow_share_enable), so the benchmark's
   own setup runs at full speed; it applies to the writers and to the
   baseline alike. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static int enabled;

static void delay(void) {
    if (!enabled) return;
    struct timespec wait = {0, 1000000};
    while (nanosleep(&wait, &wait) != 0) {
    }
}

void qel_slow_share_enable(int on) {
    enabled = on != 0;
}

#define QEL_SLOW(ret, name, params, args)                  \
    ret name params {                                      \
        static ret(*next) params;                          \
        if (!next) *(void**)&next = dlsym(RTLD_NEXT, #name); \
        delay();                                           \
        return next args;                                  \
    }

QEL_SLOW(int, stat, (const char* p, struct stat* s), (p, s))
QEL_SLOW(int, lstat, (const char* p, struct stat* s), (p, s))
QEL_SLOW(int, stat64, (const char* p, struct stat64* s), (p, s))
QEL_SLOW(int, lstat64, (const char* p, struct stat64* s), (p, s))
QEL_SLOW(int, fstatat, (int d, const char* p, struct stat* s, int f), (d, p, s, f))
QEL_SLOW(int, fstatat64, (int d, const char* p, struct stat64* s, int f), (d, p, s, f))
QEL_SLOW(int, statx, (int d, const char* p, int f, unsigned m, struct statx* s), (d, p, f, m, s))
QEL_SLOW(int, access, (const char* p, int m), (p, m))
QEL_SLOW(int, faccessat, (int d, const char* p, int m, int f), (d, p, m, f))
QEL_SLOW(int, mkdir, (const char* p, mode_t m), (p, m))
QEL_SLOW(int, mkdirat, (int d, const char* p, mode_t m), (d, p, m))
QEL_SLOW(int, rename, (const char* a, const char* b), (a, b))
QEL_SLOW(int, renameat, (int d, const char* a, int e, const char* b), (d, a, e, b))
QEL_SLOW(int, unlink, (const char* p), (p))
QEL_SLOW(int, unlinkat, (int d, const char* p, int f), (d, p, f))
QEL_SLOW(int, rmdir, (const char* p), (p))
QEL_SLOW(int, chmod, (const char* p, mode_t m), (p, m))
QEL_SLOW(int, fchmod, (int fd, mode_t m), (fd, m))
QEL_SLOW(DIR*, opendir, (const char* p), (p))
QEL_SLOW(FILE*, fopen, (const char* p, const char* m), (p, m))
QEL_SLOW(FILE*, fopen64, (const char* p, const char* m), (p, m))
QEL_SLOW(int, mkstemp, (char* t), (t))
QEL_SLOW(int, mkstemp64, (char* t), (t))
QEL_SLOW(int, mkostemp, (char* t, int f), (t, f))
QEL_SLOW(int, creat, (const char* p, mode_t m), (p, m))

/* open and openat take a mode only with O_CREAT or O_TMPFILE. */
#define QEL_SLOW_OPEN(name, params, args)                       \
    int name params {                                           \
        static int (*next) params;                              \
        if (!next) *(void**)&next = dlsym(RTLD_NEXT, #name);    \
        mode_t mode = 0;                                        \
        if (flags & (O_CREAT | O_TMPFILE)) {                    \
            va_list list;                                       \
            va_start(list, flags);                              \
            mode = (mode_t)va_arg(list, int);                   \
            va_end(list);                                       \
        }                                                       \
        delay();                                                \
        return next args;                                       \
    }

QEL_SLOW_OPEN(open, (const char* p, int flags, ...), (p, flags, mode))
QEL_SLOW_OPEN(open64, (const char* p, int flags, ...), (p, flags, mode))
QEL_SLOW_OPEN(openat, (int d, const char* p, int flags, ...), (d, p, flags, mode))
QEL_SLOW_OPEN(openat64, (int d, const char* p, int flags, ...), (d, p, flags, mode))
