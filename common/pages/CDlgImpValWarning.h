#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "PagesResource.h"

// Lists the imported values of a variable sheet that could not be refreshed from their source
// positions and lets the user drop their references; the sheet calls it through its warning
// handler (AskUser). Below the tree, whose lines a long reason would run past, the whole lines of
// the values at or below the selected item stand wrapped.
class CDlgImpValWarning : public CDialog
{
    DECLARE_DYNAMIC(CDlgImpValWarning)

public:
    explicit CDlgImpValWarning(CWnd* pParent = NULL);
    virtual ~CDlgImpValWarning();

    enum { IDD = IDD_DLGIMPVALWARNING };

    // The variable sheet's warning handler: shows the lines, TRUE after OK with the lines of
    // the dropped references made empty; FALSE and the lines untouched after Cancel.
    static BOOL AskUser(CStringArray& lines);

    // Inserts every non-empty line as a path of the tree; more than one item: all expanded
    // and the second selected.
    void FillTree();

    // The whole lines of the values at or below the selected item, one a paragraph, as the field
    // below the tree shows them; "" when none is selected.
    CString SelectedLines();

    // Data
    CTreeCtrl m_tree;
    CStringArray m_lines;           // one per unavailable value; an emptied one is dropped

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    // Called for the context menu: "Übernahme entfernen" drops the selected item's values.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // Called when "Alle entfernen" is clicked: every reference is dropped.
    afx_msg void OnRemoveAll();
    // Called on a right click in the tree: the item under the mouse is selected and the tree
    // asks for its context menu.
    afx_msg void OnTreeRClick(NMHDR* pNMHDR, LRESULT* pResult);
    // Called when another item is selected: the field below shows its lines.
    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
