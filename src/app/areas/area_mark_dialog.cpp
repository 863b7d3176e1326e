#include "app/areas/area_mark_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/button_icon.h"
#include "core/areas/catalogue.h"
#include "core/areas/links.h"

namespace {

constexpr std::size_t kLineSize = 512;

// "%-20s  %s", at most 511 bytes. A description that does not fit is cut;
// the tag at the start always stays whole, so it can be taken back.
std::string listLine(const std::string& tag, const std::string* description) {
    std::string line = tag;
    if (line.size() < 20) line.resize(20, ' ');
    line += "  ";
    if (description) line += *description;
    if (line.size() > kLineSize - 1) line.resize(std::max(kLineSize - 1, tag.size()));
    return line;
}

// Lists every catalogue entry, the linked ones selected.
void FillAreaList(HWND dialog) {
    WinSendDlgItemMsg(dialog, kAreaMarkList, LM_DELETEALL, 0, 0);
    const int count = areasCount();
    for (int i = 0; i < count; ++i) {
        const std::string* tag = areasTag(i);
        if (!tag) continue;
        const std::string line = listLine(*tag, areasDescription(i));
        const MRESULT index =
            WinSendDlgItemMsg(dialog, kAreaMarkList, LM_INSERTITEM,
                              MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(line.c_str()));
        if (linksContains(*tag))
            WinSendDlgItemMsg(dialog, kAreaMarkList, LM_SELECTITEM,
                              MPFROMSHORT(SHORT1FROMMR(index)), MPFROMSHORT(TRUE));
    }
}

// Rebuilds the LinkList from the selected lines.
void TakeMarkedAreas(HWND dialog) {
    linksClear();
    SHORT index = SHORT1FROMMR(WinSendDlgItemMsg(dialog, kAreaMarkList, LM_QUERYSELECTION,
                                                 MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), 0));
    while (index != LIT_NONE) {
        // Read back whole: a tag longer than the 49 characters of a fixed
        // 50-byte read would otherwise be linked cut short.
        const SHORT textLength =
            SHORT1FROMMR(WinSendDlgItemMsg(dialog, kAreaMarkList, LM_QUERYITEMTEXTLENGTH,
                                           MPFROMSHORT(static_cast<USHORT>(index)), 0));
        std::string line(static_cast<std::size_t>(std::max<SHORT>(textLength, 0)) + 1, '\0');
        WinSendDlgItemMsg(
            dialog, kAreaMarkList, LM_QUERYITEMTEXT,
            MPFROM2SHORT(static_cast<USHORT>(index), static_cast<USHORT>(line.size())),
            MPFROMP(line.data()));
        const char* text = line.c_str();
        const std::size_t start = std::strspn(text, " \t");
        const std::size_t length = std::strcspn(text + start, " \t");
        if (length > 0) linksAdd(std::string_view(text + start, length));
        index = SHORT1FROMMR(WinSendDlgItemMsg(dialog, kAreaMarkList, LM_QUERYSELECTION,
                                               MPFROMSHORT(static_cast<USHORT>(index)), 0));
    }
}

}  // namespace

MRESULT AreaMarkDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            FillAreaList(hwnd);
            for (ULONG id : {kAreaMarkOk, kAreaMarkCancel, kAreaMarkSelectAll, kAreaMarkDeselectAll,
                             kAreaMarkHelp})
                SetButtonIcon(hwnd, id);
            return 0;
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case kAreaMarkOk:
                    TakeMarkedAreas(hwnd);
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
