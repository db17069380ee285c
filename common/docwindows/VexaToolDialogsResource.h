#pragma once
// Resource ids of the document editor: symbols, script and settings, progress.

// Symbol window: 52 Greek letters, then 93 characters of the Symbol font.
#define IDD_VEXA_SYMBOL                 11513
#define IDC_SYMBOL_SIZE                 1001
#define IDC_SYMBOL_SPIN                 1003
#define IDC_SYMBOL_FIRST                11570
#define IDC_SYMBOL_LAST                 11714
#define IDC_SYMBOL_GREEK_GROUP          1004
#define IDC_SYMBOL_SPECIAL_GROUP        1005
#define IDC_SYMBOL_SIZE_LABEL           1006

// Settings of the editor.
#define IDD_VEXA_SETTINGS               103
#define IDC_SETTINGS_ERRORS             1007
#define IDC_SETTINGS_OVERWRITTEN        1008
#define IDC_SETTINGS_UNKNOWN            1009
#define IDC_SETTINGS_LT_COMMAND         1023
#define IDC_SETTINGS_LT_HIDE            1024
#define IDC_SETTINGS_FIRST_PAGE         1025
#define IDC_SETTINGS_FIRST_PAGE_LABEL   1026

// Script files of the document's formulas.
#define IDD_VEXA_VBS                    104
#define IDC_VBS_TRX_FILE                1009
#define IDC_VBS_USER_FILE               1010
#define IDC_VBS_EDIT_TRX                1011
#define IDC_VBS_EDIT_USER               1012
#define IDC_VBS_EDIT_SCRIPT             1013
#define IDC_VBS_CHOOSE_USER             1014
#define IDC_VBS_HELP                    1015
#define IDC_VBS_SCRIPT_HELP             1016
#define IDC_VBS_NOTE                    1017
#define IDC_VBS_GROUP                   1018
#define IDC_VBS_TRX_LABEL               1019
#define IDC_VBS_USER_LABEL              1020
#define IDC_VBS_SCRIPT_LABEL            1021

// Progress window; the caption's string id has no text in the resources.
#define IDD_PROGRESS                    504
#define IDS_PROGRESS_CAPTION            505
#define IDC_PROGRESS_BAR                11000
#define IDC_PROGRESS_PERCENT            11001
#define IDC_PROGRESS_STATUS             11002
