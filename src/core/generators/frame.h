// The frame every writer is built on: the walk over the linked areas, and
// one way to create, write, commit and report an output.
//
// A writer is genRun (a directory of files, the dummy TICs) or
// genWriteOutput (one file named by a setting) around a genForEachLinkedArea
// walk; what it could not create goes to its GenReport.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/generators/gen_report.h"

class TextFile;

// One linked catalogue entry as the writers see it; absent fields read as
// empty.
struct GenArea {
    int index;  // slot in the AreaCatalogue (the dummy TICs' file number)
    const std::string& tag;
    std::string_view word2;
    std::string_view word3;
    std::string_view description;
};

// Whether a walk takes the areas whose word3 begins with '*'. The mailbox
// files leave them out (no block, no number, no directory); the ticker
// files and the dummy TICs take them.
enum class GenStarAreas { Leave, Take };

// Calls visit for every linked entry of the AreaCatalogue, in catalogue
// order, up to the first entry without a tag.
void genForEachLinkedArea(GenStarAreas starAreas, const std::function<void(const GenArea&)>& visit);

// Runs one writer: body fills the report (the caller's, or one that is
// dropped when the caller passes none) and its result is returned. What the
// host services learn about directories during the run is kept until it
// ends.
int genRun(GenReport* report, const std::function<int(GenReport&)>& body);

// Runs one writer of a file named by a setting: creates target, lets body
// write it and commits it (an old file is replaced only by the complete,
// synced new one). 0 when written; 1 when it could not be created or
// finished: target goes to report.failed, the old file stays and body does
// not run when the file could not be created.
int genWriteOutput(const std::string& target, GenReport* report,
                   const std::function<void(TextFile& out, GenReport& report)>& body);

// Creates one small file that can be written again at any time (a FILES.BBS
// banner, a dummy or TIC file) with its whole text. True when it is
// complete in place; the caller reports a failure.
bool genWriteSmallFile(const std::string& path, std::string_view text);
