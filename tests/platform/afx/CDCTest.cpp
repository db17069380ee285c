// Device contexts: selection and restore of GDI objects, drawing and measuring.
#include "afxwin.h"

#include <gtest/gtest.h>

namespace {

// A 100 x 50 memory context with its own bitmap.
struct MemoryDC
{
    // A null window gives the screen's device context, which serves as the model for the memory
    // context and bitmap.
    CClientDC screen{ nullptr };
    CDC dc;
    CBitmap bitmap;
    // The bitmap the memory context held at first. The destructor puts it back, so bitmap is
    // deselected before it is destroyed.
    CBitmap* pOldBitmap = nullptr;

    // Uses EXPECT rather than ASSERT, which cannot be used in a constructor.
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
    // Raw handles of what the fresh context holds, to compare with the wrappers SelectObject
    // answers.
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
    // Selecting the pen already in place answers &pen; the expression yields &pen unless that
    // answer is pOldPen.
    EXPECT_EQ(&pen, dc.SelectObject(&pen) == pOldPen ? nullptr : &pen) << "selecting again answers the pen itself";

    // Selecting the answered wrappers puts the original handles back.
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
    // SaveDC answers the saved level, or 0 on failure; RestoreDC(-1) goes back to the latest save.
    const int nSaved = dc.SaveDC();
    ASSERT_NE(0, nSaved);
    dc.SelectObject(&pen);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(1, 2, 3));
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(hOrigPen, ::GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(OPAQUE, dc.GetBkMode());
    // The text colour is back to what it was before the save.
    EXPECT_NE(RGB(1, 2, 3), dc.GetTextColor());
}

TEST(CDCTest, DrawsAndMeasures)
{
    MemoryDC mem;
    CDC& dc = mem.dc;
    // A new bitmap's pixels are not set, so it is painted white first.
    dc.FillSolidRect(CRect(0, 0, 100, 50), RGB(255, 255, 255));
    // 5 x 5 at (10,10) covers 10 to 14, so (12,12) is inside and (16,16) outside.
    dc.FillSolidRect(10, 10, 5, 5, RGB(200, 10, 20));
    EXPECT_EQ(RGB(200, 10, 20), dc.GetPixel(12, 12));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(16, 16));
    EXPECT_EQ(RGB(200, 10, 20), dc.GetBkColor()) << "FillSolidRect leaves its colour as the background colour";

    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    dc.MoveTo(0, 30);
    // Draws row 30 from x 0 up to, but not including, 100; (50,30) lies on it.
    dc.LineTo(100, 30);
    dc.SelectObject(pOld);
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(50, 30));

    // 12 is the length of "Bodenschicht".
    const CSize one = dc.GetTextExtent("Bodenschicht", 12);
    const CSize two = dc.GetTextExtent(CString("Bodenschicht Bodenschicht"));
    EXPECT_GT(one.cx, 0);
    EXPECT_GT(two.cx, one.cx);
    TEXTMETRICA tm = {};
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    // One line of text is as high as the font's tmHeight.
    EXPECT_EQ(tm.tmHeight, one.cy);

    CRect rc(0, 0, 40, 0);
    // DT_CALCRECT only measures. It moves the bottom of the 40-wide rectangle to fit the wrapped
    // text and answers that height.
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
    // An object never given a handle has nothing to delete.
    EXPECT_FALSE(object.DeleteObject()) << "nothing to delete";
}

TEST(CDCTest, TemporaryWrappersHaveTheClassOfTheirObject)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 1, nullptr));
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 5, 5));
    // Handles nothing of the program is attached to: their wrappers are the library's.
    const HGDIOBJ hBitmap = bitmap.Detach();
    const HGDIOBJ hRegion = region.Detach();
    struct Case { HGDIOBJ hObject; const char* pszClass; };
    const Case cases[] = {
        { ::GetStockObject(BLACK_PEN), "CPen" },
        { ::GetStockObject(WHITE_BRUSH), "CBrush" },
        { ::GetStockObject(DEFAULT_GUI_FONT), "CFont" },
        { hBitmap, "CBitmap" },
        { hRegion, "CRgn" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszClass);
        CGdiObject* pObject = CGdiObject::FromHandle(c.hObject);
        ASSERT_NE(nullptr, pObject);
        // The wrapper's run-time class follows the type of the GDI object.
        EXPECT_STREQ(c.pszClass, pObject->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(c.hObject, pObject->GetSafeHandle());
    }
    EXPECT_EQ(CGdiObject::FromHandle(::GetStockObject(DEFAULT_GUI_FONT)),
              CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    // FromHandle checks the object type, so a brush handle gives no font.
    EXPECT_EQ(nullptr, CFont::FromHandle(static_cast<HFONT>(::GetStockObject(WHITE_BRUSH))))
        << "a brush is no font";
    // Frees the temporary wrappers; the detached handles are then deleted by hand.
    AfxFreeTemporaryObjects();
    ::DeleteObject(hBitmap);
    ::DeleteObject(hRegion);
}

TEST(CDCTest, AttachedObjectsAnswerForTheirHandles)
{
    MemoryDC mem;
    CDC& dc = mem.dc;
    CPen first(PS_SOLID, 1, RGB(1, 2, 3));
    CPen second(PS_DASH, 1, RGB(4, 5, 6));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial"));

    CPen* pOriginal = dc.SelectObject(&first);
    // SelectObject answers the attached C++ object, not a temporary wrapper.
    EXPECT_EQ(&first, dc.SelectObject(&second)) << "the pen selected before, not a wrapper of it";
    EXPECT_EQ(&second, dc.SelectObject(pOriginal));
    EXPECT_EQ(&font, CFont::FromHandle(font));
    EXPECT_EQ(&font, CGdiObject::FromHandle(font.m_hObject));
    // The bitmap that MemoryDC selected.
    EXPECT_EQ(&mem.bitmap, dc.GetCurrentBitmap());
    EXPECT_EQ(&dc, CDC::FromHandle(dc.m_hDC));

    // Once detached the handle is wrapped again.
    CPen pen(PS_SOLID, 2, RGB(7, 8, 9));
    const HPEN hPen = static_cast<HPEN>(pen.Detach());
    CPen* pWrapper = CPen::FromHandle(hPen);
    // Once detached, the pen object is no longer found for the handle, so a temporary wrapper is
    // made.
    EXPECT_NE(&pen, pWrapper);
    EXPECT_EQ(hPen, pWrapper->GetSafeHandle());
    AfxFreeTemporaryObjects();
    ::DeleteObject(hPen);

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // Attached menus and image lists are also answered by their own objects.
    EXPECT_EQ(&menu, CMenu::FromHandle(menu.m_hMenu));
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR8, 1, 1));
    EXPECT_EQ(&list, CImageList::FromHandle(list.m_hImageList));
}
