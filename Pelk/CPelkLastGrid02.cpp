/*
 * Serviceability grid with three rows: proof switch, allowed settlement and print switch. Values
 * are in column 2, and the caption goes into the header strip because row 0 is hidden. Saving
 * reads proof and settlement into the load block and the print flag into the output block, then
 * enables settlement and print by the proof. Loading enables the cells first, then writes them.
 * Turning the proof on also sets the print flag.
 */
#include "CPelkLastGrid02.h"

namespace
{
// Texts of section "PelkLast".
const char* const kSection = "PelkLast";
// kRows[r - 1] labels row r, so its order follows RowProof, RowSettlement and RowPrint.
const char* const kRows[] = { "Nachweis führen", "Zulässige Setzung", "Nachweis ausgeben" };
const int kWeights[] = { 0, 63, 27 };
}

CPelkLastGrid02::CPelkLastGrid02()
{
}

CPelkLastGrid02::~CPelkLastGrid02()
{
}

void CPelkLastGrid02::SetupGrid()
{
    Init(RowCount, 3, 1, 1);
    ShowRow(0, FALSE);
    for (int c = 0; c < 3; ++c)
        SetColumnWeight(c, kWeights[c]);
    const CString strCaption = CPelkData::Translate(kSection, "Gebrauchstauglichkeit");
    SetColumnCaption(0, strCaption);
    // The strip may have been laid out by the rows' set-up already.
    SetHeaderStripText(0, strCaption);
    for (int r = RowProof; r < RowCount; ++r)
        SetText(r, 1, CPelkData::Translate(kSection, kRows[r - 1]));
    RecalcLayout();
}

void CPelkLastGrid02::InitRow(int)
{
    for (int r = RowProof; r < RowCount && r < GetRowCount(); ++r) {
        if (r == RowSettlement) {
            if (GetCellType(r, ValueColumn) != CellFormula)
                SetCellTypeAndFormat(r, ValueColumn, CellFormula, "%.2lf cm");
        } else {
            SetCellType(r, ValueColumn, CellCheck);
        }
    }
    SetColumnReadOnly(1, TRUE);
    RecalcLayout();
}

void CPelkLastGrid02::EnableByProof()
{
    if (m_pData == NULL)
        return;
    // Only the value 1 counts as a proof being made; 0 or any other value disables both cells.
    const BOOL bProof = m_pData->m_last.gebrauch_nachweis_v == 1;
    EnableCell(RowSettlement, ValueColumn, bProof);
    EnableCell(RowPrint, ValueColumn, bProof);
}

void CPelkLastGrid02::ExchangeData(BOOL bSave)
{
    if (m_pData == NULL)
        return;
    PileLoadBlock& last = m_pData->m_last;
    if (bSave) {
        ReadCheck(RowProof, ValueColumn, last.gebrauch_nachweis_v, TRUE);
        ReadFormula(RowSettlement, ValueColumn, last.gebrauch_setzung, TRUE);
        ReadCheck(RowPrint, ValueColumn, m_pData->m_ausg.gebrauch, TRUE);
        EnableByProof();
    } else {
        EnableByProof();
        WriteCheck(RowProof, ValueColumn, last.gebrauch_nachweis_v, TRUE);
        WriteFormula(RowSettlement, ValueColumn, last.gebrauch_setzung, TRUE);
        WriteCheck(RowPrint, ValueColumn, m_pData->m_ausg.gebrauch, FALSE);
    }
    InvalidateAll(TRUE);
}

void CPelkLastGrid02::OnCheckChanged(int, int)
{
    if (m_pData == NULL)
        return;
    // Read before saving, to see whether this check is what turned the proof on.
    const int nBefore = m_pData->m_last.gebrauch_nachweis_v;
    ExchangeData(TRUE);
    // Example: 0 before and 1 after sets gebrauch to 1. Turning the proof off leaves the print
    // flag as it is.
    if (nBefore == 0 && m_pData->m_last.gebrauch_nachweis_v == 1)
        m_pData->m_ausg.gebrauch = 1;
    // Reloads the grid so that the print check shows a flag set just above.
    ExchangeData(FALSE);
}

void CPelkLastGrid02::OnCellChanged(int, int, int)
{
    ExchangeData(TRUE);
}
