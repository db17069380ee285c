// Exported calls of the load-combination generator. Each call takes the library's lock, reports
// itself to the test hook and lets no exception out.
#include "tolvex.h"

#include "CTxNorm.h"
#include "CTxProtocol.h"
#include "CTxSession.h"

#include <CCallRecord.h>
#include <CLibraryLock.h>
#include <CSessionTable.h>

#include <windows.h>

#include <memory>
#include <string>

namespace {

// Every exported call runs its body through this lock's Guard. The first argument given to Guard
// matches the call's failure answer: 0, -1 or an empty text.
CLibraryLock g_lock;
// Created on process attach and deleted on detach. It owns the sessions, which are added as
// unique_ptr, and maps handles to them.
CSessionTable<CTxSession>* g_pSessions = nullptr;
// Set together with g_pHookContext, under the lock, by TOLVEX_SetTestHook. Null means calls are
// not reported.
TOLVEX_TESTHOOK g_pfnHook = nullptr;
void* g_pHookContext = nullptr;

// Hands the hook the call's formatted line, e.g. "GetPsi(1, 8)". That text is only meant to be
// used while the hook runs, because the record is a temporary made by the caller.
void Record(int hSession, const CCallRecord& call)
{
    if (g_pfnHook)
        g_pfnHook(hSession, call.Line().c_str(), g_pHookContext);
}

// Every caller treats a null result as a bad handle and answers its failure value without touching
// any session.
CTxSession* Find(int hSession)
{
    return g_pSessions->Find(hSession);
}

// Maps success to 1 and failure to 0, so every int call that uses it answers 0 for a bad session,
// a bad argument or a refusal by the session.
int Result(bool b)
{
    return b ? 1 : 0;
}

} // namespace

// The lock is initialised before the table exists and deleted only after the table is gone. On
// detach with pReserved set, the process is ending, so cleanup is skipped.
BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_lock.Initialize();
        g_pSessions = new CSessionTable<CTxSession>;
    } else if (dwReason == DLL_PROCESS_DETACH && !pReserved) {
        delete g_pSessions;
        g_pSessions = nullptr;
        g_lock.Delete();
    }
    return TRUE;
}

// Records only after Add, so the hook receives the new handle (0 when none could be made) instead
// of an unknown one.
int TOLVEX_StartSession(void)
{
    return g_lock.Guard(0, [] {
        const int hSession = g_pSessions->Add(std::unique_ptr<CTxSession>(new CTxSession));
        Record(hSession, CCallRecord("StartSession"));
        return hSession;
    });
}

// Records before removing, so the hook sees the call under its handle whether or not the removal
// succeeds.
int TOLVEX_CloseSession(int hSession)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("CloseSession"));
        return Result(g_pSessions->Remove(hSession));
    });
}

int TOLVEX_SetNorm(int hSession, const char* pszNorm)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetNorm").Text(pszNorm));
        CTxSession* p = Find(hSession);
        return Result(p && p->SetNorm(pszNorm));
    });
}

int TOLVEX_GetNumOfLastGruppen(int hSession)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("GetNumOfLastGruppen"));
        // The group count is the same for every code, so the session is only checked for validity.
        return Find(hSession) ? static_cast<int>(CTxNorm::NumGroups) : 0;
    });
}

const char* TOLVEX_GetLastGruppe(int hSession, int nGruppe)
{
    return g_lock.Guard<const char*>("", [=] {
        Record(hSession, CCallRecord("GetLastGruppe").Int(nGruppe));
        // GroupName is null outside the group range, and that case becomes "".
        const char* psz = Find(hSession) ? CTxNorm::GroupName(nGruppe) : nullptr;
        return psz ? psz : "";
    });
}

