#include "CLKResultDlg.h"

#include "CCombinationRule.h"
#include "CTranslationSection.h"

#include <vector>

namespace
{
// Texts, translation section "LKDlg".
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "LKDlg";
const char* const kCaptions[] = { "", "Kollektiv", "Nachweis", "Bildungsvorschrift" };
// The proof column is wider than the rule's share would make it: the proofs' names are long.
const int kWeights[] = { 0, 10, 32, 60 };
const char* const kMenuDelete = "Einwirkung löschen";
const char* const kMenuCopy = "Einwirkung kopieren";

CString Translate(const char* pszText)
{
    CTranslationSection texts;
    texts.Set(kTrFile, kTrSection);
    return texts.Translate(pszText);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// The grid

CLKResultDlg::CLKResultGrid::CLKResultGrid() : m_pLKData(NULL), m_nLastfall(-1), m_bInExchange(false)
{
}

CLKResultDlg::CLKResultGrid::~CLKResultGrid()
{
}

void CLKResultDlg::CLKResultGrid::SetupGrid()
{
    const int nCombinations = m_pLKData != NULL ? static_cast<int>(m_pLKData->results.GetSize()) : 0;
    Init(nCombinations + 1, ColCount, 1, 1);
    for (int c = 0; c < ColCount; ++c) {
        SetColumnWeight(c, kWeights[c]);
        if (c > 0)
            SetCenteredText(0, c, Translate(kCaptions[c]));
    }
    RecalcLayout();
}

void CLKResultDlg::CLKResultGrid::InitRow(int nRow)
{
    const BOOL bEdit = m_pLKData != NULL && m_pLKData->bEditResults;
    SetCellType(nRow, ColNumber, CellInt);
    SetCellType(nRow, ColArt, CellText);
    SetCellType(nRow, ColRegel, CellText);
    for (int c = ColNumber; c < ColCount; ++c)
        SetCellReadOnly(nRow, c, !bEdit);
    if (bEdit && GetMenuItemCount() == 0) {
        // One block over all rows that can ever hold a combination.
        const CCellBlock rows(1, 0, INT_MAX, ColCount - 1);
        AddMenuItem(rows, Translate(kMenuDelete), MenuDelete);
        AddMenuItem(rows, Translate(kMenuCopy), MenuCopy);
    }
}

void CLKResultDlg::CLKResultGrid::ExchangeData(BOOL bSave)
{
    if (m_bInExchange || m_pLKData == NULL)
        return;
    m_bInExchange = true;
    CArray<CLKData::LK_ResultType, const CLKData::LK_ResultType&>& results = m_pLKData->results;
    if (bSave) {
        if (m_pLKData->bEditResults) {
            CArray<CLKData::LK_ResultType, const CLKData::LK_ResultType&> saved;
            for (int r = 1; r < GetRowCount(); ++r) {
                CLKData::LK_ResultType result;
                result.art = GetText(r, ColArt);
                result.regel = result.regelUser = GetText(r, ColRegel);
                // A row with neither is none; a rule typed without its proof stays, for the
                // calculation to name, as it does in a file.
                if (result.art.IsEmpty() && CCombinationRule::IsBlank(static_cast<LPCSTR>(result.regel)))
                    continue;
                saved.Add(result);
            }
            results.Copy(saved);
        }
    } else {
        SetRows(static_cast<int>(results.GetSize()) + 2);
        for (int r = 1; r <= results.GetSize(); ++r) {
            SetInt(r, ColNumber, r);
            SetText(r, ColArt, results[r - 1].art);
            SetText(r, ColRegel, results[r - 1].regelUser);
        }
        const int nLast = GetRowCount() - 1;
        for (int c = ColNumber; c < ColCount; ++c)
            SetText(nLast, c, "");
        InvalidateAll();
    }
    m_bInExchange = false;
}

BOOL CLKResultDlg::CLKResultGrid::CheckEditText(int nRow, int nCol, const CString& strText, CString& strMessage) const
{
    if (!CTRXGridCtrl::CheckEditText(nRow, nCol, strText, strMessage))
        return FALSE;
    if ((nCol != ColRegel && nCol != ColArt) || m_pLKData == NULL)
        return TRUE;
    // The load cases of the position, as the calculation takes them.
    std::vector<int> loadCases;
    for (INT_PTR i = 0; i < m_pLKData->lastfaelle.GetSize(); ++i)
        loadCases.push_back(m_pLKData->lastfaelle[i].lf);
    // A proof the calculation does not know, or one naming the setting the position is not set
    // to, is refused where a rule stands beside it, and one of a limit state ("GZT ...",
    // "GZG ...") without one too; a rule may be typed before its proof.
    const std::string strArt = nCol == ColArt ? std::string(static_cast<LPCSTR>(strText))
                                              : std::string(static_cast<LPCSTR>(GetItemText(nRow, ColArt)));
    const std::string strRule = nCol == ColRegel ? std::string(static_cast<LPCSTR>(strText))
                                                 : std::string(static_cast<LPCSTR>(GetItemText(nRow, ColRegel)));
    std::string strRefusal = nCol == ColArt ? CCombinationRule::KindRefusal(strArt, strRule)
                             : strArt.empty() ? CCombinationRule::RuleRefusal(strArt, strRule, loadCases)
                                              : CCombinationRule::Refusal(strArt, strRule, loadCases);
    if (strRefusal.empty() && m_nLastfall >= 0)
        strRefusal = CCombinationRule::SettingRefusal(strArt, strRule, m_nLastfall);
    if (strRefusal.empty())
        return TRUE;
    strMessage = strRefusal.c_str();
    return FALSE;
}

void CLKResultDlg::CLKResultGrid::OnCellChanged(int nRow, int nCol, int nCellType)
{
    if (m_bInExchange || m_pLKData == NULL)
        return;
    const bool bLast = nRow == GetRowCount() - 1;
    if (bLast && ((nCol == ColNumber && !IsCellEmpty(nRow, nCol)) || (nCol == ColArt && !IsCellEmpty(nRow, nCol)))) {
        // The row typed into becomes a combination of its own; the data takes it first, so
        // that showing the data again keeps what was typed.
        AppendRow();
        ExchangeData(TRUE);
        ExchangeData(FALSE);
    }
    ExchangeData(TRUE);
}

void CLKResultDlg::CLKResultGrid::OnMenuCommand(int nRow, int nCol, UINT nID)
{
    if (m_pLKData == NULL || !m_pLKData->bEditResults)
        return;
    ExchangeData(TRUE);
    CArray<CLKData::LK_ResultType, const CLKData::LK_ResultType&>& results = m_pLKData->results;
    const INT_PTR nIndex = nRow - 1;
    if (nIndex >= 0 && nIndex < results.GetSize()) {
        if (nID == MenuDelete) {
            results.RemoveAt(nIndex);
        } else if (nID == MenuCopy) {
            const CLKData::LK_ResultType copy = results[nIndex];
            results.InsertAt(nIndex + 1, copy);
        }
    }
    ExchangeData(FALSE);
}

// ---------------------------------------------------------------------------------------
// The dialog

IMPLEMENT_DYNAMIC(CLKResultDlg, CDialog)

CLKResultDlg::CLKResultDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CLKResultDlg::~CLKResultDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CLKResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LKRESULTDLG_GRID, m_grid);
}

BOOL CLKResultDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.SetupGrid();
    m_grid.ExchangeData(FALSE);
    return TRUE;
}

void CLKResultDlg::OnOK()
{
    m_grid.ExchangeData(TRUE);
    CDialog::OnOK();
}
