// The polygon field: its list, transformations, triangulation by the control, drawing by the
// control's call log and storage in a document element.
#include "CPolyField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "DrawingTestSupport.h"
#include "PointListHelpers.h"
#include "PolyFieldChecks.h"
#include "PolyFieldLists.h"
#include "norvik.h"

namespace {

XYZ P(double x, double y, double z)
{
    return MakePoint3D(x, y, z);
}

// Unit square at height z, with corners in order (0,0), (1,0), (1,1), (0,1). The tests use z as a
// tag so they can tell after a removal or copy which polygon sits where.
XYZVector Square(double z)
{
    return XYZVector{ P(0, 0, z), P(1, 0, z), P(1, 1, z), P(0, 1, z) };
}

// The sizes are asserted before any point is compared, so a count mismatch stops before got[i] or
// got[i][k] could be indexed out of range. A tolerance of 0 demands exact equality; the mirror and
// document round trips use it.
void ExpectSamePolygons(const XYZVectorVector& expected, const XYZVectorVector& got, double tolerance)
{
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(expected[i].size(), got[i].size()) << "polygon " << i;
        for (size_t k = 0; k < expected[i].size(); ++k) {
            EXPECT_NEAR(expected[i][k].x, got[i][k].x, tolerance) << "polygon " << i << " point " << k;
            EXPECT_NEAR(expected[i][k].y, got[i][k].y, tolerance) << "polygon " << i << " point " << k;
            EXPECT_NEAR(expected[i][k].z, got[i][k].z, tolerance) << "polygon " << i << " point " << k;
        }
    }
}

CPolyField FieldOf(CVistrel3D* pControl, const XYZVectorVector& polygons)
{
    // The third constructor argument is the reflective flag. The document round trip reads it back
    // through IsReflective.
    CPolyField field(pControl, CPolyField::kNoColour, true);
    field.AddPolygons(polygons);
    return field;
}

}  // namespace

TEST(CPolyFieldTest, AFieldWithoutControlMakesOneCopiesShareAndItDrawsNothing)
{
    // A null control makes the field create one of its own, so GetControl is never null. The copy
    // and the assignment below take that same pointer rather than making their own.
    CPolyField field(nullptr, RGB(1, 2, 3), false);
    ASSERT_NE(nullptr, field.GetControl());
    CPolyField copy(field);
    EXPECT_EQ(field.GetControl(), copy.GetControl());
    {
        CPolyField assigned(nullptr, 0, false);
        assigned = field;
        EXPECT_EQ(field.GetControl(), assigned.GetControl());
    }
    // The shared control outlives the copy that went; nothing is drawn or triangulated on it.
    field.AddPolygon(Square(0));
    EXPECT_EQ(0, field.Draw(nullptr, false, true));
    EXPECT_EQ(0, field.Triangulate());
    // Triangulating on the unattached control produces no triangles and leaves the field empty, so
    // the square added above is gone.
    EXPECT_TRUE(field.IsEmpty());

    Graph3D g;
    copy.SetControl(&g.graph);
    EXPECT_EQ(&g.graph, copy.GetControl());
    // Setting a null control does not store null. The field falls back to a control of its own,
    // which is not the one it had before.
    copy.SetControl(nullptr);
    EXPECT_NE(nullptr, copy.GetControl());
    EXPECT_NE(&g.graph, copy.GetControl());
}

TEST(CPolyFieldTest, ListOperations)
{
    Graph3D g;
    CPolyField field(&g.graph, 0, true);
    for (int i = 0; i < 5; ++i)
        field.AddPolygon(Square(i));
    // The end index is inclusive, and a range is rejected whole rather than clamped. Here (2, 5)
    // reaches past the last index 4 and (-1, 2) starts below zero, so neither removes anything.
    // Then (1, 3) removes the squares at z = 1, 2 and 3, leaving z = 0 and z = 4.
    field.RemoveRange(2, 5);
    EXPECT_EQ(5, field.GetPolygonCount());
    field.RemoveRange(-1, 2);
    EXPECT_EQ(5, field.GetPolygonCount());
    field.RemoveRange(1, 3);
    ASSERT_EQ(2, field.GetPolygonCount());
    EXPECT_EQ(0, field.Polygons()[0][0].z);
    EXPECT_EQ(4, field.Polygons()[1][0].z);
    // With two polygons, index 2 and index -1 are both out of range and ignored.
    field.RemoveAt(2);
    field.RemoveAt(-1);
    EXPECT_EQ(2, field.GetPolygonCount());
    field.RemoveAt(0);
    EXPECT_EQ(4, field.Polygons()[0][0].z);

    CPolyField other(&g.graph, 0, true);
    other.AddPolygon(Square(7));
    // The copies are shifted by (1, 2, 3). Point (0, 0, 7) becomes (1, 2, 10), and the source
    // field keeps its own points.
    field.AppendMoved(other, P(1, 2, 3));
    ASSERT_EQ(2, field.GetPolygonCount());
    EXPECT_EQ(1, field.Polygons()[1][0].x);
    EXPECT_EQ(10, field.Polygons()[1][0].z);
    EXPECT_EQ(7, other.Polygons()[0][0].z);
    // Clear resets the triangulated flag as well as the list.
    field.Clear();
    EXPECT_TRUE(field.IsEmpty());
    EXPECT_FALSE(field.IsTriangulated());
}

