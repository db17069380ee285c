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
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, backColour = 0;
    CString strFace;
    LONG nHeight = 0;
    m_pEdit->GetCharFormat(mask, effects, colour, backColour, strFace, nHeight, FALSE);
    int nIncrease = 0;
    if (m_pDlg != NULL)
        nIncrease = m_pDlg->StoreSizeIncrease();

    long nStart = 0, nEnd = 0;
    m_pEdit->HasSelection(nStart, nEnd);
    m_pEdit->InsertSymbolChar(static_cast<unsigned char>(strCaption[0]));
    m_pEdit->SelectRange(nStart, nStart + 1);
    m_pEdit->SetFaceName("Symbol", FALSE);
    m_pEdit->SetTextHeight(nHeight + kTwipsPerPoint * nIncrease, FALSE);
    // The caret's format is what the user types next; set for the caret alone, as the editor's
    // own height setter would take the whole word at the caret, the new symbol included.
    m_pEdit->SelectRange(nStart + 1, nStart + 1);
    CHARFORMAT2A cf;
    memset(&cf, 0, sizeof cf);
    cf.cbSize = sizeof cf;
    cf.dwMask = CFM_FACE | CFM_CHARSET | CFM_SIZE;
    lstrcpynA(cf.szFaceName, "Arial", LF_FACESIZE);
    cf.bCharSet = ANSI_CHARSET;
    cf.yHeight = nHeight;
    m_pEdit->SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    m_pEdit->SetFocus();
}
