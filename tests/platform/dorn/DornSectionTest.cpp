// Section objects: values of the shipped profiles against hand and table values, the outline
// with its fillet arcs, wall-line sections, the part record of DORNEXT and bad arguments.
#include "DornTestSupport.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const double kPi = 3.14159265358979323846;

// Torsion constant of a rolled I with root radius r (the rule engineers' tables are made with).
double RolledITorsion(double h, double b, double tw, double tf, double r)
{
    // D for IPE 200 is ((0.85 + 1.2)² + 0.56 × (1.2 + 0.14)) / (0.85 + 2.4) = 4.953 / 3.25 ≈ 1.524
    // cm, and it enters the junction term at the fourth power.
    const double D = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (tf + 2 * r);
    // The sum has three parts: both flanges as plates b tf³/3 cut by 0.63 tf/b; the web between
    // the flanges' inner faces, (h - 2 tf) tw³/3; and both web–flange junctions, which scale with
    // tw/tf, the radius and D⁴.
    return 2 * (b * tf * tf * tf / 3) * (1 - 0.63 * tf / b) + (h - 2 * tf) * tw * tw * tw / 3
           + 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(D, 4);
}

TEST(DornSectionTest, ShippedRolledProfilesHaveTheirTableValues)
{
    struct Case
    {
        const char* pszProject;
        double h, b, tw, tf, r;
        // Values of the steel tables: cm², cm⁴, cm⁴, cm⁴, cm⁶.
        double A, Iy, Iz, It, Iw;
    };
    // Dimensions are in cm. Each case is checked twice: to 1e-9 against the hand formulas, and
    // within 0.3 % to 0.5 % against the rounded table values.
    const Case cases[] = {
        { "\\IPE\\IPE 200", 20, 10, 0.56, 0.85, 1.2, 28.48, 1943, 142.4, 6.98, 12990 },
        { "\\IPE\\IPE 300", 30, 15, 0.71, 1.07, 1.5, 53.81, 8356, 603.8, 20.12, 125900 },
        { "\\HEB\\HEB 200", 20, 20, 0.9, 1.5, 1.8, 78.08, 5696, 2003, 59.28, 171100 },
    };
    const std::string strDb = InstallFolder() + "\\profil.vfx";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszProject);
        // LoadProfile has already run Calculate, so the results can be read straight away.
        const int hObj = LoadProfile(strDb, c.pszProject);
        ASSERT_GT(hObj, 0);
        DORN_GQS gqs;
        ASSERT_EQ(0, DORN_PRO_GetResultGqs(hObj, &gqs));
        // Hand: plates plus the four fillets (4 - pi) r².
        const double A = 2 * c.b * c.tf + (c.h - 2 * c.tf) * c.tw + (4 - kPi) * c.r * c.r;
        // For IPE 200 the area is 17 + 18.3 × 0.56 + 0.858 × 1.44 = 17 + 10.248 + 1.236 = 28.484,
        // against 28.48 in the table.
        EXPECT_NEAR(A, gqs.A, 1e-9);
        EXPECT_NEAR(c.A, gqs.A, 0.005 * c.A);
        // The outline integrated independently gives the same values.
        const OutlineValues outline = IntegrateOutline(DrawingPoints(hObj));
        // Each fillet is flattened into 4000 chords, so the outline agrees only to 1e-5 relative,
        // not to 1e-9.
        EXPECT_NEAR(outline.A, gqs.A, 1e-5 * gqs.A);
        EXPECT_NEAR(outline.Iy, gqs.Ayy, 1e-5 * gqs.Ayy);
        EXPECT_NEAR(outline.Iz, gqs.Azz, 1e-5 * gqs.Azz);
        EXPECT_NEAR(c.Iy, gqs.Ayy, 0.003 * c.Iy);
        EXPECT_NEAR(c.Iz, gqs.Azz, 0.003 * c.Iz);
        // The section is symmetric about both axes, so the product moment vanishes.
        EXPECT_NEAR(0.0, gqs.Ayz, 1e-9);
        // The top left corner is the origin: the centroid lies off it, for the callers' shift.
        EXPECT_NEAR(c.b / 2, gqs.y0, 1e-9);
        EXPECT_NEAR(c.h / 2, gqs.z0, 1e-9);
        EXPECT_NEAR(outline.y0, gqs.y0, 1e-6);
        EXPECT_NEAR(outline.z0, gqs.z0, 1e-6);
        // The match to 1e-9 pins the library to the same formula as RolledITorsion, not just to a
        // value near the table.
        EXPECT_NEAR(RolledITorsion(c.h, c.b, c.tw, c.tf, c.r), gqs.Ito, 1e-9);
        EXPECT_NEAR(c.It, gqs.Ito, 0.003 * c.It);
        EXPECT_EQ(0.0, gqs.Itg);
        EXPECT_NEAR(c.Iw, gqs.Aww, 0.003 * c.Iw);
        // With two axes of symmetry, the shear centre sits on the centroid at half width and half
        // height from the top left origin.
        EXPECT_NEAR(c.b / 2, gqs.ym, 1e-9);
        EXPECT_NEAR(c.h / 2, gqs.zm, 1e-9);

        DORN_SQS sqs;
        ASSERT_EQ(0, DORN_PRO_GetResultSqs(hObj, &sqs));
        EXPECT_EQ(0, sqs.nRule);
        EXPECT_EQ(0, sqs.nPtyp);
        // hs is the clear web between the flanges, h - 2 tf, which is 18.3 for IPE 200. The
        // flanges are equal, so the top and bottom values match.
        EXPECT_NEAR(c.h - 2 * c.tf, sqs.hs, 1e-12);
        EXPECT_NEAR(c.tw, sqs.ts, 1e-12);
        EXPECT_NEAR(c.b, sqs.bo, 1e-12);
        EXPECT_NEAR(c.b, sqs.bu, 1e-12);
        EXPECT_NEAR(c.tf, sqs.to, 1e-12);
        EXPECT_NEAR(c.tf, sqs.tu, 1e-12);

        // One part of three plates; the web carries the root radius at its four corners.
        ASSERT_EQ(1, DORN_PRO_GetnTqs(hObj));
        ASSERT_EQ(3, DORN_PRO_GetnTqe(hObj, 0));
        DORN_RESULT tqs;
        ASSERT_EQ(0, DORN_PRO_GetResultTqs(hObj, 0, &tqs));
        EXPECT_NEAR(gqs.Ito, tqs.d[DORN_RES_IT], 1e-12);
        EXPECT_NEAR(gqs.y0, tqs.d[DORN_RES_Y0], 1e-12);
        EXPECT_NEAR(gqs.z0, tqs.d[DORN_RES_Z0], 1e-12);
        // TOP is the top edge measured from the centroid. With the origin at the top left, z grows
        // downward, so the top lies at -h/2.
        EXPECT_NEAR(-c.h / 2, tqs.d[DORN_RES_TOP], 1e-12);
        for (int nPlate = 0; nPlate < 3; ++nPlate) {
            DORN_RESULT tqe;
            ASSERT_EQ(0, DORN_PRO_GetResultTqe(hObj, 0, nPlate, &tqe));
            // Only plate index 1 may carry the radius, in all four corner slots from DORN_RES_R0
            // on; plates 0 and 2 must hold exactly 0.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(nPlate == 1 ? c.r : 0.0, tqe.d[DORN_RES_R0 + i]) << "plate " << nPlate;
        }
        // On success, Delete answers the handle it removed.
        EXPECT_EQ(hObj, DORN_PRO_Delete(hObj));
    }
}

