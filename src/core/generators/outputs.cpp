#include "core/generators/outputs.h"

#include <array>

#include "core/config/settings.h"
#include "core/generators/adept.h"
#include "core/generators/dummy_tics.h"
#include "core/generators/fidoconfig.h"
#include "core/generators/filebone.h"
#include "core/generators/maximus.h"
#include "core/generators/maximus3.h"
#include "core/generators/ticker.h"
#include "core/text/str.h"

namespace {

// The table's writers all take the dialog's request; most writers need
// nothing of it, the mailbox writers its upload choice.
template <int (*write)(bool useUploadPath, GenReport*)>
int writeWithUpload(const GenRequest& request, GenReport* report) {
    return write(request.useUploadPath, report);
}
template <int (*write)(GenReport*)>
int writeAlone(const GenRequest&, GenReport* report) {
    return write(report);
}

// In the order of GenOutputId.
const std::array<GenOutput, 9> kOutputs = {{
    {"maximus", "Maximus/2 CBCS Area-File", "MaximusCtl", cfgGetMaximusCtl,
     writeWithUpload<genMaximusFile>, GenTarget::File},
    {"adept", "AdeptXBBS Area-File", "AdeptPath", cfgGetAdeptPath, writeWithUpload<genAdeptFile>,
     GenTarget::File},
    {"junktick", "Ticker-Areas im JunkTick-Format", "JunkTickCfg", cfgGetJunkTickCfg,
     writeAlone<genJunkTickFile>, GenTarget::File},
    {"nef", "Ticker-Areas im NEF-2.14-Format", "JunkTickCfg", cfgGetJunkTickCfg,
     writeAlone<genNefFile>, GenTarget::File},
    {"ttick", "Ticker-Areas im TTick-Format", "JunkTickCfg", cfgGetJunkTickCfg,
     writeAlone<genTTickFile>, GenTarget::File},
    {"dummytics", "Dummy-Files und TIC-Files", "DummyPath", cfgGetDummyPath,
     writeAlone<genDummyTics>, GenTarget::Directory},
    {"maximus3", "Maximus 3 File-Areas", "MaximusCtl", cfgGetMaximusCtl,
     writeWithUpload<genMaximus3File>, GenTarget::File},
    {"fidoconfig", "FileArea-Zeilen für husky", "JunkTickCfg", cfgGetJunkTickCfg,
     writeAlone<genFidoconfigFile>, GenTarget::File},
    {"filebone", "FILEBONE.NA-Liste", "FileboneList", cfgGetFileboneList,
     writeAlone<genFileboneFile>, GenTarget::File},
}};

}  // namespace

std::span<const GenOutput> genOutputs() {
    return kOutputs;
}

const GenOutput& genOutput(GenOutputId id) {
    return kOutputs[static_cast<std::size_t>(id)];
}

const GenOutput* genFindOutput(std::string_view batchName) {
    for (const GenOutput& output : kOutputs)
        if (output.batchName == batchName) return &output;
    return nullptr;
}

bool genUploadWhenPathsDiffer(std::string_view areasPath, std::string_view uploadPath) {
    return !strEqualNoCase(areasPath, uploadPath);
}
