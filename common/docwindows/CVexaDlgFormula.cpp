/*
 * Shows the formula overview. ShowOverview evaluates the editor's formulas into a list.
 * ShowFormulas points the dialog's grid at that list and at the sub-document's export and input
 * values. The dialog fills the grid when it opens and writes it back only on OK.
 */
#include "CVexaDlgFormula.h"

#include <tervan.h>

#include "CRtfStreamBuffer.h"
#include "CTRXParser.h"
#include "CVexaRichEditCtrl.h"
#include "FormulaDialogTexts.h"
#include "FormulaEvaluation.h"

namespace
{
const char* const kTrSection = "DlgFormula";
}  // namespace

IMPLEMENT_DYNAMIC(CVexaDlgFormula, CDialog)

CVexaDlgFormula::CVexaDlgFormula(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CVexaDlgFormula::~CVexaDlgFormula()
{
}

INT_PTR CVexaDlgFormula::ShowOverview(CWnd* pParent, CVexaRichEditCtrl& editor, CVexaSubData& sub)
{
    CTRXParser* pParser = sub.GetOwnerParser();
    if (pParser != NULL)
        pParser->Clear();
    sub.ApplyImportedValues(TRUE);
    CRtfStreamBuffer buffer;
    // When the editor cannot stream its text out, no dialog is shown and IDCANCEL is answered.
    if (!editor.StreamOutForCommand(buffer, FALSE))
        return IDCANCEL;
    CFormulaList formulas;
    // A temporary parser linked to the position's: the overview defines nothing for good.
    EvaluateFormulas(buffer, editor.GetFormulaColour(), formulas, sub.GetScriptSession(), pParser, NULL, NULL);
    const INT_PTR nResult = ShowFormulas(pParent, formulas, sub);
    // The editor's window may be gone after the modal dialog, so it is checked before it gets the
    // focus.
    if (::IsWindow(editor.GetSafeHwnd()))
        editor.SetFocus();
    return nResult;
}

INT_PTR CVexaDlgFormula::ShowFormulas(CWnd* pParent, CFormulaList& formulas, CVexaSubData& sub)
{
    CVexaDlgFormula dlg(pParent);
    // The grid's pointers must be set before DoModal, because OnInitDialog fills the grid from
    // them.
    dlg.m_grid.m_pFormulas = &formulas;
    dlg.m_grid.m_pExportValues = &sub.m_exportValues;
    dlg.m_grid.m_pInputValues = &sub.m_inputValues;
    return dlg.DoModal();
}

void CVexaDlgFormula::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VEXA_FORMULA_GRID, m_grid);
}

BOOL CVexaDlgFormula::OnInitDialog()
{
    CDialog::OnInitDialog();
    TERVAN_HWNDTranslate(kVexaTrApp, kVexaTrFile, kTrSection, m_hWnd);
    m_grid.SetupGrid();
    m_grid.ExchangeFormulas(FALSE);
    return TRUE;
}

void CVexaDlgFormula::OnOK()
{
    // Written back before CDialog::OnOK closes the dialog; Cancel does not come here, so the
    // caller's lists stay as they were.
    m_grid.ExchangeFormulas(TRUE);
    CDialog::OnOK();
}
