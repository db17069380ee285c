/*
 * Routes every box through one replaceable function pointer that starts as the system box.
 * AfxShowMessageBox fills in the caption and maps a 0 answer, meaning nobody chose, to the answer
 * of the box's default button. The unattended flag is only stored here for callers to query.
 */
#include "AfxMessageBox.h"

#include "AFX_THREAD_STATE.h"
#include "CString.h"
#include "CWinApp.h"

namespace {

AFX_MSGBOX_FUNC g_pfnMessageBox = &AfxDefaultMessageBox;
BOOL g_bUnattended = FALSE;

}

AFX_MSGBOX_FUNC AfxSetMessageBoxFunc(AFX_MSGBOX_FUNC pfn)
{
    AFX_MSGBOX_FUNC pfnPrevious = g_pfnMessageBox;
    // Because NULL is replaced by the default, the pointer is never null and the returned previous
    // function can always be reinstalled.
    g_pfnMessageBox = pfn != NULL ? pfn : &AfxDefaultMessageBox;
    return pfnPrevious;
}

int AfxDefaultMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return ::MessageBoxA(hWndOwner, lpszText != NULL ? lpszText : "", lpszCaption, nType);
}

int AfxShowMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType, BOOL* pbChosen)
{
    if (lpszCaption == NULL)
        lpszCaption = AfxGetAppName();
    const int nAnswer = g_pfnMessageBox(hWndOwner, lpszText != NULL ? lpszText : "", lpszCaption, nType);
    if (pbChosen != NULL)
        *pbChosen = nAnswer != 0;
    // A 0 from the installed function clears *pbChosen and stands in the default button's answer
    // instead.
    return nAnswer != 0 ? nAnswer : AfxDefaultButtonAnswer(nType);
}

int AfxDefaultButtonAnswer(UINT nType)
{
    static const struct
    {
        UINT nButtons;
        int answers[3];
        int nCount;
    } kBoxes[] = {
        { MB_OK, { IDOK }, 1 },
        { MB_OKCANCEL, { IDOK, IDCANCEL }, 2 },
        { MB_ABORTRETRYIGNORE, { IDABORT, IDRETRY, IDIGNORE }, 3 },
        { MB_YESNOCANCEL, { IDYES, IDNO, IDCANCEL }, 3 },
        { MB_YESNO, { IDYES, IDNO }, 2 },
        { MB_RETRYCANCEL, { IDRETRY, IDCANCEL }, 2 },
        { MB_CANCELTRYCONTINUE, { IDCANCEL, IDTRYAGAIN, IDCONTINUE }, 3 },
    };
    // MB_DEFMASK holds MB_DEFBUTTON1..4; shifting by 8 gives 0..3. For example, MB_YESNO |
    // MB_DEFBUTTON2 gives 1, which answers IDNO. MB_OK | MB_DEFBUTTON3 gives 2, past its single
    // button, so it answers IDOK.
    const int nDefault = static_cast<int>((nType & MB_DEFMASK) >> 8);
    for (const auto& box : kBoxes) {
        if ((nType & MB_TYPEMASK) == box.nButtons)
            return box.answers[nDefault < box.nCount ? nDefault : 0];
    }
    // A button type missing from the table answers IDOK.
    return IDOK;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    return AfxShowMessageBox(AfxGetSafeOwnerHandle(nullptr, nullptr), lpszText, AfxGetAppName(), nType);
}

int AfxMessageBoxChosen(LPCSTR lpszText, UINT nType, BOOL* pbChosen)
{
    return AfxShowMessageBox(AfxGetSafeOwnerHandle(nullptr, nullptr), lpszText, AfxGetAppName(), nType, pbChosen);
}

void AfxSetUnattended(BOOL bUnattended)
{
    g_bUnattended = bUnattended;
}

BOOL AfxIsUnattended()
{
    return g_bUnattended;
}

// The help id is ignored. The loaded text is passed on to the text overload, which sets the owner
// and caption.
int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString strText;
    strText.LoadString(nIDPrompt);
    return AfxMessageBox(strText, nType);
}
