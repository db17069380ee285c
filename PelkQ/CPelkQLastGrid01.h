#pragma once

#include "CLKDlg.h"
#include "CPelkQData.h"
#include "CRowClipboard.h"
#include "CTRXGridCtrlPelkQ.h"

// The loads on the pile: one row per load of the module data (point load: P, M, H; line load:
// ho, hu and its length b), then an empty row that becomes a new load when something other than
// its default is entered. Every edit is stored at once and sizes the position's load cases to
// the highest "Lf" used (at most the ones a calculation takes; any number is stored, the input
// check names one outside). The value cells of the loads also take a value over from another
// position ("Lastübernahme" in their menu).
class CPelkQLastGrid01 : public CTRXGridCtrlPelkQ
{
public:
    enum { ColLf = 1, ColName, ColKind, ColNode, ColDistance, ColFirstValue, ColLast = 8, ColCount };
    enum { MenuImportValue = 6 };

    CPelkQLastGrid01();
    virtual ~CPelkQLastGrid01();

    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void InitRow(int nRow) override;
    virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override;
    virtual void ExchangeData(BOOL bSave) override;

    // Data
    CLKDlg::CLKLastfallGrid* m_pLastfallGrid;   // the page's load-case grid; not owned

private:
    // Headers of the columns 6 to 8 and the row's formats by the load's kind.
    void ShowKind(int nRow, int nArt);
    CPelkQData::CLastGruppe ReadLoad(int nRow);
    void WriteLoad(int nRow, const CPelkQData::CLastGruppe& load);
    // Whether the empty last row's cell holds what the column has without input.
    bool IsDefault(int nRow, int nCol);
    void SetDefault(int nRow, int nCol);
    // Takes a value over from another position into the cell; FALSE when cancelled.
    BOOL ImportValue(int nRow, int nCol);

    BOOL m_bInExchange;
    CRowClipboard<CPelkQData::CLastGruppe> m_rows;
};
