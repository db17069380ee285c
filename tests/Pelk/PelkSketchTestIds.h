#pragma once

// The test dialog with two 2D graph controls for pictures of the side view.
#define IDD_PELKTEST_SKETCHES   31620
#define IDC_PELKTEST_SKETCH1    31621
#define IDC_PELKTEST_SKETCH2    31622
