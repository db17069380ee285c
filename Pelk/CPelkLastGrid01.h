#pragma once

#include "CLKDlg.h"
#include "CPelkData.h"
#include "CRowClipboard.h"
#include "CTRXGridCtrlPelk.h"

// The axial loads: one row per load with its load case, designation and force, then an empty
// row that becomes a new load when something other than its default is entered. Every edit is
// stored at once and sizes the position's load cases to the highest load-case number used (at
// most the ones a calculation takes; any number is stored, the input check names one outside). The
// load cells of the rows above the empty one take a value over from another position
// ("Lastübernahme" in their menu).
class CPelkLastGrid01 : public CTRXGridCtrlPelk
{
public:
    enum { ColLf = 1, ColName, ColLoad, ColCount };
    enum { MenuImportValue = 6 };

    CPelkLastGrid01();
    virtual ~CPelkLastGrid01();

    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void InitRow(int nRow) override;
    virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override;
    virtual void ExchangeData(BOOL bSave) override;

    // Data
    CLKDlg::CLKLastfallGrid* m_pLastfallGrid;   // the page's load-case grid; not owned

private:
    // A load as "Leerzeile einfügen" and a new row make it.
    CPelkData::CLastGruppe NewLoad() const;
    // Takes a value over from another position into the cell; FALSE when cancelled.
    BOOL ImportValue(int nRow, int nCol);

    BOOL m_bInExchange;
    CRowClipboard<CPelkData::CLastGruppe> m_rows;
};
