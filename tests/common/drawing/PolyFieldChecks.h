#pragma once

// Independent geometry of polygon fields for the tests: areas, volumes and closedness computed
// from the points alone.

#include <map>
#include <string>

#include "XYZ.h"

struct Vec3d
{
    double x, y, z;
};

// The polygon's area vector (Newell): its length is the area, its direction the normal by the
// right-hand rule. A repeated first point changes nothing.
Vec3d AreaVector(const XYZVector& polygon);
double PolygonArea(const XYZVector& polygon);
double TotalArea(const XYZVectorVector& polygons);
// Mean of the distinct corners.
Vec3d Centroid(const XYZVectorVector& polygons);
// Volume of a convex body from its faces, each taken as area times distance from an inner point
// over 3, whatever the faces' turning sense.
double ConvexVolume(const XYZVectorVector& polygons);
// How often each piece of edge is used, after splitting every edge at the corners lying on it;
// a closed surface uses every piece exactly twice. Answers the pieces used otherwise ("" when
// none), as text for the failure message.
std::string OpenEdges(const XYZVectorVector& polygons);
// Every face turns outwards: its area vector points away from the inner point (convex bodies).
bool FacesTurnOutwards(const XYZVectorVector& polygons, Vec3d inner);
