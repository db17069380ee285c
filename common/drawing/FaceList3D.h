#pragma once

#include <windows.h>

#include "CPolyField.h"
#include "XYZ.h"

class CVistrel3D;

// The faces of round solids for one 3D control, drawn in one colour: a polygon field.
class FaceList3D : public CPolyField
{
public:
    // nReflective != 0: the faces reflect light. The control is not owned (may be null).
    FaceList3D(CVistrel3D* pControl, COLORREF colour, int nReflective);

    // Adds the faces of a prism with division1 sides of the diameter about the axis p1-p2 (the
    // extrusion of a circle of division1 points). division2 is not read; nothing for fewer than
    // three sides or a zero axis.
    void AddCircularSolid(int division1, int division2, XYZ p1, XYZ p2, double diameter);
    // Sends the colour and every face as a filled polygon; nothing for an empty list.
    void Draw() { CPolyField::Draw(nullptr, false, false); }
    using CPolyField::Draw;
};
