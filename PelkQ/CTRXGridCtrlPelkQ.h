#pragma once

#include "CTRXGridCtrl.h"

class CPelkQData;
class CTRXParser;

// Base of the laterally loaded pile's grids: a program grid that edits the position's module
// data. The owning page sets the data (CDlgBasePelkQ::InitGrid) before the grid exchanges any.
class CTRXGridCtrlPelkQ : public CTRXGridCtrl
{
public:
    CTRXGridCtrlPelkQ();
    virtual ~CTRXGridCtrlPelkQ();

    // Same as the framework's cell selection.
    void OnCellSelected(int nRow, int nCol);

    // Data: the module data, not owned; NULL until the page binds the grid.
    CPelkQData* m_pData;

protected:
    // The position's formula context, which every value cell evaluates in.
    CTRXParser* GetParser() const;
    // A value 0 in the position's formula context.
    CDouble Zero() const;
    // Redraws the position's preview, when there is data.
    void RefreshPreview();
};
