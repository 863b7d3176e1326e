// The catalogue's changes in the windows: the notice at start, the dialog
// "Katalog-Änderungen" driven by keys (marking new areas, OK acknowledging,
// Esc leaving everything), and the marking dialog showing which areas are new.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/areas/area_mark_dialog.h"
#include "app/areas/changes_dialog.h"
#include "app/notice_dialog.h"
#include "app/resources/resources.h"
#include "core/host/cp437.h"
#include "core/ordering/order.h"
#include "core/startup/notice_text.h"
#include "pm_test_support.h"
#include "work_dir_test.h"

namespace fs = std::filesystem;

namespace {

const char kAcknowledged[] =
    "; Stand: 04.12.1994\r\n"
    "QEL.INFO     QEL  INFO   Informationen\r\n"
    "QEL.NEWS     QEL  NEWS   Nachrichten\r\n";
const char kCurrent[] =
    "; Stand: 11.12.1994\r\n"
    "QEL.INFO     QEL  INFO   Informationen zum Netz\r\n"
    "QEL.OS2      OS2  OS2    OS/2\r\n"
    "QEL.DOS      DOS  DOS    DOS\r\n";

class ChangesDialogTest : public WorkDirTest {
  protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        writeFile("QelAreas.ACK", kAcknowledged);
        writeFile("QelAreas.DAT", kCurrent);
        config.links.add("QEL.NEWS");
        config.links.add("QEL.DOS");  // linked by hand before the dialog
        config.ordered.add("QEL.NEWS");
        ASSERT_EQ(areasRead(catalogue, scan), 0);
        loadCatalogueReview(session);
        ASSERT_EQ(session.reviewResult, ReviewRead);
    }
    ULONG run(std::function<void(HWND)> steps) {
        whenModal(std::move(steps));
        return WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, ChangesDlgProc, 0, kChangesDialogId, &session);
    }
    std::vector<std::string> linked() const { return {config.links.begin(), config.links.end()}; }
};

std::string text(HWND dialog, ULONG id) {
    char buffer[400] = {};
    WinQueryDlgItemText(dialog, id, sizeof buffer, buffer);
    return buffer;
}

