// The 3D primitives of the drawing context: solids from registered profiles, texts and
// dimensions. The control takes floats; every coordinate is converted when it is passed.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "CVistrel3D.h"
#include "Float3.h"
#include "PointListHelpers.h"

namespace {

// n points on the circle of radius r as float pairs; the first point is not repeated.
std::vector<float> CircleProfile(double r, int n)
{
    std::vector<float> xy;
    for (const XY& p : CirclePoints(r, n)) {
        xy.push_back(static_cast<float>(p.x));
        xy.push_back(static_cast<float>(p.y));
    }
    return xy;
}

// The closed rectangle of width w and depth c about the origin, five points.
std::vector<float> RectangleProfile(double w, double c)
{
    const float hw = static_cast<float>(w / 2.0);
    const float hc = static_cast<float>(c / 2.0);
    return std::vector<float>{ hw, hc, hw, -hc, -hw, -hc, -hw, hc, hw, hc };
}

}  // namespace

int CDrawContext::RoundSegments(int segments) const
{
    return m_style.fullSegments ? segments : segments / 2;
}

long CDrawContext::ExtrudeId(long id) const
{
    return m_style.fullSegments ? id : -id;
}

long CDrawContext::AddProfile(CVistrel3D* pControl, const std::vector<float>& xy)
{
    return pControl->AddProfile(static_cast<long>(xy.size() / 2), xy.data());
}

void CDrawContext::ShowAxes3D(CVistrel3D* pControl, BOOL bAxes, BOOL bAxisCross, BOOL bLabels)
{
    if (pControl)
        pControl->ShowAxes(bAxes, bAxisCross, bLabels);
}

void CDrawContext::SetAxisLabels3D(CVistrel3D* pControl, BOOL bShow, const char* pszX, const char* pszY,
                                   const char* pszZ)
{
    if (pControl)
        pControl->SetAxisLabels(bShow, pszX, pszY, pszZ);
}

void CDrawContext::DrawCylinder3D(CVistrel3D* pControl, const XYZSegment& axis, float diameter, int segments)
{
    const int n = RoundSegments(segments);
    if (!pControl || diameter == 0.0f || n < 1)
        return;
    const long id = ExtrudeId(AddProfile(pControl, CircleProfile(std::fabs(diameter) / 2.0, n)));
    const Float3 start = ToFloats(axis.start);
    const Float3 end = ToFloats(axis.end);
    pControl->Extrude(start.v, end.v, id, id, 0.0f);
}

void CDrawContext::DrawCylinder3D(CVistrel3D* pControl, XYZ p1, XYZ p2, float diameter, int segments)
{
    XYZSegment axis;
    axis.Set(p1, p2);
    DrawCylinder3D(pControl, axis, diameter, segments);
}

void CDrawContext::DrawSteppedSolid3D(CVistrel3D* pControl, const XYZSegment& axis, double size1, double size2,
                                      int steps, const std::function<std::vector<float>(double size)>& profile)
{
    // Piece by piece from the axis end towards its start, each half as long as the one before:
    // the size is size1 at the end and size2 in the middle and shrinks towards the start like
    // a square root of the distance.
    const double span = std::fabs(size2 - size1);
    double p = 100.0;
    XYZ end = axis.end;
    double prev = size1;
    double cur = size2;
    for (int i = 0; i < steps; ++i) {
        p /= 2.0;
        if (p < 1.0)
            break;
        const XYZ mid = axis.PointAt(p);
        const long idPrev = AddProfile(pControl, profile(prev));
        const long idCur = AddProfile(pControl, profile(cur));
        const Float3 from = ToFloats(mid);
        const Float3 to = ToFloats(end);
        pControl->Extrude(from.v, to.v, ExtrudeId(idCur), ExtrudeId(idPrev), 0.0f);
        end = mid;
        prev = cur;
        cur = std::min(size2, size1 + std::sqrt(p / 100.0) * span);
    }
}

void CDrawContext::DrawFrustum3D(CVistrel3D* pControl, const XYZSegment& axis, float d1, float d2, int segments,
                                 int steps)
{
    const int n = RoundSegments(segments);
    if (!pControl || n < 1)
        return;
    DrawSteppedSolid3D(pControl, axis, std::fabs(d1), std::fabs(d2), steps,
                       [n](double d) { return CircleProfile(d / 2.0, n); });
}

void CDrawContext::DrawFrustum3D(CVistrel3D* pControl, XYZ p1, XYZ p2, float d1, float d2, int segments, int steps)
{
    XYZSegment axis;
    axis.Set(p1, p2);
    DrawFrustum3D(pControl, axis, d1, d2, segments, steps);
}

