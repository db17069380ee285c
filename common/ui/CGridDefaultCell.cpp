/*
 * Sets up a grid's default cell: a left, vertically centred single-line format, default colours
 * and the system message font. SetFont then measures on the screen's device context the margin,
 * the default column width and the row height that follow from that font.
 */
#include "CGridDefaultCell.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CGridDefaultCell, CGridCell)

CGridDefaultCell::CGridDefaultCell() : m_nWidth(30), m_nHeight(10), m_dwStyle(0)
{
    m_nFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    m_crText = DefaultColor;
    m_crBack = DefaultColor;

    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = sizeof(ncm);
    // If the system metrics cannot be read, the constructor's width 30 and height 10 stay.
    if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        SetFont(&ncm.lfMessageFont);
}

CGridDefaultCell::~CGridDefaultCell()
{
}

void CGridDefaultCell::SetFont(const LOGFONTA* plf)
{
    if (plf == NULL)
        return;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(plf);
    CGridCell::SetFont(plf);

    HDC hDC = ::GetDC(NULL);
    if (hDC == NULL) {
        m_nMargin = 3;
        m_nWidth = 40;
        m_nHeight = 16;
        return;
    }
    HGDIOBJ hOld = ::SelectObject(hDC, m_font.m_hObject);
    SIZE blank = {};
    ::GetTextExtentPoint32A(hDC, " ", 1, &blank);
    SIZE sample = {};
    static const char kSample[] = " XXXXXXXXXXXX ";
    ::GetTextExtentPoint32A(hDC, kSample, static_cast<int>(std::strlen(kSample)), &sample);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
    m_nMargin = static_cast<UINT>(blank.cx);
    m_nWidth = sample.cx;
    // The margin is one blank's width; the row height is one and a half text heights, so a sample
    // 16 high gives 24.
    m_nHeight = sample.cy * 3 / 2;
}

CFont* CGridDefaultCell::GetFontObject() const
{
    return m_font.m_hObject != NULL ? &m_font : NULL;
}
