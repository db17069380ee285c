// Polygons with arc edges: edges by bulge, lengths, walking along the outline, flattening,
// nearest edge, extension to the outline and file records.
#include "CSBPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include "CSBKreisbogen.h"
#include "GeoTestSupport.h"

namespace {

const double kPi = 3.14159265358979323846;
// Tolerance for coordinates, lengths and angles computed through trigonometry.
const double kGeoTol = 1e-6;

// Plane coordinates of a vertex plus the bulge of the edge that leaves it; a bulge on vertex 0
// shapes edge 0.
struct Vertex
{
    double x, y, bulge;
};

// Builds the polygon on the given plane, by default the XY plane through the origin. Each vertex
// is added with z = 0 and its bulge.
CSBPolygon MakePolygon(const std::vector<Vertex>& vertices,
                       const CSBEbene& plane = CSBEbene(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0)))
{
    CSBPolygon polygon(plane);
    for (const Vertex& v : vertices)
        polygon.GetVertices().Add(CSBDPunkt(v.x, v.y, 0.0, v.bulge));
    return polygon;
}

// Compares the three coordinates, each within tol.
void ExpectPoint(const CSBPunkt& expected, const CSBPunkt& got, double tol = kGeoTol)
{
    EXPECT_NEAR(expected.x, got.x, tol);
    EXPECT_NEAR(expected.y, got.y, tol);
    EXPECT_NEAR(expected.z, got.z, tol);
}

// A closed square 0..4 whose top edge bulges out to y = 6 (half circle about (2, 4)).
const std::vector<Vertex> kSquareWithArc = {{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {0, 4, 0}, {0, 0, 0}};

}  // namespace

