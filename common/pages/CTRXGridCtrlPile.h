#pragma once

#include "CTRXGridCtrl.h"
#include "CDouble.h"

class CTRXParser;

// Base of a pile module's grids: a program grid that edits the position's module data (TData,
// a CPileData). The owning page binds the data (CDlgBasePile::InitGrid) before the grid
// exchanges any. Each module names its twin (CTRXGridCtrlPelk, CTRXGridCtrlPelkQ).
template <class TData>
class CTRXGridCtrlPile : public CTRXGridCtrl
{
public:
    CTRXGridCtrlPile() : m_pData(NULL) {}
    virtual ~CTRXGridCtrlPile() {}

    // Same as the framework's cell selection.
    void OnCellSelected(int nRow, int nCol) { CTRXGridCtrl::OnSelectingCell(nRow, nCol); }

    // Data: the module data, not owned; NULL until the page binds the grid.
    TData* m_pData;

protected:
    // The position's formula context, which every value cell evaluates in.
    CTRXParser* GetParser() const { return m_pData != NULL ? &m_pData->m_parser : NULL; }
    // A value 0 in the position's formula context.
    CDouble Zero() const { return GetParser() != NULL ? CDouble(0.0, GetParser()) : CDouble(0.0); }
    // Redraws the position's preview, when there is data.
    void RefreshPreview()
    {
        if (m_pData != NULL)
            m_pData->RefreshPreview(0);
    }
};
