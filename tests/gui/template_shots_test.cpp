// Grabs every dialog template to a PNG beside the test program, so that the
// layout can be looked at: build/template-shots/<id>.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "platform/pm/pm.h"
#include "platform/pm/pm_qt.h"
#include "resources/resources.h"

namespace {

MRESULT pageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Sets up the form's notebook the way the form dialog does.
MRESULT formProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        HWND book = WinWindowFromID(hwnd, 3501);
        WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(100, 35), MPFROMSHORT(BKA_MAJORTAB));
        WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
                   MPFROMLONG(BKA_BACKGROUNDPAGECOLOR));
        WinSendMsg(book, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(0xCCCCCC),
                   MPFROMLONG(BKA_BACKGROUNDMAJORCOLOR));
        const std::pair<ULONG, ULONG> pages[] = {{3510, 4050}, {3530, 4051}, {3550, 4052}, {3570, 4053}};
        for (auto [page, tab] : pages) {
            const auto id = static_cast<ULONG>(WinSendMsg(
                book, BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE, BKA_LAST)));
            HWND window = WinLoadPageDlg(hwnd, book, pageProc, page);
            WinSendMsg(book, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(window));
            char text[50];
            WinLoadString(nullptr, 0, tab, sizeof text, text);
            WinSendMsg(book, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(text));
        }
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void shoot(HWND dialog, const QString& name) {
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
    for (const DialogTemplate* t : resAllDialogs()) {
        if (t->frameFlags == 0) continue;  // pages are shot inside the form
        SCOPED_TRACE(t->id);
        if (t->id == 3500) {
            HWND form = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, formProc, 0, 3500, nullptr);
            HWND book = WinWindowFromID(form, 3501);
            for (int page = 0; page < 4; ++page) {
                ULONG id = static_cast<ULONG>(
                    WinSendMsg(book, BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_FIRST, 0)));
                for (int i = 0; i < page; ++i)
                    id = static_cast<ULONG>(
                        WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0)));
                WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(id), 0);
                shoot(form, QString("3500-page%1").arg(page + 1));
            }
            WinDestroyWindow(form);
            continue;
        }
        HWND d = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, t->id, nullptr);
        ASSERT_NE(d, nullptr);
        if (t->id == 3000) {
            WinLoadMenu(d, 0, 3000);
            WinSendMsg(d, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), 0);
        }
        if (t->id == 3041)
            WinSetDlgItemText(d, 3042,
                              "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden "
                              "werden. Die Area-Verwaltung steht daher nicht zur Verf\x81gung.");
        shoot(d, QString::number(t->id));
        WinDestroyWindow(d);
    }
}
