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
    // The open editor while its window exists.
    virtual CWnd* GetEditWnd() const override;
    virtual UINT GetMargin() const override;
    virtual BOOL IsDefaultFont() const override { return m_plfFont == NULL; }
    virtual BOOL IsEditing() const override { return m_bEditing; }

    virtual void Reset() override;
    // Opens an in-place text editor over the cell (or passes nChar to the open one).
    virtual BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    virtual void EndEdit() override;
    virtual HWND GetEditorWindow() const override;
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
    HWND m_hEditWnd;       // its window: the editor is used only while this window is its own

    // The cell's extent with room for a box or button: S + 2 x margin more in both directions,
    // S being the width of a horizontal scroll bar's arrow.
    CSize ExtentWithBox(CDC* pDC);
    // The open editor while its window is its own; null otherwise.
    CWnd* OpenEditor() const;
    // Takes an editor just made: keeps it while its window exists, else deletes it. TRUE: kept.
    BOOL AdoptEditor(CWnd* pEditor);
};
