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
