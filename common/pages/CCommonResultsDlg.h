#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <vector>

#include "CDlgBase.h"
#include "CResultEntry.h"
#include "PagesResource.h"

class CBaseData;
class CVistrel2D;

// The results page, the last tab of a module's input dialog: a tree of the module's result
// entries, the quantities and values of the entry chosen in it with its path and text, and the
// button that produces and opens the result document. Choosing an entry makes it the position's
// selected result, so that the sketches and diagrams show it.
class CCommonResultsDlg : public CDlgBase
{
    DECLARE_DYNAMIC(CCommonResultsDlg)

public:
    explicit CCommonResultsDlg(CWnd* pParent = NULL);
    virtual ~CCommonResultsDlg();

    CCommonResultsDlg(const CCommonResultsDlg&) = delete;
    CCommonResultsDlg& operator=(const CCommonResultsDlg&) = delete;

    enum { IDD = IDD_COMMONRESULTS };

    // Takes the position (a CBaseData).
    virtual void SetData(void* pData) override;
    // Builds the tree from the module's entries and selects the first; bExpand opens the
    // top-level items. Nothing before the module has handed over its entries.
    void FillTree(BOOL bExpand);
    // Whether choosing an entry redraws the position's sketches and diagrams.
    void EnableOwnerUpdate(BOOL bOn);
    // Shows "Keine Rechenergebnisse" in the tree and the position's no-results text on the
    // no-results graph; nothing before the module has handed over that graph.
    void ShowNoResults();
    // Shows or hides "Einzelpunktnachweise mit TR-TEGY", which opens each of the documents.
    void SetDocumentButton(BOOL bShow, const CStringArray& documents);
    // Empties the tree and the chosen entry's panes: the results shown belong to input that
    // is being checked and calculated anew.
    void ClearResults();
    // Chooses the entry of the result's warnings, where the tree has one, and shows strWhere
    // after its text, whenever it is shown until the tree is filled again: where what the
    // warnings are about is mended. The position's selected result stays (the sketches show the
    // entry chosen before). FALSE when there is no such entry.
    BOOL ShowWarnings(const CString& strWhere);

    // Data, in declaration order.
    CTreeCtrl m_tree;
    CListCtrl m_list;
    CString m_strPath;                          // the chosen entry's path
    CBaseData* m_pData;                         // the position; not owned
    std::vector<CResultEntry>* m_pEntries;      // the module's entries; not owned
    CVistrel2D* m_pNoResultsGraph;              // set by the module; not owned
    bool bOwnerUpdate;
    CStringArray m_documents;                   // opened by "Einzelpunktnachweise mit TR-TEGY"
    CString m_strWarningsWhere;                 // ShowWarnings
    bool m_bKeepSelectedResult = false;         // ShowWarnings chooses an entry without a sketch

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
    // Called when "Ergebnisdokument erzeugen" is clicked.
    afx_msg void OnMakeDocument();
    // Called when "Einzelpunktnachweise mit TR-TEGY" is clicked: the documents are opened.
    afx_msg void OnOpenDocuments();
    // Called when another entry is chosen in the tree.
    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    // The tree draws the items of failed proofs and proofs not proven in red, and the groups
    // that hold one.
    afx_msg void OnTreeCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    // Called when the page is resized: the list keeps the width the text pane leaves it.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // The entry's rows in the list, its text in the text pane and its path in the path line.
    void ShowEntry(const CResultEntry& entry);
    // Empties the list, the text pane and the path line.
    void ClearEntry();
    // The entry of the tree item's data; NULL for a level made for a path.
    const CResultEntry* FindEntry(int nId) const;
    // The item below hParent (the root for TVI_ROOT), at any depth, whose data is nId; NULL for none.
    HTREEITEM FindItem(HTREEITEM hParent, int nId) const;
    // Whether the item's proof, or one below it, failed or is not proven.
    bool HasFailed(HTREEITEM hItem) const;
    // The value column of the list's row with "≥ " before the value.
    void SetValueAtLeast(int nItem, const CString& strValue);
    // The list reaches to the page's right edge unless the text pane is shown beside it; its
    // columns as wide as their contents and captions.
    void LayoutList();
    // Makes the entry the position's selected result and lets the sketches follow.
    void SelectResult(int nId);
    void RedrawOwner();
};