TEST(CSBPolygonTest, EdgeCountAndKindTable)
{
    struct Case
    {
        std::vector<Vertex> vertices;
        int edge;
        int kind;
        const char* why;
    };
    // A bulge of exactly 1e-6 still counts as straight, while 2e-6 reports an arc kind even on a
    // 0.5 chord. Coincident endpoints and out-of-range indices give kind 0.
    const Case cases[] = {
        {{{0, 0, 0}, {2, 0, 0}}, 0, 5, "straight"},
        {{{0, 0, 1}, {2, 0, 0}}, 0, 9, "half circle"},
        {{{0, 0, 1e-6}, {2, 0, 0}}, 0, 5, "bulge at the tolerance is straight"},
        {{{0, 0, 2e-6}, {0.5, 0, 0}}, 0, 9, "tiny bulge still reports an arc"},
        {{{0, 0, 1}, {0, 0, 0}}, 0, 0, "no chord"},
        {{{0, 0, 0}, {2, 0, 0}}, 1, 0, "one past the last edge"},
        {{{0, 0, 0}, {2, 0, 0}}, -1, 0, "negative index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.kind, MakePolygon(c.vertices).GetEdgeKind(c.edge));
    }
    // The edge count is the vertex count minus one: empty gives -1, one vertex gives 0, and the
    // five vertices of the closed square give 4.
    EXPECT_EQ(-1, MakePolygon({}).GetEdgeCount());
    EXPECT_EQ(0, MakePolygon({{1, 1, 0}}).GetEdgeCount());
    EXPECT_EQ(4, MakePolygon(kSquareWithArc).GetEdgeCount());
    EXPECT_EQ(CSBGeoObjekt::TYPE_POLYGON, MakePolygon({}).GetType());
}

TEST(CSBPolygonTest, ArcByBulgeTable)
{
    struct Case
    {
        double bulge;
        CSBPunkt centre;
        double radius;
        double opening;
        CSBPunkt middle;
        const char* why;
    };
    // The bulge is the tangent of a quarter of the opening, so bulge 0.5 opens 4*atan(0.5). On a
    // chord of 2 the sagitta is 0.5 * 2 / 2 = 0.5 and the radius is (1 + 0.25) / (2 * 0.5) = 1.25.
    // The centre therefore sits 1.25 - 0.5 = 0.75 on the side opposite the bulge.
    const double q = 4.0 * std::atan(0.5);
    const Case cases[] = {
        {1.0, CSBPunkt(1, 0, 0), 1.0, kPi, CSBPunkt(1, -1, 0), "positive half circle to the right"},
        {-1.0, CSBPunkt(1, 0, 0), 1.0, kPi, CSBPunkt(1, 1, 0), "negative half circle to the left"},
        {0.5, CSBPunkt(1, 0.75, 0), 1.25, q, CSBPunkt(1, -0.5, 0), "minor arc"},
        {-2.0, CSBPunkt(1, 0.75, 0), 1.25, 4.0 * std::atan(2.0), CSBPunkt(1, 2, 0), "major arc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CSBPolygon polygon = MakePolygon({{0, 0, c.bulge}, {2, 0, 0}});
        CSBKreisbogen arc;
        // The arc runs from the edge's end vertex back to its start vertex. Its length, radius
        // times opening, must match GetEdgeLength.
        ASSERT_EQ(TRUE, polygon.EdgeToArc(0, arc));
        ExpectPoint(c.centre, arc.GetCharacteristicPoint());
        EXPECT_NEAR(c.radius, arc.GetRadius(), kGeoTol);
        EXPECT_NEAR(c.opening, arc.GetOpening(), kGeoTol);
        // The arc starts at the end vertex.
        ExpectPoint(CSBPunkt(2, 0, 0), arc.GetStartPoint());
        ExpectPoint(CSBPunkt(0, 0, 0), arc.GetPointAtAngle(arc.GetOpening()));
        EXPECT_NEAR(c.radius * c.opening, polygon.GetEdgeLength(0), kGeoTol);
        CSBPunkt middle;
        ASSERT_EQ(TRUE, polygon.GetPointOnEdge(0, 0.5, middle));
        // A positive bulge swings to the right of the travel direction, so from (0,0) to (2,0) the
        // middle lies at negative y.
        ExpectPoint(c.middle, middle);
    }
}

TEST(CSBPolygonTest, StraightEdgesGiveNoArc)
{
    const CSBPolygon polygon = MakePolygon({{0, 0, 0}, {3, 4, 2e-6}, {3.5, 4, 0}});
    CSBKreisbogen arc(CSBEbene(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0)), 7.0, 0, 1);
    // On refusal the arc passed in is left as it was, which is why its radius of 7 is still seen
    // below.
    EXPECT_EQ(FALSE, polygon.EdgeToArc(0, arc));
    // Sagitta 2e-6 x 0.5 / 2 is below the tolerance: straight for the arc code.
    EXPECT_EQ(FALSE, polygon.EdgeToArc(1, arc));
    EXPECT_EQ(FALSE, polygon.EdgeToArc(2, arc));
    EXPECT_EQ(7.0, arc.GetRadius());
    EXPECT_NEAR(5.0, polygon.GetEdgeLength(0), 1e-12);
    EXPECT_NEAR(0.5, polygon.GetEdgeLength(1), 1e-12);
    // The last vertex has no following edge, so its length is exactly 0.
    EXPECT_EQ(0.0, polygon.GetEdgeLength(2));
}

TEST(CSBPolygonTest, WalkingAlongTheOutline)
{
    struct Case
    {
        int edge;
        double x;
        BOOL ok;
        CSBPunkt point;
        const char* why;
    };
    const CSBPunkt none(9, 9, 9);
    // Edge 2 runs from (4,4) to (0,4), so travel is along -x and "right" is +y. Bulge 1 therefore
    // puts the middle at (2,6). A fraction of 1.5 on the bottom edge extrapolates to (6,0).
    const Case cases[] = {
        {0, 0.25, TRUE, CSBPunkt(1, 0, 0), "quarter of the bottom edge"},
        {0, 1.5, TRUE, CSBPunkt(6, 0, 0), "fraction not clamped"},
        {2, 0.0, TRUE, CSBPunkt(4, 4, 0), "arc start is the edge's start vertex"},
        {2, 0.5, TRUE, CSBPunkt(2, 6, 0), "arc middle bulges outwards"},
        {2, 1.0, TRUE, CSBPunkt(0, 4, 0), "arc end is the edge's end vertex"},
        {1, 1.0, TRUE, CSBPunkt(4, 4, 0), "end of a straight edge"},
        {4, 0.5, FALSE, none, "one past the last edge"},
    };
    const CSBPolygon polygon = MakePolygon(kSquareWithArc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A refused index must leave the point untouched at (9,9,9).
        CSBPunkt point(none);
        EXPECT_EQ(c.ok, polygon.GetPointOnEdge(c.edge, c.x, point));
        ExpectPoint(c.point, point);
    }
}

TEST(CSBPolygonTest, EdgeRadiusTable)
{
    struct Case
    {
        int edge;
        double radius;
        BOOL ok;
        double bulge;
        const char* why;
    };
    // Chord 6, radius 5: the sagitta is 5 - sqrt(25 - 9) = 1 and the bulge is 1 / (6/2) = 1/3. A
    // positive radius gives a negative bulge. A radius of 3 gives a half circle (bulge -1). A
    // radius of 2 caps the sagitta at 2, giving 2/3. Refusals keep the old 0.25.
    const Case cases[] = {
        {0, 5.0, TRUE, -1.0 / 3.0, "minor clockwise arc"},
        {0, -5.0, TRUE, 1.0 / 3.0, "negative radius turns the other way"},
        {0, 3.0, TRUE, -1.0, "radius equal to half the chord: half circle"},
        {0, 2.0, TRUE, -2.0 / 3.0, "radius below half the chord: sagitta equals the radius"},
        {0, 1e-7, FALSE, 0.25, "no radius"},
        {1, 5.0, FALSE, 0.25, "no such edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBPolygon polygon = MakePolygon({{0, 0, 0.25}, {6, 0, 0}});
        EXPECT_EQ(c.ok, polygon.SetEdgeRadius(c.edge, c.radius));
        EXPECT_NEAR(c.bulge, polygon.GetVertices()[0].bulge, 1e-12);
    }
    CSBPolygon shortChord = MakePolygon({{0, 0, 0.25}, {5e-7, 0, 0}});
    // A 5e-7 chord is too short to take a radius.
    EXPECT_EQ(FALSE, shortChord.SetEdgeRadius(0, 1.0));

    // The radius comes back from the arc.
    CSBPolygon polygon = MakePolygon({{0, 0, 0}, {6, 0, 0}});
    ASSERT_EQ(TRUE, polygon.SetEdgeRadius(0, 5.0));
    CSBKreisbogen arc;
    ASSERT_EQ(TRUE, polygon.EdgeToArc(0, arc));
    EXPECT_NEAR(5.0, arc.GetRadius(), kGeoTol);
    // Bulge -1/3 swings the arc towards +y, so the centre lies sqrt(25 - 9) = 4 below the chord
    // midpoint.
    ExpectPoint(CSBPunkt(3, -4, 0), arc.GetCharacteristicPoint());
}

TEST(CSBPolygonTest, FlattenTable)
{
    struct Case
    {
        std::vector<Vertex> vertices;
        int perCircle;
        std::vector<CSBPunkt> points;
        const char* why;
    };
    // The second argument sets segments per full circle. With 4, a half circle gets two segments,
    // adding its middle point. With 1 or 0 no inner arc points appear; with 0 the arc's start
    // vertex is dropped too.
    const Case cases[] = {
        {kSquareWithArc, 1,
         {CSBPunkt(0, 0, 0), CSBPunkt(4, 0, 0), CSBPunkt(4, 4, 0), CSBPunkt(0, 4, 0), CSBPunkt(0, 0, 0)},
         "one segment per circle gives the vertices"},
        {kSquareWithArc, 4,
         {CSBPunkt(0, 0, 0), CSBPunkt(4, 0, 0), CSBPunkt(4, 4, 0), CSBPunkt(2, 6, 0), CSBPunkt(0, 4, 0),
          CSBPunkt(0, 0, 0)},
         "arc edge (4,4)-(0,4) bulging upwards in two segments"},
        {{{0, 0, 1}, {2, 0, 0}, {2, 2, 0}}, 0, {CSBPunkt(2, 0, 0), CSBPunkt(2, 2, 0)},
         "no arc points: the arc's start vertex is lost"},
        {{{0, 0, 1}, {2, 0, 0}}, 4, {CSBPunkt(0, 0, 0), CSBPunkt(1, -1, 0), CSBPunkt(2, 0, 0)},
         "arc first: run turned to start at vertex 0"},
        {{{1, 1, 0}}, 8, {}, "one vertex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CArray<CSBPunkt> points;
        // The seeded dummy shows that Flatten appends rather than clears, and that the return
        // counts only the new points.
        points.Add(CSBPunkt(9, 9, 9));
        EXPECT_EQ(static_cast<int>(c.points.size()), MakePolygon(c.vertices).Flatten(points, c.perCircle));
        ASSERT_EQ(static_cast<int>(c.points.size()) + 1, static_cast<int>(points.GetSize()));
        for (size_t i = 0; i < c.points.size(); ++i)
            ExpectPoint(c.points[i], points[static_cast<INT_PTR>(i) + 1]);
    }

    CSBPolygon onNoPlane;
    // A default-constructed polygon has no usable plane, so Flatten produces nothing even with two
    // vertices.
    onNoPlane.GetVertices().Add(CSBDPunkt(0, 0, 0, 0));
    onNoPlane.GetVertices().Add(CSBDPunkt(1, 0, 0, 0));
    CArray<CSBPunkt> points;
    EXPECT_EQ(0, onNoPlane.Flatten(points, 8));
    EXPECT_EQ(0, static_cast<int>(points.GetSize()));
}

TEST(CSBPolygonTest, PlaneCoordinatesBecomeGlobal)
{
    // The plane x = 10 with u along y and v along z.
    const CSBEbene plane(CSBVektor(10, 0, 0), CSBVektor(0, 1, 0), CSBVektor(0, 0, 1));
    // The local arc middle (1,-1) maps to global (10, 1, -1), since u is global y and v is global
    // z. The unit-radius half circle has length pi.
    const CSBPolygon polygon = MakePolygon({{0, 0, 1}, {2, 0, 0}, {2, 3, 0}}, plane);
    CSBPunkt point;
    ASSERT_EQ(TRUE, polygon.GetPointOnEdge(0, 0.5, point));
    ExpectPoint(CSBPunkt(10, 1, -1), point);
    ASSERT_EQ(TRUE, polygon.GetPointOnEdge(1, 1.0, point));
    ExpectPoint(CSBPunkt(10, 2, 3), point);
    CSBKreisbogen arc;
    ASSERT_EQ(TRUE, polygon.EdgeToArc(0, arc));
    ExpectPoint(CSBPunkt(10, 1, 0), arc.GetCharacteristicPoint());
    EXPECT_NEAR(kPi, polygon.GetEdgeLength(0), kGeoTol);
}

TEST(CSBPolygonTest, NearestStraightEdgeTable)
{
    struct Case
    {
        CSBPunkt point;
        BOOL ok;
        CSBPunkt start, end;
        const char* why;
    };
    // Arc edges are skipped. A candidate edge counts only if the point projects between its ends.
    // On equal distance the earlier edge wins: at (2,3.5) the right edge (index 1) beats the left
    // (index 3). A failed search resets the line to zero points, unlike the up-front refusals
    // tested further down.
    const Case cases[] = {
        {CSBPunkt(2, 0.5, 0), TRUE, CSBPunkt(0, 0, 0), CSBPunkt(4, 0, 0), "near the bottom"},
        {CSBPunkt(2, 3.5, 0), TRUE, CSBPunkt(4, 0, 0), CSBPunkt(4, 4, 0), "arc skipped; right and left tie"},
        {CSBPunkt(0.5, 2, 0), TRUE, CSBPunkt(0, 4, 0), CSBPunkt(0, 0, 0), "near the left"},
        {CSBPunkt(2, 2, 0), TRUE, CSBPunkt(0, 0, 0), CSBPunkt(4, 0, 0), "equally near: the first wins"},
        {CSBPunkt(5, 3, 0), TRUE, CSBPunkt(4, 0, 0), CSBPunkt(4, 4, 0), "outside, beside the right edge"},
        {CSBPunkt(5, 5, 0), FALSE, CSBPunkt(0, 0, 0), CSBPunkt(0, 0, 0), "beyond the right edge's end"},
        {CSBPunkt(-1, -1, 0), FALSE, CSBPunkt(0, 0, 0), CSBPunkt(0, 0, 0), "beyond every edge's ends"},
    };
    const CSBPolygon polygon = MakePolygon(kSquareWithArc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBGerade edge(CSBPunkt(9, 9, 9), CSBPunkt(8, 8, 8));
        EXPECT_EQ(c.ok, polygon.NearestStraightEdge(c.point, edge));
        ExpectPoint(c.start, edge.GetStartPoint());
        ExpectPoint(c.end, edge.GetEndPoint());
    }
}

TEST(CSBPolygonTest, ExtendLineToEdgesTable)
{
    struct Case
    {
        CSBPunkt from, to;
        BOOL forward;
        BOOL ok;
        CSBPunkt start, end;
        const char* why;
    };
    // The line is extended from the segment's end (forward) or start (backward) to the first
    // outline hit. At x = 1 the bulging arc, centre (2,4) and radius 2, gives (1-2)^2 + (y-4)^2 =
    // 4, so y = 4 + sqrt(3). A segment already spanning the square fails and zeroes the line.
    const Case cases[] = {
        {CSBPunkt(1, 1, 0), CSBPunkt(2, 1, 0), TRUE, TRUE, CSBPunkt(2, 1, 0), CSBPunkt(4, 1, 0), "to the right edge"},
        {CSBPunkt(1, 1, 0), CSBPunkt(2, 1, 0), FALSE, TRUE, CSBPunkt(1, 1, 0), CSBPunkt(0, 1, 0), "back to the left edge"},
        {CSBPunkt(1, 2, 0), CSBPunkt(1, 3, 0), TRUE, TRUE, CSBPunkt(1, 3, 0), CSBPunkt(1, 4 + std::sqrt(3.0), 0),
         "up to the arc"},
        {CSBPunkt(-1, 1, 0), CSBPunkt(5, 1, 0), TRUE, FALSE, CSBPunkt(0, 0, 0), CSBPunkt(0, 0, 0),
         "segment already crosses everything"},
    };
    const CSBPolygon polygon = MakePolygon(kSquareWithArc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBGerade extension(CSBPunkt(9, 9, 9), CSBPunkt(8, 8, 8));
        EXPECT_EQ(c.ok, polygon.ExtendLineToEdges(CSBGerade(c.from, c.to), c.forward, extension));
        ExpectPoint(c.start, extension.GetStartPoint());
        ExpectPoint(c.end, extension.GetEndPoint());
    }

    // Refused before the search: the result line stays.
    CSBGerade extension(CSBPunkt(9, 9, 9), CSBPunkt(8, 8, 8));
    // A zero-length segment has no direction, so it is refused before the result line is touched.
    EXPECT_EQ(FALSE, polygon.ExtendLineToEdges(CSBGerade(CSBPunkt(1, 1, 0), CSBPunkt(1, 1, 0)), TRUE, extension));
    ExpectPoint(CSBPunkt(9, 9, 9), extension.GetStartPoint());
}

TEST(CSBPolygonTest, CopiesAreDeep)
{
    CSBPolygon original = MakePolygon(kSquareWithArc);
    CSBPolygon copy(original);
    CSBPolygon assigned;
    assigned = original;
    // Changing the original after copying must not reach either copy.
    original.GetVertices()[1].x = 100;
    EXPECT_EQ(4.0, copy.GetVertices()[1].x);
    EXPECT_EQ(4.0, assigned.GetVertices()[1].x);
    EXPECT_EQ(CSBGeoObjekt::TYPE_POLYGON, copy.GetType());
    CSBPunkt point;
    EXPECT_EQ(TRUE, assigned.GetPointOnEdge(2, 0.5, point));
}

TEST(CSBPolygonTest, FileRecordTable)
{
    const std::string path = TempFileName("polygon");
    CSBPolygon polygon = MakePolygon(kSquareWithArc, CSBEbene(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 0, 1)));
    // The plane takes nine doubles (72 bytes), followed by a 4-byte count and 32 bytes per vertex:
    // 72 + 4 + 160 = 236.
    const long planeBytes = 72;

    struct Case
    {
        int count;  // written in place of the true count; -2: keep it
        int vertices;
        const char* why;
    };
    // A negative count, a count past the end of the data, or an absurd count each leave zero
    // vertices. A count of 3 reads just the first three.
    const Case cases[] = {
        {-2, 5, "round trip"},
        {-1, 0, "negative count"},
        {6, 0, "more vertices than the file holds"},
        {0x7FFFFFFF, 0, "absurd count"},
        {3, 3, "fewer vertices than stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f != NULL);
        polygon.WriteToFile(f);
        EXPECT_EQ(planeBytes + 4 + 5 * 32, std::ftell(f));
        if (c.count != -2) {
            std::fseek(f, planeBytes, SEEK_SET);
            std::fwrite(&c.count, sizeof(int), 1, f);
        }
        std::fclose(f);

        // The seeded vertex at (7,7) shows that reading replaces the vertex list rather than
        // appending to it.
        CSBPolygon back = MakePolygon({{7, 7, 7}});
        f = std::fopen(path.c_str(), "rb");
        ASSERT_TRUE(f != NULL);
        back.ReadFromFile(f);
        std::fclose(f);
        ASSERT_EQ(c.vertices, static_cast<int>(back.GetVertices().GetSize()));
        // The plane origin is read back exactly even when the vertices are rejected.
        ExpectPoint(CSBPunkt(1, 2, 3), back.GetOrigin(), 0);
        for (int i = 0; i < c.vertices; ++i) {
            EXPECT_EQ(TRUE, back.GetVertices()[i] == polygon.GetVertices()[i]);
        }
    }
    std::remove(path.c_str());
}

TEST(CSBPolygonTest, ClassLibraryFileRecordTable)
{
    const std::string path = TempFileName("polygon");
    CSBPolygon polygon = MakePolygon(kSquareWithArc, CSBEbene(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 0, 1)));

    struct Case
    {
        int count;  // written in place of the true count; -2: keep it
        int vertices;
        const char* why;
    };
    const Case cases[] = {
        {-2, 5, "round trip"},
        {-7, 0, "negative count"},
        {1000, 0, "more vertices than the file holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        {
            CFile file;
            ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
            polygon.WriteToCFile(file);
            // The CFile writer produces the same 236-byte layout, so the count again sits at byte
            // 72.
            EXPECT_EQ(72u + 4u + 5u * 32u, static_cast<unsigned>(file.GetPosition()));
            if (c.count != -2) {
                file.Seek(72, CFile::begin);
                file.Write(&c.count, sizeof(int));
            }
            file.Close();
        }
        CSBPolygon back = MakePolygon({{7, 7, 7}});
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
        back.ReadFromCFile(file);
        file.Close();
        ASSERT_EQ(c.vertices, static_cast<int>(back.GetVertices().GetSize()));
        for (int i = 0; i < c.vertices; ++i) {
            EXPECT_EQ(TRUE, back.GetVertices()[i] == polygon.GetVertices()[i]);
        }
    }
    std::remove(path.c_str());
}

TEST(CSBPolygonTest, RefusalsLeaveOutputs)
{
    // On the default (degenerate) plane there are no global points, and with one vertex no
    // edges: every search is refused before its result is reset.
    struct Case
    {
        CSBPolygon polygon;
        const char* why;
    };
    // CSBEbene() gives the degenerate plane. The second case has a usable plane but no edge.
    const Case cases[] = {
        {MakePolygon({{0, 0, 1}, {2, 0, 0}, {2, 2, 0}}, CSBEbene()), "degenerate plane"},
        {MakePolygon({{0, 0, 0}}), "one vertex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBGerade line(CSBPunkt(9, 9, 9), CSBPunkt(8, 8, 8));
        EXPECT_EQ(FALSE, c.polygon.NearestStraightEdge(CSBPunkt(1, 0.5, 0), line));
        EXPECT_EQ(FALSE, c.polygon.ExtendLineToEdges(CSBGerade(CSBPunkt(1, 1, 0), CSBPunkt(1.5, 1, 0)), TRUE, line));
        ExpectPoint(CSBPunkt(9, 9, 9), line.GetStartPoint());
        ExpectPoint(CSBPunkt(8, 8, 8), line.GetEndPoint());

        // A start of 0.5 and a radius of 7 act as markers that refusal must preserve.
        CSBKreisbogen arc(CSBEbene(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0)), 7.0, 0.5, 1);
        EXPECT_EQ(FALSE, c.polygon.EdgeToArc(0, arc));
        EXPECT_EQ(7.0, arc.GetRadius());
        EXPECT_EQ(0.5, arc.GetStart());
        CSBPunkt point(9, 9, 9);
        EXPECT_EQ(FALSE, c.polygon.GetPointOnEdge(0, 0.5, point));
        ExpectPoint(CSBPunkt(9, 9, 9), point);
    }
}

TEST(CSBPolygonTest, RecordEndingBeforeTheCountLeavesNoVertices)
{
    const std::string path = TempFileName("polygon");
    CSBPolygon polygon = MakePolygon(kSquareWithArc, CSBEbene(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 0, 1)));
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    // Slicing to CSBEbene writes the plane record alone. The two extra bytes make the count read
    // come up short, so both readers leave no vertices while the plane is still read.
    CSBEbene(polygon).WriteToFile(f);  // the plane only
    std::fwrite("\x02\x00", 1, 2, f);  // half a count
    std::fclose(f);

    CSBPolygon back = MakePolygon({{7, 7, 7}});
    f = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    back.ReadFromFile(f);
    std::fclose(f);
    EXPECT_EQ(0, static_cast<int>(back.GetVertices().GetSize()));
    ExpectPoint(CSBPunkt(1, 2, 3), back.GetOrigin(), 0);

    CSBPolygon viaCFile = MakePolygon({{7, 7, 7}});
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    viaCFile.ReadFromCFile(file);
    file.Close();
    EXPECT_EQ(0, static_cast<int>(viaCFile.GetVertices().GetSize()));
    std::remove(path.c_str());
}

TEST(CSBPolygonTest, RecordLayoutInBytes)
{
    const std::string path = TempFileName("polygon");
    CSBPolygon polygon = MakePolygon({{0.5, 1.5, 0}, {4, 4, -0.25}, {6, 7, 0}},
                                     CSBEbene(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 0, 1)));
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    polygon.WriteToFile(f);
    std::fclose(f);

    // The plane's origin, u and v, the count, then x, y, z, bulge of each vertex.
    unsigned char bytes[72 + 4 + 3 * 32] = {};
    f = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    ASSERT_EQ(sizeof(bytes), std::fread(bytes, 1, sizeof(bytes), f));
    EXPECT_EQ(EOF, std::fgetc(f));
    std::fclose(f);
    std::remove(path.c_str());

    // Copies eight bytes at the given offset into a double.
    auto number = [&](size_t offset) {
        double d = 0.0;
        std::memcpy(&d, bytes + offset, sizeof(d));
        return d;
    };
    // The record stores the origin (1,2,3), then u (1,0,0), then v (0,0,1).
    const double plane[] = {1, 2, 3, 1, 0, 0, 0, 0, 1};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(plane[i], number(8 * i)) << i;
    int count = 0;
    std::memcpy(&count, bytes + 72, sizeof(count));
    EXPECT_EQ(3, count);
    // Vertices start at byte 76, each as x, y, z (0 here) and bulge.
    const double vertices[] = {0.5, 1.5, 0, 0, 4, 4, 0, -0.25, 6, 7, 0, 0};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(vertices[i], number(76 + 8 * i)) << i;
}

