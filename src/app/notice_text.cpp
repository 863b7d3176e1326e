#include "app/notice_text.h"

#include "config/scanner.h"
#include "platform/host/host_files.h"

namespace {

// The part of a start-up notice that names what went wrong with one file.
std::string fileProblem(int result, int errorCount, int firstErrorLine, const char* cannotOpen,
                        const char* problems, const char* empty) {
    switch (result) {
        case LoadCannotOpen:
            return cannotOpen;
        case LoadProblems:
            return strPrintf(problems, errorCount, firstErrorLine);
        case LoadNothingRead:
            return empty;
        default:
            return {};
    }
}

}  // namespace

std::string buildNoticeTitle(int kind) {
    switch (kind) {
        case NoticeFormCreated:
            return kString4006;
        case NoticeFormIncomplete:
            return kString4008;
        default:
            return "QEL Info - Warning";
    }
}

std::string buildNoticeText(int kind, const StartupStatus& status, std::string_view formFileName,
                            std::string_view adminAddress) {
    switch (kind) {
        case NoticeConfig:
            return fileProblem(status.configResult, status.configErrorCount,
                               status.configFirstErrorLine, kString4001, kString4002,
                               kNoticeConfigEmpty);
        case NoticeAreas:
            return fileProblem(status.areasResult, status.areasErrorCount,
                               status.areasFirstErrorLine, kString4003, kString4004,
                               kNoticeAreasEmpty) +
                   kString4005;
        case NoticeFormCreated: {
            const std::string name(formFileName);
            const std::string address(adminAddress);
            return strPrintf(kString4007, name.c_str(), address.c_str());
        }
        case NoticeFormIncomplete:
            return kString4009;
        default:
            return {};
    }
}
