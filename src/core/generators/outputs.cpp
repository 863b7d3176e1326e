#include "core/generators/outputs.h"

#include "core/generators/adept.h"
#include "core/generators/dummy_tics.h"
#include "core/generators/fidoconfig.h"
#include "core/generators/filebone.h"
#include "core/generators/maximus.h"
#include "core/generators/maximus3.h"
#include "core/generators/ticker.h"
#include "core/text/str.h"

namespace {

const GenOutput kOutputs[] = {
    {GenOutputId::Maximus, "maximus", "Maximus/2 CBCS Area-File", &Config::MaximusCtl,
     genMaximusFile, GenTarget::File},
    {GenOutputId::Adept, "adept", "AdeptXBBS Area-File", &Config::AdeptPath, genAdeptFile,
     GenTarget::File},
    {GenOutputId::JunkTick, "junktick", "Ticker-Areas im JunkTick-Format", &Config::JunkTickCfg,
     genJunkTickFile, GenTarget::File},
    {GenOutputId::Nef, "nef", "Ticker-Areas im NEF-2.14-Format", &Config::JunkTickCfg, genNefFile,
     GenTarget::File},
    {GenOutputId::TTick, "ttick", "Ticker-Areas im TTick-Format", &Config::JunkTickCfg,
     genTTickFile, GenTarget::File},
    {GenOutputId::DummyTics, "dummytics", "Dummy-Files und TIC-Files", &Config::DummyPath,
     genDummyTics, GenTarget::Directory},
    {GenOutputId::Maximus3, "maximus3", "Maximus 3 File-Areas", &Config::MaximusCtl,
     genMaximus3File, GenTarget::File},
    {GenOutputId::Fidoconfig, "fidoconfig", "FileArea-Zeilen für husky", &Config::JunkTickCfg,
     genFidoconfigFile, GenTarget::File},
    {GenOutputId::Filebone, "filebone", "FILEBONE.NA-Liste", &Config::FileboneList, genFileboneFile,
     GenTarget::File},
};

}  // namespace

View<const GenOutput> genOutputs() {
    return kOutputs;
}

const GenOutput& genOutput(GenOutputId id) {
    for (const GenOutput& output : kOutputs)
        if (output.id == id) return output;
    return kOutputs[0];  // every id has its row
}

std::string_view genSettingName(const GenOutput& output) {
    return cfgKeyword(output.setting);
}

const GenOutput* genFindOutput(std::string_view batchName) {
    for (const GenOutput& output : kOutputs)
        if (output.batchName == batchName) return &output;
    return nullptr;
}

bool genUploadWhenPathsDiffer(std::string_view areasPath, std::string_view uploadPath) {
    return !strEqualNoCase(areasPath, uploadPath);
}