std::vector<std::string> listed(HWND dialog, ULONG list) {
    std::vector<std::string> lines;
    const SHORT count = SHORT1FROMMR(WinSendDlgItemMsg(dialog, list, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < count; ++i) {
        char line[600] = {};
        WinSendDlgItemMsg(dialog, list, LM_QUERYITEMTEXT,
                          MPFROM2SHORT(static_cast<USHORT>(i), sizeof line), MPFROMP(line));
        lines.emplace_back(line);
    }
    return lines;
}

std::vector<SHORT> selected(HWND dialog, ULONG list) {
    std::vector<SHORT> lines;
    SHORT at = LIT_FIRST;
    while ((at = SHORT1FROMMR(WinSendDlgItemMsg(dialog, list, LM_QUERYSELECTION,
                                                MPFROMSHORT(static_cast<USHORT>(at)), 0))) !=
           LIT_NONE)
        lines.push_back(at);
    return lines;
}

TEST_F(ChangesDialogTest, ShowsTheListsAndOkTakesTheMarksAndAcknowledges) {
    struct Shown {
        std::string heading;
        std::vector<std::string> added, others;
        std::vector<SHORT> marked;
    } shown;
    run([&](HWND d) {
        shown = {text(d, kChangesDate), listed(d, kChangesNew), listed(d, kChangesOther),
                 selected(d, kChangesNew)};
        // The keyboard as in every dialog: the new areas' list takes the
        // focus first; Space marks the line under the cursor, Enter is OK.
        pressKey(Qt::Key_Home);
        pressKey(Qt::Key_Space);  // QEL.OS2 marked
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Space);  // QEL.DOS no longer marked
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(shown.heading,
              "Katalog Stand: 11.12.1994, zuletzt best\x84tigt Stand: 04.12.1994: 2 neu, 1 "
              "entfallen (1 davon markiert), 1 ge\x84ndert.");
    EXPECT_EQ(shown.added, (std::vector<std::string>{"QEL.OS2               OS/2",
                                                     "QEL.DOS               DOS"}));
    EXPECT_EQ(shown.others,
              (std::vector<std::string>{
                  "Entfallen: QEL.NEWS (markiert, beim Uplink bestellt): Nachrichten",
                  "Ge\x84ndert: QEL.INFO: Beschreibung 'Informationen' -> 'Informationen zum "
                  "Netz'"}));
    EXPECT_EQ(shown.marked, std::vector<SHORT>{1});
    // The gone area loses its mark, so that the next order cancels it at
    // the uplink; a link kept would keep it ordered, unseen in any list.
    EXPECT_EQ(linked(), (std::vector<std::string>{"QEL.OS2"}));
    std::vector<std::string> tags;
    for (const Area& area : catalogue.areas) tags.push_back(area.tag);
    EXPECT_EQ(orderLines(tags, linked(), {config.ordered.begin(), config.ordered.end()}).lines,
              (std::vector<std::string>{"+QEL.OS2", "-QEL.NEWS"}));
    EXPECT_EQ(readFile("QelAreas.ACK"), kCurrent);
    EXPECT_TRUE(session.review.changes.empty());
}

TEST_F(ChangesDialogTest, EscLeavesMarksAndAcknowledgementAndTheNoticeComesAgain) {
    run([](HWND) {
        pressKey(Qt::Key_Space);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(linked(), (std::vector<std::string>{"QEL.NEWS", "QEL.DOS"}));
    EXPECT_EQ(readFile("QelAreas.ACK"), kAcknowledged);
    EXPECT_EQ(session.review.changes.added.size(), 2u);
    EXPECT_EQ(buildCatalogueNotice(session.review.changes),
              "Der Area-Katalog QelAreas.DAT hat sich seit der letzten Best\x84tigung "
              "ge\x84ndert: 2 neu, 1 entfallen (1 davon markiert), 1 ge\x84ndert. Die Liste "
              "zeigt Areaverwaltung, Katalog-\x8Enderungen; dort markieren Sie neue Areas und "
              "best\x84tigen mit OK.");
}

// Tab walks from the new areas to the other list and the buttons, as in
// the other dialogs; Shift+Tab walks back; Esc on the second list leaves all.
TEST_F(ChangesDialogTest, TabWalksTheListsAndTheButtons) {
    std::vector<USHORT> focus;
    const ULONG result = run([&](HWND) {
        const auto focused = [] {
            return WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID);
        };
        focus.push_back(focused());
        for (int i = 0; i < 3; ++i) {
            pressKey(Qt::Key_Tab);
            focus.push_back(focused());
        }
        pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        focus.push_back(focused());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(result, static_cast<ULONG>(DID_CANCEL));
    EXPECT_EQ(focus, (std::vector<USHORT>{kChangesNew, kChangesOther, kChangesOk, kChangesCancel,
                                          kChangesOther}));
    EXPECT_EQ(readFile("QelAreas.ACK"), kAcknowledged);
}

// The marking dialog keeps its controls and says which areas are new until
// they are acknowledged.
TEST_F(ChangesDialogTest, TheMarkingDialogShowsTheNewAreas) {
    const auto lines = [this] {
        std::vector<std::string> shown;
        whenModal([&shown](HWND d) {
            shown = listed(d, kAreaMarkList);
            pressKey(Qt::Key_Escape);
        });
        WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, AreaMarkDlgProc, 0, kAreaMarkDialogId, &session);
        return shown;
    };
    EXPECT_EQ(lines(), (std::vector<std::string>{"QEL.INFO              Informationen zum Netz",
                                                 "QEL.OS2               [neu] OS/2",
                                                 "QEL.DOS               [neu] DOS"}));
    run([](HWND) { pressKey(Qt::Key_Return); });
    EXPECT_EQ(lines(), (std::vector<std::string>{"QEL.INFO              Informationen zum Netz",
                                                 "QEL.OS2               OS/2",
                                                 "QEL.DOS               DOS"}));
}

// The first catalogue is acknowledged at start without a word.
TEST_F(ChangesDialogTest, TheFirstCatalogueIsAcknowledgedSilently) {
    fs::remove("QelAreas.ACK");
    loadCatalogueReview(session);
    EXPECT_EQ(session.reviewResult, ReviewFirst);
    EXPECT_EQ(readFile("QelAreas.ACK"), kCurrent);
}

}  // namespace
