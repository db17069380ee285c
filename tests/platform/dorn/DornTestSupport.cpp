/*
 * Helpers shared by the section and drawing tests. They locate the installation folder from the
 * loaded DornReg.dll and load and calculate a profile from a database. They fetch an object's
 * drawing points with a count-then-fill pair of calls, and integrate an outline independently by
 * Green's theorem. CDornCalls passes its static Record and itself to DORN_SetTestHook on
 * construction and nulls on destruction, so hooked calls gather as strings in m_lines while it
 * lives.
 */
#include "DornTestSupport.h"

#include <windows.h>

#include <cmath>

std::string InstallFolder()
{
    char szPath[MAX_PATH] = "";
    // If DornReg.dll is not loaded, the module handle is null and the path becomes the test
    // executable's own.
    GetModuleFileNameA(GetModuleHandleA("DornReg.dll"), szPath, MAX_PATH);
    std::string str = szPath;
    // Two cuts remove the file name and then its folder: C:\A\prog\DornReg.dll becomes C:\A. A
    // path without a backslash stays whole, because substr(0, npos) keeps everything.
    for (int i = 0; i < 2; ++i)
        str = str.substr(0, str.find_last_of('\\'));
    return str;
}

CDornCalls::CDornCalls()
{
    // The hook keeps this raw pointer, which is why copying is deleted.
    DORN_SetTestHook(&Record, this);
}

CDornCalls::~CDornCalls()
{
    DORN_SetTestHook(nullptr, nullptr);
}

void CDornCalls::Record(const char* pszCall, void* pContext)
{
    // The context is the object that registered itself in the constructor.
    static_cast<CDornCalls*>(pContext)->m_lines.push_back(pszCall);
}

int LoadProfile(const std::string& strDatabase, const char* pszProject)
{
    const int hDb = DORN_DB_Open(strDatabase.c_str(), DORN_OPEN_READ);
    const int hObj = DORN_PRO_Create();
    // Because of the short-circuit, Calculate runs only if GetProject answered 0; both must
    // succeed.
    const bool bLoaded = DORN_DB_GetProject(hDb, pszProject, hObj) == 0 && DORN_PRO_Calculate(hObj) == 0;
    // The database is closed before returning, whether the load succeeded or not.
    DORN_DB_Close(hDb);
    if (!bLoaded) {
        // A failed object is deleted here, so the caller only ever owns a handle that was returned
        // as valid.
        DORN_PRO_Delete(hObj);
        return -1;
    }
    return hObj;
}

std::vector<DORN_DRAWPT> DrawingPoints(int hObj)
{
    int nCount = 0;
    // The first call passes no buffer and only asks for the count.
    if (DORN_PRO_GetDrawingPoints(hObj, nullptr, &nCount) != 0 || nCount <= 0)
        return {};
    std::vector<DORN_DRAWPT> points(nCount);
    // On the second call nCount tells the library how much room the buffer has.
    if (DORN_PRO_GetDrawingPoints(hObj, points.data(), &nCount) != 0)
        return {};
    return points;
}

OutlineValues IntegrateOutline(const std::vector<DORN_DRAWPT>& points)
{
    const double pi = 3.14159265358979323846;
    // The flattened contours: an arc turns from the point before its centre to the point after,
    // counter-clockwise (rising atan2) for 2, clockwise for -2.
    std::vector<std::vector<std::pair<double, double>>> contours;
    // The points must open with code 0, or contours.back() has no contour, and an arc code may
    // never come first or last.
    for (size_t i = 0; i < points.size(); ++i) {
        const DORN_DRAWPT& p = points[i];
        if (p.nCode == 0)
            contours.emplace_back();
        if (p.nCode == 2 || p.nCode == -2) {
            const DORN_DRAWPT& a = points[i - 1];
            const DORN_DRAWPT& b = points[i + 1];
            // The radius is taken from the centre to the start point; the end is assumed to lie on
            // the same circle.
            const double r = std::hypot(a.y - p.y, a.z - p.z);
            const double a1 = std::atan2(a.z - p.z, a.y - p.y);
            double sweep = std::atan2(b.z - p.z, b.y - p.y) - a1;
            // For a -2 fillet starting at -90° and ending at 180°, the raw sweep is 270°; one 360°
            // step makes it -90°, a quarter turn clockwise.
            while (p.nCode > 0 && sweep <= 0)
                sweep += 2 * pi;
            while (p.nCode < 0 && sweep >= 0)
                sweep -= 2 * pi;
            // This adds 3999 interior points. The centre is never added, and the arc's end point
            // arrives as the next point of the outer loop.
            for (int k = 1; k < 4000; ++k)
                contours.back().emplace_back(p.y + r * std::cos(a1 + sweep * k / 4000),
                                             p.z + r * std::sin(a1 + sweep * k / 4000));
        } else {
            contours.back().emplace_back(p.y, p.z);
        }
    }
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0;
    for (const auto& c : contours) {
        double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0;
        for (size_t i = 0; i + 1 < c.size(); ++i) {
            const double y1 = c[i].first, z1 = c[i].second, y2 = c[i + 1].first, z2 = c[i + 1].second;
            // Per edge, Green's theorem gives the signed area and the first and second moments
            // about the origin's axes.
            const double cross = y1 * z2 - y2 * z1;
            a += cross / 2;
            sy += cross * (y1 + y2) / 6;
            sz += cross * (z1 + z2) / 6;
            iyy += cross * (z1 * z1 + z1 * z2 + z2 * z2) / 12;
            izz += cross * (y1 * y1 + y1 * y2 + y2 * y2) / 12;
        }
        // Each contour counts positive whatever its direction.
        const double s = a < 0 ? -1 : 1;
        A += s * a;
        Sy += s * sy;
        Sz += s * sz;
        Iyy += s * iyy;
        Izz += s * izz;
    }
    OutlineValues v;
    v.A = A;
    // The outline must enclose a non-zero area.
    v.y0 = Sy / A;
    v.z0 = Sz / A;
    // The parallel-axis rule moves the second moments from the origin to the centroid.
    v.Iy = Iyy - A * v.z0 * v.z0;
    v.Iz = Izz - A * v.y0 * v.y0;
    return v;
}
