#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <afxtempl.h>

#include "CImportData.h"
#include "PagesResource.h"

// What both value import dialogs share: the list of the project's positions (the position
// files beside the position, where its imported values are read from, that a program of the
// suite claims) and the tree of the values that the chosen position exports.
class CImportValDlgBase : public CDialog
{
    DECLARE_DYNAMIC(CImportValDlgBase)

public:
    CImportValDlgBase(UINT nIDTemplate, CWnd* pParent);
    virtual ~CImportValDlgBase();

    CImportValDlgBase(const CImportValDlgBase&) = delete;
    CImportValDlgBase& operator=(const CImportValDlgBase&) = delete;

    // Lists the positions of m_strFolder with their programs.
    void FillPositionList();
    // Shows the values the position file of m_strFolder exports; a file that cannot be opened
    // shows nothing, one without values a line saying so.
    void FillExportTree(const CString& strPositionFile);
    // Selects and shows the position of that name (without ".kvx", letter case aside) and
    // fills the tree for it; FALSE when it is not listed.
    BOOL SelectPosition(const CString& strName);

    // Data
    CTreeCtrl m_tree;
    CListCtrl m_list;
    // The folder whose positions are offered, set by the caller before DoModal: the position's
    // own, where its imported values are read from (CVarDef::m_strProjectFolder); "" for the
    // current folder (a position without a file).
    CString m_strFolder;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    // Translates the window texts with the section and sets up the position list.
    void InitLists(const char* pszTrSection);
    // The name of the one selected position (without ".kvx"); empty unless exactly one is.
    CString GetSelectedPosition() const;
    // Whether the item is a value of the tree (and not a folder or a message).
    BOOL IsValueItem(HTREEITEM hItem) const;
    // The exported value of a value item.
    const CImportData::ImpVal& ValueOfItem(HTREEITEM hItem) const;
    // Called once the tree shows the values of a position.
    virtual void OnExportTreeFilled();
    // Whether a list notification tells that an item has just been selected.
    static BOOL IsSelectionChange(const NMHDR* pNMHDR);

    CMapStringToPtr m_positions;    // upper-case position name -> list index + 1
    CMapStringToPtr m_treeItems;    // varPath -> tree item of the value
    CString m_strShownFile;         // the position file the tree shows
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> m_exports;  // in tree order; item data - 1
    CString m_strTrSection;
};
