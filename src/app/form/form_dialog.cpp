#include "app/form/form_dialog.h"

#include <string>
#include <type_traits>
#include <utility>

#include "app/dialog_frame.h"
#include "app/help_integration.h"
#include "app/notice_dialog.h"
#include "app/startup.h"
#include "core/config/config.h"
#include "core/form/form_data.h"
#include "core/form/form_file.h"
#include "core/host/host_files.h"
#include "core/mailer/bso.h"
#include "core/text/str.h"
#include "core/text/view.h"

namespace {

// Sent to a page: copy the controls into FormData, answer 1 when complete.
constexpr ULONG UM_CHECKPAGE = WM_USER + 1;

// An entry field and the FormData field it fills.
struct Binding {
    ULONG control;
    char* (*field)(FormData& form);
    LONG width;  // bytes, terminator included
};

template <auto Member>
Binding bind(ULONG control) {
    using Field = std::remove_reference_t<decltype(std::declval<FormData&>().*Member)>;
    return {control, [](FormData& form) -> char* { return form.*Member; },
            static_cast<LONG>(sizeof(Field))};
}

using F = FormData;
const Binding kGeneral[] = {
    bind<&F::Surname>(kFormSurname),
    bind<&F::FirstName>(kFormFirstName),
    bind<&F::City>(kFormCity),
    bind<&F::PostCode>(kFormPostCode),
    bind<&F::VoicePrefix>(kFormVoicePrefix),
    bind<&F::VoiceArea>(kFormVoiceArea),
    bind<&F::VoiceNumber>(kFormVoiceNumber),
};
const Binding kLines[] = {
    bind<&F::DataPrefix>(kFormDataPrefix), bind<&F::DataArea>(kFormDataArea),
    bind<&F::DataNumber>(kFormDataNumber), bind<&F::IsdnPrefix>(kFormIsdnPrefix),
    bind<&F::IsdnArea>(kFormIsdnArea),     bind<&F::IsdnNumber>(kFormIsdnNumber),
    bind<&F::FidoZone>(kFormFidoZone),     bind<&F::FidoNet>(kFormFidoNet),
    bind<&F::FidoNode>(kFormFidoNode),     bind<&F::FidoPoint>(kFormFidoPoint),
    bind<&F::IsdnZone>(kFormIsdnZone),     bind<&F::IsdnNet>(kFormIsdnNet),
    bind<&F::IsdnNode>(kFormIsdnNode),     bind<&F::IsdnPoint>(kFormIsdnPoint),
};
const Binding kNetwork[] = {
    bind<&F::SessionPassword>(kFormSessionPassword),
    bind<&F::ActionPassword>(kFormActionPassword),
    bind<&F::CityCode>(kFormCityCode),
    bind<&F::Uplink>(kFormUplink),
};
const Binding kServer[] = {bind<&F::HatchSources>(kFormHatchSources)};

// The form's entries: a page keeps nothing of its own, its frame holds the
// session.
FormData& formOf(HWND window) {
    return dlgSession(window).form;
}

void fill(HWND page, View<const Binding> bindings) {
    FormData& form = formOf(page);
    for (const Binding& b : bindings) WinSetDlgItemText(page, b.control, b.field(form));
}

void collect(HWND page, View<const Binding> bindings) {
    FormData& form = formOf(page);
    for (const Binding& b : bindings) WinQueryDlgItemText(page, b.control, b.width, b.field(form));
}

bool allFilled(std::initializer_list<const char*> fields) {
    for (const char* field : fields)
        if (!formFilled(field)) return false;
    return true;
}

void EnableIsdnFields(HWND page) {
    const BOOL on = dlgChecked(page, kFormHasIsdn) ? TRUE : FALSE;
    for (ULONG id : {kFormIsdnPrefix, kFormIsdnArea, kFormIsdnNumber, kFormIsdnZone, kFormIsdnNet,
                     kFormIsdnNode, kFormIsdnPoint})
        WinEnableWindow(WinWindowFromID(page, id), on);
}

void UpdateServerFields(HWND page) {
    FormData& form = formOf(page);
    form.ServerWanted = dlgChecked(page, kFormServerWanted) ? 1 : 0;
    WinEnableWindow(WinWindowFromID(page, kFormHatchSources), form.ServerWanted ? TRUE : FALSE);
}

bool generalComplete(const FormData& f) {
    return allFilled(
        {f.Surname, f.FirstName, f.PostCode, f.City, f.VoicePrefix, f.VoiceArea, f.VoiceNumber});
}

bool linesComplete(const FormData& f) {
    const bool data =
        allFilled({f.DataPrefix, f.DataArea, f.DataNumber, f.FidoZone, f.FidoNet, f.FidoNode});
    const bool isdn = !f.HasIsdn || allFilled({f.IsdnPrefix, f.IsdnArea, f.IsdnNumber, f.IsdnZone,
                                               f.IsdnNet, f.IsdnNode});
    return data && isdn;
}

bool networkComplete(const FormData& f) {
    return allFilled({f.SessionPassword, f.ActionPassword, f.CityCode, f.Uplink});
}

bool serverComplete(const FormData& f) {
    return !(f.ServerWanted && !formFilled(f.HatchSources));
}

// One page of the form: its entry fields, an optional check box with the
// FormData flag it sets and the fields it enables, and when it is complete.
struct FormPage {
    View<const Binding> fields;
    ULONG checkBox;                          // 0: the page has none
    int16_t FormData::*flag;                 // taken from the check box when the page is collected
    void (*enableFields)(HWND page);         // after the check box changed
    bool (*complete)(const FormData& form);  // on the collected entries
};

const FormPage kGeneralPage = {kGeneral, 0, nullptr, nullptr, generalComplete};
const FormPage kLinesPage = {kLines, kFormHasIsdn, &F::HasIsdn, EnableIsdnFields, linesComplete};
const FormPage kNetworkPage = {kNetwork, 0, nullptr, nullptr, networkComplete};
const FormPage kServerPage = {kServer, kFormServerWanted, &F::ServerWanted, UpdateServerFields,
                              serverComplete};

// The page procedure: fills the page from FormData, follows its check box
// and answers UM_CHECKPAGE.
template <const FormPage& page>
MRESULT FormPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            fill(hwnd, page.fields);
            if (page.checkBox != 0) {
                dlgSetChecked(hwnd, page.checkBox, formOf(hwnd).*page.flag != 0);
                page.enableFields(hwnd);
            }
            break;
        case WM_CONTROL:
            if (page.checkBox != 0 && SHORT1FROMMP(mp1) == page.checkBox && dlgClicked(mp1))
                page.enableFields(hwnd);
            break;
        case UM_CHECKPAGE:
            collect(hwnd, page.fields);
            if (page.checkBox != 0)
                formOf(hwnd).*page.flag = dlgChecked(hwnd, page.checkBox) ? 1 : 0;
            return page.complete(formOf(hwnd));
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// The procedures of the four page templates.
constexpr PFNWP GeneralPageProc = FormPageProc<kGeneralPage>;
constexpr PFNWP LinesPageProc = FormPageProc<kLinesPage>;
constexpr PFNWP NetworkPageProc = FormPageProc<kNetworkPage>;
constexpr PFNWP ServerPageProc = FormPageProc<kServerPage>;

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
    const HWND notebook = WinWindowFromID(formDialog, kFormNotebook);
    WinSendMsg(notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(100, 35), MPFROMSHORT(BKA_MAJORTAB));
    WinSendMsg(notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(25, 25), MPFROMSHORT(BKA_PAGEBUTTON));
    WinSendMsg(notebook, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
               MPFROMLONG(BKA_BACKGROUNDPAGECOLOR));
    WinSendMsg(notebook, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
               MPFROMLONG(BKA_BACKGROUNDMAJORCOLOR));
    AddFormPage(notebook, kFormGeneralPageId, kStrTabGeneral, GeneralPageProc);
    AddFormPage(notebook, kFormLinesPageId, kStrTabLines, LinesPageProc);
    AddFormPage(notebook, kFormNetworkPageId, kStrTabNetwork, NetworkPageProc);
    AddFormPage(notebook, kFormServerPageId, kStrTabServer, ServerPageProc);
}

