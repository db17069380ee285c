#pragma once

#include "CGridCell.h"
#include "CTRXRichEditCtrl.h"

// A cell whose text is a small mark-up for sub- and superscripts, Greek letters and colours
// ("coh\sub k", "\symbol g"). It shows the text as rich text in a read-only rich-edit window
// over the cell; the cell's own text stays as it was set.
class CTRXGridCellRich : public CGridCell
{
    DECLARE_DYNCREATE(CTRXGridCellRich)

public:
    CTRXGridCellRich();
    virtual ~CTRXGridCellRich();

    // The mark-up turned into the RTF control words of the document ShowRichText builds.
    static CString ConvertMarkup(const CString& strText);
    // Letters in the Symbol font (font 2 of the document) as the Greek letters they stand for, in
    // Unicode: the grid's fonts show them where no font of the Symbol font's encoding exists.
    static CString SymbolRunsToUnicode(const CString& strRtf);
    // The whole RTF document of a text in this cell's colours, alignment and the grid's font.
    CString BuildRichText(const CString& strText) const;
    // Fills the window with the text as rich text.
    void ShowRichText(const CString& strText);
    // The window (null while the cell has none).
    CTRXRichEditCtrl* GetRichEdit() { return m_bWindowCreated ? &m_richEdit : NULL; }
    // Removes the window; the next drawing makes it again where the cell is then shown.
    void DestroyRichWindow();

    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

    // Stream-in callback: the cookie is the RTF still to deliver (a CString).
    static DWORD CALLBACK StreamInCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);

private:
    bool m_bWindowCreated;
    CTRXRichEditCtrl m_richEdit;
    CRect m_rectShown;       // where the window stands
    CString m_strShown;      // the RTF document it shows
};
