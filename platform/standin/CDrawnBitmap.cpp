/*
 * Wraps a 24-bit DIB section that is filled white and selected into a memory DC. The DC is either
 * its own or a shared one. The destructor undoes what the constructor did, in reverse order.
 */
#include "CDrawnBitmap.h"

#include <string.h>

CDrawnBitmap::CDrawnBitmap(int nWidth, int nHeight, bool bTopDown, HDC hSharedDC)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_bOwnDC(hSharedDC == nullptr)
{
    BITMAPINFOHEADER header;
    memset(&header, 0, sizeof header);
    header.biSize = sizeof header;
    header.biWidth = nWidth;
    // A negative height asks GDI for rows stored top down.
    header.biHeight = bTopDown ? -nHeight : nHeight;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    m_hDC = m_bOwnDC ? ::CreateCompatibleDC(nullptr) : hSharedDC;
    if (m_hDC != nullptr)
        m_hBitmap = ::CreateDIBSection(m_hDC, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &m_pBits, nullptr, 0);
    if (m_hBitmap != nullptr && m_pBits != nullptr) {
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        // 0xFF in every byte makes every pixel white, and Stride() times the height also covers
        // the row padding.
        memset(m_pBits, 0xFF, Stride() * static_cast<size_t>(nHeight));
    }
}

CDrawnBitmap::~CDrawnBitmap()
{
    if (m_hBitmap != nullptr) {
        if (m_hOld != nullptr)
            ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    // A shared DC belongs to the caller and is only restored, never deleted.
    if (m_hDC != nullptr && m_bOwnDC)
        ::DeleteDC(m_hDC);
}

size_t CDrawnBitmap::Stride() const
{
    // Three bytes a pixel, rounded up to a multiple of four: a width of 5 gives 15 + 3 = 18,
    // masked down to 16.
    return (static_cast<size_t>(m_nWidth) * 3 + 3) & ~static_cast<size_t>(3);
}

std::string CDrawnBitmap::Pixels() const
{
    ::GdiFlush();
    return std::string(static_cast<const char*>(m_pBits), Stride() * static_cast<size_t>(m_nHeight));
}
