/*
 * Appends round solids to a face list by extruding a circle between two points.
 */
#include "FaceList3D.h"

#include <cmath>

#include "NumberHelpers.h"
#include "PointListHelpers.h"

FaceList3D::FaceList3D(CVistrel3D* pControl, COLORREF colour, int nReflective)
    : CPolyField(pControl, colour, nReflective != 0)
{
}

void FaceList3D::AddCircularSolid(int division1, int /*division2*/, XYZ p1, XYZ p2, double diameter)
{
    // Fewer than 3 divisions, or coincident points, draw nothing; the negated test also rejects a
    // NaN distance.
    if (division1 < 3 || !(Distance3D(p1, p2) > 0.0))
        return;
    // The solid starts from a copy of this field and is appended once extruded.
    CPolyField solid(*this);
    solid.Extrude(p1, p2, CirclePoints(std::fabs(diameter) / 2.0, division1));
    Append(solid);
}
