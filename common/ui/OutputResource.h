#pragma once

// Resource ids of the output dialogs of the dialog framework. Dialogs and controls use the
// numbers the system has always used for them; new ones take 20000-20999.
#define IDD_DLGALLG             517
#define IDC_DLGALLG_FREETEXT    11071
#define IDC_DLGALLG_FIRSTPAGE   11072
#define IDC_DLGALLG_SPIN        11073
#define IDC_DLGALLG_PAGEBREAK   11075
#define IDC_DLGALLG_THICKLINES  11138
