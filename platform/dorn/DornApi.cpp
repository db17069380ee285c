// Exported calls of the cross-section library. Each call takes the library's lock, reports
// itself to the test hook, checks its arguments and lets no exception out: failure is -1.
#include "dorn.h"

#include "CDnDatabase.h"
#include "CDnSection.h"

#include <CCallRecord.h>
#include <CLibraryLock.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

const int kFail = -1;
// Room of the callers' name and path buffers, with the terminating zero.
const size_t kBufferSize = 260;
// Most objects and databases alive at once: a caller that never deletes runs out, not the heap.
const size_t kMaxObjects = 100000;
const size_t kMaxDatabases = 1000;
const int kDecimals = 4;

// Shared state of the library: every access goes through g_lock, and the two handle maps exist
// only between process attach and detach in DllMain.
CLibraryLock g_lock;
std::map<int, std::unique_ptr<CDnDatabase>>* g_pDatabases = nullptr;
std::map<int, std::unique_ptr<CDnSection>>* g_pObjects = nullptr;
// The last handle given out per map; NextHandle carries on from here, so a freed handle is not
// given out again until the counter wraps.
int g_nLastDatabase = 0;
int g_nLastObject = 0;
DORN_TESTHOOK g_pfnHook = nullptr;
void* g_pHookContext = nullptr;

// Builds no text itself: the caller's CCallRecord supplies the line, and without a hook it is
// dropped unused.
void Record(const CCallRecord& call)
{
    if (g_pfnHook)
        g_pfnHook(call.Line().c_str(), g_pHookContext);
}

// Null for any handle not in the map; handles 0 and below never are, since NextHandle starts at 1.
CDnDatabase* FindDatabase(int hDb)
{
    const auto it = g_pDatabases->find(hDb);
    return it == g_pDatabases->end() ? nullptr : it->second.get();
}

CDnSection* FindObject(int hObj)
{
    const auto it = g_pObjects->find(hObj);
    return it == g_pObjects->end() ? nullptr : it->second.get();
}

// The next free handle after nLast (handles count from 1 and are not reused soon).
template <typename Map>
int NextHandle(const Map& map, int& nLast)
{
    do {
        // Wraps to 1 at 0x7FFFFFF0, so the counter never overflows, and skips handles still alive:
        // with nLast 5 and handle 6 open, the answer is 7. The loop ends because the maps are
        // capped at kMaxObjects or kMaxDatabases, far below the handle range.
        nLast = nLast >= 0x7FFFFFF0 ? 1 : nLast + 1;
    } while (map.count(nLast));
    return nLast;
}

// A name or path into a caller's 260-character buffer.
void CopyOut(char* pszBuffer, const std::string& str)
{
    // Truncates to 259 characters plus the zero: a 300-character path copies 259. The caller's
    // buffer must hold kBufferSize bytes.
    const size_t n = str.size() < kBufferSize ? str.size() : kBufferSize - 1;
    memcpy(pszBuffer, str.data(), n);
    pszBuffer[n] = '\0';
}

// Each exported int call runs its body through this, so the body runs under g_lock with kFail as
// the answer the lock's Guard falls back to.
template <typename F>
int Guard(F call)
{
    return g_lock.Guard(kFail, call);
}

// Turns a chain of checks into the API's 0 or -1.
int Result(bool b)
{
    return b ? 0 : kFail;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    // The maps are heap objects made here, so they exist before any exported call can reach them.
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_lock.Initialize();
        g_pDatabases = new std::map<int, std::unique_ptr<CDnDatabase>>;
        g_pObjects = new std::map<int, std::unique_ptr<CDnSection>>;
    } else if (dwReason == DLL_PROCESS_DETACH && !pReserved) {
        // The documents of databases left open go with the document library.
        for (auto& entry : *g_pDatabases)
            entry.second.release();
        // Runs only on an unload with a null pReserved; at process exit nothing here is freed.
        delete g_pDatabases;
        g_pDatabases = nullptr;
        // Destroying the map deletes every section object still alive.
        delete g_pObjects;
        g_pObjects = nullptr;
        // The lock goes last, after both maps are gone.
        g_lock.Delete();
    }
    return TRUE;
}