// 1 when every page is complete; else the first incomplete page is reported
// and turned to, and the answer is 0.
int CheckFormPages(HWND formDialog) {
    const HWND notebook = WinWindowFromID(formDialog, kFormNotebook);
    ULONG pageId = LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_FIRST, 0)));
    while (pageId != 0) {
        const HWND page =
            HWNDFROMMP(WinSendMsg(notebook, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(pageId), 0));
        if (!WinSendMsg(page, UM_CHECKPAGE, 0, 0)) {
            noticeShow(formDialog, NoticeFormIncomplete, dlgSession(formDialog));
            WinSendMsg(notebook, BKM_TURNTOPAGE, MPFROMLONG(pageId), 0);
            return 0;
        }
        pageId = LONGFROMMR(
            WinSendMsg(notebook, BKM_QUERYPAGEID, MPFROMLONG(pageId), MPFROM2SHORT(BKA_NEXT, 0)));
    }
    return 1;
}

// With a mailer outbound set, the form offers to queue itself there.
bool mailerSet(const Config& config) {
    return !config.Outbound.empty();
}

// Queues the form file for the administrator when the sysop asked for it.
// The notice to show: queued, or created only (then the sysop has been told
// why it could not be queued, and sends it by hand as before).
NoticeKind queueForm(HWND owner, const Session& session) {
    if (!mailerSet(session.config) || !dlgChecked(owner, kFormSendCrash)) return NoticeFormCreated;
    const FormData& form = session.form;
    BsoReport report;
    const std::string hostFile = hostMapPath(form.FormFileName);
    if (bsoQueueFile(
            {.outbound = session.config.Outbound, .address = AdminAddress, .hostFile = hostFile},
            report) == BsoQueued)
        return NoticeFormQueued;
    const std::string text = strPrintf(
        "Das Antragsformular '%s' konnte nicht im Outbound des Mailers eingetragen "
        "werden. %s",
        form.FormFileName.c_str(), report.message.c_str());
    WinMessageBox(HWND_DESKTOP, owner, text.c_str(), "QEL Info - Fehler", 0, MB_OK | MB_ERROR);
    return NoticeFormCreated;
}

