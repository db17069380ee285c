#pragma once

#include "XY.h"

// Sizes and outlines of catalogue profiles (the global g_StdProfile) for the drawings and the 3D
// scene. Lengths from the catalogue come out multiplied by 10. Each function by folder and
// profile index has a twin by folder display name and profile name.

// The outline with its arcs flattened into 3 points each, every coordinate multiplied by
// scalePercent / 100, then moved by (dx, dy); empty for an index -1.
void GetProfileOutlinePointsAt(int nFolder, int nProfile, double dx, double dy, XYVector& points, int nScalePercent);
void GetProfileOutlinePoints(const char* pszFolder, const char* pszProfile, double dx, double dy, XYVector& points,
                             int nScalePercent);

// Width and height of the outline and, when asked, the vertical offset of the part's centroid;
// the outputs that are not null are 0 first. The profile's type, -1 for an index -1.
int GetProfileDimensionsAt(int nFolder, int nProfile, double* pWidth, double* pHeight, double* pOffset);
int GetProfileDimensions(const char* pszFolder, const char* pszProfile, double* pWidth, double* pHeight,
                         double* pOffset);

double GetProfileCentroidOffsetAt(int nFolder, int nProfile);
double GetProfileCentroidOffset(const char* pszFolder, const char* pszProfile);

// Width and height of the outline, multiplied by 10 once more.
void GetProfileExtentsAt(int nFolder, int nProfile, double out[2]);
void GetProfileExtents(const char* pszFolder, const char* pszProfile, double out[2]);

// Main dimensions of a rolled I (type 0) with the mean of its plate radii; for any other
// profile bu gets the width and hs the height of the outline.
void GetIProfileDimensionsAt(int nFolder, int nProfile, double* pBo, double* pBu, double* pHs, double* pTo,
                             double* pTu, double* pTs, double* pR);
void GetIProfileDimensions(const char* pszFolder, const char* pszProfile, double* pBo, double* pBu, double* pHs,
                           double* pTo, double* pTu, double* pTs, double* pR);

// Type 5: bo, hs + ts and ts; any other profile: the height, the width and 0.
void GetType5DimensionsAt(int nFolder, int nProfile, double* pFirst, double* pSecond, double* pThird);
void GetType5Dimensions(const char* pszFolder, const char* pszProfile, double* pFirst, double* pSecond,
                        double* pThird);
