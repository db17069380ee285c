#pragma once

#include <afxwin.h>

class CVexaRichEditCtrl;
class CVexaDlgSymbol;

// A button of the symbol window whose caption is one character of the Symbol font; a click
// inserts it at the editor's caret, enlarged by the window's size increase, and typing goes on
// in Arial at the height the text had.
class CBtnInsertSymbol : public CButton
{
public:
    CBtnInsertSymbol();

    void Bind(CVexaRichEditCtrl* pEdit, CVexaDlgSymbol* pDlg);
    // Inserts the caption; nothing without an editor.
    void InsertSymbol();

    CVexaRichEditCtrl* m_pEdit;   // not owned
    CVexaDlgSymbol* m_pDlg;       // not owned

protected:
    afx_msg void OnClicked();
    DECLARE_MESSAGE_MAP()
};
