// The dialog templates, one definition per dialog; resources.cpp indexes them.
#pragma once

#include "app/resources/resources.h"

extern const DialogTemplate kMainDialog;         // 3000
extern const DialogTemplate kProductInfoDialog;  // 3045
extern const DialogTemplate kNoticeDialog;       // 3041
extern const DialogTemplate kAreaMarkDialog;     // 3010
extern const DialogTemplate kMaximusDialog;      // 3053
extern const DialogTemplate kAdeptDialog;        // 3600
extern const DialogTemplate kTickerDialog;       // 3065
extern const DialogTemplate kDummyTicDialog;     // 3068
extern const DialogTemplate kFileboneDialog;     // 3630
extern const DialogTemplate kFormDialog;         // 3500
extern const DialogTemplate kGeneralPage;        // 3510
extern const DialogTemplate kLinesPage;          // 3530
extern const DialogTemplate kNetworkPage;        // 3550
extern const DialogTemplate kServerPage;         // 3570
extern const DialogTemplate kMailerDialog;       // 3650
extern const DialogTemplate kOrderDialog;        // 3660
extern const DialogTemplate kChangesDialog;      // 3700
