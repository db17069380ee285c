#include "CDnSection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const double kPi = 3.14159265358979323846;
// Largest size and coordinate taken (cm): beyond, powers of the values lose all meaning.
const double kMaxSize = 1e5;
const double kMaxCoordinate = 1e6;
// Shortest wall line accepted, since the outline divides by the line's length.
const double kTolerance = 1e-9;

bool IsSize(double d)
{
    // Zero, negative, NaN, infinite and any size above kMaxSize all fail.
    return std::isfinite(d) && d > 0.0 && d <= kMaxSize;
}

bool IsCoordinate(double d)
{
    return std::isfinite(d) && std::fabs(d) <= kMaxCoordinate;
}

// Sums of area, first and second moments about the origin.
struct Moments
{
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;

    // A part of area a with its centroid at (y, z) and its own second moments about it
    // (iyy = ∫z², izz = ∫y², iyz = ∫yz), negative area for a hole.
    void Add(double a, double y, double z, double iyy, double izz, double iyz)
    {
        // Parallel-axis theorem: each part adds its own moment plus its area times the squared
        // distance from the origin, so parts can be added in any order.
        A += a;
        Sy += a * y;
        Sz += a * z;
        Iyy += iyy + a * z * z;
        Izz += izz + a * y * y;
        Iyz += iyz + a * y * z;
    }

    // A plate of length L along (y1, z1)-(y2, z2) and thickness t, as a rectangle.
    void AddPlate(double y1, double z1, double y2, double z2, double t)
    {
        const double dy = y2 - y1;
        const double dz = z2 - z1;
        const double L = std::sqrt(dy * dy + dz * dz);
        // A zero-length plate adds nothing instead of dividing by zero.
        if (L <= 0.0)
            return;
        // The rectangle's moments along and across the plate are rotated into y and z with the
        // unit direction (uy, uz). Example: (0,0)-(10,0) with t = 1 gives A = 10 at (5,0), own iyy
        // = 10/12 ≈ 0.83 and izz = 1000/12 ≈ 83.3. Izz about the origin is then 83.3 + 10·5² =
        // 333.3.
        const double uy = dy / L;
        const double uz = dz / L;
        const double ia = t * L * L * L / 12.0;     // about the axis across the plate
        const double ib = L * t * t * t / 12.0;     // about the plate's own axis
        Add(L * t, (y1 + y2) / 2.0, (z1 + z2) / 2.0, uz * uz * ia + uy * uy * ib, uy * uy * ia + uz * uz * ib,
            uy * uz * (ia - ib));
    }

    // These divide by A, which is why CalculateWallLines checks A > 0 before SetAreaValues.
    double Y0() const { return Sy / A; }
    double Z0() const { return Sz / A; }
    // The parallel-axis theorem in reverse: moving from the origin to the centroid removes A times
    // the squared offset.
    double CentroidalIyy() const { return Iyy - A * Z0() * Z0(); }
    double CentroidalIzz() const { return Izz - A * Y0() * Y0(); }
    double CentroidalIyz() const { return Iyz - A * Y0() * Z0(); }
};

// The fillet between a web face and a flange face: the square r × r minus the quarter circle
// whose centre lies opposite the corner. Its centroid lies c from both faces.
struct Fillet
{
    double area, c, own;

    explicit Fillet(double r)
    {
        area = (1.0 - kPi / 4.0) * r * r;
        // c is the centroid's distance from each face. With r = 1, area ≈ 0.2146 and c ≈ 0.2234; r
        // = 0 gives area 0 and c 0, so the fillets add nothing.
        c = area > 0.0 ? r * (10.0 - 3.0 * kPi) / (12.0 - 3.0 * kPi) : 0.0;
        // About a face: the square's r^4/3 minus the quarter circle's, which lies r - 4r/3pi off it.
        const double quarter = kPi * r * r / 4.0;
        const double e = 4.0 * r / (3.0 * kPi);
        const double quarterOwn = kPi * r * r * r * r / 16.0 - quarter * e * e;
        const double aboutFace = r * r * r * r / 3.0 - (quarterOwn + quarter * (r - e) * (r - e));
        // The parallel-axis theorem moves the moment about a face to the fillet's own centroid; by
        // symmetry it is the same about both faces.
        own = aboutFace - area * c * c;
    }
};