int DORN_DB_Open(const char* pszPath, int nMode)
{
    return Guard([=] {
        Record(CCallRecord("DB_Open").Text(pszPath).Int(nMode));
        // The cap is checked before the file is touched, so a full table never opens it.
        if (g_pDatabases->size() >= kMaxDatabases)
            return kFail;
        std::unique_ptr<CDnDatabase> pDb(CDnDatabase::Open(pszPath, nMode));
        if (!pDb)
            return kFail;
        // A handle is drawn only after a successful open, so failed opens use up no handle
        // numbers.
        const int hDb = NextHandle(*g_pDatabases, g_nLastDatabase);
        (*g_pDatabases)[hDb] = std::move(pDb);
        return hDb;
    });
}

int DORN_DB_Close(int hDb)
{
    return Guard([=] {
        Record(CCallRecord("DB_Close").Int(hDb));
        // erase counts removed entries, so an unknown handle answers -1.
        return Result(g_pDatabases->erase(hDb) != 0);
    });
}

int DORN_DB_GetFirstFolderMember(int hDb, const char* pszFolder, char* pszName)
{
    return Guard([=] {
        Record(CCallRecord("DB_GetFirstFolderMember").Int(hDb).Text(pszFolder));
        CDnDatabase* pDb = FindDatabase(hDb);
        if (!pDb || !pszName)
            return kFail;
        std::string strName;
        const int nKind = pDb->GetFirstMember(pszFolder, strName);
        // The name buffer is written only for a member found; the kind is passed back as
        // GetFirstMember gives it.
        if (nKind != CDnDatabase::MemberEnd)
            CopyOut(pszName, strName);
        return nKind;
    });
}

int DORN_DB_GetNextFolderMember(int hDb, char* pszName)
{
    return Guard([=] {
        Record(CCallRecord("DB_GetNextFolderMember").Int(hDb));
        CDnDatabase* pDb = FindDatabase(hDb);
        if (!pDb || !pszName)
            return kFail;
        std::string strName;
        const int nKind = pDb->GetNextMember(strName);
        // As in GetFirstFolderMember, the buffer stays untouched at the end of the folder.
        if (nKind != CDnDatabase::MemberEnd)
            CopyOut(pszName, strName);
        return nKind;
    });
}

int DORN_DB_GetFilePath(int hDb, char* pszPath)
{
    return Guard([=] {
        Record(CCallRecord("DB_GetFilePath").Int(hDb));
        CDnDatabase* pDb = FindDatabase(hDb);
        if (!pDb || !pszPath)
            return kFail;
        CopyOut(pszPath, pDb->GetPath());
        return 0;
    });
}

int DORN_DB_FindFirstMember(int hDb, const char* pszName, char* pszPath)
{
    return Guard([=] {
        Record(CCallRecord("DB_FindFirstMember").Int(hDb).Text(pszName));
        CDnDatabase* pDb = FindDatabase(hDb);
        if (!pDb || !pszPath)
            return kFail;
        std::string strPath;
        // Not found answers 0 rather than -1 and leaves pszPath untouched; pszName goes on
        // unchecked.
        if (!pDb->FindFirstMember(pszName, strPath))
            return 0;
        CopyOut(pszPath, strPath);
        return 1;
    });
}

int DORN_DB_GetProject(int hDb, const char* pszPath, int hObj)
{
    return Guard([=] {
        Record(CCallRecord("DB_GetProject").Int(hDb).Text(pszPath).Int(hObj));
        CDnDatabase* pDb = FindDatabase(hDb);
        CDnSection* pObj = FindObject(hObj);
        // Short-circuit: LoadProject runs only once both handles resolve.
        return Result(pDb && pObj && pDb->LoadProject(pszPath, *pObj));
    });
}

int DORN_DB_DeleteProject(int hDb, const char* pszPath)
{
    return Guard([=] {
        Record(CCallRecord("DB_DeleteProject").Int(hDb).Text(pszPath));
        CDnDatabase* pDb = FindDatabase(hDb);
        return Result(pDb && pDb->DeleteProject(pszPath));
    });
}

