#pragma once

#include "CPelkData.h"
#include "CRowClipboard.h"
#include "CTRXGridCtrlPelk.h"

// The soil layers: one row per layer, top layer first, with thickness, depth of its bottom,
// kind and the strength its kind bears with (qc for non-cohesive soil and rock, cu for cohesive
// soil), then an empty row that becomes a new layer when something other than 0 is entered.
// Every edit is stored at once; the row menu deletes, copies, inserts, duplicates or inserts
// empty layers.
class CPelkBomeGrid : public CTRXGridCtrlPelk
{
public:
    enum { ColThickness = 1, ColDepth, ColKind, ColQc, ColCu, ColCount };

    CPelkBomeGrid();
    virtual ~CPelkBomeGrid();

    virtual void OnComboSelChanged(int nRow, int nCol, int nIndex) override;
    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void InitRow(int nRow) override;
    virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override;
    virtual void ExchangeData(BOOL bSave) override;

    // qc and cu take input by the row's kind.
    void EnableCellsByKind(int nRow);
    // Writes the depth of every layer's bottom (column "Summe").
    void UpdateDepthSums();

private:
    CPelkData::CBomeGruppe NewLayer() const;

    bool m_bInExchange;
    CRowClipboard<CPelkData::CBomeGruppe> m_rows;
};
