// Texts of the notice dialog 3041, built without the windowing layer so that
// the batch mode prints the very texts the dialog shows. Code page 437.
#pragma once

#include <string>
#include <string_view>

#include "app/startup_status.h"

// NoticeKind: which notice is shown.
enum NoticeKind : int {
    NoticeConfig = 1,         // VuzEduv.CFG not read cleanly
    NoticeAreas = 2,          // QelAreas.DAT not read cleanly
    NoticeFormCreated = 3,    // the application form file was written
    NoticeFormIncomplete = 4  // a page of the application form is incomplete
};

// String table texts 4001 to 4009.
inline constexpr const char* kString4001 =
    "Das Konfigurationsfile 'VuzEduv.CFG' konnte nicht gefunden werden. Wenn Sie das Tool zum "
    "ersten Mal benutzen, k\x94nnen Sie die Meldung ignorieren.";
inline constexpr const char* kString4002 =
    "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) %d Fehler entdeckt, der erste in "
    "der Zeile %d.";
inline constexpr const char* kString4003 =
    "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden werden.";
inline constexpr const char* kString4004 =
    "Beim Parsen des Area-Definitionsfiles 'QelAreas.DAT' wurde(n) %d Fehler entdeckt, der erste "
    "in der Zeile %d.";
inline constexpr const char* kString4005 =
    " Die Area-Verwaltung steht daher nicht zur Verf\x81gung.";
inline constexpr const char* kString4006 = "QEL Info - Antragsformular erzeugt!";
inline constexpr const char* kString4007 =
    "Das Antragsformular wurde unter dem Namen '%s' in dem aktuellen Verzeichnis erzeugt. Bitte "
    "senden Sie es per Crash an 'QEL-Verwalter', %s.";
inline constexpr const char* kString4008 = "QEL Info - Unvollst\x84ndige Angaben!";
inline constexpr const char* kString4009 =
    "Es wurden nicht alle notwendigen Eingabefelder ausgef\x81llt, bitte vervollst\x84ndigen Sie "
    "die Angaben.";

// No string of the table names an input file that was opened but gave no
// bytes (LoadResult 3); these texts do.
inline constexpr const char* kNoticeConfigEmpty =
    "Das Konfigurationsfile 'VuzEduv.CFG' ist leer. Wenn Sie das Tool zum ersten Mal benutzen, "
    "k\x94nnen Sie die Meldung ignorieren.";
inline constexpr const char* kNoticeAreasEmpty =
    "Das Area-Definitionsfile 'QelAreas.DAT' ist leer.";

// The window title of a notice: "QEL Info - Warning" for kinds 1 and 2.
std::string buildNoticeTitle(int kind);

// The message of a notice. Kinds 1 and 2 read status; kind 3 names the form
// file and the administrator's address. A result of 0 gives an empty text
// for kind 1; kind 2 always ends with string 4005.
std::string buildNoticeText(int kind, const StartupStatus& status,
                            std::string_view formFileName = {}, std::string_view adminAddress = {});