int DORN_DB_AddProject(int hDb, const char* pszPath, int hObj)
{
    return Guard([=] {
        Record(CCallRecord("DB_AddProject").Int(hDb).Text(pszPath).Int(hObj));
        CDnDatabase* pDb = FindDatabase(hDb);
        CDnSection* pObj = FindObject(hObj);
        // The false flag is the only difference from DORN_DB_SetProject.
        return Result(pDb && pObj && pDb->StoreProject(pszPath, *pObj, false));
    });
}

int DORN_DB_SetProject(int hDb, const char* pszPath, int hObj)
{
    return Guard([=] {
        Record(CCallRecord("DB_SetProject").Int(hDb).Text(pszPath).Int(hObj));
        CDnDatabase* pDb = FindDatabase(hDb);
        CDnSection* pObj = FindObject(hObj);
        return Result(pDb && pObj && pDb->StoreProject(pszPath, *pObj, true));
    });
}

int DORN_DB_MakeFolder(int hDb, const char* pszPath)
{
    return Guard([=] {
        Record(CCallRecord("DB_MakeFolder").Int(hDb).Text(pszPath));
        CDnDatabase* pDb = FindDatabase(hDb);
        // Only this write call rejects a null path here; DeleteProject and Save pass theirs on,
        // and Save treats null as its own file.
        return Result(pDb && pszPath && pDb->MakeFolder(pszPath));
    });
}

int DORN_DB_Save(int hDb, const char* pszPath)
{
    return Guard([=] {
        Record(CCallRecord("DB_Save").Int(hDb).Text(pszPath));
        CDnDatabase* pDb = FindDatabase(hDb);
        return Result(pDb && pDb->Save(pszPath));
    });
}

int DORN_PRO_Create(void)
{
    return Guard([=] {
        Record(CCallRecord("PRO_Create"));
        if (g_pObjects->size() >= kMaxObjects)
            return kFail;
        // The object count is capped first, which also keeps NextHandle's search finite.
        const int hObj = NextHandle(*g_pObjects, g_nLastObject);
        (*g_pObjects)[hObj].reset(new CDnSection);
        return hObj;
    });
}

int DORN_PRO_Init(int hObj, int nFlag)
{
    return Guard([=] {
        Record(CCallRecord("PRO_Init").Int(hObj).Int(nFlag));
        CDnSection* pObj = FindObject(hObj);
        if (!pObj)
            return kFail;
        // nFlag is recorded but otherwise unused.
        pObj->Clear();
        return 0;
    });
}

int DORN_PRO_Delete(int hObj)
{
    return Guard([=] {
        Record(CCallRecord("PRO_Delete").Int(hObj));
        // Success answers the deleted handle itself, not 0.
        return g_pObjects->erase(hObj) ? hObj : kFail;
    });
}

int DORN_PRO_Calculate(int hObj)
{
    return Guard([=] {
        Record(CCallRecord("PRO_Calculate").Int(hObj));
        CDnSection* pObj = FindObject(hObj);
        return Result(pObj && pObj->Calculate());
    });
}

int DORN_PRO_Move(int hObj, double dy, double dz)
{
    return Guard([=] {
        Record(CCallRecord("PRO_Move").Int(hObj).Fixed(dy, kDecimals).Fixed(dz, kDecimals));
        CDnSection* pObj = FindObject(hObj);
        // NaN, infinities and shifts beyond 1e6 cm are rejected before anything moves: dy = 2e6
        // answers -1 and leaves the section as it was.
        if (!pObj || !std::isfinite(dy) || !std::isfinite(dz) || std::fabs(dy) > 1e6 || std::fabs(dz) > 1e6)
            return kFail;
        pObj->Move(dy, dz);
        return 0;
    });
}

