// Inside of the windowing layer: what a window handle stands for and the
// helpers the layer's parts share. Only src/pm includes this.
#pragma once

#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "pm/pm.h"

struct DialogTemplate;
struct ControlTemplate;
class QMenu;
class QMenuBar;

enum class PmKind {
    Desktop,
    Object,
    Dialog,
    Static,
    GroupBox,
    IconStatic,
    PushButton,
    CheckBox,
    RadioButton,
    Entry,
    Mle,
    ListBox,
    Notebook,
    Menu,
};

struct PmPointer {
    ULONG id = 0;
    QIcon icon;
};

struct NotebookPage {
    ULONG id = 0;
    HWND window = nullptr;
    QPointer<QWidget> placeholder;  // shown while no page window is attached
    QString tabText;
};

struct PmWindow {
    PmKind kind = PmKind::Object;
    USHORT id = 0;
    ULONG style = 0;
    PFNWP proc = nullptr;
    HWND parent = nullptr;
    HWND owner = nullptr;
    QPointer<QWidget> widget;
    std::string text;  // code page 437 text of windows whose text the user cannot edit
    std::uintptr_t user = 0;
    std::vector<HWND> children;  // in creation order, which is template order
    int busy = 0;                // messages to the procedure under way

    // Dialogs.
    const DialogTemplate* dialogTemplate = nullptr;
    QPointer<QWidget> client;  // holds the controls; below the menu bar if there is one
    bool dismissed = false;
    ULONG result = 0;
    QEventLoop* loop = nullptr;
    HWND menu = nullptr;          // the action bar after WM_UPDATEFRAME(FCF_MENU)
    bool focusSetByProc = false;  // WM_INITDLG answered TRUE

    // Buttons and icon statics.
    HPOINTER image = nullptr;
    bool lastChecked = false;

    // Notebooks.
    std::vector<NotebookPage> pages;
    ULONG nextPageId = 1;

    // Menus: the action bar or one pull-down.
    QMenuBar* menuBar = nullptr;
    QMenu* popup = nullptr;
    HWND frame = nullptr;
};

// Makes sure a QApplication exists and the layer's event filter is installed.
void pmEnsureApplication();
// True after WM_QUIT was posted to the queue, until the queue is destroyed.
bool pmQuitPosted();

// Handles: every window of the layer is registered; calls with unknown handles
// fail instead of touching freed memory.
PmWindow* pmCheck(HWND hwnd);
HWND pmRegister(std::unique_ptr<PmWindow> window);
// Lets events of `w` (an inner widget of a control too) find their window.
void pmIndexWidget(HWND hwnd, QWidget* w);
// The window whose widget is `w` or the nearest registered ancestor of it.
HWND pmFromWidget(const QWidget* w);
// The dialog a window belongs to (itself for a dialog), and the top-level dialog
// with the frame (a notebook page belongs to the dialog holding the notebook).
HWND pmOwningDialog(HWND hwnd);
HWND pmFrameDialog(HWND hwnd);

// Texts at the Qt boundary.
QString pmToQt(const std::string& cp437);
std::string pmFromQt(const QString& text);
// "~" marks a mnemonic in the system's texts, "&" in Qt's.
QString pmMnemonicText(const std::string& cp437);
LONG pmCopyText(const std::string& text, LONG bufferSize, PSZ buffer);

// Dialog units and presentation parameters.
QFont pmDialogFont();
QSizeF pmDialogUnit();
QRect pmDialogUnitsToPixels(int x, int y, int cx, int cy, int parentCyDu);
QFont pmFontFromPresParam(PCSZ font);
QColor pmColour(ULONG rgb);

// Controls: creation from a template item and the control messages.
HWND pmCreateControl(HWND dialog, const ControlTemplate& item, int dialogCyDu);
MRESULT pmControlMessage(PmWindow* w, ULONG msg, MPARAM mp1, MPARAM mp2);
void pmApplyStyle(PmWindow* w, ULONG oldStyle);
void pmRefreshButtonFace(PmWindow* w);
std::string pmControlText(PmWindow* w);
void pmSetControlText(PmWindow* w, const std::string& text);

// Notebooks and menus.
QWidget* pmCreateNotebook(QWidget* parent);
MRESULT pmNotebookMessage(PmWindow* w, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT pmMenuMessage(PmWindow* w, ULONG msg, MPARAM mp1, MPARAM mp2);
void pmAttachMenu(HWND dialog, HWND menu);

// Dialog helpers.
HWND pmCreateDialog(HWND parent, HWND owner, PFNWP proc, ULONG id, void* createParams, bool page);
void pmDestroyWindow(HWND hwnd);
// The keyboard of OS/2 dialogs: installed once with the application.
void pmInstallKeyboard();
// The dialog's controls in tab order, pages of a notebook included.
std::vector<HWND> pmFocusChain(HWND frameDialog);
