#pragma once

#include "afxwin.h"

#include <vector>

#include "CDialogTest.h"

// The custom control of the form: counts how often it was bound and the clicks it got.
class CTestCustomCtrl : public CWnd
{
public:
    // Registers the control's window class with the current module (once).
    static void Register();

    int m_nPreSubclass = 0;
    int m_nClicks = 0;

protected:
    virtual void PreSubclassWindow() override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// The test form: one member per exchange kind.
class CTestFormDlg : public CDialog
{
public:
    explicit CTestFormDlg(CWnd* pParent = NULL);
    enum { IDD = IDD_AFXTEST_FORM };

    CString m_strName;
    int m_nCount = 0;
    double m_dLength = 0.0;
    UINT m_nCases = 0;
    long m_lKey = 0;
    int m_nWater = 0;
    int m_nKind = 0;
    int m_nSoil = -1;
    CTestCustomCtrl m_custom;
    CComboBox m_soil;

    std::vector<UINT> m_notifications;   // control ids whose EN_CHANGE arrived

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnChangeName();
    DECLARE_MESSAGE_MAP()
};
