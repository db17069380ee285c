/*
 * Reads outlines and dimensions of catalogue profiles from the global g_StdProfile. The index
 * queries fetch either the outline polyline or the section values, and scale the lengths by 10.
 * Each name query resolves folder and profile indexes through FindProfile, then calls its index
 * twin. Width and height come from the bounding box of the outline drawn at 1000 percent. The
 * centroid offset comes from a temporary section object that is calculated and then deleted.
 */
#include "ProfileDimensions.h"

#include <afxtempl.h>

#include "CStdProfile.h"
#include "PointListHelpers.h"

namespace {

// Number of points each outline arc is flattened into.
const int kArcPoints = 3;
// Scale percent for the dimension queries: factor 10 on every outline coordinate.
const int kDrawingScale = 1000;

// Null outputs are skipped, so callers may ask for any subset of the values.
void ZeroOutputs(std::initializer_list<double*> outputs)
{
    for (double* p : outputs)
        if (p)
            *p = 0.0;
}

}  // namespace

void GetProfileOutlinePointsAt(int nFolder, int nProfile, double dx, double dy, XYVector& points, int nScalePercent)
{
    points.clear();
    // With an index -1 the list stays empty, so the scaling and the move below do nothing.
    if (nFolder != -1 && nProfile != -1) {
        CArray<double> ys, zs;
        // The outline comes back as separate y and z arrays, which are paired here into x and y.
        g_StdProfile.GetOutlinePolyline(nFolder, nProfile, ys, zs, kArcPoints);
        for (INT_PTR i = 0; i < ys.GetSize(); ++i)
            points.push_back(XY{ ys[i], zs[i] });
    }
    // Example: nScalePercent 1000 gives f 10, so a 20 by 30 outline becomes 200 by 300 before the
    // move.
    const double f = nScalePercent / 100.0;
    for (XY& p : points) {
        p.x *= f;
        p.y *= f;
    }
    MovePoints(points, dx, dy);
}

int GetProfileDimensionsAt(int nFolder, int nProfile, double* pWidth, double* pHeight, double* pOffset)
{
    // The outputs are zeroed first so that each non-null output holds 0 on the early return and
    // when the offset lookup fails.
    ZeroOutputs({ pWidth, pHeight, pOffset });
    if (nFolder == -1 || nProfile == -1)
        return -1;
    XYVector points;
    // At scale 1000 the bounding-box width and height are the catalogue lengths times 10.
    GetProfileOutlinePointsAt(nFolder, nProfile, 0.0, 0.0, points, kDrawingScale);
    if (pWidth)
        *pWidth = PointsMaxX(points) - PointsMinX(points);
    if (pHeight)
        *pHeight = PointsMaxY(points) - PointsMinY(points);
    if (pOffset) {
        // A section object is made only when an offset is asked for; -1 means it could not be
        // made.
        const int hObj = g_StdProfile.CreateSectionObjectAt(nFolder, nProfile, -1);
        if (hObj != -1) {
            DORN_PRO_Calculate(hObj);
            Tqs part = {};
            // Only a non-negative result fills the offset, and the part value is multiplied by
            // -10: 1.5 gives -15.
            if (DORN_PRO_GetResultTqs(hObj, 0, &part) >= 0)
                *pOffset = -10.0 * part.d[kTqsOffset16];
            // The object is deleted once it was created, whether or not the result could be read.
            CStdProfile::DeleteSectionObject(hObj);
        }
    }
    return g_StdProfile.GetProfileKind(nFolder, nProfile);
}

double GetProfileCentroidOffsetAt(int nFolder, int nProfile)
{
    double dOffset = 0.0;
    GetProfileDimensionsAt(nFolder, nProfile, nullptr, nullptr, &dOffset);
    return dOffset;
}

void GetProfileExtentsAt(int nFolder, int nProfile, double out[2])
{
    XYVector points;
    GetProfileOutlinePointsAt(nFolder, nProfile, 0.0, 0.0, points, kDrawingScale);
    // The outline is at factor 10 and is multiplied by 10 again, so a catalogue width of 20 gives
    // 2000.
    out[0] = 10.0 * (PointsMaxX(points) - PointsMinX(points));
    out[1] = 10.0 * (PointsMaxY(points) - PointsMinY(points));
}

