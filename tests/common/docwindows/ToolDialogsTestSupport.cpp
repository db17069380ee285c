/*
 * Redirects the global settings object to a private registry key under HKEY_CURRENT_USER for the
 * lifetime of a CPrivateSettingsKey. It reads and writes values of that key's "Vexa" section, and
 * types into or reads back dialog controls. The key is deleted both before the redirect and after
 * the previous base key is restored, so it is absent at the start and end of each fixture.
 */
#include "ToolDialogsTestSupport.h"

#include "CMessageDriver.h"
#include "CRegSettings.h"

namespace
{
const char* const kPrivateKey = "software\\TRX\\DocWindowsTests";

void RemoveKey()
{
    RegDeleteTreeA(HKEY_CURRENT_USER, kPrivateKey);
}
}

CPrivateSettingsKey::CPrivateSettingsKey() : m_strOldBaseKey(g_RegSettings.m_strBaseKey)
{
    RemoveKey();
    g_RegSettings.m_strBaseKey = kPrivateKey;
}

CPrivateSettingsKey::~CPrivateSettingsKey()
{
    g_RegSettings.m_strBaseKey = m_strOldBaseKey;
    RemoveKey();
}

std::string CPrivateSettingsKey::Value(const char* pszName)
{
    // A value longer than 63 characters makes RegGetValueA fail, and it then reads back as "-"
    // just like a missing one.
    char szValue[64] = {};
    DWORD nSize = sizeof szValue;
    const std::string strKey = std::string(kPrivateKey) + "\\Vexa";
    if (RegGetValueA(HKEY_CURRENT_USER, strKey.c_str(), pszName, RRF_RT_REG_SZ, NULL, szValue, &nSize) !=
        ERROR_SUCCESS)
        return "-";
    return szValue;
}

void CPrivateSettingsKey::SetValue(const char* pszName, int nValue)
{
    g_RegSettings.SetInt("Vexa", pszName, nValue);
}

void TypeIntoControl(CWnd* pDlg, UINT nId, const char* pszText)
{
    CWnd* pCtrl = pDlg->GetDlgItem(nId);
    if (pCtrl != NULL)
        CMessageDriver::TypeText(pCtrl->m_hWnd, pszText);
}

std::string ControlText(CWnd* pDlg, UINT nId)
{
    CString strText;
    pDlg->GetDlgItemText(nId, strText);
    return std::string(strText);
}
