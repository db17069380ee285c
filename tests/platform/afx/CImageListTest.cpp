// Image lists.
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlParent.h"

// Adds the same icon twice; each Add returns the new image's index, 0 and then 1.
TEST(CImageListTest, IconsCountAndBackground)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR8 | ILC_MASK, 4, 4));
    HICON hIcon = ::LoadIconA(nullptr, IDI_INFORMATION);
    EXPECT_EQ(0, list.Add(hIcon));
    EXPECT_EQ(1, list.Add(hIcon));
    EXPECT_EQ(2, list.GetImageCount());
    list.SetBkColor(RGB(1, 2, 3));
    // SetBkColor returns the previous background, so this call hands back the color set just
    // before it.
    EXPECT_EQ(RGB(1, 2, 3), list.SetBkColor(::GetSysColor(COLOR_WINDOW)));
    IMAGEINFO info = {};
    EXPECT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(16, info.rcImage.right - info.rcImage.left);
    // Detach releases the handle without destroying it, FromHandle answers the same wrapper for
    // the same handle, and Attach lets another object take over the list with both images.
    HIMAGELIST hList = list.Detach();
    EXPECT_EQ(nullptr, list.GetSafeHandle());
    EXPECT_EQ(CImageList::FromHandle(hList), CImageList::FromHandle(hList));
    CImageList owner;
    EXPECT_TRUE(owner.Attach(hList));
    EXPECT_EQ(2, owner.GetImageCount());
}
