// Setting the tests' environment (TZ above all) on POSIX and Windows alike.
#pragma once

#include <stdlib.h>
#include <time.h>

inline void testSetEnv(const char* name, const char* value) {
#ifdef _WIN32
    ::_putenv_s(name, value);
#else
    ::setenv(name, value, 1);
#endif
}

inline void testUnsetEnv(const char* name) {
#ifdef _WIN32
    ::_putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}

// The time zone after TZ changed.
inline void testZoneChanged() {
#ifdef _WIN32
    ::_tzset();
#else
    ::tzset();
#endif
}
