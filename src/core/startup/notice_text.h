// Texts of the notice dialog 3041 from the string table, built without the
// windowing layer so that the batch mode prints the very texts the dialog
// shows. Code page 437. Strings 4010 and 4011 name an input file that was
// opened but gave no bytes, which strings 4001 to 4004 do not.
#pragma once

#include <string>
#include <string_view>

#include "core/startup/session.h"

// NoticeKind: which notice is shown.
enum NoticeKind : int {
    NoticeConfig = 1,            // VuzEduv.CFG not read cleanly
    NoticeAreas = 2,             // QelAreas.DAT not read cleanly
    NoticeFormCreated = 3,       // the application form file was written
    NoticeFormIncomplete = 4,    // a page of the application form is incomplete
    NoticeFormQueued = 5,        // written, and queued in the mailer's outbound
    NoticeCatalogueChanged = 6,  // the catalogue changed since it was acknowledged
    NoticeAckUnreadable = 7      // the catalogue last acknowledged cannot be read
};

// The notice that the catalogue changed: the counts, and where the list is.
std::string buildCatalogueNotice(const CatalogueChanges& changes);

// The notice that QelAreas.ACK cannot be read, so that no change can be
// shown, and where the current catalogue is acknowledged instead.
std::string buildAckUnreadableNotice();

// The window title of a notice: "QEL Info - Warning" for kinds 1 and 2.
std::string buildNoticeTitle(int kind);

// The message of a notice. Kinds 1 and 2 read status; kinds 3 and 5 name the
// form file and the administrator's address. A result of 0 gives an empty text
// for kind 1; kind 2 always ends with string 4005.
std::string buildNoticeText(int kind, const StartupStatus& status,
                            std::string_view formFileName = {}, std::string_view adminAddress = {});
