/*
 * Answers questions about single profiles from values each profile computes on demand.
 * ComputeValues receives the section cache of the profile's own database, and the getters read
 * kind, gqs, sqs, plates or outline only after it succeeds. Caches are kept per database handle:
 * sectionCache first, then m_otherCaches, which grows as new handles appear. The path and polyline
 * getters build on GetOutline. Section objects are searched for in the given or standard database,
 * then the user database, then the extra databases, and the caller has to delete them again.
 */
#include "CStdProfile.h"

#include <string.h>

#include <algorithm>

#include "SectionValues.h"

namespace {

// Path buffers are one character longer, and the last character is set to '\0' after the library
// writes, so a path that fills all 260 characters still ends.
const int kPathLength = 260;

}  // namespace

// Looks in the main cache, then the other caches, and creates a cache only after both lookups
// fail, so a handle gets at most one cache. The main cache is taken over only while it is unused:
// nDb -1, no document and not marked as having none. New caches stay in m_otherCaches.
CSectionCache* CStdProfile::CacheFor(int hDb)
{
    if (sectionCache->nDb == hDb)
        return sectionCache;
    for (CSectionCache* pCache : m_otherCaches)
        if (pCache->nDb == hDb)
            return pCache;
    if (sectionCache->nDb == -1 && !sectionCache->hDoc && !sectionCache->bNoDocument) {
        sectionCache->nDb = hDb;
        return sectionCache;
    }
    CSectionCache* pCache = new CSectionCache;
    pCache->nDb = hDb;
    m_otherCaches.push_back(pCache);
    return pCache;
}

// Closes every cache, but m_otherCaches itself is not emptied.
void CStdProfile::CloseSectionCache()
{
    if (sectionCache)
        sectionCache->Close();
    for (CSectionCache* pCache : m_otherCaches)
        pCache->Close();
}

// Uses GetProfileAt rather than Profile. Returns -1 when the profile is missing or its values
// cannot be computed.
int CStdProfile::KindAt(int nFolder, int nProfile)
{
    CProfileData* pProfile = GetProfileAt(nFolder, nProfile);
    if (!pProfile || !pProfile->ComputeValues(CacheFor(pProfile->db)))
        return -1;
    return pProfile->kind;
}

int CStdProfile::GetProfileKind(int nFolder, int nProfile, CString* pDbPath)
{
    CProfileData* pProfile = Profile(nFolder, nProfile);
    if (!pProfile)
        return -1;
    // The path is filled before the values are computed, so a caller gets it even when -1 follows
    // from a failed computation. Trailing blanks are trimmed.
    if (pDbPath) {
        char szPath[kPathLength + 1] = "";
        DORN_DB_GetFilePath(pProfile->db, szPath);
        szPath[kPathLength] = '\0';
        *pDbPath = szPath;
        pDbPath->TrimRight(' ');
    }
    if (!pProfile->ComputeValues(CacheFor(pProfile->db)))
        return -1;
    return pProfile->kind;
}

// On failure the outputs are left as they were, so callers preset them. Plates are appended, not
// replaced.
void CStdProfile::GetSectionValues(int nFolder, int nProfile, void* pGqsOut, void* pSqsOut,
                                   CArray<SBlechRadien>* pPlates)
{
    CProfileData* pProfile = Profile(nFolder, nProfile);
    if (!pProfile || !pProfile->ComputeValues(CacheFor(pProfile->db)))
        return;
    if (pGqsOut)
        memcpy(pGqsOut, pProfile->gqs, sizeof(Gqs));
    if (pSqsOut)
        memcpy(pSqsOut, &pProfile->sqs->values, sizeof(Sqs));
    if (pPlates)
        pPlates->Append(pProfile->plates);
}

void CStdProfile::GetOutline(int nFolder, int nProfile, CArray<double>& ys, CArray<double>& zs, CArray<int>& codes)
{
    // Cleared first, so a missing or uncomputable profile leaves all three arrays empty.
    ys.RemoveAll();
    zs.RemoveAll();
    codes.RemoveAll();
    CProfileData* pProfile = Profile(nFolder, nProfile);
    if (!pProfile || !pProfile->ComputeValues(CacheFor(pProfile->db)))
        return;
    ys.Copy(pProfile->outlineY);
    zs.Copy(pProfile->outlineZ);
    codes.Copy(pProfile->codes);
}

