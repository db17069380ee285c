#pragma once

#include "CGridCell.h"

// A cell drawn as a push button with its text as caption; a click on the button or the Space
// key tells the grid (OnButtonClicked).
class CGridCellButton : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellButton)

public:
    CGridCellButton();

    // The button: the last drawn rectangle less one pixel on each side.
    void GetButtonRect(RECT* pRect) const;

    virtual BOOL CanActivate() const override { return TRUE; }
    virtual BOOL Activate() override;
    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    virtual BOOL GetTextRect(LPRECT pRect) override;
    virtual CSize GetCellExtent(CDC* pDC) override;
    virtual void OnClick(CPoint pointCellRelative) override;

private:
    CRect m_rect;
};
