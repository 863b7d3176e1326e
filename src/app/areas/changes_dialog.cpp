#include "app/areas/changes_dialog.h"

#include <string>

#include "app/areas/area_mark_dialog.h"
#include "app/dialog_frame.h"
#include "core/text/str.h"

namespace {

void addLine(HWND dialog, ULONG list, const std::string& line) {
    WinSendDlgItemMsg(dialog, list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                      MPFROMP(line.c_str()));
}

// The sentence above the lists: the two dates and the counts, or why there
// is nothing to show.
std::string heading(const Session& session) {
    const CatalogueReview& review = session.review;
    switch (session.reviewResult) {
        case ReviewNoCatalogue:
            return "QelAreas.DAT " + review.refusal + "; es gibt nichts zu vergleichen.";
        case ReviewAckUnreadable:
            return "Der best\x84tigte Katalog QelAreas.ACK kann nicht gelesen werden; OK "
                   "best\x84tigt den jetzigen.";
        case ReviewFirst:
            return "Der erste Katalog: er ist best\x84tigt.";
        default:
            break;
    }
    if (review.changes.empty()) return "Keine \x8Enderungen seit der letzten Best\x84tigung.";
    return strPrintf(
        "Katalog %s, zuletzt best\x84tigt %s: %s.",
        review.date.empty() ? "ohne Stand" : review.date.c_str(),
        review.acknowledgedDate.empty() ? "ohne Stand" : review.acknowledgedDate.c_str(),
        changesCounts(review.changes).c_str());
}

void initDialog(HWND hwnd, Session& session) {
    WinSetDlgItemText(hwnd, kChangesDate, heading(session).c_str());
    const CatalogueChanges& changes = session.review.changes;
    for (const Area& area : changes.added) {
        addLine(hwnd, kChangesNew, areaListLine(area.tag, area.description));
        if (session.config.links.contains(area.tag)) {
            const SHORT index = static_cast<SHORT>(
                SHORT1FROMMR(WinSendDlgItemMsg(hwnd, kChangesNew, LM_QUERYITEMCOUNT, 0, 0)) - 1);
            WinSendDlgItemMsg(hwnd, kChangesNew, LM_SELECTITEM,
                              MPFROMSHORT(static_cast<USHORT>(index)), MPFROMSHORT(TRUE));
        }
    }
    // The gone and the changed areas, worded as batch mode words them.
    const CatalogueChanges others{{}, changes.gone, changes.changed};
    for (const std::string& line : changesLines(others, {}, {})) addLine(hwnd, kChangesOther, line);
}

bool isSelected(HWND dialog, SHORT index) {
    SHORT at = SHORT1FROMMR(WinSendDlgItemMsg(dialog, kChangesNew, LM_QUERYSELECTION,
                                              MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), 0));
    while (at != LIT_NONE && at < index)
        at = SHORT1FROMMR(WinSendDlgItemMsg(dialog, kChangesNew, LM_QUERYSELECTION,
                                            MPFROMSHORT(static_cast<USHORT>(at)), 0));
    return at == index;
}

// The marks of the new areas into the links, the marks of the areas gone
// dropped (as "qelinfo update" does: no list shows them any more, and the
// order cancels an ordered area gone only once it is no longer marked),
// then the catalogue acknowledged. A catalogue that cannot be acknowledged
// keeps the dialog open: the marks are taken, the changes stay.
bool confirm(HWND hwnd, Session& session) {
    CatalogueReview& review = session.review;
    Links& links = session.config.links;
    for (std::size_t i = 0; i < review.changes.added.size(); ++i) {
        const std::string& tag = review.changes.added[i].tag;
        if (!isSelected(hwnd, static_cast<SHORT>(i)))
            links.remove(tag);
        else if (!links.contains(tag))
            links.add(tag);
    }
    for (const GoneArea& gone : review.changes.gone)
        if (gone.linked) links.remove(gone.area.tag);
    if (review.text.empty()) return true;  // no catalogue to acknowledge
    if (ackWrite(review.text) != AckWritten) {
        WinMessageBox(HWND_DESKTOP, hwnd,
                      "QelAreas.ACK konnte nicht geschrieben werden; die \x8Enderungen bleiben "
                      "unbest\x84tigt.",
                      "QEL Info - Fehler", 0, MB_OK | MB_ERROR);
        return false;
    }
    review.changes = {};
    review.acknowledgedDate = review.date;
    session.reviewResult = ReviewRead;
    return true;
}

const DlgSettingsSteps kSteps = {kChangesOk, kChangesCancel, kChangesHelp, initDialog, confirm};

}  // namespace

MRESULT ChangesDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dlgSettingsProc(kSteps, hwnd, msg, mp1, mp2);
}