TEST(CPolyFieldTest, AppendKeepsTriangulatedOnlyWhenBothAre)
{
    Graph3D g;
    CPolyField a = FieldOf(&g.graph, { Square(0) });
    CPolyField b = FieldOf(&g.graph, { Square(1) });
    a.Triangulate();
    b.Triangulate();
    // Each square becomes two triangles, so the result holds 4 polygons. It stays triangulated
    // only because both sides were.
    a.Append(b);
    EXPECT_TRUE(a.IsTriangulated());
    EXPECT_EQ(4, a.GetPolygonCount());
    a.Append(FieldOf(&g.graph, { Square(2) }));
    EXPECT_FALSE(a.IsTriangulated());
    a.Triangulate();
    // Adding any polygon clears the triangulated flag, even to a field that was just triangulated.
    a.AddPolygon(Square(3));
    EXPECT_FALSE(a.IsTriangulated());
}

TEST(CPolyFieldTest, TurnsAndMirrorsGiveTheFieldBackAndScalingWorksAboutAPoint)
{
    Graph3D g;
    const XYZVectorVector original = { { P(1, 2, 3), P(-4, 5, 0.5), P(2, -1, -2) }, Square(2) };
    const double quarter = 3.14159265358979323846 / 2;
    struct Turn
    {
        double ax, ay, az;
    };
    for (const Turn& t : { Turn{ quarter, 0, 0 }, Turn{ 0, quarter, 0 }, Turn{ 0, 0, quarter },
                           Turn{ quarter, quarter, quarter } }) {
        CPolyField field = FieldOf(&g.graph, original);
        field.Rotate(t.ax, t.ay, t.az);
        // This checks that one turn really moved the first point. Without it, a rotation that does
        // nothing would also pass the four-turn identity below.
        EXPECT_GT(std::fabs(field.Polygons()[0][0].x - 1) + std::fabs(field.Polygons()[0][0].y - 2), 0.5);
        for (int i = 1; i < 4; ++i)
            field.Rotate(t.ax, t.ay, t.az);
        ExpectSamePolygons(original, field.Polygons(), 1e-12);
    }
    // A quarter turn about z takes x to y.
    CPolyField turned = FieldOf(&g.graph, { { P(1, 0, 0) } });
    turned.Rotate(0, 0, quarter);
    EXPECT_NEAR(0, turned.Polygons()[0][0].x, 1e-12);
    EXPECT_NEAR(1, turned.Polygons()[0][0].y, 1e-12);

    CPolyField mirrored = FieldOf(&g.graph, original);
    // Reflection about x = 1.5 maps x to 3 - x, so x = 1 becomes 2. MirrorY(-1) below maps y to -2
    // - y, so y = 2 becomes -4. Each applied twice gives back the exact input.
    mirrored.MirrorX(1.5);
    EXPECT_EQ(2, mirrored.Polygons()[0][0].x);
    mirrored.MirrorY(-1);
    EXPECT_EQ(-4, mirrored.Polygons()[0][0].y);
    mirrored.MirrorX(1.5);
    mirrored.MirrorY(-1);
    ExpectSamePolygons(original, mirrored.Polygons(), 0);

    // Scaled by (2, 3, 0.5) about (1, 1, 1): moved there, scaled about the origin, moved back.
    CPolyField scaled = FieldOf(&g.graph, { { P(3, 0, 5), P(1, 1, 1) } });
    // The field holds one polygon, and Move returns 1 for it.
    EXPECT_EQ(1, scaled.Move(P(-1, -1, -1)));
    scaled.Scale(P(2, 3, 0.5));
    scaled.Move(P(1, 1, 1));
    // Worked: (3, 0, 5) moves to (2, -1, 4), scales to (4, -3, 2), and moves back to (5, -2, 3).
    // (1, 1, 1) is the centre, so it goes to the origin and returns unchanged.
    ExpectSamePolygons({ { P(5, -2, 3), P(1, 1, 1) } }, scaled.Polygons(), 1e-12);
}