// Area, centroid and centroidal second moments; the shear centre at the centroid until an I
// shape says better.
void SetAreaValues(const Moments& m, DORN_GQS& gqs)
{
    gqs.A = m.A;
    gqs.y0 = m.Y0();
    gqs.z0 = m.Z0();
    gqs.Ayy = m.CentroidalIyy();
    gqs.Azz = m.CentroidalIzz();
    gqs.Ayz = m.CentroidalIyz();
    gqs.ym = gqs.y0;
    gqs.zm = gqs.z0;
}

double PlateTorsion(double L, double t1, double t2)
{
    // Thin-plate torsion with a linearly varying thickness: for t1 = t2 = t it gives L·2t·2t²/12 =
    // L·t³/3.
    return L * (t1 + t2) * (t1 * t1 + t2 * t2) / 12.0;
}

DORN_RESULT ZeroResult()
{
    DORN_RESULT result;
    memset(&result, 0, sizeof result);
    return result;
}

DORN_DRAWPT Point(double y, double z, int nCode)
{
    DORN_DRAWPT pt = { y, z, nCode, 0 };
    return pt;
}

// Start, centre and end of a fillet arc; the direction follows from the turn from start to end.
void AppendArc(std::vector<DORN_DRAWPT>& points, double ys, double zs, double yc, double zc, double ye, double ze)
{
    if (ys == ye && zs == ze) {
        points.push_back(Point(ys, zs, 1));     // no fillet: a plain corner
        return;
    }
    const double cross = (ys - yc) * (ze - zc) - (zs - zc) * (ye - yc);
    points.push_back(Point(ys, zs, 1));
    // The cross product of start and end about the centre gives the turn: a positive value gives
    // code 2, otherwise -2.
    points.push_back(Point(yc, zc, cross > 0.0 ? 2 : -2));
    points.push_back(Point(ye, ze, 1));
}

}  // namespace

CDnSection::CDnSection()
{
    Clear();
}

void CDnSection::Clear()
{
    m_kind = KindEmpty;
    // Both the rolled dimensions and the wall lines are emptied, so a section never holds both
    // shapes.
    memset(&m_rolled, 0, sizeof m_rolled);
    m_lines.clear();
    ClearValues();
}

void CDnSection::ClearValues()
{
    m_bCalculated = false;
    m_bSqs = false;
    memset(&m_gqs, 0, sizeof m_gqs);
    memset(&m_sqs, 0, sizeof m_sqs);
    m_part = ZeroResult();
    m_plates.clear();
}

bool CDnSection::IsUsableRolledI(double h, double b, double tw, double tf, double r)
{
    if (!IsSize(h) || !IsSize(b) || !IsSize(tw) || !IsSize(tf) || !std::isfinite(r) || r < 0.0 || r > kMaxSize)
        return false;
    // A web must remain between the fillets, and the fillets must fit beside the web.
    return h - 2.0 * tf - 2.0 * r > 0.0 && b - tw > 0.0 && (b - tw) / 2.0 >= r;
}

bool CDnSection::IsUsableWallLine(const DORN_WLINE& line)
{
    const double coordinates[] = { line.y1, line.z1, line.y2, line.z2, line.p1, line.p2, line.p3, line.p4 };
    for (double d : coordinates) {
        if (!IsCoordinate(d))
            return false;
    }
    if (!IsSize(line.t1) || !IsSize(line.t2))
        return false;
    // The ends must differ by more than kTolerance, since the outline divides by the length.
    return std::hypot(line.y2 - line.y1, line.z2 - line.z1) > kTolerance;
}

bool CDnSection::SetRolledI(double h, double b, double tw, double tf, double r)
{
    if (!IsUsableRolledI(h, b, tw, tf, r))
        return false;
    // Any previous shape, wall lines included, is dropped, and the position is reset to 0, 0.
    Clear();
    m_kind = KindRolledI;
    m_rolled = RolledI{ h, b, tw, tf, r, 0.0, 0.0 };
    return true;
}

