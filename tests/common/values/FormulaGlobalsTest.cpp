// Start-up and unload step of the formula globals.
#include "FormulaGlobals.h"

#include <gtest/gtest.h>

#include "CTRXParser.h"
#include "FormulaFunctions.h"

TEST(FormulaGlobalsTest, BuildLeavesAnEmptyDefaultParserAndFilledTables)
{
    g_DefaultParser.SetVariable("Test\\g", "", "", 1.0);
    BuildFormulaGlobals();
    double value = -1.0;
    EXPECT_TRUE(g_DefaultParser.Evaluate("g", &value));
    EXPECT_EQ(0.0, value);
    EXPECT_EQ(32, g_DefaultParser.m_warnings[0].m_nCode) << "no variables after start-up";
    EXPECT_NE(nullptr, FindFormulaFunction1("sqrt"));
    EXPECT_NE(nullptr, FindFormulaFunction2("min"));
    EXPECT_NE(nullptr, FindFormulaFunction3("if"));

    DestroyFormulaGlobals();
    EXPECT_EQ(0, g_DefaultParser.m_warnings.GetSize());
    // Code that runs without a start-up sequence still finds the functions.
    EXPECT_TRUE(g_DefaultParser.Evaluate("sqrt(4) + min(1; 2) + if(1; 1; 0)", &value));
    EXPECT_EQ(4.0, value);
}
