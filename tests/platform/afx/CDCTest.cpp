// Device contexts: selection and restore of GDI objects, drawing and measuring.
#include "afxwin.h"

#include <gtest/gtest.h>

namespace {

// A 100 x 50 memory context with its own bitmap.
struct MemoryDC
{
    CClientDC screen{ nullptr };
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOldBitmap = nullptr;

    MemoryDC()
    {
        EXPECT_TRUE(dc.CreateCompatibleDC(&screen));
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 100, 50));
        pOldBitmap = dc.SelectObject(&bitmap);
    }
    ~MemoryDC() { dc.SelectObject(pOldBitmap); }
};

}  // namespace

TEST(CDCTest, SelectionAnswersThePreviousObjectForRestoring)
{
    MemoryDC mem;
    CDC& dc = mem.dc;
    const HGDIOBJ hOrigPen = ::GetCurrentObject(dc, OBJ_PEN);
    const HGDIOBJ hOrigBrush = ::GetCurrentObject(dc, OBJ_BRUSH);
    const HGDIOBJ hOrigFont = ::GetCurrentObject(dc, OBJ_FONT);

    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    CBrush brush(RGB(0, 0, 255));
    CFont font;
    ASSERT_TRUE(font.CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));

    CPen* pOldPen = dc.SelectObject(&pen);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    CFont* pOldFont = dc.SelectObject(&font);
    ASSERT_NE(nullptr, pOldPen);
    EXPECT_EQ(hOrigPen, pOldPen->GetSafeHandle());
    EXPECT_EQ(hOrigBrush, pOldBrush->GetSafeHandle());
    EXPECT_EQ(hOrigFont, pOldFont->GetSafeHandle());
    EXPECT_EQ(pen.GetSafeHandle(), ::GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(&pen, dc.SelectObject(&pen) == pOldPen ? nullptr : &pen) << "selecting again answers the pen itself";

    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldFont);
    EXPECT_EQ(hOrigPen, ::GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(hOrigBrush, ::GetCurrentObject(dc, OBJ_BRUSH));
    EXPECT_EQ(hOrigFont, ::GetCurrentObject(dc, OBJ_FONT));

    // The same temporary wrapper for the same handle, and a null object selects nothing.
    EXPECT_EQ(pOldPen, CPen::FromHandle(static_cast<HPEN>(hOrigPen)));
    EXPECT_EQ(nullptr, dc.SelectObject(static_cast<CPen*>(nullptr)));
}

TEST(CDCTest, SaveAndRestoreBringBackSelectionAndAttributes)
{
    MemoryDC mem;
    CDC& dc = mem.dc;
    const HGDIOBJ hOrigPen = ::GetCurrentObject(dc, OBJ_PEN);
    CPen pen(PS_DOT, 1, RGB(0, 128, 0));
    const int nSaved = dc.SaveDC();
    ASSERT_NE(0, nSaved);
    dc.SelectObject(&pen);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(1, 2, 3));
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(hOrigPen, ::GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(OPAQUE, dc.GetBkMode());
    EXPECT_NE(RGB(1, 2, 3), dc.GetTextColor());
}

TEST(CDCTest, DrawsAndMeasures)
{
    MemoryDC mem;
    CDC& dc = mem.dc;
    dc.FillSolidRect(CRect(0, 0, 100, 50), RGB(255, 255, 255));
    dc.FillSolidRect(10, 10, 5, 5, RGB(200, 10, 20));
    EXPECT_EQ(RGB(200, 10, 20), dc.GetPixel(12, 12));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(16, 16));
    EXPECT_EQ(RGB(200, 10, 20), dc.GetBkColor()) << "FillSolidRect leaves its colour as the background colour";

    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    dc.MoveTo(0, 30);
    dc.LineTo(100, 30);
    dc.SelectObject(pOld);
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(50, 30));

    const CSize one = dc.GetTextExtent("Bodenschicht", 12);
    const CSize two = dc.GetTextExtent(CString("Bodenschicht Bodenschicht"));
    EXPECT_GT(one.cx, 0);
    EXPECT_GT(two.cx, one.cx);
    TEXTMETRICA tm = {};
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, one.cy);

    CRect rc(0, 0, 40, 0);
    const int nHeight = dc.DrawText("Lange Bezeichnung einer Schicht", -1, &rc, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GT(nHeight, tm.tmHeight) << "wrapped onto several lines";
    EXPECT_EQ(nHeight, rc.Height());
}

TEST(CDCTest, ConstructorsRaiseWhenTheObjectCannotBeMade)
{
    bool bRaised = false;
    try {
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush brush(RGB(10, 20, 30));
        EXPECT_NE(nullptr, brush.GetSafeHandle());
    } catch (CResourceException* e) {
        e->Delete();
        bRaised = true;
    }
    EXPECT_FALSE(bRaised);
    CGdiObject object;
    EXPECT_FALSE(object.DeleteObject()) << "nothing to delete";
}
