#pragma once

// Resource ids of the page tests (31000-31099).
#define IDD_PAGESTEST_HOST      31000
#define IDD_PAGESTEST_LOADS     31010
#define IDC_PAGESTEST_LASTFAELLE 31011
#define IDD_PAGESTEST_GRAPH     31020
#define IDC_PAGESTEST_GRAPH     31021
