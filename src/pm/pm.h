// Dialog and message services of the program's windowing layer.
//
// The dialog procedures of the program are written against these calls:
// messages in, results out. The layer maps them onto Qt widgets; nothing
// outside src/pm sees Qt. Texts passed through this interface are
// code page 437 byte strings; conversion happens inside the layer.
//
// Numeric values of handles, messages and styles are this layer's own.
#pragma once

#include <cstdint>
#include <functional>

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using BOOL = std::uint32_t;
using PSZ = char*;
using PCSZ = const char*;
using MPARAM = std::intptr_t;
using MRESULT = std::intptr_t;

struct PmAnchor;
struct PmQueue;
struct PmWindow;
struct PmPointer;
struct PmDdf;
using HAB = PmAnchor*;
using HMQ = PmQueue*;
using HWND = PmWindow*;
using HPOINTER = PmPointer*;
using HMODULE = ULONG;
using HDDF = PmDdf*;
using HSWITCH = ULONG;

using PFNWP = MRESULT (*)(HWND, ULONG, MPARAM, MPARAM);

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
inline constexpr HWND NULLHANDLE = nullptr;
// The desktop and the object window parent are fixed handles of the layer.
extern const HWND HWND_DESKTOP;
extern const HWND HWND_OBJECT;

// --- Message parameter packing ---------------------------------------------
inline MPARAM MPFROMLONG(ULONG l) {
    return static_cast<MPARAM>(l);
}
inline MPARAM MPFROMSHORT(USHORT s) {
    return static_cast<MPARAM>(s);
}
inline MPARAM MPFROM2SHORT(USHORT lo, USHORT hi) {
    return static_cast<MPARAM>(static_cast<ULONG>(lo) | (static_cast<ULONG>(hi) << 16));
}
inline MPARAM MPFROMP(const void* p) {
    return reinterpret_cast<MPARAM>(p);
}
inline MPARAM MPFROMHWND(HWND h) {
    return reinterpret_cast<MPARAM>(h);
}
inline USHORT SHORT1FROMMP(MPARAM mp) {
    return static_cast<USHORT>(mp & 0xFFFF);
}
inline USHORT SHORT2FROMMP(MPARAM mp) {
    return static_cast<USHORT>((mp >> 16) & 0xFFFF);
}
inline ULONG LONGFROMMP(MPARAM mp) {
    return static_cast<ULONG>(mp);
}
inline void* PVOIDFROMMP(MPARAM mp) {
    return reinterpret_cast<void*>(mp);
}
inline HWND HWNDFROMMP(MPARAM mp) {
    return reinterpret_cast<HWND>(mp);
}
inline MRESULT MRFROMLONG(ULONG l) {
    return static_cast<MRESULT>(l);
}
inline MRESULT MRFROMSHORT(SHORT s) {
    return static_cast<MRESULT>(s);
}
inline MRESULT MRFROMP(const void* p) {
    return reinterpret_cast<MRESULT>(p);
}
inline ULONG LONGFROMMR(MRESULT mr) {
    return static_cast<ULONG>(mr);
}
inline SHORT SHORT1FROMMR(MRESULT mr) {
    return static_cast<SHORT>(mr & 0xFFFF);
}

// --- Window messages ---------------------------------------------------------
// What the layer sends to dialog procedures:
//   WM_INITDLG          mp1 first tab stop control, mp2 createParams; answer TRUE
//                       when the procedure has set the focus itself
//   WM_COMMAND          mp1 command id, mp2 MPFROM2SHORT(CMDSRC_*, pointer caused it)
//                       (push button, menu item, Esc as DID_CANCEL)
//   WM_HELP             mp1 id of the help button or of the focus control,
//                       mp2 MPFROM2SHORT(CMDSRC_*, pointer); from BS_HELP buttons and F1
//   WM_CONTROL          mp1 MPFROM2SHORT(control id, BN_*/LN_*/EN_*), mp2 the control
//   WM_CLOSE            the close request of the title bar or Alt+F4
//   WM_ACTIVATE         mp1 TRUE when the dialog becomes active, FALSE when not
//   WM_INITMENU         mp1 pull-down id, mp2 the pull-down's window, before it opens
//   WM_WINDOWPOSCHANGED mp1 points to SWP[2] (new, old); fl holds SWP_MINIMIZE,
//                       SWP_MAXIMIZE or SWP_RESTORE
//   WM_DESTROY          before the window goes
enum : ULONG {
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_WINDOWPOSCHANGED = 0x0007,
    WM_ACTIVATE = 0x000D,
    WM_COMMAND = 0x0020,
    WM_HELP = 0x0022,
    WM_CLOSE = 0x0029,
    WM_QUIT = 0x002A,
    WM_CONTROL = 0x0030,
    WM_INITDLG = 0x003B,
    WM_INITMENU = 0x0040,
    WM_SETICON = 0x0047,
    WM_QUERYWINDOWPARAMS = 0x0049,
    WM_SETWINDOWPARAMS = 0x004A,
    WM_UPDATEFRAME = 0x0042,
    WM_USER = 0x1000,
};