int CDnSection::AddWallLine(const DORN_WLINE& line, const DORN_WLINEGROUP& group, double param)
{
    // Wall lines cannot be added to a rolled I. The first accepted line turns an empty section
    // into a wall-line section, and at most kMaxWallLines are kept.
    if (m_kind == KindRolledI || !IsUsableWallLine(line) || !std::isfinite(param)
        || m_lines.size() >= kMaxWallLines)
        return -1;
    m_kind = KindWallLines;
    m_lines.push_back(WallLine{ line, group, param });
    m_bCalculated = false;
    // The index of the new line in m_lines.
    return static_cast<int>(m_lines.size()) - 1;
}

void CDnSection::Move(double dy, double dz)
{
    if (m_kind == KindRolledI) {
        m_rolled.y += dy;
        m_rolled.z += dz;
    }
    for (WallLine& wl : m_lines) {
        wl.line.y1 += dy;
        wl.line.y2 += dy;
        wl.line.z1 += dz;
        wl.line.z2 += dz;
    }
    // The results no longer fit the geometry until Calculate runs again.
    m_bCalculated = false;
}

std::vector<DORN_DRAWPT> CDnSection::GetOutline() const
{
    std::vector<DORN_DRAWPT> points;
    if (m_kind == KindRolledI) {
        const RolledI& s = m_rolled;
        // (s.y, s.z) is the corner with the smallest y and z, at the outer face of the top flange.
        const double y0 = s.y, y1 = s.y + s.b;
        const double z0 = s.z, z1 = s.z + s.h;
        const double yl = s.y + (s.b - s.tw) / 2.0;   // left face of the web
        const double yr = s.y + (s.b + s.tw) / 2.0;   // right face
        const double zt = s.z + s.tf;                 // lower face of the top flange
        const double zb = s.z + s.h - s.tf;           // upper face of the bottom flange
        const double r = s.r;
        // One closed polygon running along the top edge, down the right side and back along the
        // bottom and left sides, with each fillet given as start, centre and end.
        points.push_back(Point(y0, z0, 0));
        points.push_back(Point(y1, z0, 1));
        points.push_back(Point(y1, zt, 1));
        // With r = 0, start and end are equal and AppendArc writes a plain corner instead of an
        // arc.
        AppendArc(points, yr + r, zt, yr + r, zt + r, yr, zt + r);
        AppendArc(points, yr, zb - r, yr + r, zb - r, yr + r, zb);
        points.push_back(Point(y1, zb, 1));
        points.push_back(Point(y1, z1, 1));
        points.push_back(Point(y0, z1, 1));
        points.push_back(Point(y0, zb, 1));
        AppendArc(points, yl - r, zb, yl - r, zb - r, yl, zb - r);
        AppendArc(points, yl, zt + r, yl - r, zt + r, yl - r, zt);
        points.push_back(Point(y0, zt, 1));
        points.push_back(Point(y0, z0, 1));
        return points;
    }
    for (const WallLine& wl : m_lines) {
        const DORN_WLINE& l = wl.line;
        const double L = std::hypot(l.y2 - l.y1, l.z2 - l.z1);
        // (ny, nz) is the unit normal, and each end is offset by half its own thickness to both
        // sides, so t1 ≠ t2 gives a trapezoid. Example: (0,0)-(10,0) with t1 = 2 and t2 = 1 gives
        // (0,1), (10,0.5), (10,−0.5), (0,−1) and back to (0,1).
        const double ny = -(l.z2 - l.z1) / L;
        const double nz = (l.y2 - l.y1) / L;
        // Each line is its own closed polygon starting with code 0; overlaps at joints are not
        // merged.
        points.push_back(Point(l.y1 + ny * l.t1 / 2.0, l.z1 + nz * l.t1 / 2.0, 0));
        points.push_back(Point(l.y2 + ny * l.t2 / 2.0, l.z2 + nz * l.t2 / 2.0, 1));
        points.push_back(Point(l.y2 - ny * l.t2 / 2.0, l.z2 - nz * l.t2 / 2.0, 1));
        points.push_back(Point(l.y1 - ny * l.t1 / 2.0, l.z1 - nz * l.t1 / 2.0, 1));
        points.push_back(Point(l.y1 + ny * l.t1 / 2.0, l.z1 + nz * l.t1 / 2.0, 1));
    }
    return points;
}

