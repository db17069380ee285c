#pragma once

#include <windows.h>

#include <string>

// A bottom-up 24-bit device-independent bitmap section, white, selected into a memory DC of its
// own, to draw a picture into for a viewer's control.
class CDrawnBitmap
{
public:
    CDrawnBitmap(int nWidth, int nHeight);
    ~CDrawnBitmap();
    CDrawnBitmap(const CDrawnBitmap&) = delete;
    CDrawnBitmap& operator=(const CDrawnBitmap&) = delete;

    // False when GDI could not make it.
    bool IsMade() const { return m_hBitmap != nullptr && m_pBits != nullptr; }
    HDC DC() const { return m_hDC; }
    // Bytes of a row, padded to four.
    size_t Stride() const;
    unsigned char* Bits() const { return static_cast<unsigned char*>(m_pBits); }
    // Its rows as drawn so far.
    std::string Pixels() const;

private:
    int m_nWidth;
    int m_nHeight;
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    void* m_pBits = nullptr;
};
