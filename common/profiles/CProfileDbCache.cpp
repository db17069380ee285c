/*
 * Shares database handles among users. Each mode-and-path key opens its file once and counts its
 * holders, Release closes the file when the last holder goes, and CloseAll closes everything. The
 * module's single instance lives in raw storage that is built and destroyed explicitly.
 */
#include "CProfileDbCache.h"

#include <new>

#include <dorn.h>

namespace {

// These are raw bytes, so no constructor or destructor runs at static start-up or exit; only
// BuildGlobal and DestroyGlobal create and end the object.
alignas(CProfileDbCache) unsigned char g_cacheStorage[sizeof(CProfileDbCache)];
bool g_bCacheBuilt = false;

}  // namespace

CProfileDbCache& g_ProfileDbCache = *reinterpret_cast<CProfileDbCache*>(g_cacheStorage);

void CProfileDbCache::BuildGlobal()
{
    // A repeated call would construct over live maps, so it returns without doing anything.
    if (g_bCacheBuilt)
        return;
    new (g_cacheStorage) CProfileDbCache();
    g_bCacheBuilt = true;
}

void CProfileDbCache::DestroyGlobal()
{
    if (!g_bCacheBuilt)
        return;
    g_bCacheBuilt = false;
    reinterpret_cast<CProfileDbCache*>(g_cacheStorage)->~CProfileDbCache();
}

bool CProfileDbCache::IsGlobalBuilt()
{
    return g_bCacheBuilt;
}

CProfileDbCache::CProfileDbCache() = default;

CProfileDbCache::~CProfileDbCache()
{
    CloseAll();
}

int CProfileDbCache::Open(const char* pszPath, int nMode)
{
    const CString strPath(pszPath ? pszPath : "");
    // A handle opened for reading cannot write, and one opened to write may hold changes a
    // reader must not see: each mode has handles of its own.
    CString strKey;
    // Example: mode 2 and "D:\q.db" give the key "2|D:\q.db". The same path in mode 1 is another
    // entry with its own handle.
    strKey.Format("%d|%s", nMode, (LPCSTR)strPath);
    void* pHandle = nullptr;
    if (m_pathToHandle.Lookup(strKey, pHandle)) {
        const int hDb = static_cast<int>(reinterpret_cast<INT_PTR>(pHandle));
        ++m_handleToCount[hDb];
        return hDb;
    }
    const int hDb = DORN_DB_Open(strPath, nMode);
    // A failed open records nothing, so a later Open tries again.
    if (hDb == -1)
        return -1;
    m_pathToHandle.SetAt(strKey, reinterpret_cast<void*>(static_cast<INT_PTR>(hDb)));
    m_handleToPath.SetAt(hDb, strPath);
    m_handleToKey.SetAt(hDb, strKey);
    m_handleToCount.SetAt(hDb, 1);
    return hDb;
}

int CProfileDbCache::Release(int hDb)
{
    int nCount = 0;
    // A count of 3 drops to 2 and the file stays open. A count of 1 or an unknown handle closes
    // it.
    if (m_handleToCount.Lookup(hDb, nCount) && nCount > 1) {
        m_handleToCount.SetAt(hDb, nCount - 1);
        return nCount - 1;
    }
    DORN_DB_Close(hDb);
    CString strKey;
    if (m_handleToKey.Lookup(hDb, strKey))
        m_pathToHandle.RemoveKey(strKey);
    m_handleToKey.RemoveKey(hDb);
    m_handleToPath.RemoveKey(hDb);
    m_handleToCount.RemoveKey(hDb);
    return 0;
}

void CProfileDbCache::CloseAll()
{
    POSITION pos = m_handleToPath.GetStartPosition();
    while (pos) {
        int hDb = -1;
        CString strPath;
        m_handleToPath.GetNextAssoc(pos, hDb, strPath);
        // Each handle is closed once, however high its count.
        DORN_DB_Close(hDb);
    }
    m_pathToHandle.RemoveAll();
    m_handleToKey.RemoveAll();
    m_handleToPath.RemoveAll();
    m_handleToCount.RemoveAll();
}

CString CProfileDbCache::GetPath(int hDb) const
{
    CString strPath;
    m_handleToPath.Lookup(hDb, strPath);
    return strPath;
}
