#pragma once

#include <windows.h>

#include "XYZ.h"

class CVistrel3D;

// Collects the faces of solids for one 3D control and draws them in one colour.
class FaceList3D
{
public:
    // nReflective != 0: the faces reflect light. The control is not owned (may be null).
    FaceList3D(CVistrel3D* pControl, COLORREF colour, int nReflective);

    // The faces of a prism with division1 sides of the diameter about the axis p1-p2: both ends
    // and the sides. division2 is not read; nothing for fewer than three sides or a zero axis.
    void AddCircularSolid(int division1, int division2, XYZ p1, XYZ p2, double diameter);
    // Sends the colour and every face as a filled polygon; nothing for an empty list.
    void Draw();

    XYZVectorVector m_faces;

private:
    CVistrel3D* m_pControl;
    COLORREF m_colour;
    bool m_bReflective;
};
