// The table of outputs: every writer with its batch name, the setting that
// names its file and what batch mode prints after it. Batch mode and the
// generator dialogs both write through it; a new output is one more row.
#pragma once

#include <span>
#include <string_view>

#include "core/generators/gen_report.h"

// What the caller decided for a writer beyond the settings.
struct GenRequest {
    // Maximus/2, Maximus 3 and AdeptXBBS: the Upload lines name UploadPath
    // instead of the area's own directory (see the upload rules below).
    bool useUploadPath = false;
};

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

struct GenOutput {
    std::string_view batchName;    // "qelinfo generate NAME"
    std::string_view description;  // for the batch usage text
    std::string_view settingName;  // keyword of the setting that names the file
    const char* (*setting)();      // its getter
    int (*write)(const GenRequest& request, GenReport* report);
    GenTarget target;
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

std::span<const GenOutput> genOutputs();
const GenOutput& genOutput(GenOutputId id);
const GenOutput* genFindOutput(std::string_view batchName);  // nullptr: no such output

// The two rules for the Upload lines of the mailbox files, kept apart on
// purpose. The Maximus/2 dialog and batch mode take UploadPath when it
// differs from AreasPath in more than letter case; the dialog compares the
// entered texts, and its check box only shows the state at opening. The
// AdeptXBBS dialog lets its check box decide, whatever the texts are (see
// dlgUploadWhenTicked).
bool genUploadWhenPathsDiffer(std::string_view areasPath, std::string_view uploadPath);
