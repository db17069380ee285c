#pragma once

#include "CPilePreviewDlg2D.h"

// The axially loaded pile's preview page "2D - Ansicht", the 2D sketch: the page both modules share,
// under the module's name.
typedef CPilePreviewDlg2D CPelkPreviewDlg2D;
