/*
 * Implements a plane-based area with no boundary of its own: the virtual boundary tests report no
 * boundary point, no crossing and no inside point, and derived areas override them.
 * ExtendLineToBoundary and GetLocalPointInPlane use only those virtuals and the plane's coordinate
 * conversions, so they work through whatever boundary a derived class supplies.
 */
#include "CSBFlaeche.h"

CSBFlaeche::CSBFlaeche()
{
    m_nType = TYPE_FLAECHE;
}

CSBFlaeche::CSBFlaeche(const CSBFlaeche& other) : CSBEbene(other)
{
    m_nType = TYPE_FLAECHE;
}

CSBFlaeche& CSBFlaeche::operator=(const CSBFlaeche& other)
{
    CSBEbene::operator=(other);
    return *this;
}

BOOL CSBFlaeche::IsEmpty() const
{
    return FALSE;
}

BOOL CSBFlaeche::IsOnBoundary(const CSBPunkt& point, double* pPosition, BOOL bLimit) const
{
    return FALSE;
}

int CSBFlaeche::IntersectGerade(const CSBGerade& line, CArray<CSBPunkt>& points) const
{
    return 0;
}

BOOL CSBFlaeche::IsInside(const CSBPunkt& point) const
{
    return FALSE;
}

BOOL CSBFlaeche::GetLocalPointInPlane(const CSBPunkt& point, CSBPunkt& local) const
{
    if (IsEmpty())
        return FALSE;
    double a = 0.0;
    double b = 0.0;
    // Used only as the in-plane test; a and b are discarded.
    if (!GetLocalCoordinates(point, a, b))
        return FALSE;
    return GlobalToLocal(point, local);
}

CSBPunkt CSBFlaeche::GetCharacteristicPoint() const
{
    return CSBPunkt(m_origin);
}

BOOL CSBFlaeche::ExtendLineToBoundary(const CSBGerade& segment, BOOL bForward, CSBGerade& extension) const
{
    CArray<CSBPunkt> points;
    if (IntersectGerade(segment, points) == 0)
        return FALSE;

    // Among the boundary points off the segment, the nearest one on the asked side; on a tie
    // the later one.
    int chosen = -1;
    double chosenT = 0.0;
    for (int i = 0; i < static_cast<int>(points.GetSize()); ++i) {
        double t = 0.0;
        double inside = 0.0;
        // Skips points inside the segment's [0,1] window and points off its line; t is the
        // parameter on the unbounded line.
        if (segment.GetParameter(points[i], inside, TRUE) || !segment.GetParameter(points[i], t, FALSE))
            continue;
        if (!IsOnBoundary(points[i], NULL, TRUE))
            continue;
        if (bForward ? t <= 1.0 : t >= 0.0)
            continue;
        // Forward keeps the smallest t above 1 and backward the largest below 0. For a segment
        // from (0,0,0) to (1,0,0) with boundary points at t -2, 0.5 and 3, forward picks 3 and
        // backward picks -2.
        if (chosen < 0 || (bForward ? t <= chosenT : t >= chosenT)) {
            chosen = i;
            chosenT = t;
        }
    }
    if (chosen < 0)
        return FALSE;
    extension.SetThroughPoints(segment.PointAt(bForward ? 1.0 : 0.0), points[chosen]);
    return TRUE;
}
