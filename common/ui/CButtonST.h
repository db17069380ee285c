#pragma once

#include <afxwin.h>

// The class of the preview dialog's "bearbeiten" and "drucken" buttons and of buttons of the
// document-editor page; a push button that may show a picture left of its text.
class CButtonST : public CButton
{
public:
    CButtonST() = default;
    virtual ~CButtonST();

    // The picture left of the text (not owned; NULL: the text alone).
    void SetPicture(HBITMAP hBitmap);
    HBITMAP GetPicture() const { return m_hPicture; }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    HBITMAP m_hPicture = NULL;
};