// Command sources (low word of mp2 of WM_COMMAND and WM_HELP; the high word is
// TRUE when the pointer caused the command).
enum : USHORT { CMDSRC_PUSHBUTTON = 1, CMDSRC_MENU = 2, CMDSRC_ACCELERATOR = 3 };

// Standard dialog item ids.
enum : USHORT { DID_OK = 1, DID_CANCEL = 2, DID_ERROR = 0xFFFF };

// --- Control messages --------------------------------------------------------
enum : ULONG {
    BM_CLICK = 0x0120,
    BM_QUERYCHECKINDEX = 0x0121,
    BM_QUERYHILITE = 0x0122,
    BM_SETHILITE = 0x0123,
    BM_QUERYCHECK = 0x0124,
    BM_SETCHECK = 0x0125,
    BM_SETDEFAULT = 0x0126,

    EM_SETSEL = 0x0142,
    EM_SETTEXTLIMIT = 0x0143,

    LM_QUERYITEMCOUNT = 0x0160,
    LM_INSERTITEM = 0x0161,
    LM_SETTOPINDEX = 0x0162,
    LM_DELETEITEM = 0x0163,
    LM_SELECTITEM = 0x0164,
    LM_QUERYSELECTION = 0x0165,
    LM_SETITEMTEXT = 0x0166,
    LM_QUERYITEMTEXTLENGTH = 0x0167,
    LM_QUERYITEMTEXT = 0x0168,
    LM_DELETEALL = 0x016E,

    MM_SETITEMATTR = 0x0192,
    MM_QUERYITEMATTR = 0x0193,

    BKM_INSERTPAGE = 0x0353,
    BKM_SETPAGEWINDOWHWND = 0x0354,
    BKM_SETTABTEXT = 0x0355,
    BKM_SETDIMENSIONS = 0x0356,
    BKM_SETNOTEBOOKCOLORS = 0x0357,
    BKM_QUERYPAGEID = 0x0358,
    BKM_QUERYPAGEWINDOWHWND = 0x0359,
    BKM_TURNTOPAGE = 0x035A,
    BKM_QUERYPAGECOUNT = 0x035B,
};

// WM_CONTROL notification codes (high word of mp1).
enum : USHORT { BN_CLICKED = 1, BN_DBLCLICKED = 2, EN_CHANGE = 4, LN_SELECT = 1, LN_ENTER = 4 };

// List box item positions and answers.
inline constexpr SHORT LIT_END = -1;
inline constexpr SHORT LIT_SORTASCENDING = -2;
inline constexpr SHORT LIT_NONE = -1;
inline constexpr SHORT LIT_FIRST = -1;

// Menu item attributes.
enum : USHORT {
    MIA_CHECKED = 0x2000,
    MIA_DISABLED = 0x4000,
};

// Notebook.
enum : ULONG {
    BKA_MAJORTAB = 0x0001,
    BKA_PAGEBUTTON = 0x0100,
    BKA_BACKGROUNDPAGECOLOR = 0x0001,
    BKA_BACKGROUNDMAJORCOLOR = 0x0002,
    BKA_MAJOR = 0x0040,
    BKA_AUTOPAGESIZE = 0x0100,
    BKA_FIRST = 0x0004,
    BKA_LAST = 0x0002,
    BKA_NEXT = 0x0008,
    BKA_PREV = 0x0010,
    BKA_TOP = 0x0020,
};

// --- Styles --------------------------------------------------------------
enum : ULONG {
    WS_VISIBLE = 0x80000000u,
    WS_DISABLED = 0x40000000u,
    WS_GROUP = 0x00010000u,
    WS_TABSTOP = 0x00020000u,

    BS_PUSHBUTTON = 0x0000,
    BS_CHECKBOX = 0x0001,
    BS_AUTOCHECKBOX = 0x0002,
    BS_RADIOBUTTON = 0x0003,
    BS_AUTORADIOBUTTON = 0x0004,
    BS_HELP = 0x0100,
    BS_ICON = 0x0080,
    BS_NOPOINTERFOCUS = 0x0800,
    BS_DEFAULT = 0x0400,
};