TEST(DornSectionTest, RolledOutlineHasFourFilletArcs)
{
    const int hObj = LoadProfile(InstallFolder() + "\\profil.vfx", "\\IPE\\IPE 200");
    ASSERT_GT(hObj, 0);
    const std::vector<DORN_DRAWPT> points = DrawingPoints(hObj);
    // The count is 8 plain corners, plus start, centre and end for each of 4 arcs (12 points),
    // plus the closing repeat of the start: 8 + 12 + 1 = 21.
    ASSERT_EQ(21u, points.size());
    EXPECT_EQ(0, points.front().nCode);
    EXPECT_EQ(0.0, points.front().y);
    EXPECT_EQ(0.0, points.front().z);
    EXPECT_EQ(0.0, points.back().y);
    EXPECT_EQ(0.0, points.back().z);
    // Web faces at 5 -+ 0.28, flange faces at 0.85 and 19.15, r = 1.2.
    struct Arc
    {
        double ys, zs, yc, zc, ye, ze;
    };
    // Each row holds start, centre and end. The first arc starts on the top flange's inner face at
    // (5.28 + 1.2, 0.85), has its centre 1.2 lower, and ends on the right web face at y = 5.28.
    const Arc arcs[] = {
        { 6.48, 0.85, 6.48, 2.05, 5.28, 2.05 },
        { 5.28, 17.95, 6.48, 17.95, 6.48, 19.15 },
        { 3.52, 19.15, 3.52, 17.95, 4.72, 17.95 },
        { 4.72, 2.05, 3.52, 2.05, 3.52, 0.85 },
    };
    int nArc = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].nCode != 2 && points[i].nCode != -2) {
            // Any point that is not an arc code must be a line point, code 1, except the opening
            // point, code 0, at index 0.
            EXPECT_TRUE(points[i].nCode == 0 ? i == 0 : points[i].nCode == 1) << i;
            continue;
        }
        // These bounds come before indexing arcs and points[i ± 1], so a stray arc code fails the
        // test instead of reading out of range.
        ASSERT_LT(nArc, 4);
        ASSERT_GT(i, 0u);
        ASSERT_LT(i + 1, points.size());
        const Arc& a = arcs[nArc++];
        SCOPED_TRACE(nArc);
        EXPECT_NEAR(a.ys, points[i - 1].y, 1e-12);
        EXPECT_NEAR(a.zs, points[i - 1].z, 1e-12);
        EXPECT_NEAR(a.yc, points[i].y, 1e-12);
        EXPECT_NEAR(a.zc, points[i].z, 1e-12);
        EXPECT_NEAR(a.ye, points[i + 1].y, 1e-12);
        EXPECT_NEAR(a.ze, points[i + 1].z, 1e-12);
        // Every fillet turns clockwise for rising atan2(z, y) from its start to its end.
        EXPECT_EQ(-2, points[i].nCode);
    }
    EXPECT_EQ(4, nArc);
    DORN_PRO_Delete(hObj);
}

