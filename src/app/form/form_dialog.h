// The application form: dialog 3500 with a notebook of four pages.
#pragma once

#include "app/resources/ids.h"
#include "pm/pm.h"

// Sent to a page: copy the controls into FormData, answer 1 when complete.
inline constexpr ULONG UM_CHECKPAGE = WM_USER + 1;

MRESULT FormDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT GeneralPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT LinesPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT NetworkPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ServerPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

void InitFormNotebook(HWND formDialog);
ULONG AddFormPage(HWND notebook, ULONG pageTemplate, ULONG tabString, PFNWP procedure);
void EnableIsdnFields(HWND page);
void UpdateServerFields(HWND page);
// 1 when every page is complete; else the first incomplete page is reported
// and turned to, and the answer is 0.
int CheckFormPages(HWND formDialog);
// Writes the form file and tells the sysop its name (or that it failed).
int WriteFormFile(HWND owner);
