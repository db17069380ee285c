/*
 * Edits the permanent ground surcharge, m_last.auflast, in kN/m² in a single cell at row 1, column
 * 2. The label column is read-only and the header row is hidden. ExchangeData reads or writes only
 * that one cell, then redraws the grid.
 */
#include "CPelkQLastGrid04.h"

#include <tervan.h>

#include "CPelkQData.h"

namespace
{
// Texts of section "PelkQLast".
const char* const kLabel = "ständige Auflast auf dem Gelände";
}

CPelkQLastGrid04::CPelkQLastGrid04()
{
}

CPelkQLastGrid04::~CPelkQLastGrid04()
{
}

void CPelkQLastGrid04::SetupGrid()
{
    Init(2, 3, 1, 1);
    SetColumnWeight(0, 0);
    SetColumnWeight(1, 63);
    SetColumnWeight(2, 27);
    SetText(1, 1, TERVAN_Translate("TRX Eingabe", "kalvon_i_pelkq", "PelkQLast", kLabel));
    ShowRow(0, FALSE);
    RecalcLayout();
}

void CPelkQLastGrid04::InitRow(int nRow)
{
    SetCellTypeAndFormat(1, 2, CellFormula, "%.1lf kN/m²");
    SetColumnReadOnly(1, TRUE);
    RecalcLayout();
}

void CPelkQLastGrid04::ExchangeData(BOOL bSave)
{
    if (m_pData == NULL)
        return;
    if (bSave)
        ReadFormula(1, 2, m_pData->m_last.auflast, TRUE);
    else
        WriteFormula(1, 2, m_pData->m_last.auflast, TRUE);
    InvalidateAll(TRUE);
}
