#pragma once

#include "PileOutputSwitches.h"

// What the output-control dialog ("Ausgabe") of the result document edits: the output switches,
// the user's preset and the sketch switches of the position.
struct PileOutputChoice
{
    PileOutputSwitches ausg;
    PileOutputSwitches user;
    int skizze2d = 0;
    int skizze3d = 0;
};

// One check-box row of an output grid: its label (translated) and its switch.
struct PileOutputRow
{
    const char* pszLabel;
    int& (*field)(PileOutputChoice& choice);
};

// A module's output-control dialog: its texts, the rows of its text and graphic grids and the
// column weights (label, box).
struct PileOutputTable
{
    const char* pszTrFile;
    const char* pszSection;
    const PileOutputRow* pTextRows;
    int nTextRows;
    const PileOutputRow* pGraphicRows;
    int nGraphicRows;
    int nLabelWeight;
    int nCheckWeight;
};