TEST(CSBPolygonTest, ExtendLineToInwardArcTable)
{
    // The square's top edge bulges inwards down to y = 2 (half circle about (2, 4)); only the
    // arc's own half of its circle can be reached.
    const CSBPolygon polygon = MakePolygon({{0, 0, 0}, {4, 0, 0}, {4, 4, -1}, {0, 4, 0}, {0, 0, 0}});
    struct Case
    {
        CSBPunkt from, to;
        BOOL forward;
        BOOL ok;
        CSBPunkt end;
        const char* why;
    };
    // Bulge -1 on an edge travelling along -x swings towards -y. At x = 1 the lower half of the
    // circle gives y = 4 - sqrt(3). Backward from (2,1) goes up and meets the arc at (2,2);
    // forward from (2,0.5) goes down and meets the bottom edge.
    const Case cases[] = {
        {CSBPunkt(1, 0.5, 0), CSBPunkt(1, 1, 0), TRUE, TRUE, CSBPunkt(1, 4 - std::sqrt(3.0), 0), "up to the arc"},
        {CSBPunkt(2, 0.5, 0), CSBPunkt(2, 1, 0), TRUE, TRUE, CSBPunkt(2, 2, 0), "up to the arc's lowest point"},
        {CSBPunkt(2, 1, 0), CSBPunkt(2, 0.5, 0), FALSE, TRUE, CSBPunkt(2, 2, 0), "backward from the start"},
        {CSBPunkt(2, 1, 0), CSBPunkt(2, 0.5, 0), TRUE, TRUE, CSBPunkt(2, 0, 0), "down to the bottom edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBGerade extension;
        EXPECT_EQ(c.ok, polygon.ExtendLineToEdges(CSBGerade(c.from, c.to), c.forward, extension));
        // The extension starts at the segment's end when going forward and at its start when going
        // backward.
        ExpectPoint(c.forward ? c.to : c.from, extension.GetStartPoint());
        ExpectPoint(c.end, extension.GetEndPoint());
    }
}
