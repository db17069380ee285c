#pragma once

#include "CGridCell.h"

// One of a grid's four default cells: the standard format, colours, font, margin, column width
// and row height that cells without their own settings take. Always read-only.
class CGridDefaultCell : public CGridCell
{
    DECLARE_DYNCREATE(CGridDefaultCell)

public:
    CGridDefaultCell();
    virtual ~CGridDefaultCell();

    virtual void SetData(LPARAM) override {}
    virtual void SetState(DWORD) override {}
    virtual void SetCoords(int, int) override {}
    // Null is ignored; otherwise rebuilds the font object and measures margin, width and height.
    virtual void SetFont(const LOGFONTA* plf) override;
    virtual DWORD GetState() const override { return m_nState | StateReadOnly; }
    virtual LOGFONTA* GetFont() const override { return m_plfFont; }
    virtual CFont* GetFontObject() const override;
    virtual UINT GetFormat() const override { return m_nFormat; }
    virtual UINT GetMargin() const override { return m_nMargin; }

    virtual DWORD GetStyle() const { return m_dwStyle; }
    virtual void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    virtual int GetWidth() const { return m_nWidth; }
    virtual int GetHeight() const { return m_nHeight; }
    virtual void SetWidth(int nWidth) { m_nWidth = nWidth; }
    virtual void SetHeight(int nHeight) { m_nHeight = nHeight; }

private:
    int m_nWidth;
    int m_nHeight;
    mutable CFont m_font;
    DWORD m_dwStyle;
};
