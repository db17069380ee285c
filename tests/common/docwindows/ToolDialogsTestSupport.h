#pragma once

#include <afxwin.h>

#include <string>

#include "DocWindowsTestSupport.h"

// The settings object reads and writes a key of its own during a test, emptied at the start
// and removed at the end, so that tests of other programs in the prefix see nothing of it.
class CPrivateSettingsKey
{
public:
    CPrivateSettingsKey();
    ~CPrivateSettingsKey();
    CPrivateSettingsKey(const CPrivateSettingsKey&) = delete;
    CPrivateSettingsKey& operator=(const CPrivateSettingsKey&) = delete;

    // The text of the value in section "Vexa"; "-" when it is missing.
    static std::string Value(const char* pszName);
    static void SetValue(const char* pszName, int nValue);

private:
    CString m_strOldBaseKey;
};

// Types the text into the control (one character message per byte).
void TypeIntoControl(CWnd* pDlg, UINT nId, const char* pszText);
// The control's window text.
std::string ControlText(CWnd* pDlg, UINT nId);
