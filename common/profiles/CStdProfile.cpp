/*
 * Holds the module's one profile catalogue in static storage and fills it from profile databases
 * opened through the database cache. A database is read breadth first into per-folder lists of
 * profile records, with case-blind indexes from display names to list positions. Each query first
 * calls EnsureCurrent: it loads on first use and, at most once a millisecond, compares the user
 * database's size, time and fingerprint with those taken at load; on a change it unloads
 * everything and loads again. Databases added later are read on their own, and Unload releases
 * every handle and forgets the added databases.
 */
#include "CStdProfile.h"

#include <deque>
#include <new>

#include <dorn.h>

#include "CProfileDbCache.h"
#include "CRegistry.h"
#include "SystemFolders.h"

namespace {

// Raw storage for the catalogue: it is built and destroyed by BuildGlobal and DestroyGlobal, not
// by static initialisation.
alignas(CStdProfile) unsigned char g_catalogueStorage[sizeof(CStdProfile)];
bool g_bCatalogueBuilt = false;
BOOL g_bTraceLookups = FALSE;

const char* const kStdDbName = "\\profil.vfx";
const char* const kUserDbName = "\\userProfil.vfx";
const int kNameLength = 260;

}  // namespace

// The reference is bound to the storage before any object lives there; it may only be used while
// g_bCatalogueBuilt is true.
CStdProfile& g_StdProfile = *reinterpret_cast<CStdProfile*>(g_catalogueStorage);

void CStdProfile::BuildGlobal()
{
    if (g_bCatalogueBuilt)
        return;
    // Placement new into the static storage; a second BuildGlobal call is ignored, so the
    // catalogue is never built twice.
    new (g_catalogueStorage) CStdProfile();
    g_bCatalogueBuilt = true;
}

void CStdProfile::DestroyGlobal()
{
    if (!g_bCatalogueBuilt)
        return;
    // The flag is cleared before the destructor runs, so IsGlobalBuilt already answers false while
    // the destructor unloads.
    g_bCatalogueBuilt = false;
    reinterpret_cast<CStdProfile*>(g_catalogueStorage)->~CStdProfile();
}

bool CStdProfile::IsGlobalBuilt()
{
    return g_bCatalogueBuilt;
}

void CStdProfile::SetTraceLookups(BOOL bTrace)
{
    g_bTraceLookups = bTrace;
}

BOOL CStdProfile::IsTracingLookups()
{
    return g_bTraceLookups;
}

// The trace log lives in the installation folder; no database is opened here, only the two paths
// are fixed.
CStdProfile::CStdProfile() : trace(GetInstallDir() + "\\startup.log")
{
    Trace("CStdProfile():34");
    stdDbPath = GetInstallDir() + kStdDbName;
    userDbPath = GetUserProfileFolder() + kUserDbName;
    Trace("CStdProfile():41");
    sectionCache = new CSectionCache;
}

CStdProfile::~CStdProfile()
{
    // The databases go back to the cache, which closes them at their last user.
    Unload();
    // Unload has already closed this record; it is closed again before it is deleted.
    CloseSectionCache();
    delete sectionCache;
    for (CSectionCache* pCache : m_otherCaches)
        delete pCache;
}

CString CStdProfile::GetUserProfileFolder()
{
    CString strFolder = GetInstallDir();
    CRegistry reg;
    CString strValue;
    if (reg.Connect(HKEY_CURRENT_USER) && reg.Open("software\\TRX\\RuzedODI", CRegistry::kAllAccess)
        && reg.GetStringValue("userProfil", strValue) && !strValue.IsEmpty())
        strFolder = strValue;
    strFolder.Replace(kUserDbName, "");
    return strFolder;
}

void CStdProfile::Trace(const char* pszText) const
{
    trace.WriteLine(pszText);
}

// Lower-cases ASCII letters only; a null name gives the empty key.
std::string CStdProfile::NameKey(const char* pszName)
{
    std::string key(pszName ? pszName : "");
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// ---------------------------------------------------------------------------------------------
// Loading

bool CStdProfile::UserDbStampChanged(unsigned long long stamp[2]) const
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // A missing or unreadable file gives the stamp 0/0.
    stamp[0] = stamp[1] = 0;
    if (GetFileAttributesExA(userDbPath, GetFileExInfoStandard, &data)) {
        stamp[0] = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        stamp[1] = (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32)
                   | data.ftLastWriteTime.dwLowDateTime;
    }
    // Before the first fingerprint any stamp counts as changed.
    return !m_bUserDbStamped || stamp[0] != m_userDbStamp[0] || stamp[1] != m_userDbStamp[1];
}

