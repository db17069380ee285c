/*
 * Wraps an integer handle to a cross-section object of the DORN library, where -1 means no
 * section. It creates, clones, calculates and recentres the section, reads its result records,
 * outline and plate results, and moves it to and from a profile database through the global cache.
 * Every reader first calls Prepare, so values come from a freshly calculated section whose
 * centroid lies at the origin. With handle -1, readers return zeroed records or counts of 0.
 */
#include "CIdxPro.h"

#include <string.h>

#include <cmath>

#include <vector>

#include <afxwin.h>

#include <dornext.h>
#include <drafon.h>

#include "CProfileDbCache.h"
#include "ProfileRecord.h"
#include "SectionValues.h"

namespace {

// A null name counts as empty, and without a folder the result is "\name" whatever the flag.
// Folder "F" and name "N" give "\F\N" with bLeadingSeparator and "F\N" without. LoadFromDatabase
// uses the leading separator and SaveToDatabase does not.
CString ProjectPath(const char* pszFolder, const char* pszName, bool bLeadingSeparator)
{
    const CString strName(pszName ? pszName : "");
    if (!pszFolder || !*pszFolder)
        return "\\" + strName;
    return (bLeadingSeparator ? CString("\\") : CString()) + pszFolder + "\\" + strName;
}

}  // namespace

// Only the handle is copied, so both objects then drive the same library section. Delete on one
// resets only that object's handle to -1.
CIdxPro& CIdxPro::operator=(const CIdxPro& other)
{
    handle = other.handle;
    return *this;
}

// A section held before is not deleted here, so call Delete first if this object owns it.
void CIdxPro::Create(BOOL bFlag)
{
    handle = DORN_PRO_Create();
    DORN_PRO_Init(handle, bFlag ? 1 : 0);
}

// Resetting to -1 makes a second Delete do nothing and sends every later reader down its
// empty-result path.
void CIdxPro::Delete()
{
    if (handle != -1)
        DORN_PRO_Delete(handle);
    handle = -1;
}

void CIdxPro::SetHandle(int hSection)
{
    handle = hSection;
    Recentre();
}

// Rebuilds the section in a new library object: each wall line, its group and its parameter are
// copied to the same index i. Calculate then also recentres the copy.
CIdxPro CIdxPro::Clone() const
{
    CIdxPro copy;
    if (handle == -1)
        return copy;
    copy.handle = DORN_PRO_Create();
    DORN_PRO_Init(copy.handle, 0);
    const int nLines = DORN_PRO_GetnWLine(handle);
    for (int i = 0; i < nLines; ++i) {
        DORN_WLINE line = {};
        DORN_PRO_GetWLine(handle, i, &line);
        DORN_PRO_AddWLine(copy.handle, line);
        DORN_WLINEGROUP group = {};
        DORN_PRO_GetWLineGroup(handle, i, &group);
        DORN_PRO_SetWLineGroup(copy.handle, i, i, &group);
        double dParam = 0.0;
        DORN_PRO_GetWLineParam(handle, i, &dParam);
        DORN_PRO_SetWLineParam(copy.handle, i, i, dParam);
    }
    copy.Calculate();
    return copy;
}

void CIdxPro::Calculate()
{
    if (handle == -1)
        return;
    DORN_PRO_Calculate(handle);
    Recentre();
}

void CIdxPro::Recentre()
{
    if (handle == -1)
        return;
    // When the centroid query returns -1, the section is left where it is.
    DORN_RESULT record = {};
    if (DORNEXT_GetPartCentroid(handle, &record) == -1)
        return;
    // d[4] and d[5] are used as the centroid offsets. For example, a centroid at (5, -2) moves the
    // section by (-5, 2) and calculates it again, while (0.005, 0) is within the 0.01 tolerance
    // and causes no move.
    const double y = record.d[4], z = record.d[5];
    if (std::fabs(y) > 0.01 || std::fabs(z) > 0.01) {
        DORN_PRO_Move(handle, -y, -z);
        DORN_PRO_Calculate(handle);
    }
}

// Each read therefore costs a full calculation, so repeated reads calculate the section again each
// time.
void CIdxPro::Prepare()
{
    Calculate();
}

void CIdxPro::GetGqs(Gqs& gqs)
{
    memset(&gqs, 0, sizeof(gqs));
    if (handle == -1)
        return;
    Prepare();
    DORN_PRO_GetResultGqs(handle, &gqs);
}

void CIdxPro::GetSqs(Sqs& sqs)
{
    memset(&sqs, 0, sizeof(sqs));
    // With no section, nPtyp is -1 rather than 0, unlike the other fully zeroed records.
    sqs.nPtyp = -1;
    if (handle == -1)
        return;
    Prepare();
    DORN_PRO_GetResultSqs(handle, &sqs);
}

void CIdxPro::GetPartResult(Tqs& part)
{
    memset(&part, 0, sizeof(part));
    if (handle == -1)
        return;
    Prepare();
    // The record is filled only when the section has exactly one part; otherwise it stays zeroed.
    if (DORN_PRO_GetnTqs(handle) == 1)
        DORN_PRO_GetResultTqs(handle, 0, &part);
}

