#pragma once

#include <afx.h>
#include <afxtempl.h>

// Opens each cross-section database file once per mode however many users it has: a handle
// per path and mode with a reference count. Paths are compared exactly as given.
class CProfileDbCache
{
public:
    CProfileDbCache();
    // Closes every file still open.
    virtual ~CProfileDbCache();
    CProfileDbCache(const CProfileDbCache&) = delete;
    CProfileDbCache& operator=(const CProfileDbCache&) = delete;

    // The handle of the file, opened with the mode unless it is open already in that mode (then
    // its count rises by one); -1 when the library cannot open it.
    int Open(const char* pszPath, int nMode);
    // Lowers the count and answers what remains; at the last user (or for a handle the cache
    // does not know) the file is closed and 0 answered.
    int Release(int hDb);
    // Closes every file and forgets them.
    void CloseAll();

    int GetOpenCount() const { return static_cast<int>(m_handleToPath.GetCount()); }
    // The path a handle was opened with; empty for an unknown handle.
    CString GetPath(int hDb) const;

    // The module's start-up sequence builds g_ProfileDbCache with BuildGlobal and destroys it
    // with DestroyGlobal when the module is unloaded.
    static void BuildGlobal();
    static void DestroyGlobal();
    static bool IsGlobalBuilt();

private:
    CMapStringToPtr m_pathToHandle;   // keyed by mode and path
    CMap<int, int, CString, const CString&> m_handleToKey;
    CMap<int, int, CString, const CString&> m_handleToPath;
    CMap<int, int, int, int> m_handleToCount;
};

// The module's one database cache; valid between CProfileDbCache::BuildGlobal and DestroyGlobal.
extern CProfileDbCache& g_ProfileDbCache;
