/*
 * Builds small result trees in the document library and checks what ReadResults makes of them: a
 * path for each leaf built from its group titles, its attributes, the minimum and maximum, the
 * zero crossings it inserts, merged layout-2 curves, and skipped malformed or too deeply nested
 * leaves. Other tests cover the opposite direction, where a written entry must read back
 * unchanged, where GetResultPathElement finds or adds path elements, and what the copy constructor
 * and SimplifyCurve keep. Most tests use a fresh CTestPositionData and close each document they
 * open.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CBaseData.h"
#include "PositionDataSupport.h"

namespace
{
typedef CBaseData::CResult CResult;

// Copies the array into a vector so that EXPECT_EQ can compare whole curves and print both on
// failure.
std::vector<float> Values(const CArray<float, float>& a)
{
    return std::vector<float>(a.GetData(), a.GetData() + a.GetSize());
}

std::vector<int> Markers(const CArray<int, int>& a)
{
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

// The entries a result tree with one leaf gives.
void ReadOneLeaf(CTestPositionData& data, int nType, const std::vector<float>& values,
                 const std::vector<int>& markers, int nResType)
{
    // MakeResultDocument returns the document and puts the element that leaves go under into
    // hResult.
    int hResult = 0;
    const int hDoc = MakeResultDocument(99, &hResult);
    AddResultLeaf(hResult, "Kurve", nType, values, markers, nResType);
    // The entries are checked after this function has closed the document, so ReadResults must
    // keep its own copy of what it reads.
    data.ReadResults(hDoc);
    NORVIK_CloseDoc(hDoc);
}

// One more leaf of two points whose attributes the caller spoils.
int AddGoodLeaf(int hParent, const char* pszTitle)
{
    // A type-0 leaf with the points (0,1) and (1,2), no markers and resType 0, so no zero crossing
    // is added and the entry keeps exactly four values.
    return AddResultLeaf(hParent, pszTitle, 0, { 0.0f, 1.0f, 1.0f, 2.0f }, {}, 0);
}
}

TEST_F(CPositionDataTest, ReadsResultTreeOfFixture)
{
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    CTestPositionData data;
    data.ReadResults(hDoc);
    NORVIK_CloseDoc(hDoc);

    EXPECT_EQ(CString("Berechnung fehlerfrei beendet."), data.m_strMessage);
    ASSERT_EQ(4, data.m_results.GetSize());
    // Groups extend the path; the summary element and the skipped subtree give no entry.
    EXPECT_EQ(CString("Verläufe\\Moment"), data.m_results[0].m_strPath);
    EXPECT_EQ(CString("Verläufe\\Querkraft"), data.m_results[1].m_strPath);
    EXPECT_EQ(CString("Verläufe\\LK 2\\Spannung"), data.m_results[2].m_strPath);
    EXPECT_EQ(CString("Verschiebung"), data.m_results[3].m_strPath);

    const CResult& moment = data.m_results[0];
    EXPECT_EQ(CString("Moment"), moment.m_strTitle);
    EXPECT_EQ(CString("kNm"), moment.m_strUnit);
    EXPECT_EQ(0, moment.m_nType);
    EXPECT_EQ(1, moment.m_nDefaultValue);
    EXPECT_EQ(1, moment.m_nDigits);
    EXPECT_EQ(1, moment.m_nLkNr);
    EXPECT_EQ(-1, moment.m_nResType);
    EXPECT_EQ(1, moment.m_bNodeResult);
    // A zero crossing between 20 and -5 is inserted at 1.4, with marker 0.
    EXPECT_EQ((std::vector<float>{ 0, 0, 0.5f, 12.5f, 1, 20, 1.4f, 0, 1.5f, -5, 2, -10 }), Values(moment.m_data));
    EXPECT_EQ((std::vector<int>{ 1, 0, 2, 0, 0, 3 }), Markers(moment.m_poi));
    EXPECT_FLOAT_EQ(-10.0f, moment.m_fMin);
    EXPECT_FLOAT_EQ(2.0f, moment.m_fMinPos);
    EXPECT_FLOAT_EQ(20.0f, moment.m_fMax);
    EXPECT_FLOAT_EQ(1.0f, moment.m_fMaxPos);
    // m_marks holds the minimum's position and then the maximum's: 2 and 1 here, as m_fMinPos and
    // m_fMaxPos show.
    EXPECT_EQ((std::vector<float>{ 2.0f, 1.0f }), Values(moment.m_marks));

    const CResult& querkraft = data.m_results[1];
    EXPECT_EQ(1, querkraft.m_bAbsolut);
    EXPECT_EQ(2, querkraft.m_nDigits);      // missing "nDigits"
    EXPECT_EQ(0, querkraft.m_bNodeResult);
    EXPECT_EQ(0, querkraft.m_poi.GetSize());
    EXPECT_EQ(6, querkraft.m_data.GetSize()); // resType 0: no zero crossings

    const CResult& spannung = data.m_results[2];
    EXPECT_EQ(2, spannung.m_nType);
    EXPECT_EQ(CString("kN/m²"), spannung.m_strUnit);
    EXPECT_FLOAT_EQ(-3.0f, spannung.m_fMin);
    EXPECT_FLOAT_EQ(4.0f, spannung.m_fMax);

    const CResult& verschiebung = data.m_results[3];
    EXPECT_EQ(CString(""), verschiebung.m_strUnit);    // "-"
    EXPECT_EQ(-1, verschiebung.m_nLkNr);
    EXPECT_FLOAT_EQ(0.0f, verschiebung.m_fMin);        // all positive: widened to zero
    EXPECT_FLOAT_EQ(0.4f, verschiebung.m_fMax);
}

// The stale entries and message are cleared even though the document has nothing ReadResults
// reads, so an earlier read never leaks into this one.
TEST_F(CPositionDataTest, MissingResultGivesNoEntries)
{
    CTestPositionData data;
    data.m_results.SetSize(3);
    data.m_strMessage = "alt";
    const int hDoc = NORVIK_CreateDoc("");
    // A "results" element is not read here.
    const int hResults = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "results");
    NORVIK_SetString(hResults, "message", "anderes");
    AddGoodLeaf(hResults, "A");
    data.ReadResults(hDoc);
    EXPECT_EQ(0, data.m_results.GetSize());
    EXPECT_EQ(CString(""), data.m_strMessage);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, MinMaxOfSmallCurves)
{
    struct Case
    {
        int nType;
        std::vector<float> values;
        float fMin, fMinPos, fMax, fMaxPos;
        const char* why;
    };
    // The range is widened to include zero: all positive gives a minimum of 0 at position 0, and
    // all negative gives a maximum of 0. Values within 0.0001 count as equal. In layout 2 each
    // point is x plus two values, so (0,1,-3),(1,5,2) give -3 at 0 and 5 at 1. The layout-1 leaf
    // of seven values makes no pass, so min and max keep 1e10 and -1e10.
    const Case kCases[] = {
        { 0, { 0, 1, 1, 3, 2, 2 }, 0, 0, 3, 1, "all positive: min becomes 0" },
        { 0, { 0, -1, 1, -3, 2, -2 }, -3, 1, 0, 0, "all negative: max becomes 0" },
        { 0, { 0, 5, 1, 5.00005f, 2, 5 }, 0, 0, 5.00005f, 1, "equal within 0.0001: min becomes 0" },
        { 0, { 0, -5, 1, -5, 2, -5 }, -5, 0, 0, 0, "equal and negative: max becomes 0" },
        { 0, { 0, -2, 1, 4, 2, -2, 3, 4 }, -2, 0, 4, 1, "ties: the first point wins" },
        { 0, { 0, 0, 1, 0 }, 0, 0, 0, 0, "all zero" },
        { 2, { 0, 1, -3, 1, 5, 2 }, -3, 0, 5, 1, "layout 2: both values of each point" },
        { 3, { 0, 2, 3, 1, 1, 4 }, 0, 1, 4, 1, "layout 3: positive, min becomes 0" },
        { 1, { 0, 1, 2, 3, 4, 5, 6 }, 1e10f, 0, -1e10f, 0, "layout 1: no pass" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CTestPositionData data;
        ReadOneLeaf(data, c.nType, c.values, {}, 0);
        ASSERT_EQ(1, data.m_results.GetSize());
        const CResult& r = data.m_results[0];
        EXPECT_FLOAT_EQ(c.fMin, r.m_fMin);
        EXPECT_FLOAT_EQ(c.fMinPos, r.m_fMinPos);
        EXPECT_FLOAT_EQ(c.fMax, r.m_fMax);
        EXPECT_FLOAT_EQ(c.fMaxPos, r.m_fMaxPos);
        // Layout 1 gets no min/max marks; every other layout gets two.
        EXPECT_EQ(c.nType == 1 ? 0 : 2, r.m_marks.GetSize());
    }
}

TEST_F(CPositionDataTest, ZeroCrossingsOfSmallCurves)
{
    struct Case
    {
        int nResType;
        std::vector<float> values;
        std::vector<int> markers;
        std::vector<float> expected;
        std::vector<int> expectedMarkers;
        const char* why;
    };
    // A crossing is placed by linear interpolation: (0,-1),(4,3) gives x = 0 + 4 × 1/(1+3) = 1.
    // The new point gets marker 0 only when the leaf has markers. A point exactly at zero, or
    // values within 0.0001 of it, add nothing.
    const Case kCases[] = {
        { -1, { 0, 2, 1, -2 }, { 7, 8 }, { 0, 2, 0.5f, 0, 1, -2 }, { 7, 0, 8 }, "one crossing in the middle" },
        { -1, { 0, -1, 4, 3 }, {}, { 0, -1, 1, 0, 4, 3 }, {}, "weighted by the values; no markers stay none" },
        { -1, { 0, 1, 1, -1, 2, 1 }, { 1, 2, 3 }, { 0, 1, 0.5f, 0, 1, -1, 1.5f, 0, 2, 1 }, { 1, 0, 2, 0, 3 },
          "two crossings" },
        { -1, { 0, 2, 1, 0, 2, -2 }, { 1, 2, 3 }, { 0, 2, 1, 0, 2, -2 }, { 1, 2, 3 }, "a zero point is no crossing" },
        { -1, { 0, 0.00005f, 1, -0.00005f }, {}, { 0, 0.00005f, 1, -0.00005f }, {}, "values within 0.0001 of zero" },
        { 0, { 0, 2, 1, -2 }, {}, { 0, 2, 1, -2 }, {}, "only for resType -1" },
        { -2, { 0, 2, 1, -2 }, {}, { 0, 2, 0.5f, 0, 1, -2 }, {}, "missing resType counts as -1" },
        { -1, { 3, 5 }, { 4 }, { 3, 5 }, { 4 }, "one point" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CTestPositionData data;
        ReadOneLeaf(data, 0, c.values, c.markers, c.nResType);
        ASSERT_EQ(1, data.m_results.GetSize());
        const std::vector<float> got = Values(data.m_results[0].m_data);
        // The size is asserted first, so the loop below never indexes past either vector.
        ASSERT_EQ(c.expected.size(), got.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(c.expected[i], got[i], 1e-6) << "value " << i;
        EXPECT_EQ(c.expectedMarkers, Markers(data.m_results[0].m_poi));
    }
}

TEST_F(CPositionDataTest, CloseCurvesOfLayoutTwoBecomeOne)
{
    struct Case
    {
        std::vector<float> values;
        std::vector<float> expected;
        const char* why;
    };
    // Points (0,100,100.5) and (1,-100,-100.5) lie 0.5 apart on average, below the case's 1.005,
    // so each point keeps one of its two values and the other becomes 0. At a distance of 10 both
    // curves stay as they are.
    const Case kCases[] = {
        { { 0, 100, 100.5f, 1, -100, -100.5f }, { 0, 0, 100.5f, 1, -100, 0 }, "mean distance 0.5 < 1.005" },
        { { 0, 100, 90, 1, -100, -90 }, { 0, 100, 90, 1, -100, -90 }, "mean distance 10: two curves" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CTestPositionData data;
        ReadOneLeaf(data, 2, c.values, {}, -1);
        ASSERT_EQ(1, data.m_results.GetSize());
        EXPECT_EQ(c.expected, Values(data.m_results[0].m_data));
    }
}

TEST_F(CPositionDataTest, MalformedLeavesAreSkippedWithoutHarm)
{
    struct Case
    {
        // Takes a captureless lambda that spoils a good leaf in one way.
        void (*spoil)(int hLeaf);
        const char* why;
    };
    const Case kCases[] = {
        { [](int h) { NORVIK_SetInt(h, "dataLength", 3); }, "length does not match the data" },
        { [](int h) {
              const int poi[] = { 1 };
              NORVIK_SetBinData(h, "poi", sizeof(poi), poi, 1);
          },
          "markers do not match the length" },
        { [](int h) { NORVIK_SetInt(h, "dataLength", 0); }, "length 0 before data" },
        { [](int h) { NORVIK_SetInt(h, "dataLength", -2); }, "negative length" },
        { [](int h) { NORVIK_SetInt(h, "dataLength", 1 << 30); }, "huge length" },
        { [](int h) { NORVIK_SetInt(h, "type", 7); }, "unknown layout" },
        { [](int h) { NORVIK_SetInt(h, "type", 1); }, "layout of another size" },
        { [](int h) { NORVIK_SetString(h, "data", "kein Binärwert!"); }, "data not binary" },
        { [](int h) {
              NORVIK_DeleteAttr(h, "dataLength");
              NORVIK_SetInt(h, "dataLength", 2);
          },
          "data before the length" },
        { [](int h) { NORVIK_DeleteAttr(h, "dataLength"); }, "no length" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        int hResult = 0;
        const int hDoc = MakeResultDocument(2, &hResult);
        // A good leaf before the spoiled one and one after it show that reading goes on past a
        // malformed leaf and skips only that leaf's subtree.
        AddGoodLeaf(hResult, "vorher");
        const int hBad = AddGoodLeaf(hResult, "kaputt");
        // A good entry below the malformed leaf is skipped with it.
        AddGoodLeaf(hBad, "darunter");
        AddGoodLeaf(hResult, "nachher");
        c.spoil(hBad);

        CTestPositionData data;
        data.ReadResults(hDoc);
        ASSERT_EQ(2, data.m_results.GetSize());
        EXPECT_EQ(CString("vorher"), data.m_results[0].m_strPath);
        EXPECT_EQ(CString("nachher"), data.m_results[1].m_strPath);
        // The leaf after the bad one keeps all four of its values, so the bad leaf's attributes do
        // not carry over into the next entry.
        EXPECT_EQ(4, data.m_results[1].m_data.GetSize());
        NORVIK_CloseDoc(hDoc);
    }
}

// An untitled group at the top adds no path segment (giving "A"). An untitled group under the
// titled "X" adds an empty one, so the path holds two backslashes. A group or leaf whose type is
// -1 is skipped together with everything below it.
TEST_F(CPositionDataTest, GroupsWithoutTitleOrSkippedType)
{
    int hResult = 0;
    const int hDoc = MakeResultDocument(2, &hResult);
    const int hNoTitle = NORVIK_AddChildElement(hResult, "gruppe");
    AddGoodLeaf(hNoTitle, "A");
    const int hTitled = NORVIK_AddChildElement(hResult, "gruppe");
    NORVIK_SetString(hTitled, "title", "X");
    const int hInner = NORVIK_AddChildElement(hTitled, "gruppe");
    AddGoodLeaf(hInner, "B");
    const int hHidden = NORVIK_AddChildElement(hTitled, "gruppe");
    NORVIK_SetInt(hHidden, "type", -1);
    AddGoodLeaf(hHidden, "C");
    // A leaf whose "type" is -1 is skipped as well.
    NORVIK_SetInt(AddGoodLeaf(hResult, "D"), "type", -1);

    CTestPositionData data;
    data.ReadResults(hDoc);
    ASSERT_EQ(2, data.m_results.GetSize());
    EXPECT_EQ(CString("A"), data.m_results[0].m_strPath);
    EXPECT_EQ(CString("X\\\\B"), data.m_results[1].m_strPath);
    EXPECT_EQ(1, data.m_results[0].m_bNodeResult);
    NORVIK_CloseDoc(hDoc);
}

// The leaf under 9 nested groups is read and the one under 119 is not, so reading stops descending
// somewhere between those depths instead of following any depth.
TEST_F(CPositionDataTest, DeepNestingIsBounded)
{
    int hResult = 0;
    const int hDoc = MakeResultDocument(0, &hResult);
    int hParent = hResult;
    for (int nLevel = 1; nLevel <= 120; ++nLevel) {
        if (nLevel == 10 || nLevel == 120)
            AddGoodLeaf(hParent, nLevel == 10 ? "flach" : "tief");
        hParent = NORVIK_AddChildElement(hParent, "g");
        // Stops at once if a nested group cannot be created, since each later level is built on
        // this handle.
        ASSERT_NE(0, hParent);
    }
    CTestPositionData data;
    data.ReadResults(hDoc);
    ASSERT_EQ(1, data.m_results.GetSize());
    EXPECT_EQ(CString("flach"), data.m_results[0].m_strTitle);
    NORVIK_CloseDoc(hDoc);
}

// Asking twice for the same path returns the same handle, so elements are reused rather than
// duplicated. The element name has its space replaced ("LK 1" becomes LK_1), while the title keeps
// the text as given.
TEST_F(CPositionDataTest, ResultPathElementsAreFoundOrAdded)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hFirst = CBaseData::GetResultPathElement(hRoot, "Verläufe\\LK 1\\Moment");
    const int hSecond = CBaseData::GetResultPathElement(hRoot, "Verläufe\\LK 1\\Moment");
    EXPECT_EQ(hFirst, hSecond);
    EXPECT_EQ("root\n"
              "  Verläufe title=\"Verläufe\"\n"
              "    LK_1 title=\"LK 1\"\n"
              "      Moment title=\"Moment\"\n",
              DumpTree(hRoot));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, WrittenEntryReadsBack)
{
    struct Case
    {
        int nType;
        int nPoints;
    };
    const Case kCases[] = { { 0, 3 }, { 1, 2 }, { 2, 2 }, { 3, 1 } };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nType);
        // Each point holds k floats, so the entry gets nPoints × k values numbered from 1.
        const int k = CResult::GetValuesPerPoint(c.nType);
        CResult entry;
        entry.m_nType = c.nType;
        entry.m_nResType = 4;
        entry.m_nDigits = 3;
        entry.m_strUnit = "kN";
        entry.m_strTitle = "Normalkraft";
        entry.m_strPath = "Verläufe\\Normalkraft";
        for (int i = 0; i < c.nPoints * k; ++i)
            entry.m_data.Add(static_cast<float>(i + 1));

        int hResult = 0;
        const int hDoc = MakeResultDocument(0, &hResult);
        entry.WriteXml(hResult);
        const int hLeaf = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hResult, "Verläufe"), "Normalkraft");
        // "dataLength" is written as the number of points, not the number of floats in the data.
        EXPECT_EQ(c.nPoints, NORVIK_GetInt(hLeaf, "dataLength"));

        CTestPositionData data;
        data.ReadResults(hDoc);
        ASSERT_EQ(1, data.m_results.GetSize());
        const CResult& read = data.m_results[0];
        EXPECT_EQ(entry.m_strPath, read.m_strPath);
        EXPECT_EQ(c.nType, read.m_nType);
        EXPECT_EQ(4, read.m_nResType);
        EXPECT_EQ(3, read.m_nDigits);
        EXPECT_EQ(CString("kN"), read.m_strUnit);
        EXPECT_EQ(Values(entry.m_data), Values(read.m_data));
        NORVIK_CloseDoc(hDoc);
    }
}

// The copy takes the path, unit, range, load case, draw options and all three arrays, but starts
// with m_drawState[0] at 0 and m_bDrawn false.
TEST_F(CPositionDataTest, CopyLeavesDrawingStateOut)
{
    CResult entry;
    entry.m_strTitle = "M";
    entry.m_strPath = "A\\M";
    entry.m_strUnit = "kNm";
    entry.m_fMin = -2;
    entry.m_fMax = 3;
    entry.m_nLkNr = 4;
    entry.m_nDrawOption = 7;
    entry.m_nDrawMode = 8;
    entry.m_data.Add(1.5f);
    entry.m_marks.Add(2.5f);
    entry.m_poi.Add(3);
    entry.m_drawState[0] = 9;
    entry.m_bDrawn = true;

    CResult copy(entry);
    EXPECT_EQ(CString("A\\M"), copy.m_strPath);
    EXPECT_EQ(CString("kNm"), copy.m_strUnit);
    EXPECT_FLOAT_EQ(-2.0f, copy.m_fMin);
    EXPECT_EQ(4, copy.m_nLkNr);
    EXPECT_EQ(7, copy.m_nDrawOption);
    EXPECT_EQ(8, copy.m_nDrawMode);
    EXPECT_EQ(std::vector<float>{ 1.5f }, Values(copy.m_data));
    EXPECT_EQ(std::vector<float>{ 2.5f }, Values(copy.m_marks));
    EXPECT_EQ(std::vector<int>{ 3 }, Markers(copy.m_poi));
    EXPECT_EQ(0, copy.m_drawState[0]);
    EXPECT_FALSE(copy.m_bDrawn);
}

// An interior point that lies on the line through its neighbours is dropped, so (0,0)..(4,4) keeps
// only its ends, while the corner at (2,2) stays. In layout 2, (1,1,5) stays because only its
// first value is on the line. Layout-1 data is left unchanged.
TEST_F(CPositionDataTest, SimplifyCurveDropsPointsOnTheLine)
{
    struct Case
    {
        int nType;
        std::vector<float> values;
        std::vector<float> expected;
        const char* why;
    };
    const Case kCases[] = {
        { 0, { 0, 0, 1, 1, 2, 2, 3, 3, 4, 4 }, { 0, 0, 4, 4 }, "a straight line keeps its ends" },
        { 0, { 0, 0, 1, 1, 2, 2, 3, 0, 4, 0 }, { 0, 0, 2, 2, 3, 0, 4, 0 }, "corners stay" },
        { 2, { 0, 0, 0, 1, 1, 5, 2, 2, 0 }, { 0, 0, 0, 1, 1, 5, 2, 2, 0 }, "layout 2: both values must pass" },
        { 1, { 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2 },
          { 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2 }, "layout 1 stays" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CResult entry;
        entry.m_nType = c.nType;
        for (float v : c.values)
            entry.m_data.Add(v);
        entry.ComputeMinMax();
        entry.SimplifyCurve();
        EXPECT_EQ(c.expected, Values(entry.m_data));
    }
}