void CStdProfile::GetOutlinePath(int nFolder, int nProfile, CArray<double>& ys, CArray<double>& zs,
                                 CArray<int>& codes)
{
    CArray<double> y, z;
    CArray<int> c;
    GetOutline(nFolder, nProfile, y, z, c);
    ys.RemoveAll();
    zs.RemoveAll();
    codes.RemoveAll();
    const int n = static_cast<int>(c.GetSize());
    // A single point or none gives an empty path.
    if (n <= 1)
        return;
    for (int i = 0; i < n; ++i) {
        // Code 0 becomes 1, and codes 1 and -1 become 2. Other codes are skipped, as is an arc
        // code on the last point. For example, codes 0,1,2,1 on points P0–P3 give P0(1), P1(2),
        // P3(2): P2 is dropped.
        if (c[i] == 0 || c[i] == 1 || c[i] == -1) {
            ys.Add(y[i]);
            zs.Add(z[i]);
            codes.Add(c[i] == 0 ? 1 : 2);
        }
        else if ((c[i] == 2 || c[i] == -2) && i + 1 < n) {
            // An arc becomes the chord to its end point.
            ys.Add(y[i + 1]);
            zs.Add(z[i + 1]);
            codes.Add(2);
            // Skips the end point that was just added, so it is not also read as a point of its
            // own.
            ++i;
        }
    }
}

void CStdProfile::GetOutlinePolyline(int nFolder, int nProfile, CArray<double>& ys, CArray<double>& zs,
                                     int nArcPoints)
{
    CArray<double> y, z;
    CArray<int> c;
    GetOutline(nFolder, nProfile, y, z, c);
    ys.RemoveAll();
    zs.RemoveAll();
    // Uses the shortest of the three arrays as the point count, so FlattenArcs never reads past
    // any of them.
    const INT_PTR n = std::min(std::min(y.GetSize(), z.GetSize()), c.GetSize());
    FlattenArcs(y.GetData(), z.GetData(), c.GetData(), static_cast<int>(n), nArcPoints, ys, zs);
}

int CStdProfile::CreateSectionObject(const char* pszFolder, const char* pszProfile, int hDb, int)
{
    EnsureCurrent();
    std::vector<int> databases;
    // A negative hDb means the standard database. The order of this list is the search order.
    databases.push_back(hDb >= 0 ? hDb : stdDb);
    databases.push_back(userDb);
    for (const SExtraDb& extra : extraDbs)
        databases.push_back(extra.hDb);

    const int hObj = DORN_PRO_Create();
    if (hObj == -1)
        return -1;
    const CString strProfile(pszProfile ? pszProfile : "");
    bool bFound = false;
    // Without a folder, the profile is searched for by name. Only the first database that holds
    // the name is tried, and the search stops there even when loading from it fails.
    if (!pszFolder || !*pszFolder) {
        for (int hSearch : databases) {
            char szPath[kPathLength + 1] = "";
            // Only a found member counts: a database that is not open answers -1.
            if (DORN_DB_FindFirstMember(hSearch, strProfile, szPath) == 1) {
                szPath[kPathLength] = '\0';
                bFound = DORN_DB_GetProject(hSearch, szPath, hObj) != -1;
                break;
            }
        }
    }
    else {
        // With a folder, the path "\\folder\\profile" is tried in each database in turn until one
        // loads it.
        const CString strProject = CString("\\") + pszFolder + "\\" + strProfile;
        for (int hSearch : databases)
            if (DORN_DB_GetProject(hSearch, strProject, hObj) != -1) {
                bFound = true;
                break;
            }
    }
    if (!bFound) {
        DORN_PRO_Delete(hObj);
        return -1;
    }
    // The object is calculated before it is returned. Every failing path returns -1 after deleting
    // the object.
    DORN_PRO_Calculate(hObj);
    return hObj;
}

// Turns the indices into folder and profile names and then runs the same search.
int CStdProfile::CreateSectionObjectAt(int nFolder, int nProfile, int hDb, int nIgnored)
{
    CString strFolder, strProfile;
    GetFolderAndProfileName(nFolder, nProfile, strFolder, strProfile);
    return CreateSectionObject(strFolder, strProfile, hDb, nIgnored);
}

BOOL CStdProfile::DeleteSectionObject(int hObj)
{
    // TRUE only when DORN_PRO_Delete answers with the handle it was given.
    return DORN_PRO_Delete(hObj) == hObj;
}

int CStdProfile::GetPlateResults(int nFolder, int nProfile, void* pBuffer)
{
    CProfileData* pProfile = Profile(nFolder, nProfile);
    // 0 when the profile does not exist.
    return pProfile ? pProfile->GetPlateResults(pBuffer) : 0;
}

int CStdProfile::GetPartResult(int nFolder, int nProfile, void* pBuffer)
{
    CProfileData* pProfile = Profile(nFolder, nProfile);
    return pProfile ? pProfile->GetPartResult(pBuffer) : 0;
}