void CStdProfile::TakeUserDbFingerprint()
{
    unsigned long long stamp[2];
    // The result is not needed: the call only fills the current stamp, stored below with the new
    // fingerprint.
    UserDbStampChanged(stamp);
    userDbFingerprint = CFingerPrint();
    userDbFingerprint.FromFile(userDbPath);
    m_userDbStamp[0] = stamp[0];
    m_userDbStamp[1] = stamp[1];
    m_bUserDbStamped = true;
}

BOOL CStdProfile::IsUserDatabaseChanged()
{
    // A file of the same size and time as at the last fingerprint is the same file; only a
    // file that looks different is read for its fingerprint.
    unsigned long long stamp[2];
    if (!UserDbStampChanged(stamp))
        return FALSE;
    CFingerPrint now;
    now.FromFile(userDbPath);
    // A different fingerprint leaves the old stamp in place, so the file is looked at again until
    // Load takes a new fingerprint.
    if (now != userDbFingerprint)
        return TRUE;
    // Touched but the same: no need to read it again.
    m_userDbStamp[0] = stamp[0];
    m_userDbStamp[1] = stamp[1];
    m_bUserDbStamped = true;
    return FALSE;
}

bool CStdProfile::UserDbLookDue()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    // frequency / 1000 is the number of counter ticks in one millisecond; the first call
    // (m_nLastLook 0) is always due.
    if (m_nLastLook != 0 && now.QuadPart - m_nLastLook < frequency.QuadPart / 1000)
        return false;
    m_nLastLook = now.QuadPart;
    return true;
}

void CStdProfile::EnsureCurrent()
{
    // A burst of queries looks at the user database once a millisecond: looking costs more than
    // a lookup, and no outside change is quicker than that.
    if (!loaded)
        Load(TRUE);
    else if (UserDbLookDue() && IsUserDatabaseChanged()) {
        Unload();
        Load(TRUE);
    }
    // Set even when Load returned early because the database cache was not yet built.
    loaded = 1;
}

// The arguments are ignored and the answer is always 2.
int CStdProfile::EnsureLoaded(int, int, int, int)
{
    EnsureCurrent();
    return 2;
}

void CStdProfile::Load(BOOL bIncludeRoot)
{
    // Databases are opened through the module's cache, built before the catalogue.
    if (!CProfileDbCache::IsGlobalBuilt())
        return;
    Trace("CStdProfile():132 start reading profil.vfx");
    if (stdDb == -1)
        stdDb = g_ProfileDbCache.Open(stdDbPath, 0);
    Trace("CStdProfile():134 start reading userProfil.vfx");
    // Every load, including one from AddDatabase, takes a fresh fingerprint and stamp of the user
    // database.
    TakeUserDbFingerprint();
    if (userDb == -1)
        userDb = g_ProfileDbCache.Open(userDbPath, 0);
    Trace("CStdProfile():136 finish reading vfx");
    Trace("CStdProfile():144");
    for (SExtraDb& extra : extraDbs)
        if (extra.hDb == -1)
            extra.hDb = g_ProfileDbCache.Open(extra.strPath, 0);
    Trace("CStdProfile():150");
    // Each database is read once per load: a database added later reads only itself.
    const int nDatabases = static_cast<int>(extraDbs.size()) + 2;
    // Database i is 0 for the standard, 1 for the user and i - 2 for an added one;
    // m_nDatabasesRead skips those already read. With 3 added databases of which 2 were read, only
    // i = 4 is read.
    for (int i = m_nDatabasesRead; i < nDatabases; ++i)
        ReadDatabase(i == 0 ? stdDb : i == 1 ? userDb : extraDbs[i - 2].hDb, bIncludeRoot);
    m_nDatabasesRead = nDatabases;
    Trace("CStdProfile():215");
}

CString CStdProfile::RootDisplayName(int hDb) const
{
    CString strPath = "root";
    if (hDb == stdDb)
        strPath = stdDbPath;
    else if (hDb == userDb)
        strPath = userDbPath;
    else {
        for (const SExtraDb& extra : extraDbs)
            if (extra.hDb == hDb) {
                strPath = extra.strPath;
                break;
            }
    }
    // The standard root of "C:\inst\profil.vfx" is shown as "C:\inst\profil".
    strPath.Replace(".vfx", "");
    return strPath;
}

