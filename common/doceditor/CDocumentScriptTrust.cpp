#include "CDocumentScriptTrust.h"

#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "CRegSettings.h"
#include "Sha256Digest.h"

const char* const CDocumentScriptTrust::kQuestion =
    "Dieses Dokument enthält Makros. Makros können Programme starten und Dateien verändern; "
    "aktivieren Sie sie nur, wenn Sie der Herkunft des Dokuments vertrauen.";
const char* const CDocumentScriptTrust::kNotActivated = "Makros dieses Dokuments sind nicht aktiviert";

namespace
{
const char* const kSection = "Vexa";
const char* const kDocumentHooks = "bDocumentHooks";
// The answers, one value per position file: "1 <digest>" allowed, "0 <digest>" not, for the
// script of that SHA-256 digest. An answer of another form (an older, weaker hash) is none.
const char* const kAnswerSection = "Vexa\\documentMacros";

const char* const kActivate = "Makros aktivieren";
const char* const kDeactivate = "Makros deaktivieren";

std::set<int>& WithheldSessions()
{
    static std::set<int> sessions;
    return sessions;
}

// The script's digest over its exact bytes: a changed script is another script, and no other
// script can be made to pass for an allowed one. Empty when it cannot be computed.
CString ScriptDigest(const CString& strScript)
{
    return Sha256Digest(static_cast<LPCSTR>(strScript), static_cast<size_t>(strScript.GetLength()));
}

CString AnswerName(const CString& strPath)
{
    CString strName(strPath);
    strName.MakeLower();
    return strName;
}

HHOOK g_hBoxHook = NULL;

// The question's box gets the buttons' own words, wide enough for them: once the box has laid
// itself out (after WM_INITDIALOG), before it shows.
LRESULT CALLBACK NameButtons(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg != NULL && pMsg->message == WM_INITDIALOG) {
        HWND hBox = pMsg->hwnd;
        HWND hYes = ::GetDlgItem(hBox, IDYES);
        HWND hNo = ::GetDlgItem(hBox, IDNO);
        if (hYes != NULL && hNo != NULL) {
            ::SetWindowTextA(hYes, kActivate);
            ::SetWindowTextA(hNo, kDeactivate);
            HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(hNo, WM_GETFONT, 0, 0));
            if (hFont == NULL)
                hFont = reinterpret_cast<HFONT>(::SendMessageA(hBox, WM_GETFONT, 0, 0));
            HDC hDC = ::GetDC(hNo);
            HGDIOBJ hOld = hFont != NULL ? ::SelectObject(hDC, hFont) : NULL;
            SIZE size = {};
            ::GetTextExtentPoint32A(hDC, kDeactivate, lstrlenA(kDeactivate), &size);
            if (hOld != NULL)
                ::SelectObject(hDC, hOld);
            ::ReleaseDC(hNo, hDC);
            RECT rcYes, rcNo, rcClient, rcBox;
            ::GetWindowRect(hYes, &rcYes);
            ::GetWindowRect(hNo, &rcNo);
            ::MapWindowPoints(NULL, hBox, reinterpret_cast<POINT*>(&rcYes), 2);
            ::MapWindowPoints(NULL, hBox, reinterpret_cast<POINT*>(&rcNo), 2);
            ::GetClientRect(hBox, &rcClient);
            ::GetWindowRect(hBox, &rcBox);
            const int nGap = rcNo.left > rcYes.right ? rcNo.left - rcYes.right : 8;
            const int nWidth = std::max(static_cast<int>(rcNo.right - rcNo.left), static_cast<int>(size.cx) + 24);
            const int nNeeded = 2 * nWidth + nGap + 2 * 12;
            int nClient = rcClient.right;
            if (nNeeded > nClient) {
                const int nMore = nNeeded - nClient;
                ::SetWindowPos(hBox, NULL, rcBox.left - nMore / 2, rcBox.top, rcBox.right - rcBox.left + nMore,
                               rcBox.bottom - rcBox.top, SWP_NOZORDER | SWP_NOACTIVATE);
                nClient = nNeeded;
            }
            const int nLeft = (nClient - (2 * nWidth + nGap)) / 2;
            ::MoveWindow(hYes, nLeft, rcYes.top, nWidth, rcYes.bottom - rcYes.top, TRUE);
            ::MoveWindow(hNo, nLeft + nWidth + nGap, rcNo.top, nWidth, rcNo.bottom - rcNo.top, TRUE);
        }
    }
    return ::CallNextHookEx(g_hBoxHook, nCode, wParam, lParam);
}
}

BOOL CDocumentScriptTrust::IsAllowed(const CString& strPath, const CString& strScript, BOOL bWindow)
{
    if (strScript.IsEmpty())
        return TRUE;
    if (!bWindow) {
        int bHooks = 0;
        g_RegSettings.GetInt(kSection, kDocumentHooks, &bHooks, 0);
        return bHooks != 0;
    }
    const CString strDigest = ScriptDigest(strScript);
    // An unnamed position has no place to keep the answer: it is asked each time it is read.
    if (!strPath.IsEmpty() && !strDigest.IsEmpty()) {
        CString strAnswer;
        g_RegSettings.GetString(kAnswerSection, AnswerName(strPath), &strAnswer, "");
        if (strAnswer.GetLength() > 2 && strAnswer[1] == ' ' && strAnswer.Mid(2) == strDigest)
            return strAnswer[0] == '1';
    }
    BOOL bChosen = FALSE;
    const BOOL bAllowed = Ask(strPath, &bChosen);
    // An answer nobody chose (a run without a user) is not kept: the user is asked next time.
    if (bChosen)
        Remember(strPath, strScript, bAllowed);
    return bAllowed;
}

void CDocumentScriptTrust::Remember(const CString& strPath, const CString& strScript, BOOL bAllowed)
{
    if (strPath.IsEmpty() || strScript.IsEmpty())
        return;
    const CString strDigest = ScriptDigest(strScript);
    if (!strDigest.IsEmpty())
        g_RegSettings.SetString(kAnswerSection, AnswerName(strPath), CString(bAllowed ? "1 " : "0 ") + strDigest);
}

BOOL CDocumentScriptTrust::Ask(const CString& strPath, BOOL* pbChosen)
{
    CString strText(kQuestion);
    if (!strPath.IsEmpty())
        strText += "\n\n" + strPath;
    g_hBoxHook = ::SetWindowsHookExA(WH_CALLWNDPROCRET, &NameButtons, NULL, ::GetCurrentThreadId());
    const int nAnswer = AfxMessageBoxChosen(strText, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, pbChosen);
    if (g_hBoxHook != NULL)
        ::UnhookWindowsHookEx(g_hBoxHook);
    g_hBoxHook = NULL;
    return nAnswer == IDYES;
}

void CDocumentScriptTrust::SetWithheld(int hScript, BOOL bWithheld)
{
    if (bWithheld)
        WithheldSessions().insert(hScript);
    else
        WithheldSessions().erase(hScript);
}

BOOL CDocumentScriptTrust::IsWithheld(int hScript)
{
    return WithheldSessions().count(hScript) != 0;
}
