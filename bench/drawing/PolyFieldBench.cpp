// Times the polygon fields on the real 3D control: one oblique cut with caps of a closed,
// triangulated field of about 20,000 triangles, and 100 bolts built and triangulated.
#include <afxwin.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "CPolyField.h"
#include "CVistrel3D.h"
#include "PointListHelpers.h"
#include "vistrel.h"

namespace {

// The fastest of several runs, in milliseconds.
double FastestMs(const std::function<void()>& fn, int runs)
{
    // best starts at 1e300 so that the first run always replaces it; after the loop it holds the
    // shortest of the runs.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    return best;
}

// The unit cube with each face divided into k x k squares.
CPolyField FineCube(CVistrel3D* pControl, int k)
{
    CPolyField field(pControl, RGB(200, 200, 200), true);
    // Maps face coordinates onto the cube: axis gets w, and the next two axes in cyclic order get
    // u and v. For example, axis 2 with u = 0.5, v = 0.25 and w = 1 gives the point (0.5, 0.25,
    // 1).
    auto point = [](int axis, double u, double v, double w) {
        double c[3];
        c[axis] = w;
        c[(axis + 1) % 3] = u;
        c[(axis + 2) % 3] = v;
        return MakePoint3D(c[0], c[1], c[2]);
    };
    // There are three axes and two faces at w = 0 and w = 1, each with k x k squares, so k = 41
    // gives 6 x 1681 = 10,086 quadrilaterals.
    for (int axis = 0; axis < 3; ++axis) {
        for (double w : { 0.0, 1.0 }) {
            for (int i = 0; i < k; ++i) {
                for (int j = 0; j < k; ++j) {
                    // Each bound is computed by division rather than by adding steps. Neighbouring
                    // squares then get exactly the same coordinates at their shared edge, since
                    // both compute double(i + 1) / k.
                    const double u0 = double(i) / k, u1 = double(i + 1) / k;
                    const double v0 = double(j) / k, v1 = double(j + 1) / k;
                    field.AddPolygon(MakePoint3DList4(point(axis, u0, v0, w), point(axis, u1, v0, w),
                                                      point(axis, u1, v1, w), point(axis, u0, v1, w)));
                }
            }
        }
    }
    return field;
}

}  // namespace

int main()
{
    // The classes are registered before the 3D control is created below.
    VistrelRegisterClasses();
    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, NULL, NULL);
    CVistrel3D control;
    if (!control.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &parent, 1)) {
        std::printf("3D control not created\n");
        return 1;
    }

    CPolyField cube = FineCube(&control, 41);
    cube.Triangulate();
    std::printf("Field of %d triangles\n", cube.GetPolygonCount());
    const CSBEbene plane = MakeEbene(MakePoint3D(0, 0, 0.2), MakePoint3D(1, 0, 0.5), MakePoint3D(0, 1, 0.6));
    int nResult = 0;
    // The copy is timed on its own so that its cost can be taken off the cut's figure further
    // down.
    const double copyMs = FastestMs([&] { CPolyField copy(cube); nResult = copy.GetPolygonCount(); }, 10);
    const double cutMs = FastestMs(
        [&] {
            // Each run cuts a fresh copy, which keeps cube unchanged for every later run.
            CPolyField copy(cube);
            copy.CutByPlane(plane, CutSide{ 0.5, 0.5, 0, true }, true);
            nResult = copy.GetPolygonCount();
        },
        10);
    std::printf("  copy of the field                  %8.2f ms\n", copyMs);
    std::printf("  oblique cut with caps (with copy)  %8.2f ms  (%d polygons kept)\n", cutMs, nResult);
    // Both figures are minima of separate series, so the difference is approximate. For example, a
    // cut of 12.00 ms and a copy of 3.00 ms print 9.00 ms.
    std::printf("  the cut alone                      %8.2f ms\n", cutMs - copyMs);

    int nTriangles = 0;
    const double boltMs = FastestMs(
        [&] {
            // Reset in every run, so the printed count is the total of the last run only.
            nTriangles = 0;
            for (int i = 0; i < 100; ++i) {
                CPolyField bolt(&control, RGB(140, 140, 150), true);
                bolt.BuildBoltBySize(20, i % 2 == 1, MakePoint3D(i, 0, 0), MakePoint3D(i, -0.08, 0.01 * i), 0.02);
                nTriangles += bolt.Triangulate();
            }
        },
        5);
    std::printf("100 bolts built and triangulated     %8.2f ms  (%d triangles)\n", boltMs, nTriangles);
    // Four corners of the unit square in the plane z = 0, at three floats each. The output array
    // has room for six vertices of three floats, that is two triangles.
    const float quad[12] = { 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0 };
    float triangles[18];
    const double callMs = FastestMs(
        [&] {
            for (int i = 0; i < 1000; ++i) {
                control.Triangulate(4, quad);
                control.GetTriangles(triangles);
            }
        },
        3);
    std::printf("1000 quadrilaterals triangulated by the control %8.2f ms\n", callMs);
    // The same 100 bolts without Triangulate. Set against the figure above, this shows what
    // triangulation adds.
    const double buildMs = FastestMs(
        [&] {
            for (int i = 0; i < 100; ++i) {
                CPolyField bolt(&control, RGB(140, 140, 150), true);
                bolt.BuildBoltBySize(20, i % 2 == 1, MakePoint3D(i, 0, 0), MakePoint3D(i, -0.08, 0.01 * i), 0.02);
            }
        },
        5);
    std::printf("100 bolts built                      %8.2f ms\n", buildMs);
    // The child control is destroyed before its parent window.
    control.DestroyWindow();
    parent.DestroyWindow();
    return 0;
}
