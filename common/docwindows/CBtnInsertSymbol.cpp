#include "CBtnInsertSymbol.h"

#include "CVexaDlgSymbol.h"
#include "CVexaRichEditCtrl.h"

namespace
{
const LONG kTwipsPerPoint = 20;
}

CBtnInsertSymbol::CBtnInsertSymbol() : m_pEdit(NULL), m_pDlg(NULL)
{
}

void CBtnInsertSymbol::Bind(CVexaRichEditCtrl* pEdit, CVexaDlgSymbol* pDlg)
{
    m_pEdit = pEdit;
    m_pDlg = pDlg;
}

BEGIN_MESSAGE_MAP(CBtnInsertSymbol, CButton)
    ON_BN_CLICKED_REFLECT(OnClicked)
END_MESSAGE_MAP()

void CBtnInsertSymbol::OnClicked()
{
    InsertSymbol();
}

void CBtnInsertSymbol::InsertSymbol()
{
    if (m_pEdit == NULL || m_pEdit->GetSafeHwnd() == NULL || GetSafeHwnd() == NULL)
        return;
    CString strCaption;
    GetWindowText(strCaption);
    if (strCaption.IsEmpty())
        return;
    // A size that cannot be taken inserts nothing: the window says why.
    if (m_pDlg != NULL && !m_pDlg->TakeSizeIncrease())
        return;
    // The format the user types in: after a symbol just inserted, the one kept for the text.
    m_pEdit->RestoreCaretFormat();
    CHARFORMAT2A typed;
    memset(&typed, 0, sizeof typed);
    typed.cbSize = sizeof typed;
    m_pEdit->SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&typed));
    const int nIncrease = m_pDlg != NULL ? m_pDlg->GetSizeIncrease() : 0;

    long nStart = 0, nEnd = 0;
    m_pEdit->HasSelection(nStart, nEnd);
    m_pEdit->InsertSymbolChar(static_cast<unsigned char>(strCaption[0]));
    m_pEdit->SelectRange(nStart, nStart + 1);
    m_pEdit->SetFaceName("Symbol", FALSE);
    m_pEdit->SetTextHeight(typed.yHeight + kTwipsPerPoint * nIncrease, FALSE);
    // What the user types next is in the font of the text, not the symbol's: set for the caret
    // alone (the editor's own height setter would take the whole word at the caret, the new
    // symbol included) and kept there.
    m_pEdit->SelectRange(nStart + 1, nStart + 1);
    typed.dwMask = CFM_FACE | CFM_CHARSET | CFM_SIZE;
    if (lstrcmpiA(typed.szFaceName, "Symbol") == 0 || typed.szFaceName[0] == '\0') {
        // A caret in Symbol text (or of mixed faces): the editor's text font.
        lstrcpynA(typed.szFaceName, "Arial", LF_FACESIZE);
        typed.bCharSet = ANSI_CHARSET;
    }
    m_pEdit->KeepCaretFormat(typed);
    m_pEdit->SetFocus();
}
