#pragma once

#include <afx.h>

#include <vector>

#include "ViewOptions.h"

// The sketch and view options of a pile position, stored as attributes of input/"steu" in front
// of the control switches. Both pile modules keep this record (the axially loaded pile adds the
// design codes of its "norm" child, which it reads itself).
struct PileViewOptions : ViewOptions
{
    // The reset values: every switch on, text scales 1.0, ausgabesw off, no perspective.
    PileViewOptions();

    void Reset();
    // The attributes of the element; a missing one reads as the document default (see the .cpp),
    // which differs from the reset value for bLastfall3, the socket and strengthening switches and
    // the result graphics.
    void ReadXml(int hSteu);
    // Every attribute in the file's order; "perspektive3d" only when there is a perspective.
    // bFixTextScale: a text scale of 0 or less is set to 1.0 in the record first.
    void WriteXml(int hSteu, bool bFixTextScale);

    int berart;                     // kept for the calculation library
    int lastfall;                   // design situation: 0 permanent/transient, 1 temporary
    int bLastfall3;
    std::vector<float> perspektive3d;   // the 3D view as the control gave it
    CString skizze2d_datei;         // pictures last saved for the result document
    CString skizze3d_datei;
    bool ausgabesw;
    CString m_strElementName;       // "steu"
};
