/*
 * Helpers that work in place on point and integer lists: copying polygon lists, dropping repeats
 * while keeping first occurrences, sorting, swapping points and checking that coordinates are
 * finite.
 */
#include "PolyFieldLists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

void AssignPolygons(const XYZVectorVector& source, XYZVectorVector* pTarget)
{
    // A null target is ignored and copying a list onto itself is skipped.
    if (pTarget && pTarget != &source)
        *pTarget = source;
}

void RemoveDuplicatePoints(XYZVector& points)
{
    XYZVector kept;
    kept.reserve(points.size());
    for (const XYZ& p : points) {
        bool bRepeat = false;
        for (const XYZ& q : kept) {
            // Each point is compared with every kept one, using the later point's eps. With eps
            // 0.001, (0, 0, 0) then (0.0005, 0, 0) keeps only the first.
            if (std::fabs(q.x - p.x) < p.eps && std::fabs(q.y - p.y) < p.eps && std::fabs(q.z - p.z) < p.eps) {
                bRepeat = true;
                break;
            }
        }
        if (!bRepeat)
            kept.push_back(p);
    }
    points.swap(kept);
}

void RemoveDuplicateInts(INTVector& values)
{
    std::unordered_set<int> seen;
    INTVector kept;
    for (int v : values) {
        // The insert's second member is true only the first time a value is seen.
        if (seen.insert(v).second)
            kept.push_back(v);
    }
    values.swap(kept);
}

void SortInts(INTVector& values, bool bAscending)
{
    if (bAscending)
        std::sort(values.begin(), values.end());
    else
        std::sort(values.begin(), values.end(), std::greater<int>());
}

void SwapPoints(CSBPunkt& a, CSBPunkt& b)
{
    const CSBPunkt t(a);
    a = b;
    b = t;
}

bool PointsFinite(const XYZVector& points)
{
    for (const XYZ& p : points) {
        // NaN and infinities both fail; an empty list gives true.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    }
    return true;
}
