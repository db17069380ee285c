#pragma once

#include "CDialog.h"

#include <commdlg.h>

// The system's open or save dialog (explorer style with a hook). A derived class may add a
// child template; the object is then the child dialog and GetParent() the system dialog.
// The common-dialog test hook ("open" or "save") answers first when installed.
class TRXAFX_API CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)

public:
    // Filter "Text|*.x|Alle Dateien (*.*)|*.*||" with "|" as separator.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL);
    virtual ~CFileDialog();

    OPENFILENAMEA m_ofn;

    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal() override;
    // Valid after DoModal and while the dialog is open (then the current selection).
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    void SetControlText(int nID, LPCSTR lpszText);

protected:
    // Called when the selection changed.
    virtual void OnFileNameChange();
    // TRUE keeps the dialog open.
    virtual BOOL OnFileNameOK();

private:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFilter;
    CString m_strTitle;
    char m_szFileName[MAX_PATH * 4];
    char m_szFileTitle[MAX_PATH];
};
