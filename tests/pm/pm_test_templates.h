// The layer tests' own resources: five small dialogs, three notebook pages,
// a menu, a few strings, a help table and icons, registered as module 0.
#pragma once

#include "pm/pm.h"

enum : USHORT {
    // A hidden dialog with a text, an OK icon button and a help button.
    kBoxDialog = 100,
    kBoxText = 101,
    kBoxOk = 102,
    kBoxHelp = 103,

    // A main window: icons in its template, a minimise button and menu 200.
    kFrameDialog = 200,
    kFrameGroup = 201,
    kFrameIconButton = 202,
    kFrameButton = 203,
    kFrameIcon = 204,

    // Entry fields, check boxes, a radio group and a row of push buttons.
    kFieldsDialog = 300,
    kFieldsName = 302,
    kFieldsPath = 303,
    kFieldsUpload = 304,
    kFieldsParams = 305,  // created disabled
    kFieldsSecret = 306,  // masked
    kFieldsNames = 308,   // "Sinnvolle ~Namen"
    kFieldsStart = 309,
    kFieldsStep = 310,
    kFieldsJunk = 312,  // radio group of three, automatic
    kFieldsNef = 313,
    kFieldsTtick = 314,
    kFieldsOk = 315,  // the default button
    kFieldsCancel = 316,
    kFieldsHelp = 317,

    // A list box with buttons and no default button.
    kListDialog = 400,
    kList = 401,
    kListFilter = 402,
    kListDone = 403,
    kListCancel = 404,
    kListHelp = 405,
    kListAll = 406,

    // A notebook of three pages.
    kBookDialog = 500,
    kBook = 501,
    kBookOk = 502,
    kBookCancel = 503,
    kBookHelp = 504,
    kPageOne = 510,
    kPageOneFirst = 511,
    kPageOneSecond = 512,
    kPageTwo = 520,
    kPageTwoCheck = 521,
    kPageThree = 530,
    kPageThreeLines = 531,
    kPageThreeEntry = 532,

    // Menu 200 of the frame dialog: pull-downs and their items.
    kFrameMenu = 200,
    kMenuFile = 210,
    kMenuNew = 211,
    kMenuReplace = 213,
    kMenuEdit = 220,
    kMenuCopy = 221,
    kMenuPaste = 222,
    kMenuMark = 223,
    kMenuTools = 230,
    kMenuExit = 232,
    kMenuHelp = 240,

    // Strings: the tab texts of the pages, and one in code page 437.
    kTabOne = 550,
    kTabTwo = 551,
    kTabThree = 552,
    kGreeting = 553,

    // Help table 900 names the box and the list dialog.
    kHelpTable = 900,
    kBoxPanel = 911,
    kListPanel = 921,
    kListFocusPanel = 922,  // for help while the list has the focus

    // Icons.
    kIconSquare = 10,
    kIconRound = 11,
};

// Gives the GUI test program its resources: called by the shared main.
void registerTestResources();

// The notebook dialog set up the way a program does it: three pages from
// their templates, each with RecordingDlgProc (pm_test_support.h).
MRESULT BookDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