void CDrawContext::DrawFrustumBetweenCorners3D(CVistrel3D* pControl, XYZ p1, XYZ p2, float diameter1,
                                               float diameter2, int segments)
{
    if (!pControl)
        return;
    const int n = RoundSegments(segments);
    if (n < 1)
        AfxThrowInvalidArgException();
    const long idA = AddProfile(pControl, CircleProfile(std::fabs(diameter1) / 2.0, n));
    const long idB = AddProfile(pControl, CircleProfile(std::fabs(diameter2) / 2.0, n));
    const float low[3] = { static_cast<float>(std::min(p1.x, p2.x)), static_cast<float>(std::min(p1.y, p2.y)),
                           static_cast<float>(std::min(p1.z, p2.z)) };
    const float high[3] = { static_cast<float>(std::max(p1.x, p2.x)), static_cast<float>(std::max(p1.y, p2.y)),
                            static_cast<float>(std::max(p1.z, p2.z)) };
    pControl->Extrude(low, high, idB, idA, 0.0f);
}

void CDrawContext::DrawTaperedBox3D(CVistrel3D* pControl, const XYZSegment& axis, float depth, float w1, float w2,
                                    int steps)
{
    if (!pControl)
        return;
    const double c = depth;
    DrawSteppedSolid3D(pControl, axis, std::fabs(w1), std::fabs(w2), steps,
                       [c](double w) { return RectangleProfile(w, c); });
}

void CDrawContext::DrawTaperedBox3D(CVistrel3D* pControl, XYZ p1, XYZ p2, float depth, float w1, float w2, int steps)
{
    XYZSegment axis;
    axis.Set(p1, p2);
    DrawTaperedBox3D(pControl, axis, depth, w1, w2, steps);
}

void CDrawContext::DrawExtrusion3D(CVistrel3D* pControl, XYVector outline, double z1, double z2)
{
    if (!pControl || outline.empty())
        return;
    if (outline.back().x == outline.front().x && outline.back().y == outline.front().y)
        outline.pop_back();
    if (outline.empty())
        return;
    // x is mirrored: the control's profile axes, looking down the extrusion from +z, run the
    // other way round.
    std::vector<float> xy;
    for (const XY& p : outline) {
        xy.push_back(static_cast<float>(-p.x));
        xy.push_back(static_cast<float>(p.y));
    }
    const long id = ExtrudeId(AddProfile(pControl, xy));
    const float top[3] = { 0.0f, 0.0f, static_cast<float>(std::max(z1, z2)) };
    const float bottom[3] = { 0.0f, 0.0f, static_cast<float>(std::min(z1, z2)) };
    pControl->Extrude(top, bottom, id, id, 0.0f);
}

void CDrawContext::DrawText3D(CVistrel3D* pControl, XYZ position, double unused, double reference, double guard,
                              XYZ direction, const char* pszText, double percent)
{
    if (!pControl || guard == 0.0)
        return;
    const double height = reference * (percent < 0.0 ? 20.0 : percent) / 100.0;
    const Float3 pos = ToFloats(position);
    const Float3 dir = ToFloats(direction);
    pControl->DrawText(pos.v, dir.v, static_cast<float>(height), static_cast<float>(reference), pszText);
}

void CDrawContext::DrawDimension3D(CVistrel3D* pControl, XYZ p1, XYZ p2, const char* pszText)
{
    if (!pControl)
        return;
    // The active colour stays in force for the following 3D primitives.
    m_style.lineColour = m_style.activeColour;
    m_style.lineStyle = 0;
    SendStyle3D(pControl);

    const bool bDiffX = p1.x != p2.x;
    const bool bDiffY = p1.y != p2.y;
    const bool bDiffZ = p1.z != p2.z;
    // The ticks lie off the line by a small offset along the first axis across it.
    float offset[3] = { 0.0f, 0.0f, 0.0f };
    if (bDiffY || bDiffZ)
        offset[0] = 0.001f;
    else if (bDiffX)
        offset[1] = 0.001f;
    else
        offset[0] = 0.001f;
    const Float3 a = ToFloats(p1);
    const Float3 b = ToFloats(p2);
    const float c[3] = { a.v[0] + offset[0], a.v[1] + offset[1], a.v[2] + offset[2] };
    const float d[3] = { static_cast<float>(p2.x - p1.x), static_cast<float>(p2.y - p1.y),
                         static_cast<float>(p2.z - p1.z) };
    pControl->DrawDimension(a.v, b.v, c, d, pszText);
}
