#pragma once

// Resource ids of the axially loaded pile's dialogs. Dialogs, bitmaps and controls keep the
// numbers the system has always used for them; ids this folder invents lie in 25000-25999.

// The module's icon, the first of the library.
#define IDI_PELK                    25000

// Main dialog.
#define IDD_PELK_MAIN               4504
#define IDC_PELK_TAB                19064
#define IDC_PELK_PLACEHOLDER        19065

// Control page.
#define IDD_PELK_STEU               4501
#define IDC_STEU_NORM_GROUP         25001
#define IDC_STEU_NORM_EC            19114
#define IDC_STEU_NORM_DIN           19115
#define IDC_STEU_NORM_SIA           19116
#define IDC_STEU_NORM_ECNA          19117
#define IDC_STEU_ANNEX              13386
#define IDC_STEU_LKMANUELL          19023
#define IDC_STEU_OUTPUT_GROUP       25002
#define IDC_STEU_GENERAL            19140
#define IDC_STEU_OUTPUT             19137
#define IDC_STEU_SITUATION_GROUP    19011
#define IDC_STEU_SITUATION_1        19110
#define IDC_STEU_SITUATION_2        19111
#define IDC_STEU_CHECK_GROUP        25003
#define IDC_STEU_PFAHLLAENGE        19124
#define IDC_STEU_PFAHLDURCH         19125
#define IDC_STEU_FUSSVERB           19127
#define IDC_STEU_REDFUSS            19128
#define IDC_STEU_REDPFAHL           19129
#define IDC_STEU_ECKWERTE           19130
#define IDC_STEU_NEIGUNG            19131
#define IDC_STEU_TRAEGER            19132
#define IDC_STEU_PICTURE_DIN        19133
#define IDC_STEU_PICTURE_EC         19134
#define IDC_STEU_PICTURE_SIA        19135
#define IDC_STEU_PICTURE_ECNA       19136

// Output control.
#define IDD_PELK_AUSGABE            4516
#define IDC_AUSGABE_TEXTGRID        19139
#define IDC_AUSGABE_GRAPHICSGRID    19142
#define IDC_AUSGABE_PRESET          19141
#define IDC_AUSGABE_GENERAL         19022
#define IDC_AUSGABE_PRESET_LABEL    25004

// Geometry page.
#define IDD_PELK_GEOM               4505
#define IDC_GEOM_NAME_LABEL         25005
#define IDC_GEOM_NAME               19126
#define IDC_GEOM_GRID01             19121
#define IDC_GEOM_GRID02             19119

// Soil layers page.
#define IDD_PELK_BOME               4503
#define IDC_BOME_GRID               19053

// Loads page.
#define IDD_PELK_LAST               4511
#define IDC_LAST_LOADS              19067
#define IDC_LAST_SERVICE            19068
#define IDC_LAST_LOADCASES          19069
#define IDC_LAST_IMPORT             19014
#define IDC_LAST_ACTIONS            19015
#define IDC_LAST_PICTURE            25006
#define IDB_LAST_SIGNS              4518

// Pictures of the preview's buttons "bearbeiten" and "drucken".
#define IDB_PELK_PREVIEW_EDIT       180
#define IDB_PELK_PREVIEW_PRINT      181