int DORN_PRO_GetDrawingPoints(int hObj, DORN_DRAWPT* pPoints, int* pCount)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetDrawingPoints").Int(hObj).Text(pPoints ? "array" : nullptr));
        CDnSection* pObj = FindObject(hObj);
        if (!pObj || !pCount)
            return kFail;
        const std::vector<DORN_DRAWPT> points = pObj->GetOutline();
        // The room is read before *pCount is overwritten, because one int serves as both input and
        // output.
        const int nRoom = *pCount;
        *pCount = static_cast<int>(points.size());
        if (points.empty())
            return kFail;
        // A null array makes this a count query that answers 0.
        if (!pPoints)
            return 0;
        if (nRoom < static_cast<int>(points.size()))
            return kFail;
        memcpy(pPoints, points.data(), points.size() * sizeof(DORN_DRAWPT));
        return 0;
    });
}

int DORN_PRO_GetResultGqs(int hObj, DORN_GQS* pGqs)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetResultGqs").Int(hObj));
        CDnSection* pObj = FindObject(hObj);
        // Uncalculated sections fail here, so stale or empty values are never handed out.
        if (!pObj || !pGqs || !pObj->IsCalculated())
            return kFail;
        *pGqs = pObj->GetGqs();
        return 0;
    });
}

int DORN_PRO_GetResultSqs(int hObj, DORN_SQS* pSqs)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetResultSqs").Int(hObj));
        CDnSection* pObj = FindObject(hObj);
        // The values go into a local first, so the caller's record is written only once GetSqs has
        // succeeded.
        DORN_SQS sqs;
        if (!pObj || !pSqs || !pObj->GetSqs(sqs))
            return kFail;
        *pSqs = sqs;
        return 0;
    });
}

int DORN_PRO_GetnTqs(int hObj)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetnTqs").Int(hObj));
        CDnSection* pObj = FindObject(hObj);
        if (!pObj)
            return kFail;
        // A calculated section has exactly one part, numbered 0.
        return pObj->IsCalculated() ? 1 : 0;
    });
}

int DORN_PRO_GetnTqe(int hObj, int nPart)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetnTqe").Int(hObj).Int(nPart));
        CDnSection* pObj = FindObject(hObj);
        // Only part 0 exists, so any other part number fails.
        if (!pObj || !pObj->IsCalculated() || nPart != 0)
            return kFail;
        return static_cast<int>(pObj->GetPlates().size());
    });
}

int DORN_PRO_GetResultTqs(int hObj, int nPart, DORN_RESULT* pTqs)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetResultTqs").Int(hObj).Int(nPart));
        CDnSection* pObj = FindObject(hObj);
        if (!pObj || !pTqs || !pObj->IsCalculated() || nPart != 0)
            return kFail;
        *pTqs = pObj->GetPart();
        return 0;
    });
}

int DORN_PRO_GetResultTqe(int hObj, int nPart, int nPlate, DORN_RESULT* pTqe)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetResultTqe").Int(hObj).Int(nPart).Int(nPlate));
        CDnSection* pObj = FindObject(hObj);
        // Valid plate indexes run from 0 to the part's plate count minus one, the value that
        // DORN_PRO_GetnTqe reports.
        if (!pObj || !pTqe || !pObj->IsCalculated() || nPart != 0 || nPlate < 0
            || nPlate >= static_cast<int>(pObj->GetPlates().size()))
            return kFail;
        *pTqe = pObj->GetPlates()[nPlate];
        return 0;
    });
}

int DORN_PRO_GetnWLine(int hObj)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetnWLine").Int(hObj));
        CDnSection* pObj = FindObject(hObj);
        // A valid handle never answers -1 here; a section without wall lines answers 0.
        return pObj ? static_cast<int>(pObj->GetWallLines().size()) : kFail;
    });
}

int DORN_PRO_GetWLine(int hObj, int nIndex, DORN_WLINE* pLine)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetWLine").Int(hObj).Int(nIndex));
        CDnSection* pObj = FindObject(hObj);
        if (!pObj || !pLine || nIndex < 0 || nIndex >= static_cast<int>(pObj->GetWallLines().size()))
            return kFail;
        *pLine = pObj->GetWallLines()[nIndex].line;
        return 0;
    });
}