void GetIProfileDimensionsAt(int nFolder, int nProfile, double* pBo, double* pBu, double* pHs, double* pTo,
                             double* pTu, double* pTs, double* pR)
{
    ZeroOutputs({ pBo, pBu, pHs, pTo, pTu, pTs, pR });
    // Only kind 0 reads the section values; other kinds and index -1 fall back to the box of the
    // outline.
    if (nFolder == -1 || nProfile == -1 || g_StdProfile.GetProfileKind(nFolder, nProfile) != 0) {
        GetProfileDimensionsAt(nFolder, nProfile, pBu, pHs, nullptr);
        return;
    }
    Gqs gqs = {};
    Sqs sqs = {};
    CArray<CStdProfile::SBlechRadien> plates;
    g_StdProfile.GetSectionValues(nFolder, nProfile, &gqs, &sqs, &plates);
    // Pairs each output with its Sqs field, so the null check and the factor 10 are written once.
    const std::pair<double*, double> values[] = { { pBo, sqs.bo }, { pBu, sqs.bu }, { pHs, sqs.hs },
                                                  { pTo, sqs.to }, { pTu, sqs.tu }, { pTs, sqs.ts } };
    for (const auto& value : values)
        if (value.first)
            *value.first = 10.0 * value.second;
    // The running midpoint of every radius that is not 0, in plate order.
    double r = 0.0;
    bool bFirst = true;
    for (INT_PTR i = 0; i < plates.GetSize(); ++i)
        for (double e : { plates[i].r0, plates[i].r1, plates[i].r2, plates[i].r3 }) {
            if (e == 0.0)
                continue;
            // Zero radii leave r unchanged; radii 2, 4 and 6 give r as 2, then 3, then 4.5. With
            // no radius, r stays 0.
            r = bFirst ? e : (r + e) / 2.0;
            bFirst = false;
        }
    if (pR)
        *pR = 10.0 * r;
}

void GetType5DimensionsAt(int nFolder, int nProfile, double* pFirst, double* pSecond, double* pThird)
{
    ZeroOutputs({ pFirst, pSecond, pThird });
    if (nFolder == -1 || nProfile == -1 || g_StdProfile.GetProfileKind(nFolder, nProfile) != 5) {
        GetProfileDimensionsAt(nFolder, nProfile, pSecond, pFirst, nullptr);
        return;
    }
    Sqs sqs = {};
    g_StdProfile.GetSectionValues(nFolder, nProfile, nullptr, &sqs, nullptr);
    // ts enters the second value too: hs 20 and ts 1 give 210 for pSecond and 10 for pThird.
    const double third = 10.0 * sqs.ts;
    if (pFirst)
        *pFirst = 10.0 * sqs.bo;
    if (pThird)
        *pThird = third;
    if (pSecond)
        *pSecond = 10.0 * sqs.hs + third;
}

// ---------------------------------------------------------------------------------------------
// The same by names.

namespace {

void FindIndexes(const char* pszFolder, const char* pszProfile, int& nFolder, int& nProfile)
{
    // Each caller presets both indexes to -1, and the index functions treat -1 as no profile.
    g_StdProfile.FindProfile(pszFolder, pszProfile, nFolder, nProfile);
}

}  // namespace

void GetProfileOutlinePoints(const char* pszFolder, const char* pszProfile, double dx, double dy, XYVector& points,
                             int nScalePercent)
{
    int nFolder = -1, nProfile = -1;
    FindIndexes(pszFolder, pszProfile, nFolder, nProfile);
    GetProfileOutlinePointsAt(nFolder, nProfile, dx, dy, points, nScalePercent);
}

int GetProfileDimensions(const char* pszFolder, const char* pszProfile, double* pWidth, double* pHeight,
                         double* pOffset)
{
    int nFolder = -1, nProfile = -1;
    FindIndexes(pszFolder, pszProfile, nFolder, nProfile);
    return GetProfileDimensionsAt(nFolder, nProfile, pWidth, pHeight, pOffset);
}

double GetProfileCentroidOffset(const char* pszFolder, const char* pszProfile)
{
    int nFolder = -1, nProfile = -1;
    FindIndexes(pszFolder, pszProfile, nFolder, nProfile);
    return GetProfileCentroidOffsetAt(nFolder, nProfile);
}

void GetProfileExtents(const char* pszFolder, const char* pszProfile, double out[2])
{
    int nFolder = -1, nProfile = -1;
    FindIndexes(pszFolder, pszProfile, nFolder, nProfile);
    GetProfileExtentsAt(nFolder, nProfile, out);
}

void GetIProfileDimensions(const char* pszFolder, const char* pszProfile, double* pBo, double* pBu, double* pHs,
                           double* pTo, double* pTu, double* pTs, double* pR)
{
    int nFolder = -1, nProfile = -1;
    FindIndexes(pszFolder, pszProfile, nFolder, nProfile);
    GetIProfileDimensionsAt(nFolder, nProfile, pBo, pBu, pHs, pTo, pTu, pTs, pR);
}

void GetType5Dimensions(const char* pszFolder, const char* pszProfile, double* pFirst, double* pSecond,
                        double* pThird)
{
    int nFolder = -1, nProfile = -1;
    FindIndexes(pszFolder, pszProfile, nFolder, nProfile);
    GetType5DimensionsAt(nFolder, nProfile, pFirst, pSecond, pThird);
}
