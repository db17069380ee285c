// Progress bar wrapper.
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlParent.h"

TEST(CProgressCtrlTest, StepsAnswerThePreviousPosition)
{
    CControlParent parent;
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &parent, 16));
    progress.SetRange(0, 100);
    progress.SetStep(10);
    // SetPos, StepIt and OffsetPos each answer the position before the change: 0 before the move
    // to 20, then 20 before the step of 10 gives 30, then 30 before adding 5 gives 35.
    EXPECT_EQ(0, progress.SetPos(20));
    EXPECT_EQ(20, progress.StepIt());
    EXPECT_EQ(30, progress.OffsetPos(5));
    EXPECT_EQ(35, progress.GetPos());
}
