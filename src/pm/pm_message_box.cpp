// Message boxes over QMessageBox.
#include <QMessageBox>
#include <QPointer>

#include "pm/pm.h"
#include "pm/pm_application.h"
#include "pm/pm_text.h"
#include "pm/pm_window.h"

namespace {
constexpr ULONG kIconField = 0x00F0;
std::function<ULONG(PCSZ, PCSZ)> messageBoxHook;
}  // namespace

void pmSetMessageBoxHook(std::function<ULONG(PCSZ, PCSZ)> hook) {
    messageBoxHook = std::move(hook);
}

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ caption, USHORT, ULONG style) {
    if (messageBoxHook) return messageBoxHook(text ? text : "", caption ? caption : "");
    if (pmQuitPosted()) return MBID_CANCEL;  // nobody is there to answer any more
    pmEnsureApplication();
    QMessageBox box;
    QPointer<QWidget> ownerWindow;
    if (PmWindow* window = pmCheck(owner); window && window->widget) {
        box.setParent(window->widget.data(), Qt::Dialog);
        ownerWindow = window->widget->window();
    }
    box.setWindowTitle(pmToQt(caption ? caption : ""));
    box.setText(pmToQt(text ? text : ""));
    // The icon is one value of a field of the style, not a set of bits:
    // MB_INFORMATION shares a bit with MB_WARNING.
    switch (style & kIconField) {
        case MB_ERROR:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_WARNING:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_INFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    const bool withCancel = (style & MB_OKCANCEL) != 0;
    box.setStandardButtons(withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    // Enter presses OK; Esc ends the box as Cancel, or as OK where there is
    // no Cancel.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    const int answer = box.exec();
    // As in PM, the owner has the keyboard again once the box is gone, also
    // where no window manager hands it back.
    if (ownerWindow && ownerWindow->isVisible()) ownerWindow->activateWindow();
    return answer == QMessageBox::Cancel ? MBID_CANCEL : MBID_OK;
}
