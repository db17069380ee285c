#pragma once

#include "CDlgBase.h"

class CPelkQData;
class CTRXGridCtrlPelkQ;

// Base of the laterally loaded pile's pages and dialogs: a dialog that edits the position's
// module data (not owned) and binds its module grids to it.
class CDlgBasePelkQ : public CDlgBase
{
    DECLARE_DYNAMIC(CDlgBasePelkQ)

public:
    CDlgBasePelkQ(UINT nIDTemplate, CWnd* pParent = NULL);
    virtual ~CDlgBasePelkQ();

    // Keeps the module data (a CPelkQData*); the owner calls it before the window exists.
    virtual void SetData(void* pData) override;
    CPelkQData* GetModuleData() const { return m_pData; }

    // Binds one grid: its module data, SetupGrid, then filled from the data.
    static void InitGrid(CTRXGridCtrlPelkQ& grid, CPelkQData* pData);

protected:
    CPelkQData* m_pData;
};
