/*
 * Edits the serviceability proof in a three-row grid. Column 2 holds the proof check, the allowed
 * displacement as a formula, and the output check. Column 1 holds the labels, which are read-only;
 * header row 0 is hidden. ExchangeData moves the values to or from m_last and m_ausg.
 * EnableByProof enables rows 2 and 3 only while gebrauch_nachweis_v is 1. A change to a check
 * stores the values, reloads them and reconfigures the load combinations.
 */
#include "CPelkQLastGrid02.h"

#include <tervan.h>

#include "CPelkQData.h"

namespace
{
// Texts of section "PelkQLast".
const char* const kCaption = "Gebrauchstauglichkeit";
const char* const kLabels[] = { "Nachweis führen", "Zul. Kopfverschiebung", "Nachweis ausgeben" };

CString TranslateLast(const char* pszText)
{
    return TERVAN_Translate("TRX Eingabe", "kalvon_i_pelkq", "PelkQLast", pszText);
}
}

CPelkQLastGrid02::CPelkQLastGrid02()
{
}

CPelkQLastGrid02::~CPelkQLastGrid02()
{
}

void CPelkQLastGrid02::OnCheckChanged(int nRow, int nCol)
{
    if (m_pData == NULL)
        return;
    // The old value is kept so that only a switch from 0 to 1 turns the output on. Switching the
    // proof off leaves the output flag as it is.
    const int nBefore = m_pData->m_last.gebrauch_nachweis_v;
    ExchangeData(TRUE);
    if (nBefore == 0 && m_pData->m_last.gebrauch_nachweis_v == 1)
        m_pData->m_ausg.gebrauch = 1;
    // The grid is reloaded so that the output check shows a flag set above.
    ExchangeData(FALSE);
    // The load combinations are reconfigured after every change to a check.
    m_pData->ConfigureLoadCombinations();
}

void CPelkQLastGrid02::SetupGrid()
{
    Init(4, 3, 1, 1);
    SetColumnWeight(0, 0);
    SetColumnWeight(1, 63);
    SetColumnWeight(2, 27);
    SetColumnCaption(0, TranslateLast(kCaption));
    for (int r = RowProof; r <= RowOutput; ++r)
        SetText(r, 1, TranslateLast(kLabels[r - 1]));
    ShowRow(0, FALSE);
    RecalcLayout();
}

void CPelkQLastGrid02::InitRow(int nRow)
{
    // The row number passed in is not used; each call sets up all three value cells.
    SetCellType(RowProof, ValueColumn, CellCheck);
    SetCellTypeAndFormat(RowDisplacement, ValueColumn, CellFormula, "%.2lf cm");
    SetCellType(RowOutput, ValueColumn, CellCheck);
    SetColumnReadOnly(1, TRUE);
    RecalcLayout();
}

void CPelkQLastGrid02::ExchangeData(BOOL bSave)
{
    if (m_pData == NULL)
        return;
    PileLoadBlock& last = m_pData->m_last;
    if (!bSave) {
        WriteCheck(RowProof, ValueColumn, last.gebrauch_nachweis_v, TRUE);
        WriteFormula(RowDisplacement, ValueColumn, last.gebrauch_verschiebung, TRUE);
        WriteCheck(RowOutput, ValueColumn, m_pData->m_ausg.gebrauch, FALSE);
    } else {
        ReadCheck(RowProof, ValueColumn, last.gebrauch_nachweis_v, TRUE);
        ReadFormula(RowDisplacement, ValueColumn, last.gebrauch_verschiebung, TRUE);
        ReadCheck(RowOutput, ValueColumn, m_pData->m_ausg.gebrauch, TRUE);
        // After storing, the enabled rows follow the stored proof flag.
        EnableByProof();
    }
    InvalidateAll(TRUE);
}

void CPelkQLastGrid02::EnableByProof()
{
    if (m_pData == NULL)
        return;
    const BOOL bProof = m_pData->m_last.gebrauch_nachweis_v == 1;
    EnableCell(RowDisplacement, ValueColumn, bProof);
    EnableCell(RowOutput, ValueColumn, bProof);
}
