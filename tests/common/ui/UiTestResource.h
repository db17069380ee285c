#pragma once

// Resource ids of the grid tests (30000-30099).
#define IDD_UITEST_GRIDPAGE 30000
#define IDC_UITEST_GRID 30001

// The rich-text box and output-settings tests (30100-30199).
#define IDD_UITEST_RICHTEXT 30100
#define IDC_UITEST_RICHTEXT 30101
