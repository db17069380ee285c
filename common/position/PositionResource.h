#pragma once

// Resource ids of the position-data layer. Ids it invents lie in 22000-22999; the dialogs
// and controls below keep their fixed numbers.
#define IDD_SHORTINFO           508
#define IDC_SHORTINFO_TEXT      13368

// Plausibility dialogs (both use one template).
#define IDD_PLAUSIBILITAET          518
#define IDC_PLAU_START              3       // "Berechnung starten", where "Abbrechen" would be
#define IDC_PLAU_TREE               10098
#define IDC_PLAU_JUMP               11116
#define IDC_PLAU_ERRORS             11117
#define IDC_PLAU_WARNINGS           11118
#define IDC_PLAU_ERRORS_LABEL       11119
#define IDC_PLAU_WARNINGS_LABEL     11120
#define IDC_PLAU_HEADING            11137

// Icons of the program database's image list (results tree and list, value import), at the
// numbers the program descriptions and the pages name.
#define IDI_PROGDB_RESULT           104
#define IDI_PROGDB_PROOF_HOLDS      105
#define IDI_PROGDB_TEXT             106
#define IDI_PROGDB_PROOF_FAILS      107
#define IDI_PROGDB_PILE             110
#define IDI_PROGDB_FOLDER           163
#define IDI_PROGDB_POSITION         165
#define IDI_PROGDB_WARNING          169
#define IDI_PROGDB_VALUE            173
#define IDI_PROGDB_NOTE             174
#define IDI_PROGDB_ROW              519
#define IDI_PROGDB_MODULE_PROOF     520
#define IDI_PROGDB_FOLDER_OPEN      521
#define IDI_PROGDB_SUM              530