int CIdxPro::GetPlateCount()
{
    if (handle == -1)
        return 0;
    Prepare();
    if (DORN_PRO_GetnTqs(handle) != 1)
        return 0;
    const int n = DORN_PRO_GetnTqe(handle, 0);
    return n > 0 ? n : 0;
}

// The buffer must hold GetPlateCount records, which are written 192 bytes apart.
void CIdxPro::GetPlateResults(void* pBuffer)
{
    if (handle == -1 || !pBuffer)
        return;
    Prepare();
    if (DORN_PRO_GetnTqs(handle) != 1)
        return;
    const int n = DORN_PRO_GetnTqe(handle, 0);
    for (int i = 0; i < n; ++i)
        DORN_PRO_GetResultTqe(handle, 0, i, reinterpret_cast<Tqe*>(static_cast<char*>(pBuffer) + 192 * i));
}

CString CIdxPro::GetValuesText()
{
    Gqs gqs;
    GetGqs(gqs);
    CString strText;
    // The It value printed is the sum of Ito and Itg.
    strText.Format("A=%.2lf Iy=%.2lf Iz=%.2lf It=%.2lf ym=%.2lf zm=%.2lf phi=%.2lf", gqs.A, gqs.Ayy, gqs.Azz,
                   gqs.Ito + gqs.Itg, gqs.ym, gqs.zm, gqs.phi);
    return strText;
}

void CIdxPro::GetContour(CArray<double>& ys, CArray<double>& zs, int nArcPoints)
{
    ys.RemoveAll();
    zs.RemoveAll();
    if (handle != -1)
        Prepare();
    int nCount = 0;
    // The first call, with a null buffer, only asks for the point count; the second call fills a
    // buffer of that size.
    if (DORN_PRO_GetDrawingPoints(handle, nullptr, &nCount) == -1) {
        AfxMessageBox("GetContour::GetDrawingPoints failed", MB_OK);
        return;
    }
    std::vector<DORNdefDrawPt> points(static_cast<size_t>(nCount > 0 ? nCount : 0));
    // A count of 0 or less leaves both arrays empty without a message.
    if (nCount <= 0 || DORN_PRO_GetDrawingPoints(handle, points.data(), &nCount) == -1)
        return;
    std::vector<double> y(points.size()), z(points.size());
    std::vector<int> codes(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        y[i] = points[i].y;
        z[i] = points[i].z;
        codes[i] = points[i].nCode;
    }
    FlattenArcs(y.data(), z.data(), codes.data(), static_cast<int>(points.size()), nArcPoints, ys, zs);
}

void CIdxPro::DrawSection(INT_PTR hTarget, double dScale)
{
    if (handle != -1)
        Drafon_DrawSection(handle, hTarget, dScale);
}

void CIdxPro::LoadFromDatabase(const char* pszDbPath, const char* pszFolder, const char* pszName)
{
    if (handle == -1) {
        handle = DORN_PRO_Create();
        if (handle == -1)
            return;
        DORN_PRO_Init(handle, 0);
    }
    // The database is opened only once the global cache is built, in mode 0. The handle is given
    // back to the cache with Release after the read.
    const int hDb = CProfileDbCache::IsGlobalBuilt() ? g_ProfileDbCache.Open(pszDbPath, 0) : -1;
    if (hDb == -1)
        return;
    DORN_DB_GetProject(hDb, ProjectPath(pszFolder, pszName, true), handle);
    g_ProfileDbCache.Release(hDb);
}

void CIdxPro::SaveToDatabase(const char* pszDbPath, const char* pszFolder, const char* pszName)
{
    if (handle == -1 || !CProfileDbCache::IsGlobalBuilt())
        return;
    // Mode 3 is tried when opening with mode 2 fails.
    int hDb = g_ProfileDbCache.Open(pszDbPath, 2);
    if (hDb == -1)
        hDb = g_ProfileDbCache.Open(pszDbPath, 3);
    if (hDb == -1)
        return;
    const CString strProject = ProjectPath(pszFolder, pszName, false);
    // Deleting before adding replaces any project stored under the same path. The whole file is
    // then saved to the path it was opened from.
    DORN_DB_DeleteProject(hDb, strProject);
    DORN_DB_AddProject(hDb, strProject, handle);
    DORN_DB_SetProject(hDb, strProject, handle);
    DORN_DB_Save(hDb, pszDbPath);
    g_ProfileDbCache.Release(hDb);
}

void CIdxPro::WriteXml(int hElement, const char* pszDbPath, const char* pszFolder, const char* pszProfName)
{
    Gqs gqs;
    Sqs sqs;
    GetGqs(gqs);
    GetSqs(sqs);
    const int nPlates = GetPlateCount();
    std::vector<Tqe> records(static_cast<size_t>(nPlates));
    std::vector<double> radii;
    if (nPlates > 0)
        GetPlateResults(records.data());
    for (const Tqe& plate : records)
        for (int k = 0; k < 4; ++k)
            radii.push_back(plate.d[kTqeRadius0 + k]);
    WriteProfileRecord(hElement, pszProfName, pszDbPath, pszFolder, gqs, sqs, radii.data(), nPlates);
}
