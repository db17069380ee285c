#pragma once

#include <afxcmn.h>

// The read-only rich-edit window a rich-text cell shows its text in. Clicks on it reach the
// grid underneath as clicks on the grid.
class CTRXRichEditCtrl : public CRichEditCtrl
{
public:
    CTRXRichEditCtrl() {}

    // Paints as the rich-edit control does.
    virtual void DoPaint();

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void ForwardToParent(UINT nMessage, UINT nFlags, CPoint point);
};
