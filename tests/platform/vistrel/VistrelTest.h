#pragma once

// Resource ids of the graph-control tests (dialogs 31500-31519, controls 1500-1519).
#define IDD_VTTEST_GRAPHS  31500
#define IDD_VTTEST_TINY    31501

#define IDC_VTTEST_2D      1500
#define IDC_VTTEST_3D      1501
