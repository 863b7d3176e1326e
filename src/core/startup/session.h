// One run of the program's data: the settings and links, the catalogue, the
// application form's entries and what start-up learnt from reading the two
// input files. The windowed program owns one for its whole run and hands it
// to every dialog; batch mode builds its own.
#pragma once

#include <cstdint>

#include "core/areas/catalogue.h"
#include "core/changes/catalogue_changes.h"
#include "core/config/config.h"
#include "core/form/form_data.h"

// The figures of the start, kept for the notices (dialog 3041) and for the
// batch mode's "check".
struct StartupStatus {
    LoadResult configResult = LoadClean;  // of VuzEduv.CFG
    int32_t configFirstErrorLine = 0;
    int32_t configErrorCount = 0;
    LoadResult areasResult = LoadClean;  // of QelAreas.DAT
    int32_t areasFirstErrorLine = 0;
    int32_t areasErrorCount = 0;
};

struct Session {
    Config config;
    Catalogue catalogue;
    FormData form;  // kept for the whole run, never saved
    StartupStatus status;
    // The catalogue beside the one last acknowledged (the windows read it
    // at start with loadCatalogueReview).
    CatalogueReview review;
    int32_t reviewResult = ReviewFirst;  // a ReviewResult
};

// Reads VuzEduv.CFG, then QelAreas.DAT, from the current directory into the
// session, whatever the first read gave, and keeps the figures in
// session.status. Problems go to `log`.
void loadStartupData(Session& session, ScanLog& log);

// Compares the catalogue with the one last acknowledged, into
// session.review; the very first catalogue is acknowledged here, silently.
void loadCatalogueReview(Session& session);
