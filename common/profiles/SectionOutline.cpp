#include "SectionOutline.h"

#include <cmath>

namespace
{
const int kDefaultCirclePoints = 28;
const double kPi = 3.14159265358979323846;

// The cross-shaped outline as multiples of r: a, b and c are 0.35, 0.40 and 0.55.
const XY kCross[] = {
    { 0.35, 1.0 },   { 0.40, 0.55 },   { 0.55, 0.55 },   { 0.55, 0.40 },   { 1.0, 0.35 },
    { 1.0, -0.35 },  { 0.55, -0.40 },  { 0.55, -0.55 },  { 0.40, -0.55 },  { 0.35, -1.0 },
    { -0.35, -1.0 }, { -0.40, -0.55 }, { -0.55, -0.55 }, { -0.55, -0.40 }, { -1.0, -0.35 },
    { -1.0, 0.35 },  { -0.55, 0.40 },  { -0.55, 0.55 },  { -0.40, 0.55 },  { -0.35, 1.0 },
};
}

XYVector MakeSectionOutline(int nKind, double dx, double dy, double r, int n)
{
    XYVector points;
    if (nKind == 0) {
        if (n < 1)
            n = kDefaultCirclePoints;
        for (int k = 0; k < n; ++k) {
            const double angle = k * 2.0 * kPi / n;
            points.push_back({ static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)) });
        }
    }
    else if (nKind == 1) {
        for (const XY& p : kCross)
            points.push_back({ p.x * r, p.y * r });
    }
    for (XY& p : points) {
        p.x += dx;
        p.y += dy;
    }
    return points;
}