// Button type in the low bits of a button's style.
inline constexpr ULONG BS_PRIMARYSTYLES = 0x000F;

// Window classes of dialog template items.
inline constexpr ULONG WC_BUTTON = 0xFFFF0003u;
inline constexpr ULONG WC_STATIC = 0xFFFF0005u;
inline constexpr ULONG WC_ENTRYFIELD = 0xFFFF0006u;
inline constexpr ULONG WC_LISTBOX = 0xFFFF0007u;
inline constexpr ULONG WC_MLE = 0xFFFF000Au;
inline constexpr ULONG WC_NOTEBOOK = 0xFFFF0028u;

// Static controls: the kind in the low bits, text layout above it.
inline constexpr ULONG SS_TEXT = 0x0001;
inline constexpr ULONG SS_ICON = 0x0003;
inline constexpr ULONG SS_GROUPBOX = 0x0005;
inline constexpr ULONG SS_PRIMARYSTYLES = 0x001F;
inline constexpr ULONG DT_LEFT = 0x0000;
inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_TOP = 0x0000;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_BOTTOM = 0x0800;
inline constexpr ULONG DT_WORDBREAK = 0x4000;

// Entry fields, multi-line entry fields, list boxes, notebooks.
inline constexpr ULONG ES_LEFT = 0x0000;
inline constexpr ULONG ES_AUTOSCROLL = 0x0004;
inline constexpr ULONG ES_MARGIN = 0x0008;
inline constexpr ULONG ES_READONLY = 0x0040;
inline constexpr ULONG ES_UNREADABLE = 0x0080;

inline constexpr ULONG MLS_WORDWRAP = 0x0001;
inline constexpr ULONG MLS_BORDER = 0x0002;
inline constexpr ULONG MLS_VSCROLL = 0x0004;
inline constexpr ULONG MLS_HSCROLL = 0x0008;
inline constexpr ULONG MLS_READONLY = 0x0010;

inline constexpr ULONG LS_MULTIPLESEL = 0x0001;
inline constexpr ULONG LS_NOADJUSTPOS = 0x0004;
inline constexpr ULONG LS_HORZSCROLL = 0x0008;

inline constexpr ULONG BKS_BACKPAGESBR = 0x0001;
inline constexpr ULONG BKS_MAJORTABRIGHT = 0x0040;
inline constexpr ULONG BKS_SQUARETABS = 0x0000;
inline constexpr ULONG BKS_SOLIDBIND = 0x0000;

// Default text limit of an entry field, as long as EM_SETTEXTLIMIT has not
// changed it.
inline constexpr ULONG kEntryFieldDefaultLimit = 32;

// Menu item styles.
enum : USHORT {
    MIS_TEXT = 0x0001,
    MIS_SEPARATOR = 0x0004,
    MIS_SUBMENU = 0x0010,
    MIS_HELP = 0x0200,
    MIS_BUTTONSEPARATOR = 0x0400,
};
// Window id of a frame's action bar.
inline constexpr USHORT FID_MENU = 0x8005;
// Id of the separators in menu templates.
inline constexpr USHORT MID_SEPARATOR = 0xFFFF;

enum : ULONG { QWL_STYLE = 0xFFFFFFFEu, QWL_USER = 0 };
enum : LONG { QW_PARENT = 5, QW_OWNER = 6 };
enum : LONG { QWS_ID = -1 };

// SWP flags (new position of WM_WINDOWPOSCHANGED).
enum : ULONG {
    SWP_MINIMIZE = 0x0400,
    SWP_MAXIMIZE = 0x0800,
    SWP_RESTORE = 0x1000,
};

struct SWP {
    ULONG fl = 0;
    LONG cy = 0, cx = 0, y = 0, x = 0;
    HWND hwndInsertBehind = nullptr;
    HWND hwnd = nullptr;
};

struct RECTL {
    LONG xLeft = 0, yBottom = 0, xRight = 0, yTop = 0;
};

// Frame creation flags.
inline constexpr ULONG FCF_TITLEBAR = 0x0001;
inline constexpr ULONG FCF_SYSMENU = 0x0002;
inline constexpr ULONG FCF_MENU = 0x0004;
inline constexpr ULONG FCF_MINBUTTON = 0x0010;
inline constexpr ULONG FCF_MAXBUTTON = 0x0020;
inline constexpr ULONG FCF_BORDER = 0x0100;
inline constexpr ULONG FCF_DLGBORDER = 0x0200;
inline constexpr ULONG FCF_ICON = 0x4000;