TEST(DornSectionTest, WeldedIOfTheUserDatabaseHasThinWalledValues)
{
    const int hObj = LoadProfile(InstallFolder() + "\\userProfil.vfx", "\\Eigene Profile\\Schweißträger 440");
    ASSERT_GT(hObj, 0);
    DORN_GQS gqs;
    ASSERT_EQ(0, DORN_PRO_GetResultGqs(hObj, &gqs));
    // Wall lines: web 42 × 1 between the flange axes at z = -21 and 21, flanges 20 × 2 and 30 × 2.
    const double A = 42 + 40 + 60;
    // z0 = (-840 + 1260) / 142 = 420 / 142 ≈ 2.958, so the centroid moves toward the heavier
    // flange at z = 21.
    const double z0 = (40 * -21.0 + 60 * 21.0) / A;
    // Each plate adds its own b t³/12 and its Steiner term about the centroid; the flanges add
    // 20·8/12 and 30·8/12.
    const double Iy = 42 * 42 * 42 / 12.0 + 42 * z0 * z0 + 20 * 8 / 12.0 + 40 * (21 + z0) * (21 + z0) + 30 * 8 / 12.0
                      + 60 * (21 - z0) * (21 - z0);
    // The web adds 42·1³/12, and each flange adds t b³/12, that is 2·20³/12 and 2·30³/12.
    const double Iz = 42 / 12.0 + 2 * 8000 / 12.0 + 2 * 27000 / 12.0;
    EXPECT_NEAR(A, gqs.A, 1e-9);
    EXPECT_NEAR(0.0, gqs.y0, 1e-12);
    EXPECT_NEAR(z0, gqs.z0, 1e-12);
    EXPECT_NEAR(Iy, gqs.Ayy, 1e-8);
    EXPECT_NEAR(Iz, gqs.Azz, 1e-8);
    // This is the thin-walled sum of length × t³ / 3: (42 + 160 + 240) / 3 ≈ 147.33.
    EXPECT_NEAR((42 + 20 * 8 + 30 * 8) / 3.0, gqs.Ito, 1e-9);
    EXPECT_EQ(0.0, gqs.Itg);
    // The shear centre lies nearer the wider flange.
    const double izTop = 2 * 8000 / 12.0, izBottom = 2 * 27000 / 12.0;
    // With izTop ≈ 1333.3 and izBottom = 4500, zm = -21 + 42 × 4500 / 5833.3 ≈ -21 + 32.4 ≈ 11.4.
    EXPECT_NEAR(-21 + 42 * izBottom / (izTop + izBottom), gqs.zm, 1e-9);
    DORN_SQS sqs;
    ASSERT_EQ(0, DORN_PRO_GetResultSqs(hObj, &sqs));
    EXPECT_EQ(1, sqs.nPtyp);
    // The wall-line web is 42 long, but the clear web loses half of each 2-thick flange: 42 - 1 -
    // 1 = 40.
    EXPECT_NEAR(40, sqs.hs, 1e-12);
    EXPECT_NEAR(1, sqs.ts, 1e-12);
    EXPECT_NEAR(20, sqs.bo, 1e-12);
    EXPECT_NEAR(2, sqs.to, 1e-12);
    EXPECT_NEAR(30, sqs.bu, 1e-12);
    EXPECT_NEAR(2, sqs.tu, 1e-12);
    ASSERT_EQ(3, DORN_PRO_GetnTqe(hObj, 0));
    DORN_RESULT tqe;
    ASSERT_EQ(0, DORN_PRO_GetResultTqe(hObj, 0, 0, &tqe));
    EXPECT_EQ(0.0, tqe.d[DORN_RES_R0]);
    // Plate 0 of this part is the web, whose wall line is 42 long.
    EXPECT_NEAR(42, tqe.d[DORN_RES_LENGTH], 1e-12);
    // Three rectangles, each a closed contour of its own.
    const std::vector<DORN_DRAWPT> points = DrawingPoints(hObj);
    // Three rectangles of four corners plus a closing point each: 3 × 5 = 15.
    ASSERT_EQ(15u, points.size());
    EXPECT_EQ(0, points[0].nCode);
    EXPECT_EQ(0, points[5].nCode);
    EXPECT_EQ(0, points[10].nCode);
    // IntegrateOutline makes each contour count positive, so the three separate rectangles add up
    // to 142.
    EXPECT_NEAR(A, IntegrateOutline(points).A, 1e-9);
    DORN_PRO_Delete(hObj);
}

