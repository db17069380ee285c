#pragma once

#include <afxcoll.h>

#include "CGridCell.h"

class CInPlaceList;

// A cell edited in a combo box: a drop-down button at its right while it may be edited; the
// choice that closes the list is stored in the cell and told to the grid (OnComboSelChanged).
class CGridCellCombo : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellCombo)

public:
    CGridCellCombo();

    void SetOptions(const CStringArray& items);
    int GetOptions(CStringArray& items) const;
    // CBS_DROPDOWN (text may be typed) or CBS_DROPDOWNLIST (choose only).
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    DWORD GetStyle() const { return m_dwStyle; }

    virtual BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    virtual void EndEdit() override;
    virtual CWnd* GetEditWnd() const override;
    virtual CSize GetCellExtent(CDC* pDC) override;
    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    virtual BOOL GetTextRect(LPRECT pRect) override;

private:
    CInPlaceList* OpenList() const;

    CStringArray m_items;
    DWORD m_dwStyle;
    BOOL m_bButtonShown;   // while drawing: the text stays left of the button
};
