#include "core/shell/startup_status.h"

#include "core/areas/catalogue.h"
#include "core/config/scanner.h"
#include "core/config/settings.h"

StartupStatus startupStatus;

namespace {

int16_t to16(int32_t value) {
    if (value > INT16_MAX) return INT16_MAX;
    if (value < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(value);
}

}  // namespace

StartupStatus loadStartupData() {
    StartupStatus status;
    status.configResult = to16(cfgRead());
    status.configFirstErrorLine = to16(scanFirstErrorLine());
    status.configErrorCount = to16(scanErrorCount());
    status.areasResult = to16(areasRead());
    status.areasFirstErrorLine = to16(scanFirstErrorLine());
    status.areasErrorCount = to16(scanErrorCount());
    return status;
}