std::vector<CDnSection::Plate> CDnSection::GetPlatesOfShape() const
{
    std::vector<Plate> plates;
    if (m_kind == KindRolledI) {
        const RolledI& s = m_rolled;
        // Three plates on their centre lines: the flanges span the full width b at mid-flange
        // depth, and the web runs between the flange faces and carries the root radius.
        const double yw = s.y + s.b / 2.0;
        plates.push_back(Plate{ s.y, s.z + s.tf / 2.0, s.y + s.b, s.z + s.tf / 2.0, s.tf, 0.0 });
        plates.push_back(Plate{ yw, s.z + s.tf, yw, s.z + s.h - s.tf, s.tw, s.r });
        plates.push_back(Plate{ s.y, s.z + s.h - s.tf / 2.0, s.y + s.b, s.z + s.h - s.tf / 2.0, s.tf, 0.0 });
        return plates;
    }
    for (const WallLine& wl : m_lines) {
        const DORN_WLINE& l = wl.line;
        // A wall line becomes a plate of its mean thickness, for example 1.5 for t1 = 2 and t2 =
        // 1, with radius 0.
        plates.push_back(Plate{ l.y1, l.z1, l.y2, l.z2, (l.t1 + l.t2) / 2.0, 0.0 });
    }
    return plates;
}

bool CDnSection::Calculate()
{
    // Old results are cleared first, so a failed calculation leaves zeros and m_bCalculated false.
    ClearValues();
    if (m_kind == KindRolledI)
        CalculateRolledI();
    else if (m_kind == KindWallLines)
        CalculateWallLines();
    else
        return false;
    // Success needs a finite positive area; an empty section returns false above without
    // calculating.
    m_bCalculated = std::isfinite(m_gqs.A) && m_gqs.A > 0.0;
    return m_bCalculated;
}

void CDnSection::CalculateRolledI()
{
    const RolledI& s = m_rolled;
    Moments m;
    for (const Plate& p : GetPlatesOfShape())
        m.AddPlate(p.y1, p.z1, p.y2, p.z2, p.t);
    const Fillet f(s.r);
    // The fillet centroids sit c outside the web faces and c inside the flange faces, one in each
    // corner between web and flanges.
    const double yl = s.y + (s.b - s.tw) / 2.0 - f.c;
    const double yr = s.y + (s.b + s.tw) / 2.0 + f.c;
    const double zt = s.z + s.tf + f.c;
    const double zb = s.z + s.h - s.tf - f.c;
    // Each fillet's product of inertia cancels against its mirror image.
    m.Add(f.area, yl, zt, f.own, f.own, 0.0);
    m.Add(f.area, yr, zt, f.own, f.own, 0.0);
    m.Add(f.area, yl, zb, f.own, f.own, 0.0);
    m.Add(f.area, yr, zb, f.own, f.own, 0.0);

    SetAreaValues(m, m_gqs);

    // Torsion constant of a rolled I with its root radii.
    const double t = s.tf, w = s.tw, r = s.r, b = s.b, hs = s.h - 2.0 * s.tf;
    // The It sum adds the two flanges reduced by t/b, the straight web hs·w³/3, and the two
    // web-to-flange junctions with D⁴.
    const double D = ((t + r) * (t + r) + w * (r + w / 4.0)) / (t + 2.0 * r);
    const double It = 2.0 * (b * t * t * t / 3.0) * (1.0 - 0.63 * t / b) + hs * w * w * w / 3.0
                      + 2.0 * (w / t) * (0.145 + 0.1 * r / t) * D * D * D * D;
    // The flange centre planes at z + tf/2 and z + h − tf/2 serve as the flange positions, and the
    // clear web height h − 2tf as hs.
    SetIShapeValues(s.y + s.b / 2.0, s.z + s.tf / 2.0, s.z + s.h - s.tf / 2.0, s.b, s.tf, s.b, s.tf, hs, s.tw, 0);
    FinishValues(It);
}

