// Shorthands of the dialog templates: window classes and the styles the
// dialogs share. One name stands for one set of bits; where two dialogs
// give a kind of control different bits (a check box that starts a group of
// its own, a group box that does not), the names differ as well.
#pragma once

#include "pm/pm.h"

// Window classes.
inline constexpr ULONG kText = WC_STATIC;
inline constexpr ULONG kEntry = WC_ENTRYFIELD;
inline constexpr ULONG kButton = WC_BUTTON;

inline constexpr ULONG kVis = WS_VISIBLE;

// Static texts and group boxes. A group box that starts a group keeps the
// arrow keys among the buttons of one box or row.
inline constexpr ULONG kLabel = SS_TEXT | DT_LEFT | DT_TOP | kVis;
inline constexpr ULONG kRightLabel = SS_TEXT | DT_RIGHT | DT_TOP | kVis;
inline constexpr ULONG kCentredLabel = SS_TEXT | DT_CENTER | DT_TOP | kVis;
inline constexpr ULONG kNote = SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK | kVis;
inline constexpr ULONG kBox = SS_GROUPBOX | WS_GROUP | kVis;
inline constexpr ULONG kBoxNoGroup = SS_GROUPBOX | kVis;

// Entry fields; a hidden one shows no text (passwords).
inline constexpr ULONG kField = ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | kVis;
inline constexpr ULONG kHiddenField = kField | ES_UNREADABLE;

// Buttons. A help button asks for help by its style and takes no focus from
// the mouse.
inline constexpr ULONG kPush = BS_PUSHBUTTON | WS_TABSTOP | kVis;
inline constexpr ULONG kHelpPush = kPush | BS_HELP | BS_NOPOINTERFOCUS;
inline constexpr ULONG kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | kVis;
inline constexpr ULONG kGroupCheck = kCheck | WS_GROUP;
inline constexpr ULONG kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | kVis;
inline constexpr ULONG kRadio = BS_AUTORADIOBUTTON | kVis;

// The frame of a dialog that can be moved but not resized.
inline constexpr ULONG kFrame = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
