#pragma once

#include "CGridCell.h"

// A cell with a radio mark before its text. It toggles like a check box (a page that wants one
// of many clears the others in its OnCheckChanged); a locked mark is drawn inactive.
class CTRXGridCellRadio : public CGridCell
{
    DECLARE_DYNCREATE(CTRXGridCellRadio)

public:
    CTRXGridCellRadio();

    BOOL GetCheck() const { return m_bChecked; }
    BOOL SetCheck(BOOL bChecked);
    BOOL IsLocked() const { return m_bLocked; }
    BOOL SetLocked(BOOL bLocked);
    // The mark in grid client coordinates, from the rectangle of the last drawing.
    void GetRadioRect(RECT* pRect) const;

    virtual BOOL CanActivate() const override { return !m_bLocked; }
    virtual BOOL Activate() override;
    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    virtual BOOL GetTextRect(LPRECT pRect) override;
    virtual CSize GetCellExtent(CDC* pDC) override;
    virtual void OnClick(CPoint pointCellRelative) override;

private:
    void Toggle();
    void Repaint();

    BOOL m_bChecked;
    BOOL m_bLocked;
    CRect m_rect;
};