TEST(CPolyFieldTest, TriangulationByTheControl)
{
    Graph3D g;
    CPolyField square = FieldOf(&g.graph, { Square(0) });
    EXPECT_EQ(2, square.Triangulate());
    EXPECT_TRUE(square.IsTriangulated());
    for (const XYZVector& t : square.Polygons()) {
        // Each triangle is stored closed, as four points with the last repeating the first. Each
        // point also carries a matching tolerance of 0.0001.
        ASSERT_EQ(4u, t.size());
        EXPECT_EQ(t[0].x, t[3].x);
        EXPECT_EQ(t[0].y, t[3].y);
        EXPECT_EQ(0.0001, t[0].eps);
    }
    EXPECT_NEAR(1.0, TotalArea(square.Polygons()), 1e-6);

    // The first point goes when the last repeats it; a concave outline (an L) goes to the
    // control and keeps its area; polygons of two points, of repeated points only and with a
    // coordinate that is not finite are dropped without a call.
    g.fake.ClearCalls();
    XYZVector closed = Square(0);
    closed.push_back(closed[0]);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const XYZVector ell = { P(0, 0, 1), P(2, 0, 1), P(2, 1, 1), P(1, 1, 1), P(1, 2, 1), P(0, 2, 1) };
    CPolyField mixed = FieldOf(&g.graph, { closed, { P(0, 0, 0), P(1, 0, 0) }, ell,
                                           { P(0, 0, 0), P(0, 0, 0), P(0.00005, 0, 0) },
                                           { P(0, 0, 0), P(nan, 0, 0), P(0, 1, 0) } });
    // Two triangles come from the closed square and four from the L. The two-point polygon, the
    // one within tolerance of a single point, and the NaN one add nothing.
    EXPECT_EQ(2 + 4, mixed.Triangulate());
    const std::vector<std::string> calls = g.fake.Calls("Triangulate");
    ASSERT_EQ(1u, calls.size());
    // Only the L reaches the control, as a point count of 6 followed by its 18 coordinates in
    // order. The square is handled without a call.
    EXPECT_EQ(0u, calls[0].find("Triangulate(6, [0 0 1 2 0 1 2 1 1 1 1 1 1 2 1 0 2 1]")) << calls[0];
    // No non-finite coordinate ever appears in any call text.
    EXPECT_EQ(std::string::npos, g.fake.CallsText().find("nan"));
    EXPECT_NEAR(1.0 + 3.0, TotalArea(mixed.Polygons()), 1e-6);
    // The fan of the closed square starts at its second point.
    EXPECT_EQ(1, mixed.Polygons()[0][0].x);
    EXPECT_EQ(0, mixed.Polygons()[0][0].y);
}

TEST(CPolyFieldTest, ConvexFacesGetTheControlsOwnTriangles)
{
    // Convex faces are not sent, yet their triangles are the control's, to the last bit.
    Graph3D g;
    XYZVector tilted;
    for (const XY& c : CirclePoints(0.7, 24))
        tilted.push_back(P(1.1 + c.x, 0.3 + 0.6 * c.y, -2 + 0.8 * c.y + 0.01 * c.x));
    const XYZVector polygons[] = {
        tilted,
        XYZVector(tilted.rbegin(), tilted.rend()),
        { P(0.1, 0.2, 0.3), P(1.7, 0.1, 0.3), P(0.3, 1.9, 0.3) },
        { P(0, 0, 5), P(0, 1, 5), P(1, 1, 5), P(1, 0, 5) },
        { P(3, 0, 0), P(3, 1, 0.1), P(3, 1.5, 1), P(3, 0.5, 1.7), P(3, -0.3, 0.9) },
    };
    for (const XYZVector& polygon : polygons) {
        CPolyField field = FieldOf(&g.graph, { polygon });
        g.fake.ClearCalls();
        const int n = field.Triangulate();
        // No Triangulate call is logged, yet the triangles below must match the control's own
        // output exactly.
        EXPECT_TRUE(g.fake.Calls("Triangulate").empty());

        CArray<float> values;
        Points3DToFloats(polygon, values);
        // The same polygon is triangulated directly on the control as floats. It returns 9 values
        // per triangle, three points of x, y and z each, so r must be 9n.
        const long r = g.graph.Triangulate(static_cast<long>(polygon.size()), values.GetData());
        ASSERT_EQ(9 * n, r);
        std::vector<float> expected(static_cast<size_t>(r));
        g.graph.GetTriangles(expected.data());
        for (int k = 0; k < n; ++k) {
            const XYZVector& t = field.Polygons()[static_cast<size_t>(k)];
            for (int c = 0; c < 3; ++c) {
                // Floats are compared exactly with the stored doubles, so the field keeps the
                // control's float values without any further arithmetic.
                EXPECT_EQ(expected[9 * k + 3 * c], t[static_cast<size_t>(c)].x);
                EXPECT_EQ(expected[9 * k + 3 * c + 1], t[static_cast<size_t>(c)].y);
                EXPECT_EQ(expected[9 * k + 3 * c + 2], t[static_cast<size_t>(c)].z);
            }
        }
    }
}

