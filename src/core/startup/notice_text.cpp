#include "core/startup/notice_text.h"

#include "core/scan/scanner.h"
#include "core/text/str.h"
#include "core/text/string_table.h"

namespace {

const char* text(unsigned long id) {
    const char* s = resFindString(id);
    return s ? s : "";
}

// The part of a start-up notice that names what went wrong with one file.
std::string fileProblem(LoadResult result, int errorCount, int firstErrorLine,
                        unsigned long cannotOpen, unsigned long problems, unsigned long empty) {
    switch (result) {
        case LoadCannotOpen:
            return text(cannotOpen);
        case LoadProblems:
            return strPrintf(text(problems), errorCount, firstErrorLine);
        case LoadNothingRead:
            return text(empty);
        default:
            return {};
    }
}

}  // namespace

std::string buildCatalogueNotice(const CatalogueChanges& changes) {
    return "Der Area-Katalog QelAreas.DAT hat sich seit der letzten Best\x84tigung ge\x84ndert: " +
           changesCounts(changes) +
           ". Die Liste zeigt Areaverwaltung, Katalog-\x8Enderungen; dort markieren Sie neue "
           "Areas und best\x84tigen mit OK.";
}

std::string buildAckUnreadableNotice() {
    return "Der zuletzt best\x84tigte Area-Katalog QelAreas.ACK kann nicht gelesen werden; was "
           "sich in QelAreas.DAT ge\x84ndert hat, ist daher nicht zu sehen. Unter "
           "Areaverwaltung, Katalog-\x8Enderungen best\x84tigen Sie mit OK den jetzigen Katalog.";
}

std::string buildNoticeTitle(int kind) {
    switch (kind) {
        case NoticeCatalogueChanged:
        case NoticeAckUnreadable:
            return "QEL Info - Katalog-\x8Enderungen";
        case NoticeFormCreated:
        case NoticeFormQueued:
            return text(kStrFormCreatedTitle);
        case NoticeFormIncomplete:
            return text(kStrFormIncompleteTitle);
        default:
            return "QEL Info - Warning";
    }
}

std::string buildNoticeText(int kind, const StartupStatus& status, std::string_view formFileName,
                            std::string_view adminAddress) {
    switch (kind) {
        case NoticeConfig:
            return fileProblem(status.configResult, status.configErrorCount,
                               status.configFirstErrorLine, kStrConfigMissing, kStrConfigProblems,
                               kStrConfigEmpty);
        case NoticeAreas:
            return fileProblem(status.areasResult, status.areasErrorCount,
                               status.areasFirstErrorLine, kStrAreasMissing, kStrAreasProblems,
                               kStrAreasEmpty) +
                   text(kStrAreasUnavailable);
        case NoticeFormCreated:
        case NoticeFormQueued: {
            const std::string name(formFileName);
            const std::string address(adminAddress);
            return strPrintf(text(kind == NoticeFormQueued ? kStrFormQueued : kStrFormCreated),
                             name.c_str(), address.c_str());
        }
        case NoticeFormIncomplete:
            return text(kStrFormIncomplete);
        default:
            return {};
    }
}
