#pragma once

// Resource ids of the drawing tests (dialogs and controls 31520-31539).
#define IDD_DRAWTEST_VIEWS      31520

#define IDC_DRAWTEST_SKETCH     31521
#define IDC_DRAWTEST_DIAGRAM    31522
#define IDC_DRAWTEST_SCENE      31523
