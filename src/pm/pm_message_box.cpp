// Message boxes over QMessageBox.
#include <QMessageBox>

#include "pm/pm.h"
#include "pm/pm_application.h"
#include "pm/pm_text.h"
#include "pm/pm_window.h"

namespace {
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
    if (PmWindow* window = pmCheck(owner); window && window->widget)
        box.setParent(window->widget.data(), Qt::Dialog);
    box.setWindowTitle(pmToQt(caption ? caption : ""));
    box.setText(pmToQt(text ? text : ""));
    if (style & MB_ERROR)
        box.setIcon(QMessageBox::Critical);
    else if (style & MB_WARNING)
        box.setIcon(QMessageBox::Warning);
    else if (style & MB_INFORMATION)
        box.setIcon(QMessageBox::Information);
    box.setStandardButtons((style & MB_OKCANCEL) ? QMessageBox::Ok | QMessageBox::Cancel
                                                 : QMessageBox::Ok);
    return box.exec() == QMessageBox::Cancel ? MBID_CANCEL : MBID_OK;
}
