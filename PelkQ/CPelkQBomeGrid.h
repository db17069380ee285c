#pragma once

#include "CPelkQData.h"
#include "CRowClipboard.h"
#include "CTRXGridCtrlPelkQ.h"

// The soil profile: one row per layer of the module data, top layer first, with the running
// depth, then an empty row that becomes a new layer when something other than 0 is typed into
// it. Every edit is stored at once; the row menu deletes, copies, inserts, duplicates or
// inserts empty layers.
class CPelkQBomeGrid : public CTRXGridCtrlPelkQ
{
public:
    CPelkQBomeGrid();
    virtual ~CPelkQBomeGrid();

    virtual void OnComboSelChanged(int nRow, int nCol, int nIndex) override;
    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void InitRow(int nRow) override;
    virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override;
    virtual void ExchangeData(BOOL bSave) override;

    // Writes the running depth (column "Summe") of every layer row.
    void RefreshTotals();

private:
    // A layer built from a grid row; the kind and the values without column are 0.
    CPelkQData::CBomeGruppe ReadLayer(int nRow);
    void WriteLayer(int nRow, const CPelkQData::CBomeGruppe& layer);

    BOOL m_bInExchange;
    CRowClipboard<CPelkQData::CBomeGruppe> m_rows;
};
