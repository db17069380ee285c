#pragma once
// Resource ids of the document editor: formula overview, search and replace, input values.

// Formula overview "Übersicht Formeln"
#define IDD_VEXA_DLGFORMULA 11505
#define IDC_VEXA_FORMULA_GRID 11556
#define IDC_VEXA_FORMULA_GROUP 11555

// Search "Suchen" and replace "Ersetzen"; both share their control ids
#define IDD_VEXA_DLGSEARCH 11510
#define IDD_VEXA_DLGREPLACE 11511
#define IDC_VEXA_SEARCH_TEXT 11557
#define IDC_VEXA_SEARCH_CASE 11558
#define IDC_VEXA_SEARCH_WORD 11559
#define IDC_VEXA_SEARCH_UP 11560
#define IDC_VEXA_SEARCH_DOWN 11561
#define IDC_VEXA_SEARCH_WHOLETEXT 11562
#define IDC_VEXA_REPLACE_TEXT 11563
#define IDC_VEXA_REPLACE_ASK 11564
#define IDC_VEXA_REPLACE_ALL 11565
#define IDC_VEXA_SEARCH_LABEL 11566
#define IDC_VEXA_REPLACE_LABEL 11567
#define IDC_VEXA_SEARCH_DIRECTION 11568
#define IDC_VEXA_SEARCH_HINT 11569

// Input values "Eingabeparameter"; the grid has the template's number
#define IDD_VEXA_DLGINPUTVAL 11622
#define IDC_VEXA_INPUTVAL_GRID 11622
#define IDC_VEXA_INPUTVAL_GROUP 11623
