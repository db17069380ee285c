/*
 * Declares the font wrapper, a CGdiObject whose creation calls attach a new GDI font and whose
 * HFONT cast and GetLogFont read that handle back.
 */
#pragma once

#include "CGdiObject.h"

class CDC;

// A font.
class TRXAFX_API CFont : public CGdiObject
{
    DECLARE_DYNCREATE(CFont)

public:
    CFont();
    static CFont* FromHandle(HFONT hFont);
    // The cast assumes m_hObject holds a font.
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    BOOL CreateFontIndirect(const LOGFONTA* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                    BYTE nPitchAndFamily, LPCSTR lpszFacename);
    BOOL CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC = NULL);
    // Returns the number of bytes written, 0 on failure.
    int GetLogFont(LOGFONTA* pLogFont) { return GetObject(sizeof(LOGFONTA), pLogFont); }
};
