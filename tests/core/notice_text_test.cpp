// Notice titles and messages (code page 437) for every kind.
#include <gtest/gtest.h>

#include "core/startup/notice_text.h"
#include "core/text/string_table.h"

namespace {

TEST(NoticeText, TitlesAndMessagesOfEveryKind) {
    StartupStatus status;
    status.configResult = LoadProblems;
    status.configErrorCount = 3;
    status.configFirstErrorLine = 7;
    status.areasResult = LoadCannotOpen;
    struct Case {
        int kind;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {NoticeConfig, "QEL Info - Warning",
         "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) 3 Fehler entdeckt, der erste "
         "in der Zeile 7."},
        {NoticeAreas, "QEL Info - Warning",
         "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden werden. Die "
         "Area-Verwaltung steht daher nicht zur Verf\x81gung."},
        {NoticeFormCreated, "QEL Info - Antragsformular erzeugt!",
         "Das Antragsformular wurde unter dem Namen '24480012.QEL' in dem aktuellen Verzeichnis "
         "erzeugt. Bitte senden Sie es per Crash an 'QEL-Verwalter', 2:2448/1000."},
        {NoticeFormQueued, "QEL Info - Antragsformular erzeugt!",
         "Das Antragsformular wurde unter dem Namen '24480012.QEL' in dem aktuellen Verzeichnis "
         "erzeugt und im Outbound Ihres Mailers per Crash an 'QEL-Verwalter', 2:2448/1000, "
         "eingetragen."},
        {NoticeFormIncomplete, "QEL Info - Unvollst\x84ndige Angaben!",
         "Es wurden nicht alle notwendigen Eingabefelder ausgef\x81llt, bitte vervollst\x84ndigen "
         "Sie die Angaben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(buildNoticeTitle(c.kind), c.title);
        EXPECT_EQ(buildNoticeText(c.kind, status, "24480012.QEL", "2:2448/1000"), c.text);
    }
}

// The notices of the catalogue, under the title of its dialog.
TEST(NoticeText, TheCatalogueNotices) {
    EXPECT_EQ(buildNoticeTitle(NoticeCatalogueChanged), "QEL Info - Katalog-\x8Enderungen");
    EXPECT_EQ(buildNoticeTitle(NoticeAckUnreadable), "QEL Info - Katalog-\x8Enderungen");
    EXPECT_EQ(buildAckUnreadableNotice(),
              "Der zuletzt best\x84tigte Area-Katalog QelAreas.ACK kann nicht gelesen werden; was "
              "sich in QelAreas.DAT ge\x84ndert hat, ist daher nicht zu sehen. Unter "
              "Areaverwaltung, Katalog-\x8Enderungen best\x84tigen Sie mit OK den jetzigen "
              "Katalog.");
}

TEST(NoticeText, CleanFilesGiveNoConfigTextAndTheAreaTailAlone) {
    const StartupStatus clean;
    EXPECT_EQ(buildNoticeText(NoticeConfig, clean), "");
    EXPECT_EQ(buildNoticeText(NoticeAreas, clean), std::string(resFindString(4005)));
}

}  // namespace