TEST(DornSectionTest, WallLinesOfOtherShapesHaveNoStandardSection)
{
    const int hObj = DORN_PRO_Create();
    DORN_WLINE web = {};
    web.z1 = -10;
    web.z2 = 10;
    web.t1 = web.t2 = 1;
    DORN_WLINE flange = {};
    flange.y1 = -5;
    flange.z1 = flange.z2 = -10;
    flange.y2 = 5;
    flange.t1 = flange.t2 = 2;
    // AddWLine answers the index of the new line: 0 for the web, then 1 for the flange.
    ASSERT_EQ(0, DORN_PRO_AddWLine(hObj, web));
    ASSERT_EQ(1, DORN_PRO_AddWLine(hObj, flange));
    ASSERT_EQ(0, DORN_PRO_Calculate(hObj));
    DORN_SQS sqs;
    // The 0x5A fill is a marker: nPtyp keeps 0x5A5A5A5A only if the failing call writes nothing.
    memset(&sqs, 0x5A, sizeof sqs);
    EXPECT_EQ(-1, DORN_PRO_GetResultSqs(hObj, &sqs)) << "a T is no I";
    EXPECT_EQ(0x5A5A5A5A, sqs.nPtyp);
    DORN_GQS gqs;
    ASSERT_EQ(0, DORN_PRO_GetResultGqs(hObj, &gqs));
    EXPECT_NEAR(40, gqs.A, 1e-12);
    // The web has area 20 with its centroid at z = 0; the flange has area 20 at z = -10. So z0 =
    // (0 - 200) / 40 = -5.
    EXPECT_NEAR(20 * -10.0 / 40, gqs.z0, 1e-12);
    DORN_PRO_Delete(hObj);
}