int DORN_PRO_AddWLine(int hObj, DORN_WLINE line)
{
    return Guard([=] {
        // Only the first byte of the lead is recorded; bytes 1 to 7 do not appear in the line.
        Record(CCallRecord("PRO_AddWLine")
                   .Int(hObj)
                   .Fixed(line.y1, kDecimals)
                   .Fixed(line.z1, kDecimals)
                   .Fixed(line.y2, kDecimals)
                   .Fixed(line.z2, kDecimals)
                   .Fixed(line.t1, kDecimals)
                   .Fixed(line.t2, kDecimals)
                   .Fixed(line.p1, kDecimals)
                   .Fixed(line.p2, kDecimals)
                   .Fixed(line.p3, kDecimals)
                   .Fixed(line.p4, kDecimals)
                   .Int(line.lead[0]));
        CDnSection* pObj = FindObject(hObj);
        // Each new wall line starts in group {0, 0} with parameter 0; SetWLineGroup and
        // SetWLineParam change them later.
        const DORN_WLINEGROUP group = { 0, 0 };
        // AddWallLine does the validation, and its index or -1 is passed through unchanged.
        return pObj ? pObj->AddWallLine(line, group, 0.0) : kFail;
    });
}

int DORN_PRO_GetWLineGroup(int hObj, int nIndex, DORN_WLINEGROUP* pGroup)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetWLineGroup").Int(hObj).Int(nIndex));
        CDnSection* pObj = FindObject(hObj);
        if (!pObj || !pGroup || nIndex < 0 || nIndex >= static_cast<int>(pObj->GetWallLines().size()))
            return kFail;
        *pGroup = pObj->GetWallLines()[nIndex].group;
        return 0;
    });
}

int DORN_PRO_SetWLineGroup(int hObj, int nFrom, int nTo, DORN_WLINEGROUP* pGroup)
{
    return Guard([=] {
        Record(CCallRecord("PRO_SetWLineGroup").Int(hObj).Int(nFrom).Int(nTo));
        CDnSection* pObj = FindObject(hObj);
        // The range is inclusive and is checked in full before any write, so a bad nTo changes
        // nothing: nFrom 2 and nTo 4 set three lines.
        if (!pObj || !pGroup || nFrom < 0 || nTo < nFrom || nTo >= static_cast<int>(pObj->GetWallLines().size()))
            return kFail;
        for (int i = nFrom; i <= nTo; ++i)
            pObj->WallLines()[i].group = *pGroup;
        return 0;
    });
}

int DORN_PRO_GetWLineParam(int hObj, int nIndex, double* pParam)
{
    return Guard([=] {
        Record(CCallRecord("PRO_GetWLineParam").Int(hObj).Int(nIndex));
        CDnSection* pObj = FindObject(hObj);
        if (!pObj || !pParam || nIndex < 0 || nIndex >= static_cast<int>(pObj->GetWallLines().size()))
            return kFail;
        *pParam = pObj->GetWallLines()[nIndex].param;
        return 0;
    });
}

int DORN_PRO_SetWLineParam(int hObj, int nFrom, int nTo, double dParam)
{
    return Guard([=] {
        Record(CCallRecord("PRO_SetWLineParam").Int(hObj).Int(nFrom).Int(nTo).Fixed(dParam, kDecimals));
        CDnSection* pObj = FindObject(hObj);
        // Unlike the group, the parameter must be finite; NaN or an infinity changes no line.
        if (!pObj || !std::isfinite(dParam) || nFrom < 0 || nTo < nFrom
            || nTo >= static_cast<int>(pObj->GetWallLines().size()))
            return kFail;
        for (int i = nFrom; i <= nTo; ++i)
            pObj->WallLines()[i].param = dParam;
        return 0;
    });
}

void DORN_SetTestHook(DORN_TESTHOOK pfnHook, void* pContext)
{
    // Hook and context change together under the lock, so a recorded call never pairs one hook
    // with another's context; 0 is only the unused answer of the void call.
    g_lock.Guard(0, [=] {
        g_pfnHook = pfnHook;
        g_pHookContext = pContext;
        return 0;
    });
}
