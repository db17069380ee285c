// Up-down control wrapper.
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlParent.h"

TEST(CSpinButtonCtrlTest, RangeAndPosition)
{
    CControlParent parent;
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 60, 20), &parent, 13));
    CSpinButtonCtrl spin;
    // UDS_SETBUDDYINT makes the control write its position into the buddy's text, which the last
    // check reads back.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, CRect(60, 0, 76, 20), &parent, 14));
    spin.SetBuddy(&buddy);
    EXPECT_EQ(buddy.m_hWnd, spin.GetBuddy()->m_hWnd);
    spin.SetRange(0, 16960);
    int lower = -1;
    int upper = -1;
    // GetRange fills both outputs by reference; seeding them with -1 shows they were written.
    spin.GetRange(lower, upper);
    EXPECT_EQ(0, lower);
    EXPECT_EQ(16960, upper);
    spin.SetPos(32);
    EXPECT_EQ(32, spin.GetPos());
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ("32", Str(text));
}