// Writes the form file and tells the sysop its name (or that it failed).
void WriteFormFile(HWND owner, Session& session) {
    FormData& form = session.form;
    const FormWriteResult written = formWriteFile(form);
    // The notice and the queue name the file through the session's form.
    form.FormFileName = formFileNameFor(form);
    if (written == FormWritten) {
        noticeShow(owner, queueForm(owner, session), session);
    } else {
        // Not written: say so rather than end as if it had been.
        const std::string text = strPrintf(
            "Das Antragsformular '%s' konnte im aktuellen Verzeichnis nicht angelegt werden.",
            form.FormFileName.c_str());
        WinMessageBox(HWND_DESKTOP, owner, text.c_str(), "QEL Info - Fehler", 0, MB_OK | MB_ERROR);
    }
}

// Confirming by OK or by the close request: true when the form was written
// and the dialog may end.
bool confirm(HWND hwnd, Session& session) {
    if (!CheckFormPages(hwnd)) return false;
    WriteFormFile(hwnd, session);
    return true;
}

void initDialog(HWND hwnd, Session& session) {
    InitFormNotebook(hwnd);
    // Without an outbound the check box stays hidden: the form is the one it
    // always was.
    if (mailerSet(session.config)) {
        dlgSetChecked(hwnd, kFormSendCrash, true);
        WinShowWindow(WinWindowFromID(hwnd, kFormSendCrash), TRUE);
    }
}

const DlgSettingsSteps kSteps = {kFormOk, kFormCancel, kFormHelp, initDialog, confirm};

}  // namespace

MRESULT FormDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_ACTIVATE:
            helpAssociate(hwnd, mp1);
            break;
        case WM_CLOSE:
            if (!confirm(hwnd, dlgSession(hwnd))) return 0;
            break;
        case WM_CONTROL:
            return 0;
        case WM_HELP:
            // The form has no help table entry; passed on, the request would
            // reach its owner and replace the form's panel by the main one.
            helpShowPanel(kPanelForm);
            return 0;
        default:
            break;
    }
    return dlgSettingsProc(kSteps, hwnd, msg, mp1, mp2);
}
