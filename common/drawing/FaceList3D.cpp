#include "FaceList3D.h"

#include <afx.h>

#include <cmath>

#include "CVistrel3D.h"
#include "PointListHelpers.h"

namespace {

struct Vec
{
    double x, y, z;
};

Vec Cross(Vec a, Vec b)
{
    return Vec{ a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

double Length(Vec a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

Vec Scaled(Vec a, double f)
{
    return Vec{ a.x * f, a.y * f, a.z * f };
}

}  // namespace

FaceList3D::FaceList3D(CVistrel3D* pControl, COLORREF colour, int nReflective)
    : m_pControl(pControl), m_colour(colour), m_bReflective(nReflective != 0)
{
}

void FaceList3D::AddCircularSolid(int division1, int division2, XYZ p1, XYZ p2, double diameter)
{
    const Vec axis = { p2.x - p1.x, p2.y - p1.y, p2.z - p1.z };
    const double length = Length(axis);
    if (division1 < 3 || length == 0.0)
        return;
    // A frame across the axis: u and v of the radius's length.
    const Vec w = Scaled(axis, 1.0 / length);
    const Vec helper = std::fabs(w.x) < 0.9 ? Vec{ 1.0, 0.0, 0.0 } : Vec{ 0.0, 1.0, 0.0 };
    Vec u = Cross(w, helper);
    const double r = std::fabs(diameter) / 2.0;
    u = Scaled(u, r / Length(u));
    const Vec v = Cross(w, u);

    XYZVector bottom;
    XYZVector top;
    for (const XY& c : CirclePoints(1.0, division1)) {
        const Vec off = { c.x * u.x + c.y * v.x, c.x * u.y + c.y * v.y, c.x * u.z + c.y * v.z };
        bottom.push_back(MakePoint3D(p1.x + off.x, p1.y + off.y, p1.z + off.z));
        top.push_back(MakePoint3D(p2.x + off.x, p2.y + off.y, p2.z + off.z));
    }
    const size_t n = bottom.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        m_faces.push_back(MakePoint3DList4(bottom[i], bottom[j], top[j], top[i]));
    }
    m_faces.push_back(XYZVector(bottom.rbegin(), bottom.rend()));
    m_faces.push_back(top);
}

void FaceList3D::Draw()
{
    if (!m_pControl || m_faces.empty())
        return;
    m_pControl->SetStyle(m_colour, m_bReflective, "", 0, 0.0f);
    for (const XYZVector& face : m_faces) {
        CArray<float> xyz;
        const int n = Points3DToFloats(face, xyz);
        m_pControl->DrawPolygonPtr(static_cast<short>(n), xyz.GetData(), TRUE);
    }
}