// Window parameters (SetButtonIcon's use of WM_QUERY/SETWINDOWPARAMS).
enum : ULONG { WPM_TEXT = 0x0001, WPM_CTLDATA = 0x0002 };
struct BTNCDATA {
    USHORT cb = 10;
    USHORT fsCheckState = 0;
    USHORT fsHiliteState = 0;
    HPOINTER hImage = nullptr;
};
struct WNDPARAMS {
    ULONG fsStatus = 0;
    ULONG cchText = 0;
    PSZ pszText = nullptr;
    ULONG cbPresParams = 0;
    void* pPresParams = nullptr;
    ULONG cbCtlData = 0;
    void* pCtlData = nullptr;
};

// Window List.
enum : ULONG { SWL_VISIBLE = 4, SWL_JUMPABLE = 2 };
struct SWCNTRL {
    HWND hwnd = nullptr;
    HWND hwndIcon = nullptr;
    ULONG hprog = 0;
    ULONG idProcess = 0;
    ULONG idSession = 0;
    ULONG uchVisibility = 0;
    ULONG fbJump = 0;
    char szSwtitle[64] = {};
    ULONG bProgType = 0;
};

enum : LONG { SV_CXSCREEN = 20, SV_CYSCREEN = 21 };
enum : ULONG { WA_ERROR = 2 };

// --- Anchor block, queue ----------------------------------------------------
HAB WinInitialize(ULONG options);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG queueSize);
BOOL WinDestroyMsgQueue(HMQ hmq);
// Posts a message to the queue itself. Only WM_QUIT is taken: the program is
// to end. Every modal loop that runs ends (its dialog is dismissed with
// DID_CANCEL; open message boxes and pull-down menus close), and until the
// queue is destroyed WinProcessDlg answers DID_CANCEL and WinMessageBox
// MBID_CANCEL at once, without showing anything. FALSE for other messages.
BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2);

// --- Dialogs ----------------------------------------------------------------
// Builds dialog `id` from the resources of `module` (pm_resources.h);
// WM_INITDLG has run before it returns. Hidden unless the template says
// visible. nullptr on failure. Sizes and positions of the template are dialog
// units; the dialog opens centred over its owner (or the screen).
HWND WinLoadDlg(HWND parent, HWND owner, PFNWP proc, HMODULE module, ULONG id, void* createParams);
// Shows the dialog and runs its modal loop until WinDismissDlg. The dialog
// disables its owner while it runs; a dialog dismissed during WM_INITDLG is
// never shown.
ULONG WinProcessDlg(HWND dialog);
// WinLoadDlg + WinProcessDlg + WinDestroyWindow.
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP proc, HMODULE module, ULONG id, void* createParams);
BOOL WinDismissDlg(HWND dialog, ULONG result);
// Default processing: WM_COMMAND dismisses with the command id, WM_CLOSE with
// DID_CANCEL, WM_HELP goes to the help request handler (see below), WM_SETICON
// and WM_UPDATEFRAME(FCF_MENU) finish the frame. A notebook page passes
// WM_COMMAND and WM_CLOSE on to the dialog that holds it.
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Creates a page window of a notebook (or any child dialog) from a template
// of the module its parent came from.
HWND WinLoadPageDlg(HWND parent, HWND owner, PFNWP proc, ULONG id);
// A window without a widget whose procedure receives what is sent to it.
HWND WinCreateObjectWindow(PFNWP proc);

// --- Messages ---------------------------------------------------------------
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);

// --- Windows ----------------------------------------------------------------
HWND WinWindowFromID(HWND parent, ULONG id);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);  // QWS_ID
BOOL WinShowWindow(HWND hwnd, BOOL show);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinEnableWindow(HWND hwnd, BOOL enable);
BOOL WinIsWindowEnabled(HWND hwnd);
ULONG WinQueryWindowULong(HWND hwnd, LONG index);
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG value);
void* WinQueryWindowPtr(HWND hwnd, LONG index);
BOOL WinSetWindowPtr(HWND hwnd, LONG index, void* p);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinSetFocus(HWND desktop, HWND hwnd);
HWND WinQueryFocus(HWND desktop);

// Sizes count the terminating NUL; texts are cut to fit.
// The lines of a multi-line entry field are separated by CR LF.
LONG WinQueryWindowText(HWND hwnd, LONG bufferSize, PSZ buffer);
BOOL WinSetWindowText(HWND hwnd, PCSZ text);
ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG bufferSize, PSZ buffer);
BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text);
BOOL WinQueryDlgItemShort(HWND dialog, ULONG id, SHORT* result, BOOL isSigned);
BOOL WinSetDlgItemShort(HWND dialog, ULONG id, USHORT value, BOOL isSigned);
// The name of a control that shows no text of its own, such as a push button
// that shows an icon: it is the button's tooltip and what a screen reader
// announces. Code page 437; a "~" mnemonic marker is dropped. This is the
// layer's own addition: PM had no place for such a name.
BOOL WinSetControlName(HWND control, PCSZ name);

