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

int writeMaximus(const GenRequest& request, GenReport* report) {
    return genMaximusFile(request.useUploadPath, report);
}
int writeAdept(const GenRequest& request, GenReport* report) {
    return genAdeptFile(request.useUploadPath, report);
}
int writeJunkTick(const GenRequest&, GenReport* report) {
    return genJunkTickFile(report);
}
int writeNef(const GenRequest&, GenReport* report) {
    return genNefFile(report);
}
int writeTTick(const GenRequest&, GenReport* report) {
    return genTTickFile(report);
}
int writeDummyTics(const GenRequest&, GenReport* report) {
    return genDummyTics(report);
}
int writeMaximus3(const GenRequest& request, GenReport* report) {
    return genMaximus3File(request.useUploadPath, report);
}
int writeFidoconfig(const GenRequest&, GenReport* report) {
    return genFidoconfigFile(report);
}
int writeFilebone(const GenRequest&, GenReport* report) {
    return genFileboneFile(report);
}

// In the order of GenOutputId.
const std::array<GenOutput, 9> kOutputs = {{
    {"maximus", "Maximus/2 CBCS Area-File", "MaximusCtl", cfgGetMaximusCtl, writeMaximus,
     GenTarget::File},
    {"adept", "AdeptXBBS Area-File", "AdeptPath", cfgGetAdeptPath, writeAdept, GenTarget::File},
    {"junktick", "Ticker-Areas im JunkTick-Format", "JunkTickCfg", cfgGetJunkTickCfg, writeJunkTick,
     GenTarget::File},
    {"nef", "Ticker-Areas im NEF-2.14-Format", "JunkTickCfg", cfgGetJunkTickCfg, writeNef,
     GenTarget::File},
    {"ttick", "Ticker-Areas im TTick-Format", "JunkTickCfg", cfgGetJunkTickCfg, writeTTick,
     GenTarget::File},
    {"dummytics", "Dummy-Files und TIC-Files", "DummyPath", cfgGetDummyPath, writeDummyTics,
     GenTarget::Directory},
    {"maximus3", "Maximus 3 File-Areas", "MaximusCtl", cfgGetMaximusCtl, writeMaximus3,
     GenTarget::File},
    {"fidoconfig", "FileArea-Zeilen für husky", "JunkTickCfg", cfgGetJunkTickCfg, writeFidoconfig,
     GenTarget::File},
    {"filebone", "FILEBONE.NA-Liste", "FileboneList", cfgGetFileboneList, writeFilebone,
     GenTarget::File},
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
