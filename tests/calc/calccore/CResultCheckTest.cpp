/*
 * Checks that CResultCheck lets finite numbers pass, including the largest doubles, a subnormal
 * and an empty list, and throws CCalcError naming the quantity as soon as a NaN or an infinity
 * turns up, wherever it sits in the list.
 */
#include "CCalcError.h"
#include "CResultCheck.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

TEST(CResultCheckTest, StopsAtTheFirstValueThatIsNoFiniteNumber)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    struct Case { const char* pszWhy; std::vector<double> values; bool bStops; };
    const Case kCases[] = {
        { "ordinary values", { 0.0, -1.5, 1e300 }, false },
        { "the extremes of the doubles", { DBL_MAX, -DBL_MAX, 1e-320 }, false },
        { "nothing", {}, false },
        { "not a number", { 1.0, kNaN }, true },
        { "infinite", { kInf }, true },
        { "negative infinite, last", { 0.0, 2.0, -kInf }, true },
    };
    const CResultCheck check;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        std::string strMessage;
        try {
            check.Values("Moment (LK 2)", c.values);
        } catch (const CCalcError& e) {
            strMessage = e.what();
        }
        // A list that passes leaves strMessage empty, so this one comparison checks both outcomes.
        EXPECT_EQ(c.bStops ? "Die Berechnung ergibt keinen endlichen Zahlenwert: Moment (LK 2)" : "", strMessage);
    }
    EXPECT_THROW(check.Value("Ausnutzung Erdwiderlager", kNaN), CCalcError);
    EXPECT_NO_THROW(check.Value("Ausnutzung Erdwiderlager", 0.0));
}
