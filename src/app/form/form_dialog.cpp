#include "app/form/form_dialog.h"

#include <span>
#include <string>

#include "app/button_icon.h"
#include "app/help_integration.h"
#include "app/notice_dialog.h"
#include "app/startup.h"
#include "core/form/form_data.h"
#include "core/form/form_file.h"
#include "core/host/host_files.h"

namespace {

enum : ULONG {
    kOk = 3502,
    kCancel = 3503,
    kHelp = 3504,
    kNotebook = 3501,
    kIsdnBox = 3072,
    kServerBox = 3033,
    kHatchSources = 3037,
    kFormPanel = 5301,
};

// An entry field and the FormData field it fills.
struct Binding {
    ULONG control;
    char* field;
    LONG width;  // bytes, terminator included
};

template <std::size_t N>
Binding bind(ULONG control, char (&field)[N]) {
    return {control, field, static_cast<LONG>(N)};
}

FormData& f = formData;
const Binding kGeneral[] = {
    bind(3018, f.Surname),     bind(3019, f.FirstName),   bind(3020, f.City),
    bind(3515, f.PostCode),    bind(3021, f.VoicePrefix), bind(3022, f.VoiceArea),
    bind(3023, f.VoiceNumber),
};
const Binding kLines[] = {
    bind(3024, f.DataPrefix), bind(3025, f.DataArea),  bind(3026, f.DataNumber),
    bind(3532, f.IsdnPrefix), bind(3533, f.IsdnArea),  bind(3534, f.IsdnNumber),
    bind(3027, f.FidoZone),   bind(3028, f.FidoNet),   bind(3029, f.FidoNode),
    bind(3030, f.FidoPoint),  bind(3074, f.IsdnZone),  bind(3075, f.IsdnNet),
    bind(3076, f.IsdnNode),   bind(3077, f.IsdnPoint),
};
const Binding kNetwork[] = {
    bind(3031, f.SessionPassword),
    bind(3032, f.ActionPassword),
    bind(3035, f.CityCode),
    bind(3551, f.Uplink),
};
const Binding kServer[] = {bind(kHatchSources, f.HatchSources)};

void fill(HWND page, std::span<const Binding> bindings) {
    for (const Binding& b : bindings) WinSetDlgItemText(page, b.control, b.field);
}

void collect(HWND page, std::span<const Binding> bindings) {
    for (const Binding& b : bindings) WinQueryDlgItemText(page, b.control, b.width, b.field);
}

bool allFilled(std::initializer_list<const char*> fields) {
    for (const char* field : fields)
        if (!formFilled(field)) return false;
    return true;
}

bool checked(HWND page, ULONG id) {
    return SHORT1FROMMR(WinSendDlgItemMsg(page, id, BM_QUERYCHECK, 0, 0)) != 0;
}

bool isClick(MPARAM mp1, ULONG id) {
    const USHORT code = SHORT2FROMMP(mp1);
    return SHORT1FROMMP(mp1) == id && (code == BN_CLICKED || code == BN_DBLCLICKED);
}

// Confirming by OK or by the close request: true when the form was written
// and the dialog may end.
bool confirm(HWND hwnd) {
    if (!CheckFormPages(hwnd)) return false;
    WriteFormFile(hwnd);
    return true;
}

}  // namespace

MRESULT GeneralPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            fill(hwnd, kGeneral);
            break;
        case UM_CHECKPAGE:
            collect(hwnd, kGeneral);
            return allFilled({f.Surname, f.FirstName, f.PostCode, f.City, f.VoicePrefix,
                              f.VoiceArea, f.VoiceNumber});
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT LinesPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            fill(hwnd, kLines);
            WinSendDlgItemMsg(hwnd, kIsdnBox, BM_SETCHECK, MPFROMSHORT(f.HasIsdn), 0);
            EnableIsdnFields(hwnd);
            break;
        case WM_CONTROL:
            if (isClick(mp1, kIsdnBox)) EnableIsdnFields(hwnd);
            break;
        case UM_CHECKPAGE: {
            collect(hwnd, kLines);
            f.HasIsdn = checked(hwnd, kIsdnBox) ? 1 : 0;
            const bool data = allFilled(
                {f.DataPrefix, f.DataArea, f.DataNumber, f.FidoZone, f.FidoNet, f.FidoNode});
            const bool isdn = !f.HasIsdn || allFilled({f.IsdnPrefix, f.IsdnArea, f.IsdnNumber,
                                                       f.IsdnZone, f.IsdnNet, f.IsdnNode});
            return data && isdn;
        }
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT NetworkPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            fill(hwnd, kNetwork);
            break;
        case UM_CHECKPAGE:
            collect(hwnd, kNetwork);
            return allFilled({f.SessionPassword, f.ActionPassword, f.CityCode, f.Uplink});
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT ServerPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            fill(hwnd, kServer);
            WinSendDlgItemMsg(hwnd, kServerBox, BM_SETCHECK, MPFROMSHORT(f.ServerWanted), 0);
            UpdateServerFields(hwnd);
            break;
        case WM_CONTROL:
            if (isClick(mp1, kServerBox)) UpdateServerFields(hwnd);
            break;
        case UM_CHECKPAGE:
            collect(hwnd, kServer);
            return !(f.ServerWanted && !formFilled(f.HatchSources));
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void EnableIsdnFields(HWND page) {
    const BOOL on = checked(page, kIsdnBox) ? TRUE : FALSE;
    for (ULONG id : {3532, 3533, 3534, 3074, 3075, 3076, 3077})
        WinEnableWindow(WinWindowFromID(page, id), on);
}

