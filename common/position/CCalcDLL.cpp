#include "CCalcDLL.h"

#include <afxwin.h>

#include <tervan.h>

#include "CException.h"
#include "PlainFileName.h"
#include "SystemFolders.h"

namespace
{
// Texts, translation section "CalcDLL".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "CalcDLL";
const char* const kMsgLibraryNotFound = "Die dll '%s' wurde nicht gefunden!";
const char* const kMsgRoutineNotFound = "Die Funktion '%s' in der dll '%s' wurde nicht gefunden!";
const char* const kMsgCallFailed =
    "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!";
const char* const kMsgRoutineFailed = "Fehler in der Rechenroutine.";

// The host program: a routine named for it is one of its own exports.
const char* const kHostExe = "kalvon2005.exe";

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

void ShowMessage(const CString& strText)
{
    AfxMessageBox(strText, MB_OK);
}

CALCROUTINE FindRoutine(HMODULE hModule, const char* pszRoutine)
{
    if (hModule == NULL || pszRoutine == NULL || *pszRoutine == '\0')
        return NULL;
    return reinterpret_cast<CALCROUTINE>(reinterpret_cast<void*>(GetProcAddress(hModule, pszRoutine)));
}
}

CCalcDLL::CCalcDLL(const char* pszLibrary, const char* pszRoutine)
    : m_hLibrary(NULL), m_pfnRoutine(NULL)
{
    const CString strLibrary = pszLibrary != NULL ? pszLibrary : "";
    if (strLibrary.CompareNoCase(kHostExe) == 0) {
        // By name among the host's exports; an address written in a program file is never called.
        m_pfnRoutine = FindRoutine(GetModuleHandleA(NULL), pszRoutine);
        return;
    }

    // By full path from the program folder only: the current folder is a project folder, and
    // the names come from program files.
    if (IsPlainFileName(strLibrary))
        m_hLibrary = LoadLibraryExA(GetProgDir() + "\\" + strLibrary, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);

    CString strText;
    if (m_hLibrary == NULL) {
        strText.Format(Translate(kMsgLibraryNotFound), (LPCSTR)strLibrary);
        ShowMessage(strText);
        return;
    }
    m_pfnRoutine = FindRoutine(m_hLibrary, pszRoutine);
    if (m_pfnRoutine == NULL) {
        strText.Format(Translate(kMsgRoutineNotFound), pszRoutine != NULL ? pszRoutine : "",
                       (LPCSTR)strLibrary);
        ShowMessage(strText);
    }
}

CCalcDLL::~CCalcDLL()
{
    if (m_hLibrary != NULL)
        FreeLibrary(m_hLibrary);
}

void CCalcDLL::Call(int hDoc, int nFlag)
{
    if (m_hLibrary == NULL && m_pfnRoutine != NULL) {
        // The host's own routine: the calculation sequence's handler guards it.
        m_pfnRoutine(hDoc, nFlag);
        return;
    }
    try {
        if (m_hLibrary != NULL && m_pfnRoutine != NULL)
            m_pfnRoutine(hDoc, nFlag);
        else
            ShowMessage(Translate(kMsgCallFailed));
    }
    catch (CException* pException) {
        pException->Delete();
        ShowMessage(Translate(kMsgRoutineFailed));
    }
    catch (...) {
        ShowMessage(Translate(kMsgRoutineFailed));
    }
}