// A group's kind equals its index, so a valid index comes back unchanged. For example, group 4
// gives 4 and group 7 gives -1.
int TOLVEX_GetLastGruppeType(int hSession, int nGruppe)
{
    return g_lock.Guard(-1, [=] {
        Record(hSession, CCallRecord("GetLastGruppeType").Int(nGruppe));
        return Find(hSession) && CTxNorm::GroupName(nGruppe) ? nGruppe : -1;
    });
}

int TOLVEX_SetLastGruppe(int hSession, const char* pszName)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetLastGruppe").Text(pszName));
        CTxSession* p = Find(hSession);
        return Result(p && p->SetLastGruppe(pszName));
    });
}

int TOLVEX_GetNumOfLastKat(int hSession)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("GetNumOfLastKat"));
        CTxSession* p = Find(hSession);
        return p ? p->NumLastKat() : 0;
    });
}

const char* TOLVEX_GetLastKat(int hSession, int nKat)
{
    return g_lock.Guard<const char*>("", [=] {
        Record(hSession, CCallRecord("GetLastKat").Int(nKat));
        CTxSession* p = Find(hSession);
        const char* psz = p ? p->LastKat(nKat) : nullptr;
        return psz ? psz : "";
    });
}

// The session fills both factors for any kind and proof, so this answers 1 whenever the session
// exists and pGamma is not null. pGamma must hold two doubles.
int TOLVEX_GetGamma(int hSession, int nArt, int nNachweis, double* pGamma)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("GetGamma").Int(nArt).Int(nNachweis));
        CTxSession* p = Find(hSession);
        if (!p || !pGamma)
            return 0;
        p->GetGamma(nArt, nNachweis, pGamma);
        return 1;
    });
}

// pPsi must hold three doubles. On failure it is left untouched.
int TOLVEX_GetPsi(int hSession, int nGruppe, int nKat, double* pPsi)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("GetPsi").Int(nGruppe).Int(nKat));
        CTxSession* p = Find(hSession);
        return Result(p && pPsi && p->GetPsi(nGruppe, nKat, pPsi));
    });
}

int TOLVEX_ClearLFEW(int hSession)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("ClearLFEW"));
        CTxSession* p = Find(hSession);
        if (p)
            p->ClearLFEW();
        return Result(p != nullptr);
    });
}

// Any nonzero int counts as true, as it does for the other flag arguments.
int TOLVEX_SetNoGammaPsi(int hSession, int bFlag)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetNoGammaPsi").Int(bFlag));
        CTxSession* p = Find(hSession);
        if (p)
            p->SetNoGammaPsi(bFlag != 0);
        return Result(p != nullptr);
    });
}

int TOLVEX_SetLastfall(int hSession, int nLastfall, int nEinw)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetLastfall").Int(nLastfall).Int(nEinw));
        CTxSession* p = Find(hSession);
        return Result(p && p->SetLastfall(nLastfall, nEinw));
    });
}

int TOLVEX_DefEinw(int hSession, int nEinw, int nGruppe, int nKat, int bFlag)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("DefEinw").Int(nEinw).Int(nGruppe).Int(nKat).Int(bFlag));
        CTxSession* p = Find(hSession);
        return Result(p && p->DefEinw(nEinw, nGruppe, nKat, bFlag != 0));
    });
}

int TOLVEX_SetAlternativGruppe(int hSession, int nEinw, int nGruppe)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetAlternativGruppe").Int(nEinw).Int(nGruppe));
        CTxSession* p = Find(hSession);
        return Result(p && p->SetAlternativGruppe(nEinw, nGruppe));
    });
}

int TOLVEX_SetVariable(int hSession, const char* pszName, double dValue)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetVariable").Text(pszName).General(dValue));
        CTxSession* p = Find(hSession);
        return Result(p && p->SetVariable(pszName, dValue));
    });
}

int TOLVEX_EnableNachweis(int hSession, int nNachweis, int bFlag)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("EnableNachweis").Int(nNachweis).Int(bFlag));
        CTxSession* p = Find(hSession);
        return Result(p && p->EnableNachweis(nNachweis, bFlag != 0));
    });
}

