// The welded I section made in the cross-section library, the timber factor and the message box.
#include "ObjectFunctions.h"

#include <CMessageBoxRecorder.h>
#include <dorn.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Test hook callback that appends each call text the library reports to the vector passed as
// context, so pContext must point to a std::vector<std::string> that outlives the hook.
void Record(const char* pszCall, void* pContext)
{
    static_cast<std::vector<std::string>*>(pContext)->push_back(pszCall);
}

// Replaces only the first "%d" with the handle, which is known only after creation; each expected
// line holds at most one.
std::string Handle(const std::string& strLine, int hObj)
{
    std::string str = strLine;
    const size_t n = str.find("%d");
    if (n != std::string::npos)
        str.replace(n, 2, std::to_string(hObj));
    return str;
}

TEST(ObjectFunctionsTest, WeldedISectionIsMadeOfThreeWallLinesAndCentred)
{
    std::vector<std::string> calls;
    // The hook is cleared right after creation, so the result queries below are not recorded and
    // the hook never outlives calls.
    DORN_SetTestHook(&Record, &calls);
    // The web runs between the flange midlines at ±21, since 44 - 2/2 - 2/2 = 42, giving area 42
    // with thickness 1. The flanges give 20·2 = 40 at -21 and 30·2 = 60 at +21, 142 in all. The
    // last argument shows up only in the web line's four 0.5 values.
    const int hObj = MakeWeldedISection(44, 1, 20, 2, 30, 2, 0.5);
    DORN_SetTestHook(nullptr, nullptr);
    ASSERT_GT(hObj, 0);
    // The centroid of 142 cm² of wall lines lies (60 - 40) · 21 / 142 below the web's middle.
    const std::vector<std::string> expected = {
        "PRO_Create()",
        "PRO_Init(%d, 0)",
        "PRO_AddWLine(%d, 0.0000, -21.0000, 0.0000, 21.0000, 1.0000, 1.0000, 0.5000, 0.5000, 0.5000, 0.5000, 0)",
        "PRO_AddWLine(%d, -10.0000, -21.0000, 10.0000, -21.0000, 2.0000, 2.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0)",
        "PRO_AddWLine(%d, -15.0000, 21.0000, 15.0000, 21.0000, 2.0000, 2.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0)",
        "PRO_Calculate(%d)",
        "PRO_GetResultTqs(%d, 0)",
        "PRO_Move(%d, -0.0000, -2.9577)",
        "PRO_Calculate(%d)",
    };
    // The sizes are asserted first so the indexed loop below cannot read past either vector.
    ASSERT_EQ(expected.size(), calls.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Handle(expected[i], hObj), calls[i]);

    DORN_GQS gqs;
    ASSERT_EQ(0, DORN_PRO_GetResultGqs(hObj, &gqs));
    // z0 = 20·21/142 ≈ 2.9577, the shift the recorded PRO_Move applies with a minus sign, which is
    // why y0 and z0 read 0 afterwards.
    const double z0 = 20.0 * 21 / 142;
    EXPECT_NEAR(142, gqs.A, 1e-9);
    EXPECT_NEAR(0, gqs.y0, 1e-12);
    EXPECT_NEAR(0, gqs.z0, 1e-12);
    // Parallel-axis sum: the web's own 42³/12 plus 42·z0², and each flange's b·2³/12 (the 8/12
    // terms) plus its area times its squared distance from the moved centroid, 21 + z0 for the 40
    // cm² flange and 21 - z0 for the 60 cm² one.
    const double Iy = 42 * 42 * 42 / 12.0 + 42 * z0 * z0 + 20 * 8 / 12.0 + 40 * (21 + z0) * (21 + z0) + 30 * 8 / 12.0
                      + 60 * (21 - z0) * (21 - z0);
    EXPECT_NEAR(Iy, gqs.Ayy, 1e-8);
    // Only own terms remain, since every wall line is centred on y = 0: 42·1³/12 for the web and
    // 2·b³/12 for the flanges of width 20 and 30.
    EXPECT_NEAR(42 / 12.0 + 2 * 8000 / 12.0 + 2 * 27000 / 12.0, gqs.Azz, 1e-8);
    DORN_SQS sqs;
    ASSERT_EQ(0, DORN_PRO_GetResultSqs(hObj, &sqs));
    EXPECT_EQ(1, sqs.nPtyp);
    // hs is 44 less both flange thicknesses; bo and bu are the widths of the flanges given first
    // and second.
    EXPECT_NEAR(40, sqs.hs, 1e-12);
    EXPECT_NEAR(20, sqs.bo, 1e-12);
    EXPECT_NEAR(30, sqs.bu, 1e-12);
    EXPECT_EQ(hObj, DORN_PRO_Delete(hObj)) << "the caller owns the section";
}

