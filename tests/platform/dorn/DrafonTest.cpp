// The section drawing: the outline of a section object in a device context.
#include "DornTestSupport.h"

#include <drafon.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DrafonTest, DrawsTheOutlineAtTheScaleGiven)
{
    const int hObj = LoadProfile(InstallFolder() + "\\profil.vfx", "\\IPE\\IPE 200");
    ASSERT_GT(hObj, 0);
    HDC hScreen = GetDC(nullptr);
    HDC hDC = CreateCompatibleDC(hScreen);
    // 120 × 220 pixels leave a 10-pixel margin around the 100 × 200-pixel section.
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, 120, 220);
    ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOld = SelectObject(hDC, hBitmap);
    RECT rc = { 0, 0, 120, 220 };
    FillRect(hDC, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The viewport origin puts the section's top left origin at pixel (10, 10).
    SetViewportOrgEx(hDC, 10, 10, nullptr);
    // 10 pixels per cm: the section spans 100 × 200 pixels from (10, 10).
    ASSERT_EQ(0, Drafon_DrawSection(hObj, reinterpret_cast<INT_PTR>(hDC), 10.0));
    // With the origin reset, the GetPixel coordinates are plain bitmap pixels.
    SetViewportOrgEx(hDC, 0, 0, nullptr);
    const COLORREF black = RGB(0, 0, 0);
    EXPECT_EQ(black, GetPixel(hDC, 60, 10)) << "top edge";
    EXPECT_EQ(black, GetPixel(hDC, 60, 210)) << "bottom edge";
    EXPECT_EQ(black, GetPixel(hDC, 10, 15)) << "left edge of the top flange";
    // The right web face lies at 10 + 5.28 × 10 = 62.8 pixels, which rounds to 63.
    EXPECT_EQ(black, GetPixel(hDC, 63, 110)) << "right face of the web";
    EXPECT_NE(black, GetPixel(hDC, 60, 110)) << "inside the web: the outline only";
    EXPECT_NE(black, GetPixel(hDC, 20, 110)) << "beside the web";
    // The fillet runs between the web face and the flange: its middle lies off both.
    const double r = 12, c = 1 - std::sqrt(0.5);
    EXPECT_EQ(black, GetPixel(hDC, static_cast<int>(std::lround(10 + 52.8 + r * c)),
                              static_cast<int>(std::lround(10 + 8.5 + r * c))));
    // The bitmap is deselected before the argument checks, so that DeleteObject can free it at the
    // end.
    SelectObject(hDC, hOld);

    // 12345 is no device context.
    EXPECT_EQ(-1, Drafon_DrawSection(hObj, 12345, 10.0)) << "no device context";
    EXPECT_EQ(-1, Drafon_DrawSection(hObj, reinterpret_cast<INT_PTR>(hDC), 0.0));
    EXPECT_EQ(-1, Drafon_DrawSection(hObj, reinterpret_cast<INT_PTR>(hDC), NAN));
    // 1e12 pixels per cm would put the coordinates beyond GDI's range.
    EXPECT_EQ(-1, Drafon_DrawSection(hObj, reinterpret_cast<INT_PTR>(hDC), 1e12)) << "beyond GDI's range";
    DORN_PRO_Delete(hObj);
    EXPECT_EQ(-1, Drafon_DrawSection(hObj, reinterpret_cast<INT_PTR>(hDC), 10.0)) << "deleted object";
    // The DC goes first; the bitmap, no longer selected into it, is freed after.
    DeleteDC(hDC);
    DeleteObject(hBitmap);
}

}  // namespace
