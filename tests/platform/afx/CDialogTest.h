#pragma once

// Resource ids of the window tests (dialogs 31300-31319, controls 1100-1199, string 31320).
#define IDD_AFXTEST_FORM       31300
#define IDD_AFXTEST_EMPTY      31301
#define IDD_AFXTEST_PAGE       31302
#define IDD_AFXTEST_MISSING    31319

#define IDC_AFXTEST_NAME       1100
#define IDC_AFXTEST_COUNT      1101
#define IDC_AFXTEST_LENGTH     1102
#define IDC_AFXTEST_UNSIGNED   1103
#define IDC_AFXTEST_LONG       1104
#define IDC_AFXTEST_WATER      1105
#define IDC_AFXTEST_BORED      1106
#define IDC_AFXTEST_DRIVEN     1107
#define IDC_AFXTEST_DISPLACE   1108
#define IDC_AFXTEST_SOIL       1109
#define IDC_AFXTEST_CUSTOM     1110
#define IDC_AFXTEST_LABEL      1111
#define IDC_AFXTEST_OTHER      1112
#define IDC_AFXTEST_APPLY      1113

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Window class of the custom control in the form template (registered by the tests).
#define AFXTEST_CUSTOM_CLASS   "TrxAfxTestCustom"
