#include "core/startup/session.h"

void loadStartupData(Session& session, ScanLog& log) {
    StartupStatus& status = session.status;
    log.startFile();
    status.configResult = cfgRead(session.config, log);
    status.configFirstErrorLine = log.firstErrorLine();
    status.configErrorCount = log.errorCount();
    // A file that cannot be read counts nothing.
    log.startFile();
    status.areasResult = areasRead(session.catalogue, log);
    status.areasFirstErrorLine = log.firstErrorLine();
    status.areasErrorCount = log.errorCount();
}

void loadCatalogueReview(Session& session) {
    // Its problems are logged already, by the start's own reading.
    ScanLog quiet([](std::string_view) {});
    session.reviewResult = catalogueReview(session.config, quiet, session.review);
    if (session.reviewResult == ReviewFirst) ackWrite(session.review.text);
}