void UpdateServerFields(HWND page) {
    f.ServerWanted = checked(page, kServerBox) ? 1 : 0;
    WinEnableWindow(WinWindowFromID(page, kHatchSources), f.ServerWanted ? TRUE : FALSE);
}

ULONG AddFormPage(HWND notebook, ULONG pageTemplate, ULONG tabString, PFNWP procedure) {
    const ULONG pageId = LONGFROMMR(WinSendMsg(
        notebook, BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE, BKA_LAST)));
    const HWND page =
        WinLoadPageDlg(WinQueryWindow(notebook, QW_PARENT), notebook, procedure, pageTemplate);
    WinSendMsg(notebook, BKM_SETPAGEWINDOWHWND, MPFROMLONG(pageId), MPFROMHWND(page));
    char tab[50] = {};
    WinLoadString(anchorBlock, 0, tabString, sizeof tab, tab);
    WinSendMsg(notebook, BKM_SETTABTEXT, MPFROMLONG(pageId), MPFROMP(tab));
    return pageId;
}

void InitFormNotebook(HWND formDialog) {
    const HWND notebook = WinWindowFromID(formDialog, kNotebook);
    WinSendMsg(notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(100, 35), MPFROMSHORT(BKA_MAJORTAB));
    WinSendMsg(notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(25, 25), MPFROMSHORT(BKA_PAGEBUTTON));
    WinSendMsg(notebook, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
               MPFROMLONG(BKA_BACKGROUNDPAGECOLOR));
    WinSendMsg(notebook, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
               MPFROMLONG(BKA_BACKGROUNDMAJORCOLOR));
    AddFormPage(notebook, 3510, 4050, GeneralPageProc);
    AddFormPage(notebook, 3530, 4051, LinesPageProc);
    AddFormPage(notebook, 3550, 4052, NetworkPageProc);
    AddFormPage(notebook, 3570, 4053, ServerPageProc);
}

int CheckFormPages(HWND formDialog) {
    const HWND notebook = WinWindowFromID(formDialog, kNotebook);
    ULONG pageId = LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_FIRST, 0)));
    while (pageId != 0) {
        const HWND page =
            HWNDFROMMP(WinSendMsg(notebook, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(pageId), 0));
        if (!WinSendMsg(page, UM_CHECKPAGE, 0, 0)) {
            ShowNotice(formDialog, NoticeFormIncomplete);
            WinSendMsg(notebook, BKM_TURNTOPAGE, MPFROMLONG(pageId), 0);
            return 0;
        }
        pageId = LONGFROMMR(
            WinSendMsg(notebook, BKM_QUERYPAGEID, MPFROMLONG(pageId), MPFROM2SHORT(BKA_NEXT, 0)));
    }
    return 1;
}

int WriteFormFile(HWND owner) {
    if (formWriteFile(formData)) {
        ShowNotice(owner, NoticeFormCreated);
    } else {
        // Not written: say so rather than end as if it had been.
        const std::string text = strPrintf(
            "Das Antragsformular '%s' konnte im aktuellen Verzeichnis nicht angelegt werden.",
            formData.FormFileName.c_str());
        WinMessageBox(HWND_DESKTOP, owner, text.c_str(), "QEL Info - Fehler", 0, MB_OK | MB_ERROR);
    }
    return 0;
}

MRESULT FormDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            InitFormNotebook(hwnd);
            for (ULONG id : {kOk, kCancel, kHelp}) SetButtonIcon(hwnd, id);
            break;
        case WM_ACTIVATE:
            helpAssociate(hwnd, mp1);
            break;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == kOk && !confirm(hwnd)) return 0;
            break;
        case WM_CLOSE:
            if (!confirm(hwnd)) return 0;
            break;
        case WM_CONTROL:
            return 0;
        case WM_HELP:
            // The form has no help table entry; passed on, the request would
            // reach its owner and replace the form's panel by the main one.
            WinSendMsg(helpInstance, HM_DISPLAY_HELP, MPFROMSHORT(kFormPanel),
                       MPFROMSHORT(HM_RESOURCEID));
            return 0;
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
