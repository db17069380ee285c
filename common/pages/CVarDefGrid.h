#pragma once

#include "CTRXGridCtrl.h"
#include "CVarDef.h"

class CBaseData;

// The grid of the variable sheet page: one row per row of the position's variable sheet, the
// header row above and one empty row below for a new sheet row. Column 0 chooses the row's
// kind, the other columns show what that kind holds. Every change is written into the sheet at
// once; the sheet is recalculated and the position's variables and previews follow.
class CVarDefGrid : public CTRXGridCtrl
{
public:
    // Columns.
    enum { ColKind = 0, ColText, ColName, ColValue, ColUnit, ColLast, ColCount };
    // Ids of the context menu (50 to 56: decimals, 13 + the size: text height).
    enum : UINT
    {
        MenuDelete = 1,
        MenuCopy = 2,
        MenuUp = 3,
        MenuDown = 4,
        MenuToTop = 5,
        MenuToEnd = 6,
        MenuFormatFirst = 7,        // 7 to 12: format bits 1 to 32
        MenuTextHeight = 13,
        MenuDigits = 50,
    };

    CVarDefGrid();
    virtual ~CVarDefGrid();

    CVarDefGrid(const CVarDefGrid&) = delete;
    CVarDefGrid& operator=(const CVarDefGrid&) = delete;

    // Overridables of the program grid.
    virtual void OnComboSelChanged(int nRow, int nCol, int nIndex) override;
    virtual void OnButtonClicked(int nRow, int nCol) override;
    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void InitRow(int nRow) override;
    virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override;
    virtual void ExchangeData(BOOL bSave) override;
    // Saves the grid into the sheet, shows the recalculated values and has the position
    // rebuild its variables and redraw its sketches.
    virtual void RefreshValues();
    // The current value of every variable, formula and table sum of the sheet in its value
    // cell, without saving the grid.
    void UpdateValueCells();

    // The cells of the row for the kind of its sheet row (a row beyond the sheet or an empty
    // slot is set up like a variable).
    void SetupRow(int nRow);
    // The header row's captions for a row kind.
    void SetCaptions(int nKind);
    // The context menu of the sheet rows, with the formats, text heights and decimals of each.
    void BuildRowMenus();

    // Data
    CBaseData* m_pData;             // the position; set by the page; not owned

private:
    // The sheet row the grid row shows; NULL beyond the sheet or for an empty slot.
    CVarDef::CVarDefEntry* GetEntry(int nRow) const;
    int GetSheetCount() const;
    // Whether the edited cell differs from the sheet row it shows.
    BOOL CellDiffersFromSheet(int nRow, int nCol);
    // The picture and sketch buttons: the bytes read are stored into the row.
    void ChoosePicture(int nRow);
    void MakeSketch(int nRow);
    void ChooseImportedValues();

    bool m_bInExchange;
};
