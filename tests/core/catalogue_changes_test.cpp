// What changed in the catalogue since the sysop acknowledged it, as
// "qelinfo changes" prints it: one table over the kinds of change, and the
// pattern rule of AutoLink.
#include <optional>

#include "batch_run.h"
#include "core/changes/catalogue_changes.h"
#include "core/startup/session.h"
#include "gen_test_support.h"

namespace gentest {
namespace {

constexpr char kInfo[] = "QEL.INFO     QEL  INFO   Informationen\r\n";
constexpr char kNews[] = "QEL.NEWS     QEL  NEWS   Nachrichten\r\n";
constexpr char kUtil[] = "QEL.UTIL     QEL  UTIL   Werkzeuge\r\n";
constexpr char kOs2[] = "QEL.OS2      OS2  OS2    Programme f\x81r OS/2\r\n";

class ChangesTest : public TempWorld {};

TEST_F(ChangesTest, ShowsWhatChangedSinceTheAcknowledgedCatalogue) {
    struct Case {
        const char* name;
        std::optional<std::string> acknowledged;  // nothing: none kept yet
        // The catalogues as they arrive one after another; "changes" runs
        // after each, and the last run is checked.
        std::vector<std::string> catalogues;
        const char* config;
        int code;
        const char* out;
    };
    const std::string base = std::string(kInfo) + kNews + kUtil;
    const Case cases[] = {
        {"nothing changed", base, {base}, "", BatchOk, ""},
        {"first catalogue", std::nullopt, {base}, "", BatchOk, ""},
        {"new",
         base,
         {base + kOs2},
         "",
         BatchChanged,
         "Neu: QEL.OS2 (Gruppe OS2, Kurzname OS2): Programme f\xC3\xBCr OS/2\n"},
        {"gone",
         base,
         {std::string(kInfo) + kUtil},
         "",
         BatchChanged,
         "Entfallen: QEL.NEWS: Nachrichten\n"},
        {"linked and gone",
         base,
         {std::string(kInfo) + kUtil},
         "AreaLink QEL.NEWS\r\n",
         BatchChanged,
         "Entfallen: QEL.NEWS (markiert): Nachrichten\n"},
        {"ordered and gone",
         base,
         {std::string(kInfo) + kUtil},
         "AreaOrdered qel.news\r\n",
         BatchChanged,
         "Entfallen: QEL.NEWS (beim Uplink bestellt): Nachrichten\n"},
        {"linked, ordered and gone",
         base,
         {std::string(kInfo) + kUtil},
         "AreaLink QEL.NEWS\r\nAreaOrdered QEL.NEWS\r\n",
         BatchChanged,
         "Entfallen: QEL.NEWS (markiert, beim Uplink bestellt): Nachrichten\n"},
        {"renamed: short name, group, description and tag spelling",
         base,
         {std::string(kInfo) + "QEL.NEWS     NEU  Neues   Neuigkeiten\r\n" +
          "qel.util     QEL  UTIL   Werkzeuge\r\n"},
         "",
         BatchChanged,
         "Ge\xC3\xA4ndert: QEL.NEWS: Gruppe 'QEL' -> 'NEU'; Kurzname 'NEWS' -> 'Neues'; "
         "Beschreibung 'Nachrichten' -> 'Neuigkeiten'\n"
         "Ge\xC3\xA4ndert: qel.util: Tag 'QEL.UTIL' -> 'qel.util'\n"},
        {"with the date lines",
         ("; Stand: 04.12.1994\r\n" + base).c_str(),
         {"; Stand: 11.12.1994 \r\n" + base + kOs2},
         "",
         BatchChanged,
         "Katalog Stand: 11.12.1994 (zuletzt best\xC3\xA4tigt: Stand: 04.12.1994)\n"
         "Neu: QEL.OS2 (Gruppe OS2, Kurzname OS2): Programme f\xC3\xBCr OS/2\n"},
        // Unacknowledged changes stay whatever comes in between, and a
        // catalogue back as it was shows nothing.
        {"back and forth, then on",
         base,
         {std::string(kInfo) + kUtil + kOs2, base, std::string(kInfo) + kUtil + kOs2},
         "",
         BatchChanged,
         "Neu: QEL.OS2 (Gruppe OS2, Kurzname OS2): Programme f\xC3\xBCr OS/2\n"
         "Entfallen: QEL.NEWS: Nachrichten\n"},
        {"back and forth, back", base, {std::string(kInfo) + kOs2, base}, "", BatchOk, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        writeBytes(root_ / "VuzEduv.CFG", std::string("TicOrigin 2:2448/12\r\n") + c.config);
        if (c.acknowledged) writeBytes(root_ / "QelAreas.ACK", *c.acknowledged);
        BatchRun run{};
        for (const std::string& catalogue : c.catalogues) {
            writeBytes(root_ / "QelAreas.DAT", catalogue);
            run = runArgs({"changes"});
        }
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
        // Showing acknowledges nothing, also not the first catalogue.
        EXPECT_EQ(fs::exists(root_ / "QelAreas.ACK"), c.acknowledged.has_value());
        if (c.acknowledged) {
            EXPECT_EQ(readBytes(root_ / "QelAreas.ACK"), *c.acknowledged);
        }
    }
}

TEST_F(ChangesTest, ACatalogueThatCannotBeReadWholeIsSaidAndCountsAsUnread) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::optional<std::string> catalogue;  // nothing: none
        const char* err;
    };
    const Case cases[] = {
        {"missing", std::nullopt,
         "qelinfo: 'QelAreas.DAT' kann nicht ge\xC3\xB6"
         "ffnet werden.\n"},
        {"empty", "", "qelinfo: 'QelAreas.DAT' ist leer.\n"},
        {"no area", "; nur Kommentar\r\n", "qelinfo: 'QelAreas.DAT' enth\xC3\xA4lt keine Area.\n"},
        {"a line with too few words", "QEL.INFO QEL\r\n",
         "qelinfo: 'QelAreas.DAT' ist kein fehlerfreier Katalog: 1 Fehler, der erste in Zeile 1 "
         "(siehe QelAreas.LOG).\n"},
        {"a NUL byte", "QEL.INFO QEL INFO Info\r\nQEL.NEWS\0 QEL NEWS News\r\n"s,
         "qelinfo: 'QelAreas.DAT' endet vorzeitig: ein Nullbyte in Zeile 2, der Rest w\xC3\xA4re "
         "ungelesen.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        writeBytes(root_ / "QelAreas.ACK", kInfo);
        if (c.catalogue) writeBytes(root_ / "QelAreas.DAT", *c.catalogue);
        const BatchRun run = runArgs({"changes"});
        EXPECT_EQ(run.code, BatchInputMissing);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// A damaged QelAreas.ACK is said, kept as it is (never taken for a first
// catalogue and overwritten unseen), and compares nothing.
TEST_F(ChangesTest, ADamagedAcknowledgementIsSaidAndKept) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string acknowledged;
    };
    const Case cases[] = {
        {"empty", ""},
        {"no area", "; nur Kommentar\r\n"},
        {"a line with too few words", "QEL.INFO QEL\r\n"},
        {"a NUL byte", "QEL.INFO QEL INFO Info\r\nQEL.NEWS\0 QEL NEWS News\r\n"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        writeBytes(root_ / "QelAreas.DAT", std::string(kInfo) + kNews);
        writeBytes(root_ / "QelAreas.ACK", c.acknowledged);
        const BatchRun run = runArgs({"changes"});
        EXPECT_EQ(run.code, BatchInputMissing);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "qelinfo: 'QelAreas.ACK' kann nicht gelesen werden.\n");

        Session session;
        ScanLog log;
        loadStartupData(session, log);
        loadCatalogueReview(session);
        EXPECT_EQ(session.reviewResult, ReviewAckUnreadable);
        EXPECT_TRUE(session.review.changes.empty());
        EXPECT_EQ(readBytes(root_ / "QelAreas.ACK"), c.acknowledged);
    }
}

TEST(AutoLinkPattern, StarsAndQuestionMarksWithoutLetterCase) {
    struct Case {
        const char* pattern;
        const char* tag;
        bool matches;
    };
    const Case cases[] = {
        {"QEL.OS2.*", "QEL.OS2.UTIL", true},
        {"QEL.OS2.*", "qel.os2.util", true},
        {"QEL.OS2.*", "QEL.OS2", false},
        {"QEL.*.UTIL", "QEL.OS2.DEV.UTIL", true},
        {"QEL.?OS.*", "QEL.DOS.GAMES", true},
        {"QEL.?OS.*", "QEL.OS.GAMES", false},
        {"*", "ANY", true},
        {"QEL.INFO", "QEL.INFO.X", false},
        {"*.UTIL*", "QEL.UTIL", true},
        {"**A", "BA", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(autoLinkMatches(c.pattern, c.tag), c.matches) << c.pattern << " " << c.tag;
}

}  // namespace
}  // namespace gentest
