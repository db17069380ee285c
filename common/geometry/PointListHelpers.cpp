/*
 * Works on plain point records (XY, XYFloat, XYZ) held in std::vector lists and converts them to
 * and from float arrays and the CSB geometry classes. Every 3D point built through MakeXYZ gets
 * the fixed eps. Move, rotate and scale all work on vectors. The pointer-and-count forms copy the
 * n points into a vector, call the vector form and copy the result back. Rotation and scaling
 * about a centre move the points to the origin, transform them and move them back. Extents go
 * through one template that keeps the first element as the starting result.
 */
#include "PointListHelpers.h"

#include <algorithm>
#include <cmath>

#include "CSBMatrix.h"
#include "CSBVektor.h"

namespace {

// This is the eps stored in every XYZ that MakeXYZ builds.
const double kPointEps = 0.0001;

XYZ MakeXYZ(double x, double y, double z)
{
    XYZ p;
    p.eps = kPointEps;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

XYZ ToXYZ(const CSBPunkt& p)
{
    return MakeXYZ(p.x, p.y, p.z);
}

// Equal at four decimals: both rounded to whole ten-thousandths. The key stays a double
// (a whole number): a 32-bit key would overflow above 214748 and merge all larger values.
double RoundedKey(double v)
{
    // Rounding is half up on the scaled value. For example, 1.23456 and 1.23459 both become 12346,
    // so they count as equal.
    return std::floor(v * 10000.0 + 0.5);
}

// The scan is linear over all values kept so far, so n points cost up to n² comparisons. The first
// value of each group is kept as given, not rounded.
void AppendDistinct(std::vector<double>& values, double v)
{
    const double key = RoundedKey(v);
    for (double known : values) {
        if (RoundedKey(known) == key)
            return;
    }
    values.push_back(v);
}

// Largest or smallest field of a list, 0 for an empty list. A NaN never replaces the result.
template <class T, class List, class Field, class Better>
T Extreme(const List& items, Field field, Better better)
{
    // The first element seeds the result. If that element is NaN, it stays the result, because
    // every comparison with NaN is false.
    T result = items.empty() ? T(0) : field(items[0]);
    for (const auto& item : items) {
        const T v = field(item);
        if (better(v, result))
            result = v;
    }
    return result;
}

bool IsGreater(double a, double b) { return a > b; }
bool IsLess(double a, double b) { return a < b; }

}  // namespace

int IntsMax(std::vector<int> values)
{
    // An empty list gives 0, the same as a list whose extreme element is 0.
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

int IntsMin(std::vector<int> values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double DoublesMax(std::vector<double> values)
{
    return Extreme<double>(values, [](double v) { return v; }, IsGreater);
}

double DoublesMin(std::vector<double> values)
{
    return Extreme<double>(values, [](double v) { return v; }, IsLess);
}

double PointsMaxX(XYVector points)
{
    return Extreme<double>(points, [](const XY& p) { return p.x; }, IsGreater);
}

double PointsMinX(XYVector points)
{
    return Extreme<double>(points, [](const XY& p) { return p.x; }, IsLess);
}

double PointsMaxY(XYVector points)
{
    return Extreme<double>(points, [](const XY& p) { return p.y; }, IsGreater);
}

double PointsMinY(XYVector points)
{
    return Extreme<double>(points, [](const XY& p) { return p.y; }, IsLess);
}

float FloatPointsMaxX(XYFloatVector points)
{
    return Extreme<float>(points, [](const XYFloat& p) { return p.x; }, IsGreater);
}

float FloatPointsMinX(XYFloatVector points)
{
    return Extreme<float>(points, [](const XYFloat& p) { return p.x; }, IsLess);
}

float FloatPointsMaxY(XYFloatVector points)
{
    return Extreme<float>(points, [](const XYFloat& p) { return p.y; }, IsGreater);
}

float FloatPointsMinY(XYFloatVector points)
{
    return Extreme<float>(points, [](const XYFloat& p) { return p.y; }, IsLess);
}

XY& SetPoint2D(XY& p, double x, double y)
{
    p.x = x;
    p.y = y;
    return p;
}

XYVector MakePointList1(XY p1)
{
    return XYVector{p1};
}

XYVector MakePointList2(XY p1, XY p2)
{
    return XYVector{p1, p2};
}

XYVector MakePointList3(XY p1, XY p2, XY p3)
{
    return XYVector{p1, p2, p3};
}

XYVector MakePointList4(XY p1, XY p2, XY p3, XY p4)
{
    return XYVector{p1, p2, p3, p4};
}

XYVector MakePointList5(XY p1, XY p2, XY p3, XY p4, XY p5)
{
    return XYVector{p1, p2, p3, p4, p5};
}

XYVector MakePointList6(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6)
{
    return XYVector{p1, p2, p3, p4, p5, p6};
}

XYVector MakePointList7(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7)
{
    return XYVector{p1, p2, p3, p4, p5, p6, p7};
}

XYVector MakePointList8(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8)
{
    return XYVector{p1, p2, p3, p4, p5, p6, p7, p8};
}

XYVector MakePointList9(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9)
{
    return XYVector{p1, p2, p3, p4, p5, p6, p7, p8, p9};
}

XYVector MakePointList10(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9, XY p10)
{
    return XYVector{p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
}

XYVector CirclePoints(double r, int n)
{
    XYVector points;
    for (int i = 0; i < n; ++i) {
        // With n = 4 the angles are 0, π/2, π and 3π/2, giving (r, 0), (0, r), (-r, 0) and (0,
        // -r). For n <= 0 the loop never runs, so the division by n is never reached.
        const double phi = i * 3.14159265358979323846 * 2.0 / n;
        XY p;
        SetPoint2D(p, r * std::cos(phi), r * std::sin(phi));
        points.push_back(p);
    }
    return points;
}

void MovePoints(XYVector& points, double dx, double dy)
{
    // A zero move leaves the list untouched.
    if (dx == 0.0 && dy == 0.0)
        return;
    for (XY& p : points) {
        p.x += dx;
        p.y += dy;
    }
}

void MovePointArray(XY* points, int n, double dx, double dy)
{
    // For n <= 0 the pointer is never read, so a null array with count 0 is accepted.
    if (n <= 0)
        return;
    XYVector v(points, points + n);
    MovePoints(v, dx, dy);
    std::copy(v.begin(), v.end(), points);
}

void RotatePoints(XYVector& points, double cx, double cy, double angle)
{
    if (angle == 0.0)
        return;
    // Turning (2, 1) about (1, 1) by π/2: moving gives (1, 0), rotating gives (0, 1), and moving
    // back gives (1, 2).
    MovePoints(points, -cx, -cy);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (XY& p : points) {
        // The old x and y are kept because p.x is overwritten before p.y is computed from it.
        const double x = p.x;
        const double y = p.y;
        p.x = x * c - y * s;
        p.y = x * s + y * c;
    }
    MovePoints(points, cx, cy);
}

void RotatePointArray(XY* points, int n, double cx, double cy, double angle)
{
    if (n <= 0)
        return;
    XYVector v(points, points + n);
    RotatePoints(v, cx, cy, angle);
    std::copy(v.begin(), v.end(), points);
}

void RotateMovePoints(XYVector& points, double angle, double dx, double dy)
{
    // Because the turn is about the origin, the move is applied after the turn, not before it.
    RotatePoints(points, 0.0, 0.0, angle);
    MovePoints(points, dx, dy);
}

void RotateMovePointArray(XY* points, int n, double angle, double dx, double dy)
{
    if (n <= 0)
        return;
    XYVector v(points, points + n);
    RotateMovePoints(v, angle, dx, dy);
    std::copy(v.begin(), v.end(), points);
}

void ScalePoints(XYVector& points, double cx, double cy, double f)
{
    ScalePointsXY(points, cx, cy, f, f);
}

void ScalePointsXY(XYVector& points, double cx, double cy, double fx, double fy)
{
    // Scaling (3, 1) about (1, 1) with fx = 2 and fy = 1 gives (2, 0), then (4, 0), then (5, 1). A
    // factor of 0 collapses that axis onto the centre.
    MovePoints(points, -cx, -cy);
    for (XY& p : points) {
        p.x *= fx;
        p.y *= fy;
    }
    MovePoints(points, cx, cy);
}

void ReverseFloatPoints(XYFloatVector& points)
{
    std::reverse(points.begin(), points.end());
}

void DistinctXValues(XYVector points, std::vector<double>& values)
{
    // The output is emptied first, so values from a previous call never remain.
    values.clear();
    for (const XY& p : points)
        AppendDistinct(values, p.x);
}

void DistinctYValues(XYVector points, std::vector<double>& values)
{
    values.clear();
    for (const XY& p : points)
        AppendDistinct(values, p.y);
}

int Points2DToFloats(XYVector points, CArray<float>& values)
{
    values.RemoveAll();
    for (const XY& p : points) {
        // Each point adds two floats, x then y, so the array holds twice the returned count.
        values.Add(static_cast<float>(p.x));
        values.Add(static_cast<float>(p.y));
    }
    return static_cast<int>(points.size());
}

XYZ MakePoint3D(double x, double y, double z)
{
    return MakeXYZ(x, y, z);
}

XYZ SetPoint3D(XY p, double z)
{
    return MakeXYZ(p.x, p.y, z);
}

XYZ Point3DFrom(XYZ p)
{
    // Unlike CopyPoint3D, which keeps the eps of its argument, this resets eps to the fixed value.
    return MakeXYZ(p.x, p.y, p.z);
}

XYZ Point3DWithX(double x, XYZ p)
{
    return MakeXYZ(x, p.y, p.z);
}

XYZ CopyPoint3D(XYZ p)
{
    return p;
}

XY Point3DTo2D(XYZ p)
{
    XY q;
    return SetPoint2D(q, p.x, p.y);
}

void CopyValues(std::vector<double> values, std::vector<double>& out)
{
    out.clear();
    for (double d : values)
        out.push_back(d);
}

bool PointsCoplanar(XYZVector a, XYZVector b)
{
    // Only the first list with at least three points defines the plane; a is checked before b.
    const XYZVector* pDefining = nullptr;
    if (a.size() >= 3)
        pDefining = &a;
    else if (b.size() >= 3)
        pDefining = &b;
    else
        return false;
    const XYZVector& d = *pDefining;
    CSBEbene plane;
    // A degenerate plane is kept: every point tested on it fails.
    plane.SetThroughPoints(CSBPunkt(d[1].x, d[1].y, d[1].z), CSBPunkt(d[0].x, d[0].y, d[0].z),
                           CSBPunkt(d[2].x, d[2].y, d[2].z));
    XYZVector tested;
    for (const XYZVector* pList : { &a, &b }) {
        // Only the defining list skips its first three points; the other list is tested from index
        // 0. For example, with a of size 2 and b of size 4, b defines the plane and a[0], a[1] and
        // b[3] are tested.
        for (size_t i = pList == pDefining ? 3 : 0; i < pList->size(); ++i)
            tested.push_back((*pList)[i]);
    }
    for (const XYZ& p : tested) {
        double u = 0.0, v = 0.0;
        // Only the success flag is used; u and v are discarded. The first failing point ends the
        // test.
        if (!plane.GetLocalCoordinates(CSBPunkt(p.x, p.y, p.z), u, v))
            return false;
    }
    return true;
}

XYZVector MakePoint3DList2(XYZ p1, XYZ p2)
{
    return XYZVector{p1, p2};
}

XYZVector MakePoint3DList3(XYZ p1, XYZ p2, XYZ p3)
{
    return XYZVector{p1, p2, p3};
}

XYZVector MakePoint3DList4(XYZ p1, XYZ p2, XYZ p3, XYZ p4)
{
    return XYZVector{p1, p2, p3, p4};
}

XYZVector MakePoint3DList5(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5)
{
    return XYZVector{p1, p2, p3, p4, p5};
}

XYZVector MakePoint3DList6(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5, XYZ p6)
{
    return XYZVector{p1, p2, p3, p4, p5, p6};
}

XYZVector Points2DTo3D(XYVector points, double z)
{
    XYZVector result;
    result.reserve(points.size());
    for (const XY& p : points)
        result.push_back(MakeXYZ(p.x, p.y, z));
    return result;
}

void MakeValuePoint3D(XYZValue& record, XYZ p, float value)
{
    record.point = p;
    record.value = value;
}

void MovePoints3D(XYZVector& points, XYZ delta)
{
    // A zero delta leaves the list untouched.
    if (delta.x == 0.0 && delta.y == 0.0 && delta.z == 0.0)
        return;
    for (XYZ& p : points) {
        p.x += delta.x;
        p.y += delta.y;
        p.z += delta.z;
    }
}

void MovePointArray3D(XYZ* points, int n, XYZ delta)
{
    if (n <= 0)
        return;
    XYZVector v(points, points + n);
    MovePoints3D(v, delta);
    std::copy(v.begin(), v.end(), points);
}

void ScalePoints3D(XYZVector& points, XYZ centre, XYZ factors)
{
    for (XYZ& p : points) {
        // Each axis scales about the centre with its own factor. For example, x = 3, centre 1 and
        // factor 2 gives 5.
        p.x = (p.x - centre.x) * factors.x + centre.x;
        p.y = (p.y - centre.y) * factors.y + centre.y;
        p.z = (p.z - centre.z) * factors.z + centre.z;
    }
}

void RotatePointArray3D(XYZ* points, int n, double ax, double ay, double az)
{
    CSBMatrix aboutX;
    CSBMatrix aboutY;
    CSBMatrix aboutZ;
    // Each matrix holds one axis only, so every point is turned about x, then y, then z in
    // separate steps. No translation is applied. For n <= 0 nothing is read.
    aboutX.Rotate(ax, 0.0, 0.0);
    aboutY.Rotate(0.0, ay, 0.0);
    aboutZ.Rotate(0.0, 0.0, az);
    for (int i = 0; i < n; ++i) {
        CSBPunkt p(points[i].x, points[i].y, points[i].z);
        p = aboutX.Transform(p);
        p = aboutY.Transform(p);
        p = aboutZ.Transform(p);
        // The point is rebuilt through MakeXYZ, so eps is reset whatever it was before.
        points[i] = MakeXYZ(p.x, p.y, p.z);
    }
}

int FloatsToPoints3D(const CArray<float>& values, XYZVector& points)
{
    points.clear();
    // Integer division drops a partial triple: 7 floats give 2 points, and the last float is
    // ignored.
    const int triples = static_cast<int>(values.GetSize()) / 3;
    for (int i = 0; i < triples; ++i)
        points.push_back(MakeXYZ(values[3 * i], values[3 * i + 1], values[3 * i + 2]));
    return static_cast<int>(points.size());
}

int Points3DToFloats(XYZVector points, CArray<float>& values)
{
    values.RemoveAll();
    for (const XYZ& p : points) {
        values.Add(static_cast<float>(p.x));
        values.Add(static_cast<float>(p.y));
        values.Add(static_cast<float>(p.z));
    }
    return static_cast<int>(points.size());
}

CSBPunkt MakePunkt(XYZ p)
{
    return CSBPunkt(p.x, p.y, p.z);
}

CSBGerade MakeGerade(XYZ p1, XYZ p2)
{
    return CSBGerade(MakePunkt(p1), MakePunkt(p2));
}

CSBEbene MakeEbene(XYZ p0, XYZ p1, XYZ p2)
{
    return CSBEbene(MakePunkt(p0), MakePunkt(p1), MakePunkt(p2));
}

CSBVieleck MakeVieleck(XYZVector points)
{
    // The default-constructed area is returned before points[0..2] are read, which needs at least
    // three points.
    if (points.size() < 3)
        return CSBVieleck();
    CArray<CSBPunkt> vertices;
    for (const XYZ& p : points) {
        CSBPunkt q = MakePunkt(p);
        vertices.Add(q);
    }
    // The plane comes from the first three points, and all points, those three included, become
    // vertices.
    return CSBVieleck(MakeEbene(points[0], points[1], points[2]), vertices);
}

XYZVector EbeneCorners3D(CSBEbene plane)
{
    const CSBPunkt origin(plane.GetOrigin());
    // The three points are the origin and the origin plus each of the plane's two axes U and V.
    return XYZVector{ToXYZ(origin), ToXYZ(origin + plane.GetU()), ToXYZ(origin + plane.GetV())};
}

XYZVector GeradePoints3D(CSBGerade line)
{
    const CSBPunkt origin(line.GetOrigin());
    // The two points are the line's origin and that origin plus one direction vector.
    return XYZVector{ToXYZ(origin), ToXYZ(origin + line.GetDirection())};
}

XYZVector PolygonPoints3D(CSBPolygon polygon)
{
    CArray<CSBPunkt> points;
    polygon.Flatten(points, 1);
    XYZVector result;
    // The points keep the order in which Flatten returns them.
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        result.push_back(ToXYZ(points[i]));
    return result;
}