void CStdProfile::ReadDatabase(int hDb, BOOL bIncludeRoot)
{
    if (hDb == -1)
        return;
    // Breadth-first walk of the folder tree, starting at the root whose path is empty.
    std::deque<CString> queue(1, CString());
    char szName[kNameLength + 1];
    while (!queue.empty()) {
        const CString strPath = queue.front();
        CStringArray kept;
        szName[0] = '\0';
        for (int nMember = DORN_DB_GetFirstFolderMember(hDb, strPath, szName); nMember != -1;
             nMember = DORN_DB_GetNextFolderMember(hDb, szName)) {
            // Cuts the name off at kNameLength characters in case the library filled the buffer to
            // its end.
            szName[kNameLength] = '\0';
            // A non-zero member is a subfolder, queued as path + "\" + name (e.g. "\HEA"); a zero
            // member is a profile, kept for the root only when bIncludeRoot.
            if (nMember != 0)
                queue.push_back(strPath + "\\" + szName);
            else if (bIncludeRoot || !strPath.IsEmpty())
                kept.Add(szName);
        }
        // A folder without kept profiles gets no list, but its subfolders were queued and are
        // still read.
        if (kept.GetSize() > 0) {
            CString strFolder = strPath;
            strFolder.Trim();
            CFolderList* pList = new CFolderList;
            std::unordered_map<std::string, int> names;
            for (INT_PTR i = 0; i < kept.GetSize(); ++i) {
                CString strName = kept[i];
                strName.Trim();
                pList->Add(new CProfileData(strName, strFolder, hDb));
                // A later profile of the same case-blind name overwrites the entry, so the index
                // keeps the last one.
                names[NameKey(strName)] = static_cast<int>(i);
            }
            // "\HEA\Extra" is shown as "HEA\Extra"; the root is shown by its database path.
            const CString strDisplay = strPath.IsEmpty() ? RootDisplayName(hDb) : strPath.Mid(1);
            const int nFolder = static_cast<int>(folders.Add(pList));
            folderNames.Add(strDisplay);
            // emplace leaves an existing key alone, so of two folders of the same display name the
            // first one's index is kept.
            m_folderIndex.emplace(NameKey(strDisplay), nFolder);
            m_profileIndex.push_back(std::move(names));
        }
        queue.pop_front();
    }
}

void CStdProfile::Unload()
{
    for (INT_PTR i = 0; i < folders.GetSize(); ++i) {
        CFolderList* pList = folders[i];
        for (INT_PTR j = 0; j < pList->GetSize(); ++j)
            delete (*pList)[j];
        delete pList;
    }
    folders.RemoveAll();
    folderNames.RemoveAll();
    m_folderIndex.clear();
    m_profileIndex.clear();
    // Handles are numbers the library may give to other files later.
    CloseSectionCache();
    if (CProfileDbCache::IsGlobalBuilt()) {
        for (int hDb : { stdDb, userDb })
            if (hDb != -1)
                g_ProfileDbCache.Release(hDb);
        for (const SExtraDb& extra : extraDbs)
            if (extra.hDb != -1)
                g_ProfileDbCache.Release(extra.hDb);
    }
    // Added databases are forgotten, so a reload from EnsureCurrent brings back only the standard
    // and the user database.
    extraDbs.clear();
    stdDb = -1;
    userDb = -1;
    m_nDatabasesRead = 0;
    loaded = 0;
}

// ---------------------------------------------------------------------------------------------
// Added databases

int CStdProfile::AddDatabase(const char* pszPath, BOOL bIncludeRoot)
{
    const CString strPath(pszPath ? pszPath : "");
    // A path already added, in any letter case, answers its handle without reading anything.
    for (const SExtraDb& extra : extraDbs)
        if (extra.strPath.CompareNoCase(strPath) == 0)
            return extra.hDb;
    extraDbs.push_back(SExtraDb{ -1, strPath });
    Load(bIncludeRoot);
    // The handle opened by Load; it stays -1 when the database cache is not built or the file
    // could not be opened.
    return extraDbs.back().hDb;
}

int CStdProfile::RemoveDatabase(int hDb)
{
    if (hDb < 0)
        return -1;
    if (CProfileDbCache::IsGlobalBuilt())
        g_ProfileDbCache.Release(hDb);
    for (size_t i = 0; i < extraDbs.size(); ++i)
        if (extraDbs[i].hDb == hDb) {
            // When the removed database had been read, the added ones behind it move down one
            // place, and so does the count of those read.
            if (static_cast<int>(i) + 2 < m_nDatabasesRead)
                --m_nDatabasesRead;
            extraDbs.erase(extraDbs.begin() + i);
            break;
        }
    return 1;
}