// On failure the session has no combinations, so GetNumOfKombi then answers 0.
int TOLVEX_Calc(int hSession)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("Calc"));
        CTxSession* p = Find(hSession);
        return Result(p && p->Calc());
    });
}

int TOLVEX_GetNumOfKombi(int hSession)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("GetNumOfKombi"));
        CTxSession* p = Find(hSession);
        return p ? static_cast<int>(p->Kombis().size()) : 0;
    });
}

const char* TOLVEX_GetKombiTypStr(int hSession, int nKombi)
{
    return g_lock.Guard<const char*>("", [=] {
        Record(hSession, CCallRecord("GetKombiTypStr").Int(nKombi));
        CTxSession* p = Find(hSession);
        // The index is checked before the vector is used. The returned pointer points into the
        // session's stored string.
        if (!p || nKombi < 0 || nKombi >= static_cast<int>(p->Kombis().size()))
            return "";
        return p->Kombis()[nKombi].strArt.c_str();
    });
}

const char* TOLVEX_GetKombiStr(int hSession, int nKombi)
{
    return g_lock.Guard<const char*>("", [=] {
        Record(hSession, CCallRecord("GetKombiStr").Int(nKombi));
        CTxSession* p = Find(hSession);
        if (!p || nKombi < 0 || nKombi >= static_cast<int>(p->Kombis().size()))
            return "";
        return p->Kombis()[nKombi].strRegel.c_str();
    });
}

// This count is the length that TOLVEX_GetKombi writes into pFaktoren, so callers must size the
// array from it.
int TOLVEX_GetNumOfFaktoren(int hSession)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("GetNumOfFaktoren"));
        CTxSession* p = Find(hSession);
        return p ? p->NumFaktoren() : 0;
    });
}

int TOLVEX_GetKombi(int hSession, int nKombi, double* pFaktoren)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("GetKombi").Int(nKombi));
        CTxSession* p = Find(hSession);
        return Result(p && p->GetKombi(nKombi, pFaktoren));
    });
}

// Sets the count first. SetKombiStr and SetKombiTypStr then address the combinations 0 to count -
// 1.
int TOLVEX_SetNumOfKombi(int hSession, int nKombi)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetNumOfKombi").Int(nKombi));
        CTxSession* p = Find(hSession);
        return Result(p && p->SetNumOfKombi(nKombi));
    });
}

int TOLVEX_SetKombiStr(int hSession, int nKombi, const char* pszRegel)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetKombiStr").Int(nKombi).Text(pszRegel));
        CTxSession* p = Find(hSession);
        return Result(p && p->SetKombiStr(nKombi, pszRegel));
    });
}

int TOLVEX_SetKombiTypStr(int hSession, int nKombi, const char* pszArt)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("SetKombiTypStr").Int(nKombi).Text(pszArt));
        CTxSession* p = Find(hSession);
        return Result(p && p->SetKombiTypStr(nKombi, pszArt));
    });
}

// With neither part requested, this answers 0 before the file is created or opened.
int TOLVEX_Protokoll(int hSession, int bGammaPsi, int bKombRegeln, const char* pszFile)
{
    return g_lock.Guard(0, [=] {
        Record(hSession, CCallRecord("Protokoll").Int(bGammaPsi).Int(bKombRegeln).Text(pszFile));
        CTxSession* p = Find(hSession);
        if (!p || (!bGammaPsi && !bKombRegeln))
            return 0;
        return Result(CTxProtocol::Write(*p, bGammaPsi != 0, bKombRegeln != 0, pszFile));
    });
}

// This call is not recorded. The lambda returns 0 only to give Guard a result type.
void TOLVEX_SetTestHook(TOLVEX_TESTHOOK pfnHook, void* pContext)
{
    g_lock.Guard(0, [=] {
        g_pfnHook = pfnHook;
        g_pHookContext = pContext;
        return 0;
    });
}