TEST(DornSectionTest, MoveShiftsTheCentroidAndDropsTheValuesUntilCalculated)
{
    const int hObj = LoadProfile(InstallFolder() + "\\profil.vfx", "\\HEB\\HEB 200");
    ASSERT_GT(hObj, 0);
    DORN_GQS before;
    ASSERT_EQ(0, DORN_PRO_GetResultGqs(hObj, &before));
    // HEB 200 has its centroid at (10, 10) from the top left origin, so this move brings the
    // centroid to the origin.
    ASSERT_EQ(0, DORN_PRO_Move(hObj, -before.y0, -before.z0));
    DORN_GQS gqs;
    memset(&gqs, 0, sizeof gqs);
    // -7 is a marker: if it survives, the failed call did not touch the record.
    gqs.A = -7;
    EXPECT_EQ(-1, DORN_PRO_GetResultGqs(hObj, &gqs)) << "moved, not calculated";
    EXPECT_EQ(-7, gqs.A);
    // The part records are dropped together with the values until the next Calculate.
    EXPECT_EQ(0, DORN_PRO_GetnTqs(hObj));
    ASSERT_EQ(0, DORN_PRO_Calculate(hObj));
    ASSERT_EQ(0, DORN_PRO_GetResultGqs(hObj, &gqs));
    EXPECT_NEAR(0, gqs.y0, 1e-12);
    EXPECT_NEAR(0, gqs.z0, 1e-12);
    EXPECT_NEAR(before.Ayy, gqs.Ayy, 1e-9 * before.Ayy);
    EXPECT_NEAR(before.A, gqs.A, 1e-12);
    // The first outline point was the top left corner at z = 0. After the move by -10 it sits at
    // -10.
    EXPECT_NEAR(-10, DrawingPoints(hObj).front().z, 1e-12) << "the outline moved along";
    DORN_PRO_Delete(hObj);
}

TEST(DornSectionTest, DornExtOrdinalTwoGivesTheCentroid)
{
    HMODULE hExt = LoadLibraryA((InstallFolder() + "\\prog\\DORNEXT.dll").c_str());
    ASSERT_NE(nullptr, hExt);
    typedef int (*Ordinal2)(int, DORN_RESULT*);
    // The export is found by ordinal 2, not by name. The FARPROC goes through void* on its way to
    // the typed pointer.
    Ordinal2 pfn = reinterpret_cast<Ordinal2>(reinterpret_cast<void*>(GetProcAddress(hExt, MAKEINTRESOURCEA(2))));
    ASSERT_NE(nullptr, pfn);
    const int hObj = LoadProfile(InstallFolder() + "\\profil.vfx", "\\IPE\\IPE 300");
    ASSERT_GT(hObj, 0);
    DORN_RESULT result;
    memset(&result, 0, sizeof result);
    ASSERT_EQ(0, pfn(hObj, &result));
    double y = 0, z = 0;
    // The centroid is read as raw doubles at byte offsets 32 and 40 of the record; for IPE 300
    // they must be b/2 = 7.5 and h/2 = 15.
    memcpy(&y, reinterpret_cast<const char*>(&result) + 32, sizeof y);
    memcpy(&z, reinterpret_cast<const char*>(&result) + 40, sizeof z);
    EXPECT_NEAR(7.5, y, 1e-12);
    EXPECT_NEAR(15.0, z, 1e-12);
    // Not calculated, deleted, no record: -1 and the record untouched.
    DORN_PRO_Move(hObj, 1, 1);
    result.d[4] = -3;
    EXPECT_EQ(-1, pfn(hObj, &result));
    EXPECT_EQ(-3, result.d[4]);
    EXPECT_EQ(-1, pfn(hObj, nullptr));
    DORN_PRO_Delete(hObj);
    EXPECT_EQ(-1, pfn(hObj, &result));
    // The library is freed only after the last call through pfn, which is invalid from here on.
    FreeLibrary(hExt);
}

