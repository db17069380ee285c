#pragma once

#include "CGridCellBase.h"

// The ordinary text cell: stores its own attributes and takes everything it leaves unset from
// its default cell.
class CGridCell : public CGridCellBase
{
    DECLARE_DYNCREATE(CGridCell)

public:
    CGridCell();
    virtual ~CGridCell();
    CGridCell& operator=(const CGridCell& other);

    virtual void SetText(LPCSTR pszText) override;
    virtual void SetImage(int nImage) override { m_nImage = nImage; }
    virtual void SetData(LPARAM lParam) override { m_lParam = lParam; }
    virtual void SetFormat(UINT nFormat) override { m_nFormat = nFormat; }
    virtual void SetTextColor(COLORREF clr) override { m_crText = clr; }
    virtual void SetBackColor(COLORREF clr) override { m_crBack = clr; }
    virtual void SetFont(const LOGFONTA* plf) override;
    virtual void SetMargin(UINT nMargin) override { m_nMargin = nMargin; }
    virtual void SetGrid(CGridCtrl* pGrid) override { m_pGrid = pGrid; }
    virtual void SetCoords(int nRow, int nCol) override;

    virtual LPCSTR GetText() const override { return m_strText; }
    virtual int GetImage() const override { return m_nImage; }
    virtual LPARAM GetData() const override { return m_lParam; }
    virtual UINT GetFormat() const override;
    virtual COLORREF GetTextColor() const override { return m_crText; }
    virtual COLORREF GetBackColor() const override { return m_crBack; }
    virtual LOGFONTA* GetFont() const override;
    // With an own font: the grid's scratch font made from it, valid until the next such call.
    virtual CFont* GetFontObject() const override;
    virtual CGridCtrl* GetGrid() const override { return m_pGrid; }
    virtual CWnd* GetEditWnd() const override { return m_pEditWnd; }
    virtual UINT GetMargin() const override;
    virtual BOOL IsDefaultFont() const override { return m_plfFont == NULL; }
    virtual BOOL IsEditing() const override { return m_bEditing; }

    virtual void Reset() override;
    virtual void OnEndEdit() override;

protected:
    CString m_strText;
    LPARAM m_lParam;
    int m_nImage;
    UINT m_nFormat;
    COLORREF m_crText;
    COLORREF m_crBack;
    LOGFONTA* m_plfFont;   // owned; null: the default cell's font
    UINT m_nMargin;
    int m_nRow;
    int m_nCol;
    BOOL m_bEditing;
    CGridCtrl* m_pGrid;
    CWnd* m_pEditWnd;      // the open in-place editor; it deletes itself
};
