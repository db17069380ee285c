// Exported calls of the script engine. Each call takes the library's lock, reports itself to
// the test hook and lets no exception out.
#include "makrel.h"

#include "CMkEditorDlg.h"
#include "CMkSession.h"

#include <CCallRecord.h>
#include <CLibraryLock.h>
#include <CSessionTable.h>

#include <windows.h>

#include <memory>
#include <string>

namespace {

// One lock for the whole library; every exported call runs inside g_lock.Guard.
CLibraryLock g_lock;
// Created at process attach and never deleted in this file.
CSessionTable<CMkSession>* g_pSessions = nullptr;
// The test recorder and its context, set only by MAKREL_SetTestHook under the lock.
MAKREL_TESTHOOK g_pfnHook = nullptr;
void* g_pHookContext = nullptr;

void Record(int hSession, const CCallRecord& call)
{
    // Without a recorder the call record is built but not handed on.
    if (g_pfnHook)
        g_pfnHook(hSession, call.Line().c_str(), g_pHookContext);
}

CMkSession* Find(int hSession)
{
    return g_pSessions->Find(hSession);
}

const char* Returned(CMkSession* pSession, const std::string& str)
{
    // The text is copied into the session so the returned pointer stays valid after this call's
    // locals are gone, until the session's next returned text replaces it.
    pSession->m_strReturned = str;
    return pSession->m_strReturned.c_str();
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    // pReserved is non-null at process termination, so only a library unloaded by FreeLibrary
    // clears the table pointer and deletes the lock.
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_lock.Initialize();
        g_pSessions = new CSessionTable<CMkSession>;
    } else if (dwReason == DLL_PROCESS_DETACH && !pReserved) {
        // The engines belong to COM, which may be gone already at process end: leave them.
        g_pSessions = nullptr;
        g_lock.Delete();
    }
    return TRUE;
}

int MAKREL_StartSession(void)
{
    return g_lock.Guard(0, [] {
        std::unique_ptr<CMkSession> pSession(new CMkSession);
        // A session whose engine cannot start is freed by the unique_ptr, gets no handle and is
        // not recorded.
        if (!pSession->Start())
            return 0;
        const int hSession = g_pSessions->Add(std::move(pSession));
        // Recorded after Add so that the recorder sees the new handle.
        Record(hSession, CCallRecord("StartSession"));
        return hSession;
    });
}

int MAKREL_EndSession(int hSession)
{
    return g_lock.Guard(0, [=] {
        // Recorded before Remove, so the recorder sees an end even for an unknown handle.
        Record(hSession, CCallRecord("EndSession"));
        return g_pSessions->Remove(hSession) ? 1 : 0;
    });
}

int MAKREL_ClearSession(int hSession)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("ClearSession"));
        CMkSession* pSession = Find(hSession);
        return pSession != nullptr && pSession->Clear() ? 1 : 0;
    });
}

int MAKREL_LoadMacroFile(int hSession, const char* pszPath)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("LoadMacroFile").Text(pszPath));
        CMkSession* pSession = Find(hSession);
        // A null path becomes "", which fopen cannot open, so the session reports an unreadable
        // file.
        return pSession != nullptr && pSession->LoadFile(pszPath != nullptr ? pszPath : "") ? 1 : 0;
    });
}

int MAKREL_AddMacro(int hSession, const char* pszText)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("AddMacro").Text(pszText));
        CMkSession* pSession = Find(hSession);
        return pSession != nullptr && pSession->AddText(pszText != nullptr ? pszText : "") ? 1 : 0;
    });
}

const char* MAKREL_GetLastError(int hSession, int* pnLine, int* pnColumn)
{
    return g_lock.Guard<const char*>("", [=] {
        CMkSession* pSession = Find(hSession);
        int nLine = -1;
        int nColumn = -1;
        // The pointer points into the session's error text; this call is not recorded and changes
        // nothing.
        const char* pszError = pSession != nullptr ? pSession->LastError(nLine, nColumn).c_str() : "";
        if (pnLine != nullptr)
            *pnLine = nLine;
        if (pnColumn != nullptr)
            *pnColumn = nColumn;
        return pszError;
    });
}

const char* MAKREL_EditMacro(int hSession, const char* pszText, const char* pszError, int nLine, int nColumn)
{
    return g_lock.Guard<const char*>("", [=] {
        Record(hSession, CCallRecord("EditMacro").Text(pszText).Text(pszError).Int(nLine).Int(nColumn));
        CMkSession* pSession = Find(hSession);
        // An unknown session answers "" without opening the editor.
        if (pSession == nullptr)
            return "";
        const std::string strText = pszText != nullptr ? pszText : "";
        std::string strResult;
        // Under test the editor opens no window.
        if (g_pfnHook == nullptr &&
            CMkEditorDlg::Edit(GetActiveWindow(), strText, pszError != nullptr ? pszError : "", nLine, nColumn,
                               strResult))
            return Returned(pSession, strResult);
        // When the edit is cancelled, or under test, the input text itself is handed back.
        return Returned(pSession, strText);
    });
}

double MAKREL_Execute(int hSession, const char* pszStatement)
{
    return g_lock.Guard(0.0, [=] {
        Record(hSession, CCallRecord("Execute").Text(pszStatement));
        CMkSession* pSession = Find(hSession);
        // A null statement is run as the empty statement.
        return pSession != nullptr ? pSession->Execute(pszStatement != nullptr ? pszStatement : "") : 0.0;
    });
}

const char* MAKREL_GetStrResult(int hSession)
{
    return g_lock.Guard<const char*>("", [=] {
        CMkSession* pSession = Find(hSession);
        // Not recorded; the pointer points into the session's string result.
        return pSession != nullptr ? pSession->StrResult().c_str() : "";
    });
}

void MAKREL_SetTestHook(MAKREL_TESTHOOK pfnHook, void* pContext)
{
    g_lock.Guard(0, [=] {
        // Both are set together under the lock, so a recording call never sees one without the
        // other.
        g_pfnHook = pfnHook;
        g_pHookContext = pContext;
        return 0;
    });
}
