#pragma once

#include "CTRXGridCtrlPelkQ.h"

class CDouble;
class CPelkQData;

// A labelled list of geometry values of the module data under a caption strip: a hidden key
// column, the label, the symbol and the value, which is stored as entered. Selecting a value
// highlights its dimension in the 2D sketch. The two grids of the geometry page differ only in
// their rows.
class CPelkQGeomGrid : public CTRXGridCtrlPelkQ
{
public:
    // One value row: its label (translated), symbol, display format, the object of the 2D sketch
    // and the field of the module data.
    struct Row
    {
        const char* pszLabel;
        const char* pszSymbol;
        const char* pszFormat;
        int nObjectId;
        CDouble& (*field)(CPelkQData& data);
    };

    CPelkQGeomGrid(const char* pszCaption, const Row* pRows, int nRows);
    virtual ~CPelkQGeomGrid();

    virtual void OnCheckChanged(int nRow, int nCol) override;
    virtual void OnComboSelChanged(int nRow, int nCol, int nIndex) override;
    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void InitRow(int nRow) override;
    // Saving takes the cells only when one differs from its field, and then redraws the preview.
    virtual void ExchangeData(BOOL bSave) override;

    static const int ValueColumn = 3;

private:
    const char* m_pszCaption;
    const Row* m_pRows;
    int m_nRows;
    BOOL m_bInExchange;
};
