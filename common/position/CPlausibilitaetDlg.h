#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <vector>

#include "PositionResource.h"

// Lists the texts of a module's input check that refused a calculation, each with the error
// icon. OK ends it with 1, Escape and the close box with 2; the caller does not look at it.
class CPlausibilitaetDlg : public CDialog
{
public:
    explicit CPlausibilitaetDlg(CWnd* pParent = NULL);
    virtual ~CPlausibilitaetDlg();

    enum { IDD = IDD_PLAUSIBILITAET };

    // Takes a copy of the texts, in order.
    void SetMessages(const CStringArray* pMessages);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();

private:
    struct Entry
    {
        int nFlag;
        CString strText;
        int nIcon;
    };

    CTreeCtrl m_tree;
    std::vector<Entry> m_entries;
    CImageList m_imageList;
};
