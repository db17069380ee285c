/*
 * Constructing the object redirects a paint's drawing into a compatible bitmap the size of the
 * clip box, or, when printing, borrows the printer context's handles. Destroying it copies the
 * bitmap back or lets the borrowed handles go.
 */
#include "CMemDC.h"

CMemDC::CMemDC(CDC* pDC) : m_hOldBitmap(NULL), m_pDC(pDC), m_rect(0, 0, 0, 0), m_bMemDC(!pDC->IsPrinting())
{
    if (m_bMemDC) {
        pDC->GetClipBox(m_rect);
        CreateCompatibleDC(pDC);
        m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height());
        if (m_bitmap.m_hObject != NULL)
            m_hOldBitmap = ::SelectObject(m_hDC, m_bitmap.m_hObject);
        // Moves the origin so that the original logical coordinates land in the bitmap. For
        // example, a clip box of (10,20)-(110,70) gives a 100×50 bitmap, and drawing at (10,20)
        // hits its pixel (0,0).
        SetWindowOrg(m_rect.left, m_rect.top);
        FillSolidRect(m_rect, pDC->GetBkColor());
    } else {
        m_bPrinting = pDC->m_bPrinting;
        m_hDC = pDC->m_hDC;
        m_hAttribDC = pDC->m_hAttribDC;
    }
}

CMemDC::~CMemDC()
{
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        if (m_hOldBitmap != NULL)
            ::SelectObject(m_hDC, m_hOldBitmap);
    } else {
        // Clearing the borrowed handles keeps CDC's destructor from deleting the printer's
        // context.
        m_hDC = NULL;
        m_hAttribDC = NULL;
    }
}
