#pragma once

#include <afxwin.h>

// The off-screen context a grid paints through for one paint: drawing goes into a bitmap of
// the paint context's clip box and is copied back when the object ends. On a printer
// context drawing goes straight to the printer.
class CMemDC : public CDC
{
public:
    explicit CMemDC(CDC* pDC);
    virtual ~CMemDC();

private:
    CBitmap m_bitmap;
    HGDIOBJ m_hOldBitmap;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
};
