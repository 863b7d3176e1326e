// Grabs every dialog template to a PNG beside the test program, so that the
// layout can be looked at: build/template-shots/<id>.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "app/button_icon.h"
#include "app/form/form_dialog.h"
#include "app/resources/ids.h"
#include "app/resources/resources.h"
#include "core/startup/session.h"
#include "pm/pm.h"
#include "pm/pm_qt.h"
#include "pm_test_support.h"

namespace {

// Every "#<icon>" push button gets its icon, as the dialogs do at start.
void setIcons(HWND dialog) {
    for (const DialogTemplate* t : resAllDialogs()) {
        if (t->id != WinQueryWindowUShort(dialog, QWS_ID)) continue;
        for (const ControlTemplate& c : t->controls) {
            if (c.windowClass == WC_BUTTON && c.text[0] == '#') SetButtonIcon(dialog, c.id);
        }
    }
}

void shoot(HWND dialog, const QString& name) {
    setIcons(dialog);
    QWidget* w = pmWidgetOf(dialog);
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    const QString dir = QCoreApplication::applicationDirPath() + "/template-shots";
    QDir().mkpath(dir);
    EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png"));
    w->hide();
}

}  // namespace

TEST(TemplateShots, GrabEveryTemplate) {
    Session session;  // what the program's dialogs work on
    for (const DialogTemplate* t : resAllDialogs()) {
        if (t->frameFlags == 0) continue;  // pages are shot inside the form
        SCOPED_TRACE(t->id);
        if (t->id == kFormDialogId) {
            HWND form =
                WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, FormDlgProc, 0, kFormDialogId, &session);
            HWND book = WinWindowFromID(form, kFormNotebook);
            for (int page = 0; page < 4; ++page) {
                ULONG id = static_cast<ULONG>(
                    WinSendMsg(book, BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_FIRST, 0)));
                for (int i = 0; i < page; ++i)
                    id = static_cast<ULONG>(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(id),
                                                       MPFROM2SHORT(BKA_NEXT, 0)));
                WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(id), 0);
                shoot(form, QString("%1-page%2").arg(kFormDialogId).arg(page + 1));
            }
            WinDestroyWindow(form);
            continue;
        }
        HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, t->id, nullptr);
        ASSERT_NE(d, nullptr);
        if (t->id == kMainDialogId) {
            WinLoadMenu(d, 0, kMainMenuId);
            WinSendMsg(d, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), 0);
        }
        if (t->id == kAreaMarkDialogId) {
            for (const char* line : {"QEL_OS2               Programme f\x81r OS/2",
                                     "QEL_DOS               DOS-Programme",
                                     "QEL_NODELIST_WEEKLY   Die Nodeliste, w\x94"
                                     "chentlich"}) {
                const auto i = WinSendDlgItemMsg(d, kAreaMarkList, LM_INSERTITEM,
                                                 MPFROMSHORT(LIT_END), MPFROMP(line));
                if (i != 1)
                    WinSendDlgItemMsg(d, kAreaMarkList, LM_SELECTITEM, MPFROMSHORT(i), TRUE);
            }
        }
        if (t->id == kNoticeDialogId)
            WinSetDlgItemText(d, kNoticeText,
                              "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden "
                              "werden. Die Area-Verwaltung steht daher nicht zur Verf\x81gung.");
        shoot(d, QString::number(t->id));
        WinDestroyWindow(d);
    }
}
