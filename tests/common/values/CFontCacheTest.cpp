// The font cache: one font per key, and the variants it gives controls of their own fonts.
#include "CFontCache.h"

#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

// Reads the window's current font through WM_GETFONT and returns its LOGFONTA. A missing font
// counts as a failure, and the LOGFONTA then stays all zero.
LOGFONTA FontOf(CWnd& wnd)
{
    LOGFONTA lf = {};
    HFONT hFont = reinterpret_cast<HFONT>(wnd.SendMessage(WM_GETFONT));
    EXPECT_NE(nullptr, hFont);
    GetObjectA(hFont, sizeof lf, &lf);
    return lf;
}

TEST(CFontCacheTest, OneFontPerKey)
{
    // GetFont returns the same CFont object for the same arguments and another one when any
    // argument changes. The cached font keeps the face name and height and uses ANSI_CHARSET.
    CFontCache cache;
    CFont* pFont = cache.GetFont("Arial", 0, 0, -13, FW_NORMAL);
    ASSERT_NE(nullptr, pFont);
    EXPECT_EQ(pFont, cache.GetFont("Arial", 0, 0, -13, FW_NORMAL));
    EXPECT_NE(pFont, cache.GetFont("Arial", 0, 0, -13, FW_BOLD));
    EXPECT_NE(pFont, cache.GetFont("Arial", 1, 0, -13, FW_NORMAL));
    EXPECT_NE(pFont, cache.GetFont("Arial", 0, 1, -13, FW_NORMAL));
    EXPECT_NE(pFont, cache.GetFont("Arial", 0, 0, -26, FW_NORMAL));
    EXPECT_NE(pFont, cache.GetFont("Courier New", 0, 0, -13, FW_NORMAL));
    LOGFONTA lf = {};
    pFont->GetLogFont(&lf);
    EXPECT_STREQ("Arial", lf.lfFaceName);
    EXPECT_EQ(-13, lf.lfHeight);
    EXPECT_EQ(ANSI_CHARSET, lf.lfCharSet);
}

TEST(CFontCacheTest, ControlsGetVariantsOfTheirFont)
{
    // BuildGlobal has to run before g_FontCache is used, and DestroyGlobal runs only after the
    // windows are gone.
    CFontCache::BuildGlobal();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    CWnd label;
    ASSERT_TRUE(label.CreateEx(0, "STATIC", "Meldung", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &parent, 1));
    CFont* pBase = g_FontCache.GetFont("Arial", 0, 0, -12, FW_NORMAL);
    label.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pBase->GetSafeHandle()), FALSE);

    // Each variant is derived from the control's current font, so the changes add up: bold, then
    // italic, then double height, which turns -12 into -24. SetNormalFont resets only the weight
    // and keeps italic and the doubled height.
    g_FontCache.SetBoldFont(&label);
    EXPECT_EQ(FW_BOLD, FontOf(label).lfWeight);
    const HGDIOBJ hBold = reinterpret_cast<HGDIOBJ>(label.SendMessage(WM_GETFONT));
    // The bold variant is the very font object the cache returns for the same key, not a new one.
    EXPECT_EQ(g_FontCache.GetFont("Arial", 0, 0, -12, FW_BOLD)->GetSafeHandle(), hBold) << "the cached font";
    g_FontCache.SetItalicFont(&label);
    EXPECT_EQ(1, FontOf(label).lfItalic);
    g_FontCache.SetDoubleHeightFont(&label);
    EXPECT_EQ(-24, FontOf(label).lfHeight);
    g_FontCache.SetNormalFont(&label);
    const LOGFONTA lf = FontOf(label);
    EXPECT_EQ(FW_NORMAL, lf.lfWeight);
    EXPECT_EQ(1, lf.lfItalic);
    EXPECT_EQ(-24, lf.lfHeight);
    EXPECT_STREQ("Arial", lf.lfFaceName);

    CWnd bare;
    ASSERT_TRUE(bare.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 2));
    // A control with no font still has none after the call, and a NULL window pointer is passed as
    // well.
    g_FontCache.SetBoldFont(&bare);
    EXPECT_EQ(0, bare.SendMessage(WM_GETFONT)) << "a control without a font keeps none";
    g_FontCache.SetBoldFont(nullptr);
    parent.DestroyWindow();
    CFontCache::DestroyGlobal();
}

}  // namespace
