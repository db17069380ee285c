/*
 * Modal grid of a document's input values. AskValues points the dialog at the caller's array, and
 * OnInitDialog adds one grid row per value, bound to that value's number. OnOK writes the grid
 * back before closing, so Cancel leaves the array untouched.
 */
#include "CVexaDlgInputVal.h"

#include <tervan.h>

#include "FormulaDialogTexts.h"

namespace
{
const char* const kTrSection = "DlgInputVal";
}  // namespace

IMPLEMENT_DYNAMIC(CVexaDlgInputVal, CDialog)

CVexaDlgInputVal::CVexaDlgInputVal(CWnd* pParent) : CDialog(IDD, pParent), m_pInputValues(NULL)
{
}

CVexaDlgInputVal::~CVexaDlgInputVal()
{
}

INT_PTR CVexaDlgInputVal::AskValues(CWnd* pParent, CValueList& values)
{
    CVexaDlgInputVal dlg(pParent);
    // The grid keeps the addresses of the array's elements, so the array must not be resized until
    // DoModal returns.
    dlg.m_pInputValues = &values;
    return dlg.DoModal();
}

CString CVexaDlgInputVal::MakeValueFormat(const CString& strUnit)
{
    // The unit comes from the document: a "%" in it must stay text, never a conversion.
    CString strText = ShownText(strUnit);
    // E.g. a shown unit "kN/%" becomes "kN/%%", and the format "%.2lf [kN/%%]" then prints 12.5 as
    // "12.50 [kN/%]".
    strText.Replace("%", "%%");
    CString strFormat;
    strFormat.Format("%%.2lf [%s]", static_cast<LPCSTR>(strText));
    return strFormat;
}

void CVexaDlgInputVal::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VEXA_INPUTVAL_GRID, m_grid);
}

BOOL CVexaDlgInputVal::OnInitDialog()
{
    CDialog::OnInitDialog();
    TERVAN_HWNDTranslate(kVexaTrApp, kVexaTrFile, kTrSection, m_hWnd);
    if (m_pInputValues != NULL) {
        for (INT_PTR i = 0; i < m_pInputValues->GetSize(); ++i) {
            CVexaSubData::CVariableDef& value = m_pInputValues->ElementAt(i);
            m_grid.AddDouble(ShownText(value.desc), &value.val, MakeValueFormat(value.unit), 1.0);
        }
    }
    m_grid.SetupGrid();
    m_grid.ExchangeData(FALSE);
    m_grid.SetColumnWeight(0, 75);
    m_grid.SetColumnWeight(1, 25);
    m_grid.RecalcLayout();
    return TRUE;
}

void CVexaDlgInputVal::OnOK()
{
    m_grid.ExchangeData(TRUE);
    CDialog::OnOK();
}
