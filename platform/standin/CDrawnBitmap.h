#pragma once

#include <windows.h>

#include <string>

// A 24-bit device-independent bitmap section, white, selected into a memory DC of its own (or
// one shared by many, which it leaves as it found it), to draw a picture into for a viewer's
// control: its rows bottom up as a bitmap stores them, or top down as the imaging component
// reads them.
class CDrawnBitmap
{
public:
    CDrawnBitmap(int nWidth, int nHeight, bool bTopDown = false, HDC hSharedDC = nullptr);
    ~CDrawnBitmap();
    CDrawnBitmap(const CDrawnBitmap&) = delete;
    CDrawnBitmap& operator=(const CDrawnBitmap&) = delete;

    // False when GDI could not make it.
    bool IsMade() const { return m_hBitmap != nullptr && m_pBits != nullptr; }
    HDC DC() const { return m_hDC; }
    // Bytes of a row, padded to four.
    size_t Stride() const;
    unsigned char* Bits() const { return static_cast<unsigned char*>(m_pBits); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // Its rows as drawn so far.
    std::string Pixels() const;

private:
    int m_nWidth;
    int m_nHeight;
    bool m_bOwnDC;
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    void* m_pBits = nullptr;
};
