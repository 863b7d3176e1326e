#include "core/shell/program_state.h"

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/scanner.h"
#include "core/config/settings.h"
#include "core/form/form_data.h"
#include "core/host/host_files.h"
#include "core/shell/startup_status.h"

void stateReset() {
    cfgResetDefaults();
    areasClear();
    linksClear();
    scanReset();
    startupStatus = StartupStatus{};
    formData = FormData{};
    hostSetClock({});
}
