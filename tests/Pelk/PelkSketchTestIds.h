#pragma once

// The test dialog with two 2D graph controls and a 3D one for pictures of the sketches.
#define IDD_PELKTEST_SKETCHES   31620
#define IDC_PELKTEST_SKETCH1    31621
#define IDC_PELKTEST_SKETCH2    31622
#define IDC_PELKTEST_SCENE      31623
