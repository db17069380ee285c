#pragma once

#include "CPilePreviewDlgRTF.h"

// The axially loaded pile's preview page "Vorschau Ausgabe", the result document: the page
// both modules share, under the module's name.
typedef CPilePreviewDlgRTF CPelkPreviewDlgRTF;
