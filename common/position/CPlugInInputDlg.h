#pragma once

class CBaseData;

// What the host commands need of a module's main input dialog. The module's dialog class
// implements it beside its window base; the entry finds it only for windows the module made.
class CPlugInInputDlg
{
public:
    virtual ~CPlugInInputDlg() {}

    // The position data the dialog edits (owned by the dialog).
    virtual CBaseData& GetPositionData() = 0;
    // "SetData" after a new document was read: every page refilled from the data.
    virtual void RefillPages() = 0;
    // "SetData": the start tab selected and the preview's 2D page shown.
    virtual void ShowStartTab(int nTab) = 0;
    // "SetData" after the imported values were refreshed: the first page refilled.
    virtual void RefillFirstPage() = 0;
    // "SetData" last: the values are linked; the tab-change handling runs once more.
    virtual void OnDataLinked() = 0;
    // "GetData": every page saved into the data.
    virtual void SavePages() = 0;
    // The position gave load cases actions: the page that shows them refilled from the data.
    virtual void RefillLoadCases() {}
    // Index of the tab shown; the key of the tab annotations.
    virtual int GetCurrentTab() = 0;
    // Selects the tab and, with a grid control id other than 0, focuses the grid's cell.
    virtual void ShowInputCell(int nTab, int nGridId, int nRow, int nColumn) = 0;
};
