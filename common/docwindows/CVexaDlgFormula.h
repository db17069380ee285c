#pragma once

#include <afxwin.h>

#include "CFormulaGrid.h"
#include "DocWindowsResource.h"

class CVexaRichEditCtrl;

// "Übersicht Formeln": every formula of the document with its variable, expression and result;
// the user marks variables as export values or input values. OK rewrites both lists of the
// caller from the grid; Cancel leaves them.
class CVexaDlgFormula : public CDialog
{
    DECLARE_DYNAMIC(CVexaDlgFormula)

public:
    explicit CVexaDlgFormula(CWnd* pParent = NULL);
    virtual ~CVexaDlgFormula();

    CVexaDlgFormula(const CVexaDlgFormula&) = delete;
    CVexaDlgFormula& operator=(const CVexaDlgFormula&) = delete;

    enum { IDD = IDD_VEXA_DLGFORMULA };

    // The overview of the editor's document: the owner's parser is reset and given the imported
    // values again, the editor's formulas are collected and evaluated on a copy of its text (the
    // editor is not changed) and shown with the sub-document's export and input values, which
    // OK rewrites; afterwards the editor has the focus. Answers the dialog's result, IDCANCEL
    // (with a message) when the editor does not give its text back whole.
    static INT_PTR ShowOverview(CWnd* pParent, CVexaRichEditCtrl& editor, CVexaSubData& sub);
    // The same for formulas collected by the caller.
    static INT_PTR ShowFormulas(CWnd* pParent, CFormulaList& formulas, CVexaSubData& sub);

    CFormulaGrid m_grid;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
};
