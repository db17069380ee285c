// Times point-in-polygon and area of a 10,000-vertex outline with arc edges; prints the
// time per call.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "CSBKreisbogen.h"
#include "CSBPolygon.h"
#include "CSBVieleck.h"
#include "PointListHelpers.h"

namespace {

const double kPi = 3.14159265358979323846;
const int kVertices = 10000;

// The timer starts when it is constructed, so each one is made right before the loop it measures.
class CTimer
{
public:
    CTimer()
    {
        QueryPerformanceFrequency(&m_frequency);
        QueryPerformanceCounter(&m_start);
    }
    double Seconds() const
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return static_cast<double>(now.QuadPart - m_start.QuadPart) / static_cast<double>(m_frequency.QuadPart);
    }

private:
    LARGE_INTEGER m_frequency;
    LARGE_INTEGER m_start;
};

void Report(const char* what, double seconds, int calls)
{
    // Below 1 ms the time is given in microseconds. For example, 0.0025 s prints 2.500 ms and 4e-6
    // s prints 4.000 us.
    const double perCall = seconds / calls;
    if (perCall >= 1e-3)
        std::printf("%-48s %10.3f ms per call (%d calls)\n", what, perCall * 1e3, calls);
    else
        std::printf("%-48s %10.3f us per call (%d calls)\n", what, perCall * 1e6, calls);
}

// A closed outline on a tilted plane: kVertices vertices on a circle of radius 100, every
// edge an arc bulging alternately out and in.
CSBPolygon MakeOutline()
{
    CSBPolygon polygon(CSBVektor(5, -3, 2), CSBVektor(1, 0, 0.5), CSBVektor(0, 1, 0.25));
    CArray<CSBDPunkt>& vertices = polygon.GetVertices();
    // There is one slot more than there are vertices. The last point gets i % kVertices = 0 and so
    // repeats the first, closing the outline.
    vertices.SetSize(kVertices + 1);
    for (int i = 0; i <= kVertices; ++i) {
        const double phi = 2.0 * kPi * (i % kVertices) / kVertices;
        // The fourth value changes sign from one vertex to the next.
        vertices[i] = CSBDPunkt(100.0 * std::cos(phi), 100.0 * std::sin(phi), 0.0, i % 2 == 0 ? 0.1 : -0.1);
    }
    return polygon;
}

}  // namespace

int main()
{
    const CSBPolygon polygon = MakeOutline();
    std::printf("Outline: %d vertices, %d arc edges\n", kVertices, polygon.GetEdgeCount());

    for (int perCircle : {1, 16}) {
        std::printf("\nArcs subdivided with %d segment(s) per full circle\n", perCircle);
        CArray<CSBPunkt> points;
        CTimer flatten;
        const int flattenCalls = 5;
        for (int i = 0; i < flattenCalls; ++i) {
            // The array is cleared before each call so that it holds a single outline when it is
            // used below.
            points.RemoveAll();
            polygon.Flatten(points, perCircle);
        }
        Report("CSBPolygon::Flatten", flatten.Seconds(), flattenCalls);

        CTimer build;
        // Built only once, so the figure is a single timing.
        const CSBVieleck area(polygon, points);
        Report("CSBVieleck from the flattened outline", build.Seconds(), 1);
        std::printf("  area vertices: %d, valid: %s\n", area.GetVertexCount(), area.IsEmpty() ? "no" : "yes");

        double sum = 0.0;
        const int areaCalls = 2000;
        CTimer areaTimer;
        // The areas are summed so that the calls stay in use. The average is then compared with
        // the disc area, pi x 100^2 = 31,415.93.
        for (int i = 0; i < areaCalls; ++i)
            sum += area.SignedArea();
        Report("CSBVieleck::SignedArea", areaTimer.Seconds(), areaCalls);
        std::printf("  area %.6f (disc of radius 100: %.6f)\n", sum / areaCalls, kPi * 1e4);

        CTimer centroid;
        CSBPunkt c;
        for (int i = 0; i < areaCalls; ++i)
            c = area.Centroid();
        Report("CSBVieleck::Centroid", centroid.Seconds(), areaCalls);

        // A grid of test points across the bounding square, in plane coordinates.
        const int side = 40;
        int inside = 0;
        CTimer pip;
        for (int i = 0; i < side; ++i) {
            for (int j = 0; j < side; ++j)
                inside += area.IsInside2D(-120.0 + 240.0 * i / (side - 1), -120.0 + 240.0 * j / (side - 1)) ? 1 : 0;
        }
        Report("CSBVieleck::IsInside2D", pip.Seconds(), side * side);
        std::printf("  %d of %d grid points inside\n", inside, side * side);

        CTimer pip3d;
        int inside3d = 0;
        for (int i = 0; i < side; ++i) {
            for (int j = 0; j < side; ++j) {
                CSBPunkt p;
                // These are the same grid points, converted to global coordinates. The global test
                // should therefore count the same points, and a message is printed only when the
                // counts differ.
                area.LocalToGlobal(CSBPunkt(-120.0 + 240.0 * i / (side - 1), -120.0 + 240.0 * j / (side - 1), 0), p);
                inside3d += area.IsInside(p) ? 1 : 0;
            }
        }
        Report("CSBVieleck::IsInside (global point)", pip3d.Seconds(), side * side);
        if (inside3d != inside)
            std::printf("  global test disagrees: %d inside\n", inside3d);
    }

    CTimer outline;
    size_t count = 0;
    const int outlineCalls = 5;
    for (int i = 0; i < outlineCalls; ++i)
        count = PolygonPoints3D(polygon).size();
    Report("\nPolygonPoints3D", outline.Seconds(), outlineCalls);
    // The size_t count is cast to unsigned to match %u.
    std::printf("  %u points\n", static_cast<unsigned>(count));

    CTimer lengths;
    double length = 0.0;
    // Sums the length of every edge, using the same edge count that is passed to Report as the
    // number of calls.
    for (int i = 0; i < polygon.GetEdgeCount(); ++i)
        length += polygon.GetEdgeLength(i);
    Report("CSBPolygon::GetEdgeLength", lengths.Seconds(), polygon.GetEdgeCount());
    std::printf("  outline length %.6f\n", length);
    return 0;
}