TEST(ObjectFunctionsTest, FlangesOfThicknessZeroAreLeftOut)
{
    std::vector<std::string> calls;
    DORN_SetTestHook(&Record, &calls);
    // A top flange of thickness 0 leaves only the web and the bottom flange as wall lines.
    const int hObj = MakeWeldedISection(30, 1, 20, 0, 20, 2, 0);
    DORN_SetTestHook(nullptr, nullptr);
    ASSERT_GT(hObj, 0);
    int nAdded = 0;
    for (const std::string& str : calls)
        nAdded += str.compare(0, 13, "PRO_AddWLine(") == 0;
    EXPECT_EQ(2, nAdded);
    EXPECT_EQ(2, DORN_PRO_GetnWLine(hObj));
    DORN_SQS sqs;
    EXPECT_EQ(-1, DORN_PRO_GetResultSqs(hObj, &sqs)) << "a T is no I";
    DORN_PRO_Delete(hObj);
    // Sizes that make no wall line give an empty section, not moved by chance values.
    const int hEmpty = MakeWeldedISection(NAN, -1, 20, 2, 20, 2, 0);
    ASSERT_GT(hEmpty, 0);
    EXPECT_EQ(0, DORN_PRO_GetnWLine(hEmpty));
    EXPECT_EQ(0, DORN_PRO_GetnTqs(hEmpty));
    DORN_PRO_Delete(hEmpty);
}

TEST(ObjectFunctionsTest, TimberFactorTable)
{
    // A length of 4 enters as 4·10 = 40: 0.65·√(450/200)·√(20/40) = 0.65·1.5·0.7071 ≈ 0.689.
    const double formula200 = 0.65 * std::sqrt(450.0 / 200) * std::sqrt(20.0 / 40);
    struct Case
    {
        const char* pszClass;
        double value;
        int kind;
        double length;
        double factor;
        const char* why;
    };
    // Kinds 3 and 32 use the per-class thresholds, kinds 0 and 1 follow a separate rule, and a
    // zero or negative value or a zero length gives 0.
    const Case cases[] = {
        { "NH", 200, 3, 4, formula200, "below 290: the formula, length times 10" },
        { "NH", 290, 32, 4, 0.8, "290 and up" },
        { "BS", 300, 3, 4, 0.7, "" },
        { "BS", 500, 3, 4, 0.55, "450 and up" },
        { "LH", 449, 3, 4, 0.7, "" },
        { "LH", 450, 32, 4, 0.55, "" },
        { "FSH", 300, 3, 4, 0.65 * std::sqrt(450.0 / 300) * std::sqrt(20.0 / 40), "below 450: the formula" },
        { "FSH", 450, 3, 4, 0.7, "" },
        { "XY", 500, 3, 2, 0.65 * std::sqrt(450.0 / 500) * std::sqrt(20.0 / 20), "other class: the formula" },
        { "nh", 300, 3, 4, 0.65 * std::sqrt(450.0 / 300) * std::sqrt(20.0 / 40), "the class is case-sensitive" },
        { "NH", 100, 1, 4, 0.8, "other kind" },
        { "BS", 100, 0, 4, 0.7, "" },
        { "LH", 450, 1, 4, 0.5, "other kind, up to 450" },
        { "LH", 451, 1, 4, 0.7, "other kind, above 450" },
        { "FSH", 500, 1, 4, 0.0, "other kind, other class" },
        { "NH", 0, 3, 4, 0.0, "no value: no factor instead of infinity" },
        { "XY", 300, 3, 0, 0.0, "no length" },
        { "XY", -5, 3, 4, 0.0, "negative value" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszClass) + " " + std::to_string(c.value) + " " + c.why);
        // The fourth argument stays 12345 in every case; the 1e-15 tolerance needs the same
        // evaluation as the table's own expressions.
        EXPECT_NEAR(c.factor, GetTimberFactor(c.pszClass, c.value, c.kind, 12345, c.length), 1e-15);
    }
}

TEST(ObjectFunctionsTest, ShowMessageBoxGoesThroughTheLibrarysFunction)
{
    CMessageBoxRecorder recorder;
    // The queued answer is returned in place of user input, so the call comes back without a
    // window waiting.
    recorder.QueueAnswer(IDNO);
    EXPECT_EQ(IDNO, ShowMessageBox("Profil", "Profil übernehmen?", MB_YESNO | MB_ICONQUESTION));
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    const CMessageBoxRecorder::Box& box = CMessageBoxRecorder::Boxes()[0];
    EXPECT_EQ(nullptr, box.hOwner);
    EXPECT_EQ("Profil übernehmen?", box.text);
    EXPECT_EQ("Profil", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), box.type);
}

}  // namespace
