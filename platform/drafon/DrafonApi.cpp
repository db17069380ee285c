// Exported call of the section-drawing library; it checks its arguments and lets no exception
// out.
#include "drafon.h"

#include <dorn.h>

#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
// Chords per full circle of an arc.
const int kChordsPerCircle = 72;
// Largest coordinate drawn, well inside GDI's 32-bit range.
const double kMaxCoordinate = 1e8;

// Accepts screen, memory and both kinds of metafile context, so any other handle is refused before
// drawing starts.
bool IsDeviceContext(HGDIOBJ h)
{
    const DWORD dwType = GetObjectType(h);
    return dwType == OBJ_DC || dwType == OBJ_MEMDC || dwType == OBJ_METADC || dwType == OBJ_ENHMETADC;
}

// The contours of the outline with the arcs as chords, in cm.
std::vector<std::vector<std::pair<double, double>>> Contours(const std::vector<DORN_DRAWPT>& points)
{
    std::vector<std::vector<std::pair<double, double>>> contours;
    for (size_t i = 0; i < points.size(); ++i) {
        const DORN_DRAWPT& pt = points[i];
        // Code 0 starts a new contour. The first point opens one whatever its code.
        if (pt.nCode == 0 || contours.empty())
            contours.emplace_back();
        // Points with codes 2 and -2 are arc centres and are not drawn themselves. Every other
        // point is a vertex.
        if (pt.nCode != 2 && pt.nCode != -2) {
            contours.back().emplace_back(pt.y, pt.z);
            continue;
        }
        // An arc centre needs a start point before it and an end point after it. At either end of
        // the list it is dropped.
        if (i == 0 || i + 1 >= points.size())
            continue;
        const DORN_DRAWPT& a = points[i - 1];
        const DORN_DRAWPT& b = points[i + 1];
        // The radius comes from the start point alone. For the end point only its angle is used.
        const double r = std::hypot(a.y - pt.y, a.z - pt.z);
        const double a1 = std::atan2(a.z - pt.z, a.y - pt.y);
        double sweep = std::atan2(b.z - pt.z, b.y - pt.y) - a1;
        // Counter-clockwise arcs turn by (0, 2 pi], clockwise ones by [-2 pi, 0).
        if (pt.nCode > 0) {
            while (sweep <= 0.0)
                sweep += 2.0 * kPi;
        } else {
            while (sweep >= 0.0)
                sweep -= 2.0 * kPi;
        }
        // Example: a quarter turn gives ceil(0.25·72) = 18 chords. k = 1..17 adds the inner
        // points, and the end point is added as the next vertex.
        const int n = static_cast<int>(std::ceil(std::fabs(sweep) / (2.0 * kPi) * kChordsPerCircle));
        for (int k = 1; k < n; ++k) {
            const double angle = a1 + sweep * k / n;
            contours.back().emplace_back(pt.y + r * std::cos(angle), pt.z + r * std::sin(angle));
        }
    }
    return contours;
}

int DrawSection(int hObj, HDC hDC, double dScale)
{
    if (!IsDeviceContext(hDC) || !std::isfinite(dScale) || dScale <= 0.0)
        return -1;
    int nCount = 0;
    // The first call passes no buffer and only asks for the count.
    if (DORN_PRO_GetDrawingPoints(hObj, nullptr, &nCount) != 0 || nCount <= 0)
        return -1;
    std::vector<DORN_DRAWPT> points(nCount);
    if (DORN_PRO_GetDrawingPoints(hObj, points.data(), &nCount) != 0)
        return -1;
    // Every point is converted before anything is drawn, so an outline out of range draws nothing.
    std::vector<std::vector<POINT>> polylines;
    for (const auto& contour : Contours(points)) {
        std::vector<POINT> polyline;
        for (const auto& p : contour) {
            const double x = p.first * dScale;
            const double y = p.second * dScale;
            // The test is written negated so that NaN fails too. Example: scale 100 and a point at
            // 2e6 cm gives 2e8, which is refused.
            if (!(std::fabs(x) <= kMaxCoordinate && std::fabs(y) <= kMaxCoordinate))
                return -1;
            polyline.push_back(POINT{ static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y)) });
        }
        polylines.push_back(polyline);
    }
    for (const std::vector<POINT>& polyline : polylines) {
        // A contour of fewer than two points draws nothing.
        if (polyline.size() >= 2)
            Polyline(hDC, polyline.data(), static_cast<int>(polyline.size()));
    }
    return 0;
}

}  // namespace

int Drafon_DrawSection(int hObj, INT_PTR hTarget, double dScale)
{
    // Exceptions such as std::bad_alloc from the vectors become -1.
    try {
        return DrawSection(hObj, reinterpret_cast<HDC>(hTarget), dScale);
    } catch (...) {
        return -1;
    }
}
