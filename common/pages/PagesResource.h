#pragma once

// Resource ids of the shared input and result pages. Dialogs, bitmaps and controls keep the
// numbers the system has always used for them; ids this folder invents lie in 21000-21999.

// Variable sheet page.
#define IDD_DLGVARDEF               509
#define IDC_DLGVARDEF_GRID          11050

// Load-combination dialogs.
#define IDD_LKDLG                   510
#define IDC_LKDLG_VIEWRULES         11054
#define IDC_LKDLG_GENERATE          11055
#define IDC_LKDLG_GAMMAINF          11110
#define IDC_LKDLG_GAMMASUP          11111
#define IDC_LKDLG_ALTITUDE          11129
#define IDC_LKDLG_ALTITUDE_LABEL    11130
#define IDC_LKDLG_GRID              25058
#define IDD_LKRESULTDLG             511
#define IDC_LKRESULTDLG_GRID        11057

// Value import dialogs; both import dialogs have the help button IDHELP (9).
#define IDD_DLGIMPORTVAL            522
#define IDD_DLGSIMPLEIMPORTVAL      536
#define IDD_DLGIMPVALWARNING        562
#define IDC_IMPORTVAL_POSITIONS     11076
#define IDC_IMPORTVAL_TREE          11077
#define IDC_IMPORTVAL_GRID          11079
#define IDC_IMPORTVAL_ADD           11080
#define IDC_IMPORTVAL_REMOVE        11081
#define IDC_IMPORTVAL_REMOVEALL     11082
#define IDC_IMPVALWARNING_TREE      11159
#define IDC_IMPVALWARNING_REMOVEALL 11160
#define IDC_IMPVALWARNING_REASON    21000
#define IDB_IMPORTVAL_REMOVEALL     146
#define IDB_IMPORTVAL_REMOVE        166
#define IDB_IMPORTVAL_ADD           167

// Material dialog.
#define IDD_COMMONMATE03            516
#define IDC_MATE03_BETON_GROUP      11064
#define IDC_MATE03_BETON_GRID       11065
#define IDC_MATE03_STAHL_GROUP      11066
#define IDC_MATE03_STAHL_GRID       11067
#define IDC_MATE03_EDITOR           11068

// Common results page.
#define IDD_COMMONRESULTS           6552
#define IDC_RESULTS_PATH            11082
#define IDC_RESULTS_TEXT            11126
#define IDC_RESULTS_TEGY            11127
#define IDC_RESULTS_LIST            22058
#define IDC_RESULTS_TREE            53034
#define IDC_RESULTS_DOCUMENT        53346

// Pictures of the design codes on the pile modules' control pages.
#define IDB_NORM_SIA                543
#define IDB_NORM_DIN                544
#define IDB_NORM_ECNA               545
#define IDB_NORM_EC                 547
