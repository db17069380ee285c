#pragma once

#include "CGridCell.h"

// A cell with a check box before its text; a click on the box or the Space key toggles it and
// tells the grid (OnCheckChanged). A locked box is drawn inactive and cannot be toggled.
class CGridCellCheck : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellCheck)

public:
    CGridCellCheck();

    BOOL SetCheck(BOOL bChecked = TRUE);
    BOOL GetCheck() const { return m_bChecked; }
    BOOL SetLocked(BOOL bLocked);
    BOOL GetLocked() const { return m_bLocked; }
    // The box in grid client coordinates, from the rectangle of the last drawing.
    CRect GetCheckPlacement() const;

    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    virtual CSize GetCellExtent(CDC* pDC) override;
    virtual BOOL GetTextRect(LPRECT pRect) override;
    virtual BOOL CanActivate() const override { return !m_bLocked; }
    virtual BOOL Activate() override;
    virtual void OnClick(CPoint pointCellRelative) override;

private:
    void InvalidateLastRect();

    BOOL m_bChecked;
    BOOL m_bLocked;
    CRect m_rect;
};
