// The self-closing information box shown by the free function.
#include "ShortInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortInfoTest, ClosesItselfAfterItsTime)
{
    const DWORD dwStart = GetTickCount();
    ShowShortInfo("Berechnung beendet", 200);
    const DWORD dwElapsed = GetTickCount() - dwStart;
    EXPECT_GE(dwElapsed, 150u);
    EXPECT_LT(dwElapsed, 30000u) << "closed itself at all (a generous bound)";
}

}  // namespace
