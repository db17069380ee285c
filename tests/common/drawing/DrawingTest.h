#pragma once

// Resource ids of the drawing tests (dialogs and controls 31520-31539).
#define IDD_DRAWTEST_VIEWS      31520

#define IDC_DRAWTEST_SKETCH     31521
#define IDC_DRAWTEST_DIAGRAM    31522
#define IDC_DRAWTEST_SCENE      31523
#define IDD_DRAWTEST_FIGURES    31524

#define IDC_DRAWTEST_SHEET      31525
#define IDC_DRAWTEST_PROFILE    31526
#define IDC_DRAWTEST_SOLIDS     31527
#define IDD_DRAWTEST_BODIES     31528
#define IDC_DRAWTEST_BODIES     31529
