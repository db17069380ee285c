#pragma once

#include <afxwin.h>

#include "CImportValDlgBase.h"
#include "CImportValGrid.h"

class CBaseData;

// The value import dialog "Wertübernahme": the user picks a position of the project, marks
// any number of the values it exports, may rename the variables they become, and on OK the
// position's variable sheet holds exactly the marked values. Cancel changes nothing.
class CDlgImportVal : public CImportValDlgBase
{
    DECLARE_DYNAMIC(CDlgImportVal)

public:
    explicit CDlgImportVal(CWnd* pParent = NULL);
    virtual ~CDlgImportVal();

    enum { IDD = IDD_DLGIMPORTVAL };

    // With bSave the grid's values (names as edited) become the working list, else the grid
    // shows the working list; then the dialog data exchange in the same direction.
    virtual void SyncChosenValues(BOOL bSave);
    // The working list from the imported values of the variable sheet, in sheet order.
    void LoadChosenValues();
    // Marks the value of a value item, or every value below another item, and puts it into
    // the grid with its variable name derived anew.
    // A value whose source text is no number is not taken: its message goes into refused.
    void AddTreeItemValues(HTREEITEM hItem, CStringArray& refused);
    // Adds the item's values and tells why those refused are not taken.
    void AddTreeItemValuesAndTell(HTREEITEM hItem);
    // Unmarks the value of a marked value item, or every value below another item, and takes
    // it out of the grid.
    void RemoveTreeItemValues(HTREEITEM hItem);
    // Shows the selected position's values again, with the marks of the working list.
    void RefillExportTree();

    // Data
    CBaseData* m_pData;             // the position; set by the caller before DoModal; not owned
    CButton m_btnAdd;
    CButton m_btnRemove;
    CButton m_btnRemoveAll;
    CImportValGrid m_grid;
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> m_chosen;    // the working list, in choice order

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnExportTreeFilled() override;
    // Called when another position is selected in the list.
    afx_msg void OnPositionChanged(NMHDR* pNMHDR, LRESULT* pResult);
    // Called when a value or folder of the tree is double-clicked: it ends up marked.
    afx_msg void OnTreeDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnAddValue();
    afx_msg void OnRemoveValue();
    afx_msg void OnRemoveAll();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    HBITMAP m_hBitmaps[3];          // the buttons' pictures; owned
};
