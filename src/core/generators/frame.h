// The frame every writer is built on: what a writer reads, the walk over the
// linked areas, and one way to create, write, commit and report an output.
//
// A writer is a function of its GenInput that reports into its GenReport:
// genRun (a directory of files, the dummy TICs) or genWriteOutput (one file
// named by a setting) around a genForEachLinkedArea walk.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "core/areas/catalogue.h"
#include "core/config/config.h"
#include "core/generators/gen_report.h"

class HostRun;
class TextFile;

// What the caller decided for one run beyond the stored settings.
struct GenRequest {
    // Maximus/2, Maximus 3 and AdeptXBBS: the Upload lines name UploadPath
    // instead of the area's own directory (see the upload rules in outputs.h).
    bool useUploadPath = false;
    // The numbering of the mailbox files: AreaNoStart + n * AreaNoDiff. The
    // dialogs and batch mode keep 0 out of both.
    int32_t areaNoStart = 100;
    int32_t areaNoDiff = 1;
};

// Everything a writer reads: the settings and links, the catalogue, the
// caller's request and the time of the run.
struct GenInput {
    const Config& config;
    const Catalogue& catalogue;
    GenRequest request;
    std::time_t now = 0;
};

// The request a run takes from the stored settings: their numbering, with 0
// counting as 100 and 1 as the dialogs correct it.
GenRequest genRequestFrom(const Config& config, bool useUploadPath);

// One linked catalogue entry as the writers see it.
struct GenArea {
    int index;  // slot in the catalogue (the dummy TICs' file number)
    const Area& area;
};

// Whether a walk takes the areas whose short name begins with '*'. The
// mailbox files leave them out (no block, no number, no directory); the
// ticker files and the dummy TICs take them.
enum class GenStarAreas { Leave, Take };

// Calls visit for every linked entry of the catalogue, in catalogue order.
void genForEachLinkedArea(const GenInput& input, GenStarAreas starAreas,
                          const std::function<void(const GenArea&)>& visit);

// One area of a mailbox file (Maximus/2, Maximus 3, AdeptXBBS) as their walk
// gives it.
struct GenMailboxArea {
    const Area& area;
    int64_t number;         // the request's areaNoStart + n * spacing: n areas walked before
    std::string directory;  // the area's own directory (genAreaDirPath)
};

// The walk of the mailbox files over the linked areas, those whose short
// name begins with '*' left out. Every area walked takes its number, also one
// the writer then skips, so that all mailbox files number an area alike.
void genForEachMailboxArea(const GenInput& input, int64_t spacing,
                           const std::function<void(const GenMailboxArea&)>& visit);

// Runs one writer: body fills the report and its result is returned. The
// run (HostRun) is passed to body, which passes it to every host call it
// makes, so that what the host services learn about directories is kept
// until the run ends.
GenResult genRun(GenReport& report, const std::function<GenResult(HostRun&, GenReport&)>& body);

// Runs one writer of a file named by a setting: creates target, lets body
// write it and commits it (an old file is replaced only by the complete,
// synced new one). When the file could not be created or
// finished, target goes to report.failed, and body does not run when it
// could not be created. body gets the run the file was opened in.
GenResult genWriteOutput(
    const std::string& target, GenReport& report,
    const std::function<void(TextFile& out, GenReport& report, HostRun& run)>& body);

// A path that could not be written goes to the report: to leftAlone with
// the reason when the host services refused the name (a link, device or
// other account's file in its place, see HostPlace), else to failed.
void genReportNotWritten(GenReport& report, const std::string& path, int error);

// The small files the writers put into places other accounts may write.
// A banner is only ever new: an existing FILES.BBS, or one that appears
// while it is made, is left alone. Dummy and TIC files of an earlier run
// are replaced when they are regular files whose owner can be kept; a TIC
// (it holds TicPassword) is not readable by others.
enum class GenSmallFile { Banner, Dummy, Tic };

// Creates one small file that can be written again at any time (a FILES.BBS
// banner, a dummy or TIC file) with its whole text, by the rule for shared
// places. True when it is complete in place; else the path is reported
// (genReportNotWritten).
bool genWriteSmallFile(HostRun& run, const std::string& path, std::string_view text,
                       GenReport& report, GenSmallFile kind);
