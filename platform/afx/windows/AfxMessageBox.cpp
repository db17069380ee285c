#include "AfxMessageBox.h"

#include "AFX_THREAD_STATE.h"
#include "CString.h"
#include "CWinApp.h"

namespace {

AFX_MSGBOX_FUNC g_pfnMessageBox = &AfxDefaultMessageBox;

}

AFX_MSGBOX_FUNC AfxSetMessageBoxFunc(AFX_MSGBOX_FUNC pfn)
{
    AFX_MSGBOX_FUNC pfnPrevious = g_pfnMessageBox;
    g_pfnMessageBox = pfn != NULL ? pfn : &AfxDefaultMessageBox;
    return pfnPrevious;
}

int AfxDefaultMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return ::MessageBoxA(hWndOwner, lpszText != NULL ? lpszText : "", lpszCaption, nType);
}

int AfxShowMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (lpszCaption == NULL)
        lpszCaption = AfxGetAppName();
    return g_pfnMessageBox(hWndOwner, lpszText != NULL ? lpszText : "", lpszCaption, nType);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    return AfxShowMessageBox(AfxGetSafeOwnerHandle(nullptr, nullptr), lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString strText;
    strText.LoadString(nIDPrompt);
    return AfxMessageBox(strText, nType);
}