TEST(CPolyFieldTest, DrawingByTheCallLog)
{
    Graph3D g;
    CPolyField empty(&g.graph, RGB(255, 0, 0), true);
    empty.Draw(nullptr, false, false);
    // An empty field makes no call at all, not even SetStyle.
    EXPECT_EQ("", g.fake.CallsText());

    XYZVector closedTriangle = { P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 0, 0) };
    CPolyField field(&g.graph, RGB(255, 0, 0), true);
    field.AddPolygon(closedTriangle);
    field.AddPolygon(Square(2));
    field.Draw(nullptr, false, false);
    EXPECT_EQ((std::vector<std::string>{ "SetStyle", "DrawPolygonPtr", "DrawPolygonPtr" }), CallNames(g.fake.Calls()));
    // RGB(255, 0, 0) appears with red in the lowest byte.
    EXPECT_EQ("SetStyle(0x000000FF, TRUE, \"\", 0, 0)", g.fake.Calls()[0]);
    // The third call is the second polygon, Square(2), flattened to 12 coordinates.
    EXPECT_EQ("DrawPolygonPtr(4, [0 0 2 1 0 2 1 1 2 0 1 2], TRUE)", g.fake.Calls()[2]);

    // Edges only: the closing segment only where the polygon repeats its first point.
    g.fake.ClearCalls();
    field.Draw(nullptr, true, false);
    // The log holds one SetStyle and three strips per polygon. The closed triangle gets three
    // segments thanks to its repeated point. The square has no repeat, so it gets only three of
    // its four sides.
    EXPECT_EQ(1u + 3u + 3u, g.fake.Calls().size());
    EXPECT_EQ(6u, g.fake.Calls("DrawLineStrip").size());
    // The third strip is the triangle's closing segment, from (1, 1, 0) back to the repeated (0,
    // 0, 0).
    EXPECT_EQ("DrawLineStrip(2, [1 1 0 0 0 0])", g.fake.Calls("DrawLineStrip")[2]);

    // No colour of its own: the control's colour stays.
    g.fake.ClearCalls();
    field.SetColor(CPolyField::kNoColour);
    field.Draw(nullptr, false, false);
    // With kNoColour, no SetStyle is sent at all.
    EXPECT_EQ((std::vector<std::string>{ "DrawPolygonPtr", "DrawPolygonPtr" }), CallNames(g.fake.Calls()));

    // Another control given wins over the field's own.
    Graph3D other;
    field.Draw(&other.graph, false, false);
    // The other control gets the two polygon calls and no style. The field's own control is not
    // used for this draw.
    EXPECT_EQ(2u, other.fake.Calls().size());
}

