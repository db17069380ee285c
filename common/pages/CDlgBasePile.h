#pragma once

#include "CDlgBase.h"
#include "CTRXGridCtrlPile.h"

// Base of a pile module's pages and dialogs: a dialog that edits the position's module data
// (TData, a CPileData; not owned) and binds its module grids to it. Each module names its twin
// (CDlgBasePelk, CDlgBasePelkQ).
template <class TData>
class CDlgBasePile : public CDlgBase
{
public:
    CDlgBasePile(UINT nIDTemplate, CWnd* pParent = NULL) : CDlgBase(nIDTemplate, pParent), m_pData(NULL) {}
    virtual ~CDlgBasePile()
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        DestroyWindow();
    }

    // Keeps the module data (a TData*); the owner calls it before the window exists.
    virtual void SetData(void* pData) override { m_pData = static_cast<TData*>(pData); }
    TData* GetModuleData() const { return m_pData; }

    // Binds one grid: its module data, SetupGrid, then filled from the data.
    static void InitGrid(CTRXGridCtrlPile<TData>& grid, TData* pData)
    {
        grid.m_pData = pData;
        grid.SetupGrid();
        grid.ExchangeData(FALSE);
    }

protected:
    TData* m_pData;
};
