#include "app/areas/area_mark_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/button_icon.h"
#include "app/dialog_frame.h"
#include "core/text/str.h"

namespace {
constexpr std::size_t kLineSize = 512;
}  // namespace

std::string areaListLine(const std::string& tag, const std::string& description) {
    std::string line = tag;
    if (line.size() < 20) line.resize(20, ' ');
    line += "  ";
    line += description;
    if (line.size() > kLineSize - 1) line.resize(std::max(kLineSize - 1, tag.size()));
    return line;
}

namespace {

// Whether the area is new since the acknowledged catalogue.
bool isNew(const Session& session, const std::string& tag) {
    for (const Area& area : session.review.changes.added)
        if (area.tag == tag) return true;
    return false;
}

// Lists every catalogue entry, the linked ones selected. Line n of the list
// shows area n of the catalogue. An area new since the acknowledged
// catalogue says so in front of its description, until the changes are
// acknowledged.
void FillAreaList(HWND dialog, const Session& session) {
    WinSendDlgItemMsg(dialog, kAreaMarkList, LM_DELETEALL, 0, 0);
    for (const Area& area : session.catalogue.areas) {
        const std::string line = areaListLine(
            area.tag,
            isNew(session, area.tag) ? std::string(kNewMark) + area.description : area.description);
        const MRESULT index =
            WinSendDlgItemMsg(dialog, kAreaMarkList, LM_INSERTITEM,
                              MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(line.c_str()));
        if (session.config.links.contains(area.tag))
            WinSendDlgItemMsg(dialog, kAreaMarkList, LM_SELECTITEM,
                              MPFROMSHORT(SHORT1FROMMR(index)), MPFROMSHORT(TRUE));
    }
}

// Rebuilds the links from the selected lines: the tags of their areas. The
// catalogue holds no more areas than there are slots, but a tag may be too
// long to read back from VuzEduv.CFG; such an area is left unmarked and a
// message counts them.
void TakeMarkedAreas(HWND dialog, Session& session) {
    const std::vector<Area>& areas = session.catalogue.areas;
    Links& links = session.config.links;
    links.clear();
    int tooLong = 0;
    SHORT index = SHORT1FROMMR(WinSendDlgItemMsg(dialog, kAreaMarkList, LM_QUERYSELECTION,
                                                 MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), 0));
    while (index != LIT_NONE) {
        if (index >= 0 && static_cast<std::size_t>(index) < areas.size() &&
            links.add(areas[static_cast<std::size_t>(index)].tag) == LinksTooLong)
            ++tooLong;
        index = SHORT1FROMMR(WinSendDlgItemMsg(dialog, kAreaMarkList, LM_QUERYSELECTION,
                                               MPFROMSHORT(static_cast<USHORT>(index)), 0));
    }
    if (tooLong == 0) return;
    const std::string text = strPrintf(
        "%d markierte Area(s) bleiben unmarkiert: ihr Name ist l\x84nger als %d Zeichen und "
        "k\x94nnte nicht in VuzEduv.CFG gespeichert werden.",
        tooLong, static_cast<int>(kLinkTagCapacity));
    WinMessageBox(HWND_DESKTOP, dialog, text.c_str(), "QEL Info - Areas markieren", 0,
                  MB_OK | MB_WARNING);
}

}  // namespace

MRESULT AreaMarkDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            dlgKeepSession(hwnd, mp2);
            FillAreaList(hwnd, dlgSession(hwnd));
            for (ULONG id : {kAreaMarkOk, kAreaMarkCancel, kAreaMarkSelectAll, kAreaMarkDeselectAll,
                             kAreaMarkHelp})
                SetButtonIcon(hwnd, id);
            return 0;
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case kAreaMarkOk:
                    TakeMarkedAreas(hwnd, dlgSession(hwnd));
                    break;
                case kAreaMarkSelectAll: {
                    const SHORT count = SHORT1FROMMR(
                        WinSendDlgItemMsg(hwnd, kAreaMarkList, LM_QUERYITEMCOUNT, 0, 0));
                    for (SHORT i = 0; i < count; ++i)
                        WinSendDlgItemMsg(hwnd, kAreaMarkList, LM_SELECTITEM,
                                          MPFROMSHORT(static_cast<USHORT>(i)), MPFROMSHORT(TRUE));
                    return 0;
                }
                case kAreaMarkDeselectAll:
                    WinSendDlgItemMsg(hwnd, kAreaMarkList, LM_SELECTITEM,
                                      MPFROMSHORT(static_cast<USHORT>(LIT_NONE)),
                                      MPFROMSHORT(FALSE));
                    return 0;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
