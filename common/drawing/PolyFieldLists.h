#pragma once

// Small helpers on the point and integer lists of the polygon fields.

#include "CSBPunkt.h"
#include "DrawRecordVectors.h"
#include "XYZ.h"

// target := copies of the source's polygons, in order.
void AssignPolygons(const XYZVectorVector& source, XYZVectorVector* pTarget);
// Removes every point repeating an earlier one (each coordinate strictly closer than the later
// point's eps); the first occurrence stays, the order of the rest is kept.
void RemoveDuplicatePoints(XYZVector& points);
// Removes every value equal to an earlier one; the order of the rest is kept.
void RemoveDuplicateInts(INTVector& values);
void SortInts(INTVector& values, bool bAscending);
void SwapPoints(CSBPunkt& a, CSBPunkt& b);
// Every coordinate of every point is finite.
bool PointsFinite(const XYZVector& points);
