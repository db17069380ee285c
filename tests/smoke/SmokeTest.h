#pragma once

// Resource ids of the smoke test's dialog (dialogs 100-199, controls 1000-1099).
#define IDD_SMOKE            100
#define IDC_SMOKE_LABEL      1000
#define IDC_SMOKE_EDIT       1001