TEST(CPolyFieldTest, ARefusedPolygonIsSkippedAndReportedWhenAsked)
{
    Graph3D g;
    CPolyField field(&g.graph, RGB(0, 0, 255), false);
    field.AddPolygon(Square(0));
    field.AddPolygon(Square(1));
    // The calls in order are SetStyle, the first polygon and the second polygon. Failing the third
    // call refuses the polygon at index 1.
    g.fake.FailCall(3);
    {
        CMessageBoxRecorder boxes;
        // Draw returns 0 after the refusal. Without the report flag no box is shown.
        EXPECT_EQ(0, field.Draw(nullptr, false, false));
        EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    }
    CMessageBoxRecorder boxes;
    EXPECT_EQ(0, field.Draw(nullptr, false, true));
    // With the report flag, four boxes are shown. The third names the method and the polygon
    // number. The fourth contains the polygon number as well.
    ASSERT_EQ(4u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("DEBUG-MESSAGE: CPolyField::Draw(..) ==> Fehler in der Methode DrawPolygonPtr bei Polygon Nr. 1\n"
              "Nachfolgend das Polygon!",
              CMessageBoxRecorder::Boxes()[2].text);
    EXPECT_TRUE((CMessageBoxRecorder::Boxes()[2].type & MB_ICONERROR) == MB_ICONERROR);
    EXPECT_NE(std::string::npos, CMessageBoxRecorder::Boxes()[3].text.find("1"));
    g.fake.FailCall(0);
}

TEST(CPolyFieldTest, MulticolourDrawingCyclesNineColours)
{
    Graph3D g;
    CPolyField field(&g.graph, RGB(1, 1, 1), true);
    for (int i = 0; i < 10; ++i)
        field.AddPolygon(Square(i));
    field.AddPolygon(XYZVector());
    field.DrawMulticolour(nullptr);
    const std::vector<std::string> styles = g.fake.Calls("SetStyle");
    // There are eleven styles but only ten polygon calls. The empty polygon still gets its colour
    // set but is not drawn.
    ASSERT_EQ(11u, styles.size());
    EXPECT_EQ("SetStyle(0x00000080, TRUE, \"\", 0, 0)", styles[0]);
    EXPECT_EQ("SetStyle(0x00FF3787, TRUE, \"\", 0, 0)", styles[8]);
    // The colours repeat every nine polygons, so polygon 9 gets the colour of polygon 0. The
    // field's own colour is not among them.
    EXPECT_EQ(styles[0], styles[9]);
    EXPECT_EQ(10u, g.fake.Calls("DrawPolygonPtr").size());
}

TEST(CPolyFieldTest, DocumentRoundTripAndDamagedElements)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    Graph3D g;
    CPolyField field(&g.graph, CPolyField::kNoColour, true);
    field.AddPolygon({ P(0.1, -2.5, 1e-7), P(1, 0, 0), P(1, 1, 123456.789) });
    field.AddPolygon(XYZVector());
    field.WriteDocument(hRoot, "feld");
    // Writing twice under the same name leaves a single element, so the second write replaces the
    // first.
    field.WriteDocument(hRoot, "feld");
    const int hField = NORVIK_FindFirstChild(hRoot, "feld");
    ASSERT_NE(0, hField);
    EXPECT_EQ(0, NORVIK_FindNextChild(hField, "feld"));
    // kNoColour is stored as this decimal string.
    EXPECT_STREQ("-16777217", NORVIK_GetString(hField, "rgbcolor"));
    EXPECT_STREQ("0", NORVIK_GetString(hField, "istriangulated"));

    CPolyField read(&g.graph, RGB(9, 9, 9), false);
    read.ReadDocument(hRoot, "feld");
    // The comparison is exact, including 1e-7, 123456.789 and the empty polygon, so coordinates
    // and empty entries survive the round trip unchanged.
    ExpectSamePolygons(field.Polygons(), read.Polygons(), 0);
    // Colour and reflective flag come from the document and replace the reader's constructor
    // values RGB(9, 9, 9) and false.
    EXPECT_EQ(CPolyField::kNoColour, read.GetColor());
    EXPECT_TRUE(read.IsReflective());

    // A triangulated field with a colour.
    CPolyField triangles(&g.graph, RGB(10, 20, 30), false);
    triangles.AddPolygon(Square(0));
    triangles.Triangulate();
    triangles.WriteDocument(hRoot, "dreiecke");
    CPolyField back(&g.graph, 0, true);
    back.ReadDocument(hRoot, "dreiecke");
    EXPECT_TRUE(back.IsTriangulated());
    EXPECT_EQ(RGB(10, 20, 30), back.GetColor());
    EXPECT_FALSE(back.IsReflective());
    ExpectSamePolygons(triangles.Polygons(), back.Polygons(), 0);

    // Missing attributes keep the field's values, extra ones are ignored, a point without all
    // its coordinates is left out; "triangulated" with other than triangles is not believed.
    const int hBad = NORVIK_AddChildElement(hRoot, "kaputt");
    NORVIK_SetInt(hBad, "istriangulated", 1);
    NORVIK_SetString(hBad, "fremd", "x");
    const int hPolygon = NORVIK_AddChildElement(hBad, "polygon");
    for (int i = 0; i < 3; ++i) {
        const int hPoint = NORVIK_AddChildElement(hPolygon, "p");
        NORVIK_SetDouble(hPoint, "x", i);
        NORVIK_SetDouble(hPoint, "y", 1);
        if (i != 1)
            NORVIK_SetDouble(hPoint, "z", 2);
    }
    CPolyField damaged(&g.graph, RGB(5, 6, 7), true);
    damaged.ReadDocument(hRoot, "kaputt");
    ASSERT_EQ(1, damaged.GetPolygonCount());
    // The middle point lacks z and is left out, so the polygon keeps two points. With only two
    // points, the stored triangulated flag is not believed.
    ExpectSamePolygons({ { P(0, 1, 2), P(2, 1, 2) } }, damaged.Polygons(), 0);
    // The element has no colour or reflective attribute, so the field's RGB(5, 6, 7) and true
    // remain.
    EXPECT_EQ(RGB(5, 6, 7), damaged.GetColor());
    EXPECT_TRUE(damaged.IsReflective());
    EXPECT_FALSE(damaged.IsTriangulated());

    // No such element: only the polygons go.
    damaged.ReadDocument(hRoot, "fehlt");
    // A missing element empties the polygons but keeps the colour.
    EXPECT_TRUE(damaged.IsEmpty());
    EXPECT_EQ(RGB(5, 6, 7), damaged.GetColor());
    NORVIK_CloseDoc(hDoc);
}

