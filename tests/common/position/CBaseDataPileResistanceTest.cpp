// Characteristic resistances of soil layers from the pile resistance tables.
#include <gtest/gtest.h>

#include "PositionCalcSupport.h"

namespace
{
// Every slot is filled with -7 before the call, so a slot that still reads -7 afterwards was never
// written, while a written 0 shows as 0.
const double kUntouched = -7.0;
}

// Each case sets a layer's kind, subtype, class and input value, along with the norm and annex
// code, then checks the return value and all ten slots at once.
TEST_F(CCalculationTest, PileResistanceSlotsFromTheTablesOfTheLayer)
{
    struct Case
    {
        int nKind, nSubtype, nClass;
        double x;
        int nNorm, nLaender;
        bool bResult;
        double slots[10];       // kUntouched: the slot keeps its value
        const char* pszWhy;
    };
    const double u = kUntouched;
    // The raised rows are 1.4 times the plain ones: 280 = 200 × 1.4, and x = 3.0, beyond the
    // table, gives 400 to 700 times 1.4. An out-of-range subtype or class still returns true but
    // writes nothing; only kind 0 returns false.
    const Case cases[] = {
        { 1, 1, 2, 0.75, 0, 0, true, { 355, u, u, u, u, u, u, u, u, u }, "between 0.5 and 1.0" },
        { 1, 0, 2, 1.0, 0, 0, true, { 180, u, u, u, u, u, u, u, u, u }, "subtype 0, any class" },
        { 1, 3, 0, 2.0, 0, 0, true, { 150, u, u, u, u, u, u, u, u, u }, "at the last abscissa" },
        { 2, 0, 0, 3.0, 1, 0, true, { 560, 700, 840, 980, u, u, u, u, u, u }, "beyond the table, raised" },
        { 2, 0, 0, 0.5, 30, 0, true, { 280, 420, 560, 700, u, u, u, u, u, u }, "raised with annex 0" },
        { 2, 0, 0, 0.5, 30, 1, true, { 200, 300, 400, 500, u, u, u, u, u, u }, "another annex: not raised" },
        { 3, 0, 0, 1.25, 0, 0, true, { 305, 405, 375, 325, 280, 250, 305, 405, 505, 605 }, "all ten slots" },
        { 3, 0, 0, -1.0, 0, 0, true, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, "negative input" },
        { 2, 0, 0, 0.0, 0, 0, true, { 0, 0, 0, 0, u, u, u, u, u, u }, "zero input" },
        { 1, 5, 0, 1.0, 0, 0, true, { u, u, u, u, u, u, u, u, u, u }, "subtype out of range" },
        { 1, 1, 3, 1.0, 0, 0, true, { u, u, u, u, u, u, u, u, u, u }, "class out of range" },
        { 0, 0, 0, 1.0, 1, 0, false, { u, u, u, u, u, u, u, u, u, u }, "no tables" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CCalcTestData data;
        data.m_nNorm = c.nNorm;
        data.m_nLaenderCode = c.nLaender;
        CBaseData::CPileResistanceLayer layer;
        layer.nKind = c.nKind;
        layer.nSubtype = c.nSubtype;
        layer.nClass = c.nClass;
        layer.input = c.x;
        for (CDouble& value : layer.values)
            value = kUntouched;
        // The return value is checked before the slots, so a case that fails outright still shows
        // which slots changed.
        EXPECT_EQ(c.bResult, data.GetPileResistanceValues(layer));
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(c.slots[i], layer.values[i].GetValue(), 1e-9) << "slot " << i;
    }
}

// The input "0.5+0.25" comes out as 0.75 and gives the same 355 as the case "between 0.5 and 1.0".
// This shows that a formula is evaluated before the table lookup.
TEST_F(CCalculationTest, PileResistanceFormulaInputIsEvaluated)
{
    CCalcTestData data;
    CBaseData::CPileResistanceLayer layer;
    layer.nKind = 1;
    layer.nSubtype = 1;
    layer.nClass = 2;
    layer.input.SetFromString("0.5+0.25");
    EXPECT_TRUE(data.GetPileResistanceValues(layer));
    EXPECT_NEAR(355.0, layer.values[0].GetValue(), 1e-9);
}
