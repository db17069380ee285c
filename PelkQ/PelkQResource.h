#pragma once

// Resource ids of the laterally loaded pile's dialogs. Dialogs, bitmaps and controls keep the
// numbers the system has always used for them; ids this folder invents lie in 24000-24999.

// The module's icon, the first of the library.
#define IDI_PELKQ                   24000

// Main dialog.
#define IDD_PELKQ_MAIN              4504
#define IDC_PELKQ_TAB               19064
#define IDC_PELKQ_PLACEHOLDER       19065

// Control page.
#define IDD_PELKQ_STEU              4501
#define IDC_STEU_NORM_GROUP         19012
#define IDC_STEU_NORM_EC            19114
#define IDC_STEU_NORM_DIN           19115
#define IDC_STEU_NORM_SIA           19116
#define IDC_STEU_NORM_ECNA          19117
#define IDC_STEU_ANNEX              13386
#define IDC_STEU_LKMANUELL          19023
#define IDC_STEU_OUTPUT_GROUP       24001
#define IDC_STEU_GENERAL            19140
#define IDC_STEU_OUTPUT             19137
#define IDC_STEU_SITUATION_GROUP    19011
#define IDC_STEU_SITUATION_1        19110
#define IDC_STEU_SITUATION_2        19111
#define IDC_STEU_RAUM               19145
#define IDC_STEU_PICTURE_DIN        19133
#define IDC_STEU_PICTURE_EC         19134
#define IDC_STEU_PICTURE_SIA        19135
#define IDC_STEU_PICTURE_ECNA       19136

// Output control.
#define IDD_PELKQ_AUSGABE           4516
#define IDC_AUSGABE_TEXTGRID        19139
#define IDC_AUSGABE_GRAPHICSGRID    19142
#define IDC_AUSGABE_PRESET          19141
#define IDC_AUSGABE_PRESET_LABEL    24002

// Geometry page.
#define IDD_PELKQ_GEOM              4505
#define IDC_GEOM_NAME_LABEL         24003
#define IDC_GEOM_NAME               19126
#define IDC_GEOM_GRID01             19121
#define IDC_GEOM_GRID02             19119
#define IDC_GEOM_MATERIAL           19146

// Soil layers page.
#define IDD_PELKQ_BOME              4503
#define IDC_BOME_GRID               19053

// Loads page.
#define IDD_PELKQ_LAST              4511
#define IDC_LAST_LOADS              19067
#define IDC_LAST_SERVICE            19068
#define IDC_LAST_LOADCASES          19069
#define IDC_LAST_SURCHARGE          19072
#define IDC_LAST_IMPORT             19014
#define IDC_LAST_ACTIONS            19015

// Result dialog: a tree of the results, their text and the output button.
#define IDD_PELKQ_RESULT            26002
#define IDC_PELKQ_RESULT_TREE       26002
#define IDC_PELKQ_RESULT_TEXT       26003
#define IDC_PELKQ_RESULT_OUTPUT     26004
