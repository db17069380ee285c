#pragma once

#include "CPilePreviewDlgResu.h"

// The axially loaded pile's preview page "Ergebnis Ausgabe", the result sketch of the chosen
// proof: the page both modules share, under the module's name.
typedef CPilePreviewDlgResu CPelkPreviewDlgResu;
