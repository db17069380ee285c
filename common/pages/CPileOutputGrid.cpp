/*
 * Shows a table of output rows as a two-column grid: the translated labels on the left and check
 * boxes on the right, under a caption row. SetOutputRows must come before SetupGrid, which returns
 * early without a table. InitRow turns each row's second column into a check box and locks the
 * label. ExchangeData copies the ticks to or from the switch that each row's field selects in the
 * working copy, and any change of a tick is passed on to the owning dialog.
 */
#include "CPileOutputGrid.h"

#include <tervan.h>

#include "CPileOutputDlg.h"

CPileOutputGrid::CPileOutputGrid()
    : m_pChoice(NULL), m_pOwner(NULL), m_pTable(NULL), m_pszCaption(""), m_pRows(NULL), m_nRows(0)
{
}

CPileOutputGrid::~CPileOutputGrid()
{
}

void CPileOutputGrid::SetOutputRows(const PileOutputTable& table, const char* pszCaption, const PileOutputRow* pRows,
                                    int nRows)
{
    m_pTable = &table;
    m_pszCaption = pszCaption;
    m_pRows = pRows;
    m_nRows = nRows;
}

void CPileOutputGrid::OnCheckChanged(int, int)
{
    if (m_pOwner != NULL)
        m_pOwner->OnSwitchTicked();
}

void CPileOutputGrid::SetupGrid()
{
    if (m_pTable == NULL)
        return;
    const auto tr = [this](const char* pszText) {
        return TERVAN_Translate("TRX Eingabe", m_pTable->pszTrFile, m_pTable->pszSection, pszText);
    };
    // Row 0 holds the caption, so the grid has one row more than the table: 5 output rows give a
    // 6-row grid.
    Init(m_nRows + 1, 2, 1, 0);
    SetColumnWeight(0, m_pTable->nLabelWeight);
    SetColumnWeight(1, m_pTable->nCheckWeight);
    for (int r = 1; r <= m_nRows; ++r)
        SetText(r, 0, tr(m_pRows[r - 1].pszLabel));
    SetCenteredText(0, 0, tr(m_pszCaption));
    SetCenteredText(0, 1, "");
    RecalcLayout();
}

void CPileOutputGrid::InitRow(int nRow)
{
    SetCellType(nRow, 1, CellCheck);
    SetCellReadOnly(nRow, 0, TRUE);
    RecalcLayout();
}

void CPileOutputGrid::ExchangeData(BOOL bSave)
{
    if (m_pChoice == NULL)
        return;
    // Grid row r shows m_pRows[r - 1]. The row-count check keeps the loop inside a grid that has
    // fewer rows than the table.
    for (int r = 1; r <= m_nRows && r < GetRowCount(); ++r) {
        // field returns a reference into the working copy, so a save writes the tick straight into
        // the choice.
        int& nSwitch = m_pRows[r - 1].field(*m_pChoice);
        if (bSave)
            nSwitch = GetCheck(r, 1);
        else
            SetCheck(r, 1, nSwitch);
    }
    InvalidateAll(TRUE);
}