void CDnSection::CalculateWallLines()
{
    Moments m;
    double dTorsion = 0.0;
    for (const WallLine& wl : m_lines) {
        const DORN_WLINE& l = wl.line;
        // Moments use the mean thickness, while torsion uses the thickness at both ends.
        m.AddPlate(l.y1, l.z1, l.y2, l.z2, (l.t1 + l.t2) / 2.0);
        dTorsion += PlateTorsion(std::hypot(l.y2 - l.y1, l.z2 - l.z1), l.t1, l.t2);
    }
    // An area that is not positive, NaN included, leaves every value zero, and Calculate then
    // returns false.
    if (!(m.A > 0.0))
        return;
    SetAreaValues(m, m_gqs);

    int nWeb = 0, nTop = 0, nBottom = 0;
    if (FindWeldedI(nWeb, nTop, nBottom)) {
        const DORN_WLINE& web = m_lines[nWeb].line;
        const DORN_WLINE& top = m_lines[nTop].line;
        const DORN_WLINE& bottom = m_lines[nBottom].line;
        const double to = (top.t1 + top.t2) / 2.0;
        const double tu = (bottom.t1 + bottom.t2) / 2.0;
        // hs is the clear web height between the flange faces: flanges at z = 0 and 30 with to =
        // tu = 2 give 30 − 2 = 28.
        const double hs = std::fabs(bottom.z1 - top.z1) - (to + tu) / 2.0;
        // The flange widths are the lengths of the horizontal flange lines, and the web is
        // described by its y and mean thickness.
        SetIShapeValues(web.y1, top.z1, bottom.z1, std::fabs(top.y2 - top.y1), to, std::fabs(bottom.y2 - bottom.y1),
                        tu, hs, (web.t1 + web.t2) / 2.0, 1);
    }
    FinishValues(dTorsion);
}

bool CDnSection::FindWeldedI(int& nWeb, int& nTop, int& nBottom) const
{
    // Only exactly three lines can form an I: one vertical web and two horizontal flanges, each
    // within 1e-6.
    if (m_lines.size() != 3)
        return false;
    const double eps = 1e-6;
    int web = -1;
    std::vector<int> flanges;
    for (int i = 0; i < 3; ++i) {
        const DORN_WLINE& l = m_lines[i].line;
        // A vertical line is taken as the web. With two vertical lines the later one wins, and too
        // few flanges remain.
        if (std::fabs(l.y1 - l.y2) < eps && std::fabs(l.z1 - l.z2) > eps)
            web = i;
        else if (std::fabs(l.z1 - l.z2) < eps)
            flanges.push_back(i);
    }
    if (web < 0 || flanges.size() != 2)
        return false;
    const DORN_WLINE& w = m_lines[web].line;
    const double zMin = std::min(w.z1, w.z2);
    const double zMax = std::max(w.z1, w.z2);
    int top = flanges[0], bottom = flanges[1];
    // The flange with the smaller z is the top one, since z grows downward.
    if (m_lines[top].line.z1 > m_lines[bottom].line.z1)
        std::swap(top, bottom);
    const DORN_WLINE& t = m_lines[top].line;
    const DORN_WLINE& b = m_lines[bottom].line;
    // The flanges sit on the web's ends and reach across it.
    if (std::fabs(t.z1 - zMin) > eps || std::fabs(b.z1 - zMax) > eps)
        return false;
    // The web's y must lie within each flange's span, with the ends included within eps.
    if (w.y1 < std::min(t.y1, t.y2) - eps || w.y1 > std::max(t.y1, t.y2) + eps || w.y1 < std::min(b.y1, b.y2) - eps
        || w.y1 > std::max(b.y1, b.y2) + eps)
        return false;
    nWeb = web;
    nTop = top;
    nBottom = bottom;
    return true;
}

void CDnSection::SetIShapeValues(double yWeb, double zTop, double zBottom, double bo, double to, double bu,
                                 double tu, double hs, double ts, int nPtyp)
{
    // Shear centre and warping constant of an I from the flanges' own second moments.
    const double izTop = to * bo * bo * bo / 12.0;
    const double izBottom = tu * bu * bu * bu / 12.0;
    const double hm = zBottom - zTop;
    m_gqs.ym = yWeb;
    m_gqs.zm = zTop + hm * izBottom / (izTop + izBottom);
    m_gqs.Aww = izTop * izBottom / (izTop + izBottom) * hm * hm;

    m_bSqs = true;
    m_sqs.nRule = 0;
    m_sqs.nPtyp = nPtyp;
    m_sqs.hs = hs;
    m_sqs.ts = ts;
    m_sqs.p1y = yWeb;
    m_sqs.p1z = zTop + to / 2.0;
    m_sqs.p2y = m_gqs.y0;
    m_sqs.p2z = m_gqs.z0;
    m_sqs.p3y = yWeb;
    m_sqs.p3z = zBottom - tu / 2.0;
    m_sqs.bo = bo;
    m_sqs.poy = yWeb;
    m_sqs.poz = zTop;
    m_sqs.to = to;
    m_sqs.bu = bu;
    m_sqs.puy = yWeb;
    m_sqs.puz = zBottom;
    m_sqs.tu = tu;
}

