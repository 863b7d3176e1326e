#include <new>

#include "core/host/cp437.h"
#include "core/host/host_signals.h"
#include "core/host/host_temps.h"

int hostRunCatching(const std::function<int()>& run,
                    const std::function<void(const std::string& why)>& report, int failed) {
    bool noMemory = false;
    std::string what;
    try {
        return run();
    } catch (const std::bad_alloc&) {
        noMemory = true;
    } catch (const std::exception& e) {
        try {
            what = e.what();
        } catch (const std::bad_alloc&) {
            noMemory = true;
        }
    }
    hostRemoveTemporaries();
    try {
        report(noMemory ? std::string("zu wenig Arbeitsspeicher")
                        : "interner Fehler: " + utf8ToCp437(what));
    } catch (...) {
        // Telling failed as well (no memory left for it): the files are
        // clean, which is what matters.
    }
    return failed;
}
