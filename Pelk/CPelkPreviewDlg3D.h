#pragma once

#include "CPilePreviewDlg3D.h"

// The axially loaded pile's preview page "3D - Ansicht", the 3D sketch: the page both modules share,
// under the module's name.
typedef CPilePreviewDlg3D CPelkPreviewDlg3D;
