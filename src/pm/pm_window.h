// Inside of the windowing layer: what a window handle stands for, and the
// registry of the windows that exist. Only src/pm includes this.
//
// The registry knows windows as data. Each kind of window brings its own
// procedure when it is created (PmWindow::classProc), so the registry sends
// messages without knowing what a dialog, a control or a menu does with them.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "pm/pm.h"
#include "pm/pm_qt.h"

struct DialogTemplate;
class QEventLoop;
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
    // A message goes to the window's own procedure (a dialog procedure, an
    // object window's procedure) if it has one, else to the procedure of its
    // kind: default dialog processing for dialogs, the control messages for
    // controls. A window without either answers 0.
    PFNWP proc = nullptr;
    PFNWP classProc = nullptr;
    HWND parent = nullptr;
    HWND owner = nullptr;
    QPointer<QWidget> widget;
    std::string text;  // code page 437 text of windows whose text the user cannot edit
    std::string name;  // WinSetControlName, code page 437
    std::uintptr_t user = 0;
    std::vector<HWND> children;  // in creation order, which is template order
    int busy = 0;                // messages to the window's procedures under way

    // Dialogs.
    HMODULE module = 0;  // where its template, and its controls' icons, come from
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

// Handles: every window of the layer is registered; calls with unknown handles
// fail instead of touching freed memory.
PmWindow* pmCheck(HWND hwnd);
HWND pmRegister(std::unique_ptr<PmWindow> window);
// Lets events of `w` (an inner widget of a control too) find their window.
void pmIndexWidget(HWND hwnd, QWidget* w);
// The dialog a window belongs to (itself for a dialog), and the top-level dialog
// with the frame (a notebook page belongs to the dialog holding the notebook).
HWND pmOwningDialog(HWND hwnd);
HWND pmFrameDialog(HWND hwnd);
// Dialogs that are windows of their own (not notebook pages).
std::vector<HWND> pmTopLevelDialogs();
// Sends WM_DESTROY, destroys the children, unregisters the window and deletes
// its widget.
void pmDestroyWindow(HWND hwnd);