// --- Resources ----------------------------------------------------------------
// Each looks in the resources registered for `module` (pm_resources.h).
HWND WinLoadMenu(HWND frame, HMODULE module, ULONG id);
HPOINTER WinLoadPointer(HWND desktop, HMODULE module, ULONG id);
LONG WinLoadString(HAB hab, HMODULE module, ULONG id, LONG bufferSize, PSZ buffer);

// Screen width and height in pixels of the primary screen.
LONG WinQuerySysValue(HWND desktop, LONG index);
HSWITCH WinAddSwitchEntry(const SWCNTRL* entry);
BOOL WinAlarm(HWND desktop, ULONG style);

// --- Message boxes ---------------------------------------------------------
enum : ULONG {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_INFORMATION = 0x0030,
    MB_WARNING = 0x0020,
    MB_ERROR = 0x0040,
};
enum : ULONG { MBID_OK = 1, MBID_CANCEL = 2 };

// A modal message box owned by `owner`; answers the button pressed.
ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, USHORT id, ULONG style);
// Tests answer message boxes without showing them: while a hook is set it
// receives text and caption and its answer is returned.
void pmSetMessageBoxHook(std::function<ULONG(PCSZ text, PCSZ caption)> hook);

// --- Help manager -------------------------------------------------------------
enum : ULONG {
    HM_MSG_BASE = 0x0220,
    HM_DISPLAY_HELP = HM_MSG_BASE + 0x0002,
    HM_EXT_HELP = HM_MSG_BASE + 0x0003,
    HM_GENERAL_HELP = HM_MSG_BASE + 0x0004,
    HM_HELP_INDEX = HM_MSG_BASE + 0x0006,
    HM_HELP_CONTENTS = HM_MSG_BASE + 0x0007,
    HM_SET_ACTIVE_WINDOW = HM_MSG_BASE + 0x0008,
    HM_SET_OBJCOM_WINDOW = HM_MSG_BASE + 0x0009,
    HM_SET_COVERPAGE_SIZE = HM_MSG_BASE + 0x000A,
    HM_INFORM = HM_MSG_BASE + 0x000B,
    HM_QUERY_DDF_DATA = HM_MSG_BASE + 0x000C,
};
enum : ULONG { HM_RESOURCEID = 0, HM_PANELNAME = 1 };
enum : ULONG { HMBT_NONE = 1, HMBT_ALL = 2, HMBT_FIT = 3 };
enum : ULONG { HMLS_SINGLELINE = 1, HMLS_DOUBLELINE = 2 };

struct HELPINIT {
    ULONG cb = sizeof(HELPINIT);
    ULONG ulReturnCode = 0;
    PCSZ pszTutorialName = nullptr;
    ULONG phtHelpTable = 0;  // 0xFFFF0000 | id for a help table resource
    HMODULE hmodHelpTableModule = 0;
    HMODULE hmodAccelActionBarModule = 0;
    ULONG idAccelTable = 0;
    ULONG idActionBar = 0;
    PCSZ pszHelpWindowTitle = nullptr;
    ULONG fShowPanelId = 0;
    PCSZ pszHelpLibraryName = nullptr;
};

HWND WinCreateHelpInstance(HAB hab, HELPINIT* init);
BOOL WinDestroyHelpInstance(HWND helpInstance);
BOOL WinAssociateHelpInstance(HWND helpInstance, HWND window);
HWND WinQueryHelpInstance(HWND window);

HDDF DdfInitialize(HWND helpInstance, ULONG bufferSize, ULONG increment);
BOOL DdfBeginList(HDDF ddf, ULONG termWidth, ULONG borderType, ULONG spacing);
BOOL DdfListItem(HDDF ddf, PCSZ term, PCSZ description);
BOOL DdfEndList(HDDF ddf);

// --- Seams of the layer -------------------------------------------------------
// Default processing of WM_HELP (from F1 or a BS_HELP button) asks this
// handler, with the dialog that received the request and the id of the control
// that has the focus (0 if none). The help manager registers itself here; no
// handler, or a handler answering false, leaves the request unanswered.
void pmSetHelpRequestHandler(std::function<bool(HWND dialog, USHORT focusId)> handler);
// Called right after a modal dialog has been shown and before its loop runs;
// tests use it to queue the key presses and clicks that act inside the loop.
void pmSetModalHook(std::function<void(HWND dialog)> hook);
