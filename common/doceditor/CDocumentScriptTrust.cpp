#include "CDocumentScriptTrust.h"

#include <afxwin.h>

#include <cstdio>
#include <set>

#include "CRegSettings.h"
#include "NamedButtonBox.h"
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
    const char* const kButtons[] = { kActivate, kDeactivate };
    return NamedButtonBox(strText, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, kButtons, 2, pbChosen) == IDYES;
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
