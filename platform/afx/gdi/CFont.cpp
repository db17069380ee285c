/*
 * Implements the font wrapper: each creation call hands the handle from the ANSI Win32 font
 * functions to Attach, so a failed creation gives FALSE and a success registers this object as the
 * font's owner.
 */
#include "CFont.h"

#include "CResourceException.h"

IMPLEMENT_DYNCREATE(CFont, CGdiObject)

CFont::CFont()
{
}

CFont* CFont::FromHandle(HFONT hFont)
{
    // Passing CFont's class means a handle of another GDI kind yields null instead of a wrongly
    // typed wrapper.
    return static_cast<CFont*>(FromHandleOfClass(hFont, RUNTIME_CLASS(CFont)));
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* lpLogFont)
{
    // A null handle from a failed ::CreateFontIndirectA is refused by Attach, so the result is
    // FALSE.
    return Attach(::CreateFontIndirectA(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, LPCSTR lpszFacename)
{
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                                bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                                nQuality, nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC)
{
    // Tenths of a point at the screen's resolution.
    HDC hDC = ::GetDC(nullptr);
    const int nLogPixels = ::GetDeviceCaps(hDC, LOGPIXELSY);
    ::ReleaseDC(nullptr, hDC);
    LOGFONTA lf = {};
    // Example: nPointSize 120 (12 pt) at 96 dpi gives MulDiv(120, 96, 720) = 16, so lfHeight is
    // -16; the negative sign asks GDI to match character height rather than cell height.
    lf.lfHeight = -MulDiv(nPointSize, nLogPixels, 720);
    lf.lfCharSet = DEFAULT_CHARSET;
    // Copies at most LF_FACESIZE - 1 characters and always terminates the name.
    lstrcpynA(lf.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreateFontIndirect(&lf);
}
