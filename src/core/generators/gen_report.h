// What a writer did and what it could not create.
//
// The writers keep the files they write exactly as before; the report is
// their one addition, so that a dialog or the batch mode can tell the sysop
// about a directory, banner, dummy or TIC file that is missing, instead of
// a failure passing as success.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Results of the writers (and of one banner, genFilesBbs).
enum GenResult {
    GenWritten = 0,
    GenNotWritten = 1,  // the file could not be created or finished; the old one stays
};

struct GenReport {
    int areas = 0;    // area blocks or lines written; areas handled by the dummy TICs
    int banners = 0;  // FILES.BBS banners written into new area directories
    int files = 0;    // dummy and TIC files written
    std::vector<std::string> failed;  // paths that could not be created, in the system's form
    // Areas left out because the target format has no way to hold them:
    // the tag, ": " and the reason (code page 437).
    std::vector<std::string> skipped;
    // Existing files that were neither read nor replaced: the path, in the
    // system's form, and why in parentheses (code page 437). A FILES.BBS
    // that cannot be read keeps the sysop's list; an output that is a
    // symbolic link whose target is missing is not replaced by a file.
    std::vector<std::string> leftAlone;
};
