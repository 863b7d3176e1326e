#include "areas/area_mark_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/button_icon.h"
#include "areas/catalogue.h"
#include "areas/links.h"

namespace {

constexpr ULONG kList = 3011;
constexpr USHORT kOk = 3012, kCancel = 3013, kSelectAll = 3014, kDeselectAll = 3015, kHelp = 3016;
constexpr std::size_t kLineSize = 512;
constexpr SHORT kReadLimit = 50;

// "%-20s  %s" in a 512-byte line. A description that does not fit is cut at
// the end of the line; the tag at its start always stays whole, so it can be
// taken back.
std::string listLine(const std::string& tag, const std::string* description) {
    char line[kLineSize];
    std::snprintf(line, sizeof line, "%-20s  %s", tag.c_str(),
                  description ? description->c_str() : "");
    return line;
}

}  // namespace

void FillAreaList(HWND dialog) {
    WinSendDlgItemMsg(dialog, kList, LM_DELETEALL, 0, 0);
    const int count = areasCount();
    for (int i = 0; i < count; ++i) {
        const std::string* tag = areasTag(i);
        if (!tag) continue;
        const std::string line = listLine(*tag, areasDescription(i));
        const MRESULT index =
            WinSendDlgItemMsg(dialog, kList, LM_INSERTITEM,
                              MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(line.c_str()));
        if (linksContains(*tag))
            WinSendDlgItemMsg(dialog, kList, LM_SELECTITEM, MPFROMSHORT(SHORT1FROMMR(index)),
                              MPFROMSHORT(TRUE));
    }
}

void TakeMarkedAreas(HWND dialog) {
    linksClear();
    SHORT index = SHORT1FROMMR(WinSendDlgItemMsg(dialog, kList, LM_QUERYSELECTION,
                                                 MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), 0));
    while (index != LIT_NONE) {
        char text[kReadLimit] = {};
        WinSendDlgItemMsg(dialog, kList, LM_QUERYITEMTEXT,
                          MPFROM2SHORT(static_cast<USHORT>(index), kReadLimit), MPFROMP(text));
        const std::size_t start = std::strspn(text, " \t");
        const std::size_t length = std::strcspn(text + start, " \t");
        if (length > 0) linksAdd(std::string_view(text + start, length));
        index = SHORT1FROMMR(WinSendDlgItemMsg(dialog, kList, LM_QUERYSELECTION,
                                               MPFROMSHORT(static_cast<USHORT>(index)), 0));
    }
}

MRESULT AreaMarkDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            FillAreaList(hwnd);
            for (ULONG id : {kOk, kCancel, kSelectAll, kDeselectAll, kHelp})
                SetButtonIcon(hwnd, id);
            return 0;
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case kOk:
                    TakeMarkedAreas(hwnd);
                    break;
                case kSelectAll: {
                    const SHORT count =
                        SHORT1FROMMR(WinSendDlgItemMsg(hwnd, kList, LM_QUERYITEMCOUNT, 0, 0));
                    for (SHORT i = 0; i < count; ++i)
                        WinSendDlgItemMsg(hwnd, kList, LM_SELECTITEM,
                                          MPFROMSHORT(static_cast<USHORT>(i)), MPFROMSHORT(TRUE));
                    return 0;
                }
                case kDeselectAll:
                    WinSendDlgItemMsg(hwnd, kList, LM_SELECTITEM,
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
