#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "CVexaMatGrid.h"
#include "VexaImportDialogsResource.h"

class CVexaSubData;

// The database import "Datenbank Import": the materials of the material databases (by
// category, subcategory and norm) and the profiles of the profile catalogue (by folder) in a
// tree, the values of the chosen entry in the grid to be ticked. After OK the caller reads the
// heading and the grid's items and inserts the ticked ones as a table. The sub-document keeps
// the entry chosen last and, per database path, which values were ticked.
class CVexaMatDlg : public CDialog
{
public:
    enum { IDD = IDD_VEXA_MATDLG };

    explicit CVexaMatDlg(CWnd* pParent = NULL);
    virtual ~CVexaMatDlg();

    // Without a sub-document the dialog is not shown: -1.
    virtual INT_PTR DoModal() override;

    // FALSE: the items' marks into the grid and the dialog data into the controls; TRUE: back,
    // and the marks of the entry shown stored under its path. TRUE.
    virtual BOOL ExchangeData(BOOL bSave);

    // The path under which the marks of a material or profile folder are kept.
    static CString MaterialPath(const char* pszCategory, const char* pszSubcategory, const char* pszNorm);
    static CString ProfilePath(const char* pszFolder);

    // Data
    CTreeCtrl m_tree;
    CVexaMatGrid m_grid;
    CString m_strHeading;           // heading of the chosen entry, read after OK
    CVexaSubData* m_pSubData;       // set by the caller; not owned
    HTREEITEM m_hCurrentItem;       // the entry the grid shows

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;

    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    void FillTree();
    void LoadEntry();
    void LoadMaterial(const CStringArray& parts);
    void LoadProfile(const CStringArray& parts);
    // The path's marks; 0 when none are kept.
    unsigned int GetMarks(const CString& strPath) const;
    // Frees the keys the tree items carry.
    void FreeItemData();

private:
    BOOL m_bClosing;                // OK or Cancel handled: selection changes are no choice
};