int CStdProfile::RemoveDatabaseByPath(const char* pszPath)
{
    const CString strPath(pszPath ? pszPath : "");
    for (size_t i = 0; i < extraDbs.size(); ++i)
        if (extraDbs[i].strPath == strPath) {
            if (extraDbs[i].hDb != -1)
                g_ProfileDbCache.Release(extraDbs[i].hDb);
            if (static_cast<int>(i) + 2 < m_nDatabasesRead)
                --m_nDatabasesRead;
            extraDbs.erase(extraDbs.begin() + i);
            break;
        }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Folders and names

CStdProfile::CProfileData* CStdProfile::GetProfileAt(int nFolder, int nProfile) const
{
    if (nFolder < 0 || nFolder >= folders.GetSize())
        return nullptr;
    const CFolderList* pList = folders[nFolder];
    if (nProfile < 0 || nProfile >= pList->GetSize())
        return nullptr;
    return (*pList)[nProfile];
}

CStdProfile::CProfileData* CStdProfile::Profile(int nFolder, int nProfile)
{
    // May reload, so the indexes are taken against the lists as they are after the reload.
    EnsureCurrent();
    return GetProfileAt(nFolder, nProfile);
}

void CStdProfile::GetFolderNames(CStringArray& names)
{
    EnsureCurrent();
    names.Copy(folderNames);
}

void CStdProfile::FindProfile(const char* pszFolder, const char* pszProfile, int& nFolder, int& nProfile)
{
    // Both outputs are -1 unless the lookup finds them.
    nFolder = -1;
    nProfile = -1;
    EnsureCurrent();
    const auto folder = m_folderIndex.find(NameKey(pszFolder));
    if (folder == m_folderIndex.end())
        return;
    nFolder = folder->second;
    // A null or empty profile name looks up the folder only; GetFolderIndex relies on this.
    if (!pszProfile || !*pszProfile)
        return;
    const std::unordered_map<std::string, int>& names = m_profileIndex[nFolder];
    const auto profile = names.find(NameKey(pszProfile));
    if (profile != names.end())
        nProfile = profile->second;
}

int CStdProfile::GetFolderIndex(const char* pszFolder)
{
    int nFolder = -1, nProfile = -1;
    FindProfile(pszFolder, "", nFolder, nProfile);
    return nFolder;
}

BOOL CStdProfile::ProfileExists(const char* pszFolder, const char* pszProfile)
{
    int nFolder = -1, nProfile = -1;
    FindProfile(pszFolder, pszProfile, nFolder, nProfile);
    return nFolder != -1 && nProfile != -1;
}

void CStdProfile::GetProfileNamesByIndex(int nFolder, CStringArray& names, int nKind)
{
    EnsureCurrent();
    // A folder index out of range leaves the caller's array as it was; otherwise the array is
    // emptied first.
    if (nFolder < 0 || nFolder >= folders.GetSize())
        return;
    names.RemoveAll();
    const CFolderList& list = *folders[nFolder];
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        // nKind -1 takes every profile of the folder.
        if (nKind != -1) {
            // Standard profiles of a folder are of one type: the first one's.
            const int nOfKind = KindAt(nFolder, list[i]->db == stdDb ? 0 : static_cast<int>(i));
            if (nOfKind != nKind)
                continue;
        }
        names.Add(list[i]->name);
    }
}

void CStdProfile::GetProfileNames(const char* pszFolder, CStringArray& names, int nKind)
{
    GetProfileNamesByIndex(GetFolderIndex(pszFolder), names, nKind);
}

int CStdProfile::GetProfileCount(int nFolder)
{
    CStringArray names;
    // Counts by listing the names, so it reloads when due like the other queries.
    GetProfileNamesByIndex(nFolder, names, -1);
    return static_cast<int>(names.GetSize());
}

void CStdProfile::GetFolderAndProfileName(int nFolder, int nProfile, CString& strFolder, CString& strProfile)
{
    strFolder.Empty();
    strProfile.Empty();
    const CProfileData* pProfile = Profile(nFolder, nProfile);
    if (!pProfile)
        return;
    // A non-null profile proves that nFolder is in range.
    strFolder = folderNames[nFolder];
    strProfile = pProfile->name;
}

void CStdProfile::GetFolderNamesOfKind(CStringArray& names, int nKind, BOOL bAny)
{
    EnsureCurrent();
    names.RemoveAll();
    for (int nFolder = 0; nFolder < folders.GetSize(); ++nFolder) {
        const CFolderList& list = *folders[nFolder];
        bool bTake = false;
        // A standard folder is judged by its first profile; with bAny another folder needs one
        // matching profile, otherwise all of them must match.
        if (list.GetSize() > 0 && list[0]->db == stdDb)
            bTake = KindAt(nFolder, 0) == nKind;
        else if (bAny) {
            for (int i = 0; i < list.GetSize() && !bTake; ++i)
                bTake = KindAt(nFolder, i) == nKind;
        }
        else {
            bTake = true;
            for (int i = 0; i < list.GetSize() && bTake; ++i)
                bTake = KindAt(nFolder, i) == nKind;
        }
        if (bTake)
            names.Add(folderNames[nFolder]);
    }
}