void CDnSection::FinishValues(double dTorsion)
{
    m_gqs.Ito = dTorsion;
    m_gqs.Itg = 0.0;
    const double iyz = m_gqs.Ayz;
    // The principal axis angle is 0.5·atan2(−2Iyz, Iyy − Izz). A product of inertia below 1e-12 of
    // Iyy + Izz counts as zero, so symmetric shapes get exactly 0.
    m_gqs.phi = std::fabs(iyz) <= 1e-12 * (m_gqs.Ayy + m_gqs.Azz) ? 0.0
                                                                  : 0.5 * std::atan2(-2.0 * iyz, m_gqs.Ayy - m_gqs.Azz);

    double zMin = 0.0, zMax = 0.0;
    bool bFirst = true;
    // The extreme z of the outline; the arc centres are among the points, but their z lies between
    // the flange faces.
    for (const DORN_DRAWPT& pt : GetOutline()) {
        if (bFirst || pt.z < zMin)
            zMin = pt.z;
        if (bFirst || pt.z > zMax)
            zMax = pt.z;
        bFirst = false;
    }
    m_part = ZeroResult();
    m_part.d[DORN_RES_A] = m_gqs.A;
    m_part.d[DORN_RES_IY] = m_gqs.Ayy;
    m_part.d[DORN_RES_TOP] = zMin - m_gqs.z0;
    m_part.d[DORN_RES_BOTTOM] = zMax - m_gqs.z0;
    m_part.d[DORN_RES_Y0] = m_gqs.y0;
    m_part.d[DORN_RES_Z0] = m_gqs.z0;
    m_part.d[DORN_RES_IZ] = m_gqs.Azz;
    m_part.d[DORN_RES_IYZ] = m_gqs.Ayz;
    m_part.d[DORN_RES_IT] = dTorsion;

    m_plates.clear();
    for (const Plate& p : GetPlatesOfShape()) {
        Moments pm;
        pm.AddPlate(p.y1, p.z1, p.y2, p.z2, p.t);
        const double L = std::hypot(p.y2 - p.y1, p.z2 - p.z1);
        // Half the plate's z extent is |dz| plus the thickness projected onto z, |dy|/L·t, halved.
        // A horizontal plate with t = 2 gives ±1, and a vertical web of length 20 gives ±10.
        const double halfHeight = (std::fabs(p.z2 - p.z1) + std::fabs(p.y2 - p.y1) / L * p.t) / 2.0;
        DORN_RESULT plate = ZeroResult();
        plate.d[DORN_RES_A] = pm.A;
        plate.d[DORN_RES_IY] = pm.CentroidalIyy();
        plate.d[DORN_RES_TOP] = -halfHeight;
        plate.d[DORN_RES_BOTTOM] = halfHeight;
        plate.d[DORN_RES_Y0] = pm.Y0();
        plate.d[DORN_RES_Z0] = pm.Z0();
        plate.d[DORN_RES_IZ] = pm.CentroidalIzz();
        plate.d[DORN_RES_IYZ] = pm.CentroidalIyz();
        plate.d[DORN_RES_T] = p.t;
        plate.d[DORN_RES_LENGTH] = L;
        plate.d[DORN_RES_Y1] = p.y1;
        // Plate torsion uses the plate's single thickness p.t at both ends, while the section
        // total uses t1 and t2.
        plate.d[DORN_RES_IT] = PlateTorsion(L, p.t, p.t);
        plate.d[DORN_RES_Z1] = p.z1;
        plate.d[DORN_RES_Y2] = p.y2;
        plate.d[DORN_RES_Z2] = p.z2;
        // All four radius fields carry the plate's one radius: r for a rolled web, 0 otherwise.
        for (int i = 0; i < 4; ++i)
            plate.d[DORN_RES_R0 + i] = p.radius;
        m_plates.push_back(plate);
    }
}

bool CDnSection::GetSqs(DORN_SQS& sqs) const
{
    if (!m_bCalculated || !m_bSqs)
        return false;
    sqs = m_sqs;
    return true;
}
