// The table of outputs: every writer with its batch name, the setting that
// names its file and what batch mode prints after it. Batch mode and the
// generator dialogs both write through it; a new output is one more row.
#pragma once

#include <string_view>

#include "core/generators/frame.h"
#include "core/text/view.h"

// What an output's setting names.
enum class GenTarget {
    // One file: a result of 1 means it could not be written; batch mode
    // prints the areas and the new FILES.BBS banners when it was.
    File,
    // A directory of files (DummyPath; empty means the root of the current
    // drive): the result only repeats the failed files of the report; batch
    // mode prints the areas and the files written.
    Directory,
};

enum class GenOutputId {
    Maximus,
    Adept,
    JunkTick,
    Nef,
    TTick,
    DummyTics,
    // For today's systems: Maximus 3, the husky programs (fidoconfig) and
    // the BBS programs that import a FILEBONE.NA list.
    Maximus3,
    Fidoconfig,
    Filebone,
};

struct GenOutput {
    GenOutputId id;
    std::string_view batchName;    // "qelinfo generate NAME"
    std::string_view description;  // for the batch usage text
    std::string Config::*setting;  // the setting that names the file
    GenResult (*write)(const GenInput& input, GenReport& report);
    GenTarget target;
};

View<const GenOutput> genOutputs();
// The keyword of the output's setting, for the usage text.
std::string_view genSettingName(const GenOutput& output);
const GenOutput& genOutput(GenOutputId id);
const GenOutput* genFindOutput(std::string_view batchName);  // nullptr: no such output

// The two rules for the Upload lines of the mailbox files, kept apart on
// purpose. The Maximus/2 dialog and batch mode take UploadPath when it
// differs from AreasPath in more than letter case; the dialog compares the
// entered texts, and its check box only shows the state at opening. The
// AdeptXBBS dialog lets its check box decide, whatever the texts are (see
// dlgUploadWhenTicked).
bool genUploadWhenPathsDiffer(std::string_view areasPath, std::string_view uploadPath);