TEST(DornSectionTest, BadObjectsAndArgumentsFailWithMinusOne)
{
    const int hObj = DORN_PRO_Create();
    ASSERT_GT(hObj, 0);
    // An empty object: nothing to calculate or draw.
    int nCount = 99;
    EXPECT_EQ(-1, DORN_PRO_Calculate(hObj));
    EXPECT_EQ(-1, DORN_PRO_GetDrawingPoints(hObj, nullptr, &nCount));
    // Even on failure, the call writes 0 into the count.
    EXPECT_EQ(0, nCount);
    EXPECT_EQ(-1, DORN_PRO_GetDrawingPoints(hObj, nullptr, nullptr));
    // Wall lines that make no plate.
    struct Case
    {
        double y1, z1, y2, z2, t1, t2;
        const char* why;
    };
    // HUGE_VAL is positive infinity for IEEE doubles, so this case gives an infinite end point.
    const double inf = HUGE_VAL;
    const Case cases[] = {
        { 0, 0, 0, 0, 1, 1, "no length" },
        { 0, 0, 0, 10, 0, 1, "thickness 0" },
        { 0, 0, 0, 10, -1, -1, "negative thickness" },
        { 0, 0, inf, 10, 1, 1, "infinite end" },
        { 0, 0, 0, NAN, 1, 1, "not a number" },
        { 0, 0, 0, 10, 1e300, 1e300, "absurd thickness" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DORN_WLINE line = {};
        line.y1 = c.y1;
        line.z1 = c.z1;
        line.y2 = c.y2;
        line.z2 = c.z2;
        line.t1 = c.t1;
        line.t2 = c.t2;
        EXPECT_EQ(-1, DORN_PRO_AddWLine(hObj, line));
    }
    // None of the six rejected lines was stored.
    EXPECT_EQ(0, DORN_PRO_GetnWLine(hObj));
    EXPECT_EQ(-1, DORN_PRO_Move(hObj, NAN, 0));
    EXPECT_EQ(-1, DORN_PRO_GetWLine(hObj, 0, nullptr));
    DORN_WLINEGROUP group = { 3, 4 };
    // On the empty object, indices 0 and -1 both lie outside the wall lines, so these setters must
    // fail.
    EXPECT_EQ(-1, DORN_PRO_SetWLineGroup(hObj, 0, 0, &group));
    EXPECT_EQ(-1, DORN_PRO_SetWLineParam(hObj, -1, 0, 1.0));
    EXPECT_EQ(-1, DORN_PRO_GetnTqe(hObj, 0));
    // Delete answers its own number once; afterwards the handle is unknown.
    EXPECT_EQ(hObj, DORN_PRO_Delete(hObj));
    EXPECT_EQ(-1, DORN_PRO_Delete(hObj));
    EXPECT_EQ(-1, DORN_PRO_Init(hObj, 0));
    EXPECT_EQ(-1, DORN_PRO_GetnWLine(hObj));
    EXPECT_EQ(-1, DORN_PRO_GetnTqs(hObj));
    DORN_RESULT result = {};
    EXPECT_EQ(-1, DORN_PRO_GetResultTqs(hObj, 0, &result));
    // These are handles that Create never issued: zero, negative and the largest int.
    for (int h : { 0, -1, 0x7FFFFFFF })
        EXPECT_EQ(-1, DORN_PRO_Delete(h));
}

TEST(DornSectionTest, DrawingPointsRespectTheRoomGiven)
{
    const int hObj = LoadProfile(InstallFolder() + "\\profil.vfx", "\\IPE\\IPE 200");
    ASSERT_GT(hObj, 0);
    std::vector<DORN_DRAWPT> points(5);
    for (DORN_DRAWPT& p : points)
        p.nCode = 77;
    int nCount = 5;
    // There are 5 slots for 21 points. The call fails, reports the 21 it needs and leaves the 77
    // markers alone.
    EXPECT_EQ(-1, DORN_PRO_GetDrawingPoints(hObj, points.data(), &nCount));
    EXPECT_EQ(21, nCount);
    for (const DORN_DRAWPT& p : points)
        EXPECT_EQ(77, p.nCode) << "nothing written";
    DORN_PRO_Delete(hObj);
}

}  // namespace