TEST(CPolyFieldTest, DuplicatePointsIntsAndPolygons)
{
    struct Case
    {
        double second;
        size_t kept;
    };
    for (const Case& c : { Case{ 0.00005, 2 }, Case{ 0.0001, 3 } }) {
        XYZVector points = { P(0, 0, 0), P(c.second, 0, 0), P(1, 0, 0), P(0, 0, 0) };
        RemoveDuplicatePoints(points);
        // Points 0.00005 apart merge, but 0.0001 apart stay distinct. The final (0, 0, 0) repeats
        // the first point and goes in both cases, giving 2 and 3 points.
        EXPECT_EQ(c.kept, points.size()) << c.second;
        // It is the later repeat that is removed, so (1, 0, 0) stays last.
        EXPECT_EQ(1, points.back().x);
    }
    INTVector values = { 3, 1, 3, 2, 1 };
    // The first occurrence of each value is kept, in its original order.
    RemoveDuplicateInts(values);
    EXPECT_EQ((INTVector{ 3, 1, 2 }), values);
    // false sorts descending, true sorts ascending.
    SortInts(values, false);
    EXPECT_EQ((INTVector{ 3, 2, 1 }), values);
    SortInts(values, true);
    EXPECT_EQ((INTVector{ 1, 2, 3 }), values);

    Graph3D g;
    CPolyField field(&g.graph, 0, true);
    // An empty or one-polygon field is left as it is.
    field.RemoveDuplicatePolygons();
    field.AddPolygon(Square(0));
    field.RemoveDuplicatePolygons();
    EXPECT_EQ(1, field.GetPolygonCount());
    // The same square from another corner, the other way round, and a different one.
    field.AddPolygon({ P(1, 1, 0), P(1, 0, 0), P(0, 0, 0), P(0, 1, 0) });
    field.AddPolygon(Square(1));
    field.AddPolygon({ P(1, 0, 0), P(1, 1, 0), P(0, 1, 0), P(0, 0, 0) });
    // The square started from another corner and the reversed one both count as duplicates of
    // Square(0). Only Square(1) survives beside it.
    field.RemoveDuplicatePolygons();
    ASSERT_EQ(2, field.GetPolygonCount());
    EXPECT_EQ(1, field.Polygons()[1][0].z);

    // Many triangles, each given again later turned and shifted by less than the tolerance:
    // the first of each stays, in order.
    CPolyField many(&g.graph, 0, true);
    for (int i = 0; i < 300; ++i)
        many.AddPolygon({ P(i % 7, i, 0), P(i % 7 + 1, i, 0), P(i % 7, i + 1, 1) });
    // The 150 odd-indexed triangles are repeated, in reverse order, with points rotated and
    // shifted by 0.00005. That is within the point tolerance.
    for (int i = 299; i >= 0; i -= 2)
        many.AddPolygon({ P(i % 7 + 1, i, 0), P(i % 7 + 0.00005, i + 1, 1), P(i % 7, i, 0.00005) });
    many.RemoveDuplicatePolygons();
    // All 150 repeats go. The y of each first point shows that the originals keep their order.
    ASSERT_EQ(300, many.GetPolygonCount());
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(i, many.Polygons()[static_cast<size_t>(i)][0].y);
}
