/*
 * Computes and hands out the values of one catalogue profile: its outline points, area values
 * (Gqs), section values (Sqs), kind and plate radii. ComputeValues takes them from the section
 * cache document of the profile's database when that has a complete entry, or else from a
 * calculated section object of the library, and in both cases moves the centroid to the origin. A
 * non-empty outline marks the values as computed, so later calls only copy them. The outline can
 * also be walked segment by segment after BeginOutline, and the plate and part results are read
 * from a fresh section object on each call.
 */
#include "CStdProfile.h"

#include <string.h>

#include <norvik.h>

#include "ProfileHelpers.h"
#include "SectionValues.h"

namespace {

const int kPathLength = 260;

// The element name the cache document gives a text: valid for the document library.
CString ValidElementName(const CString& strText)
{
    // A null answer from the library gives the empty name.
    const char* pszName = NORVIK_MakeValidElementName(strText);
    return CString(pszName ? pszName : "");
}

// A binary attribute of exactly nBytes bytes into the buffer.
bool ReadExactly(int hElement, const char* pszName, void* pBuffer, int nBytes)
{
    // An attribute of any other length is refused without being read.
    return NORVIK_GetBinDataLength(hElement, pszName) == nBytes
           && NORVIK_GetBinDataN(hElement, pszName, pBuffer, nBytes) == nBytes;
}

// A binary attribute of whole records into the array (none when it is missing).
template <class T>
bool ReadRecords(int hElement, const char* pszName, CArray<T>& records)
{
    const int nBytes = NORVIK_GetBinDataLength(hElement, pszName);
    records.RemoveAll();
    // An empty attribute is a valid read of no records; a negative length is a failure.
    if (nBytes <= 0)
        return nBytes == 0;
    // A length that is not a whole number of records is refused, e.g. 100 bytes of 24-byte
    // records.
    if (nBytes % static_cast<int>(sizeof(T)) != 0)
        return false;
    records.SetSize(nBytes / static_cast<int>(sizeof(T)));
    return NORVIK_GetBinDataN(hElement, pszName, records.GetData(), nBytes) == nBytes;
}

}  // namespace

CStdProfile::CProfileData::CProfileData(const CString& strName, const CString& strFolder, int hDb)
    : name(strName), folder(strFolder), db(hDb)
{
}

CStdProfile::CProfileData::~CProfileData()
{
    delete gqs;
    delete sqs;
}

CString CStdProfile::CProfileData::GetProjectPath() const
{
    return folder + "\\" + name;
}

int CStdProfile::CProfileData::LoadSectionObject() const
{
    const int hObj = DORN_PRO_Create();
    if (hObj == -1)
        return -1;
    if (DORN_DB_GetProject(db, GetProjectPath(), hObj) == -1) {
        DORN_PRO_Delete(hObj);
        return -1;
    }
    return hObj;
}

BOOL CStdProfile::CProfileData::ComputeValues(CSectionCache* pCache)
{
    // A non-empty outline means the values are already there; a failed computation leaves it
    // empty, so the next call tries again.
    if (outlineY.GetSize() > 0)
        return TRUE;
    if (!gqs)
        gqs = new Gqs();
    if (!sqs)
        sqs = new SqsBlock();

    CArray<DORNdefDrawPt> points;
    int nKind = -1;
    Gqs cachedGqs = {};
    SqsBlock cachedSqs = {};
    CArray<SBlechRadien> cachedPlates;
    // The section object is made only when the cache document has nothing for the profile.
    int hObj = -1;
    if (ReadSectionCache(pCache, nKind, cachedGqs, cachedSqs, cachedPlates, points)) {
        *gqs = cachedGqs;
        *sqs = cachedSqs;
        plates.Copy(cachedPlates);
        kind = nKind;
    }
    else {
        hObj = LoadSectionObject();
        int nCount = 0;
        // The first call with a null buffer only asks for the number of points; the second fills
        // the sized array.
        if (hObj == -1 || DORN_PRO_GetDrawingPoints(hObj, nullptr, &nCount) == -1 || nCount < 1) {
            if (hObj != -1)
                DORN_PRO_Delete(hObj);
            return FALSE;
        }
        points.SetSize(nCount);
        if (DORN_PRO_GetDrawingPoints(hObj, points.GetData(), &nCount) == -1) {
            DORN_PRO_Delete(hObj);
            return FALSE;
        }
        DORN_PRO_Calculate(hObj);
        *sqs = SqsBlock();
        // A failed Sqs query gives the kind -1.
        if (DORN_PRO_GetResultSqs(hObj, &sqs->values) == -1)
            sqs->values.nPtyp = -1;
        kind = sqs->values.nPtyp;
        *gqs = Gqs();
        DORN_PRO_GetResultGqs(hObj, gqs);
        plates.RemoveAll();
        // Plate radii and the torsion constant come only from a section of exactly one part.
        if (DORN_PRO_GetnTqs(hObj) == 1) {
            const int nPlates = DORN_PRO_GetnTqe(hObj, 0);
            double r = 0.0;
            for (int i = 0; i < nPlates; ++i) {
                Tqe plate = {};
                DORN_PRO_GetResultTqe(hObj, 0, i, &plate);
                const SBlechRadien radii = { plate.d[kTqeRadius0], plate.d[kTqeRadius0 + 1], plate.d[kTqeRadius0 + 2],
                                             plate.d[kTqeRadius0 + 3] };
                plates.Add(radii);
                for (double e : { radii.r0, radii.r1, radii.r2, radii.r3 })
                    if (e > r)
                        r = e;
            }
            Tqs part = {};
            DORN_PRO_GetResultTqs(hObj, 0, &part);
            // r is the largest radius over all plates, e.g. radii 0, 12 and 21 on three plates
            // give 21.
            TorsionConstantRolledI(sqs->values, part, r);
            gqs->Ito = part.d[kTqsTorsion];
        }
    }

    // The centroid goes to the origin, with the points shifted alike.
    const double cy = gqs->y0, cz = gqs->z0;
    // Values from the cache document are shifted here as well, so the document holds them relative
    // to the library's origin. With y0 = 5, a point at y = 12 ends up at 7.
    gqs->y0 = 0.0;
    gqs->z0 = 0.0;
    gqs->ym -= cy;
    gqs->zm -= cz;
    Sqs& s = sqs->values;
    // Each address is a point's y field, and its z field is reached as pPoint[1], directly behind
    // it.
    for (double* pPoint : { &s.p1y, &s.p2y, &s.p3y, &s.poy, &s.puy }) {
        pPoint[0] -= cy;
        pPoint[1] -= cz;
    }
    // The section object is deleted only after its values have been read and shifted.
    if (hObj != -1)
        DORN_PRO_Delete(hObj);

    const int n = static_cast<int>(points.GetSize());
    outlineY.SetSize(n);
    outlineZ.SetSize(n);
    codes.SetSize(n);
    for (int i = 0; i < n; ++i) {
        outlineY[i] = points[i].y - cy;
        outlineZ[i] = points[i].z - cz;
        codes[i] = points[i].nCode;
    }
    return TRUE;
}

BOOL CStdProfile::CProfileData::GetSectionData(CSectionCache* pCache, CArray<double>& ys, CArray<double>& zs,
                                               CArray<int>& codesOut, int& nKind, void* pGqsOut, void* pSqsOut)
{
    if (!ComputeValues(pCache))
        return FALSE;
    ys.Copy(outlineY);
    zs.Copy(outlineZ);
    codesOut.Copy(codes);
    nKind = kind;
    // Only the Sqs values are copied, not the whole SqsBlock.
    if (pGqsOut)
        memcpy(pGqsOut, gqs, sizeof(Gqs));
    if (pSqsOut)
        memcpy(pSqsOut, &sqs->values, sizeof(Sqs));
    return TRUE;
}

BOOL CStdProfile::CProfileData::ReadSectionCache(CSectionCache* pCache, int& nKind, Gqs& gqsOut, SqsBlock& sqsOut,
                                                 CArray<SBlechRadien>& platesOut, CArray<DORNdefDrawPt>& points)
{
    const BOOL bTrace = CStdProfile::IsTracingLookups();
    if (bTrace)
        CTraceFile::Startup().WriteLine("CStdProfile():1042");
    CSectionCache own;
    // Without a caller's record the lookup uses one of its own, closed by closeOwn at every
    // return; a caller's record stays open for later lookups.
    CSectionCache& cache = pCache ? *pCache : own;
    struct SCloseOwn
    {
        CSectionCache& own;
        ~SCloseOwn() { own.Close(); }
    } closeOwn{ own };

    if (!cache.hDoc) {
        // A database whose document failed to open is not tried again with the same record.
        if (cache.bNoDocument)
            return FALSE;
        cache.nDb = db;
        char szPath[kPathLength + 1] = "";
        DORN_DB_GetFilePath(db, szPath);
        szPath[kPathLength] = '\0';
        CString strPath = szPath;
        if (strPath.GetLength() < 4)
            return FALSE;
        // Replaces the last three characters: "C:\inst\profil.vfx" gives "C:\inst\profil.v2.vfb".
        cache.strPath = strPath.Left(strPath.GetLength() - 3) + "v2.vfb";
    }

    CString strProfile = name;
    strProfile.Remove('/');
    CStringArray parts;
    SplitAtChar(strProfile, '\\', parts);
    if (parts.GetSize() == 0)
        return FALSE;
    CString strElement = ValidElementName(parts[parts.GetSize() - 1]);
    CString strFolder = folder;
    // The folder's element name has its backslashes removed, so "\HEA\Extra" looks for "HEAExtra".
    strFolder.Remove('\\');
    strFolder = ValidElementName(strFolder);

    if (!cache.hDoc) {
        cache.hDoc = NORVIK_OpenDoc(cache.strPath);
        if (!cache.hDoc) {
            // Marks the record so that further profiles of this database skip the document.
            cache.bNoDocument = true;
            return FALSE;
        }
    }
    if (!cache.hRoot)
        cache.hRoot = NORVIK_GetRootElement(cache.hDoc);
    if (!cache.hInfo) {
        cache.hInfo = NORVIK_FindFirstChild(cache.hRoot, "info");
        if (cache.hInfo) {
            // Read only when the record first finds its info element, so only the profile whose
            // lookup did this gets these fields.
            dblversion = NORVIK_GetDouble(cache.hInfo, "dblversion");
            moduleName = NORVIK_GetString(cache.hInfo, "modulename");
            moduleType = NORVIK_GetInt(cache.hInfo, "moduletype");
            moduleVersion = NORVIK_GetInt(cache.hInfo, "moduleversion");
            moduleRevision = NORVIK_GetInt(cache.hInfo, "modulerevision");
        }
    }

    const int hFolder = NORVIK_FindFirstChild(cache.hRoot, strFolder);
    if (!hFolder)
        return FALSE;
    int hProfile = 0;
    for (int nTry = 0; nTry < 2 && !hProfile; ++nTry) {
        if (nTry == 1) {
            // The second try looks again with the underscores taken out of the element name, and
            // is skipped when there were none.
            if (strElement.Remove('_') == 0)
                break;
        }
        for (int h = NORVIK_FindFirstChild(hFolder, strElement); h; h = NORVIK_FindNextChild(h, strElement))
            if (name.CompareNoCase(NORVIK_GetString(h, "profName")) == 0) {
                hProfile = h;
                break;
            }
    }
    if (!hProfile)
        return FALSE;

    // Records of another size than the library's belong to no profile of ours.
    CArray<DORNdefDrawPt> cachedPoints;
    CArray<SBlechRadien> cachedPlates;
    Gqs cachedGqs = {};
    SqsBlock cachedSqs = {};
    if (!ReadRecords(hProfile, "drawingPoints", cachedPoints) || cachedPoints.GetSize() == 0
        || !ReadExactly(hProfile, "Gqs", &cachedGqs, sizeof(Gqs))
        || !ReadExactly(hProfile, "Sqs", &cachedSqs.values, sizeof(Sqs))
        || !ReadRecords(hProfile, "blechradien", cachedPlates))
        return FALSE;
    // All records were read into locals first, so the outputs change only when every one of them
    // is valid.
    points.Copy(cachedPoints);
    platesOut.Copy(cachedPlates);
    gqsOut = cachedGqs;
    sqsOut = cachedSqs;
    nKind = cachedSqs.values.nPtyp;
    if (bTrace)
        CTraceFile::Startup().WriteLine("CStdProfile():1238");
    return TRUE;
}

void CStdProfile::CProfileData::BeginOutline()
{
    CSectionCache own;
    // A record of its own, closed right after, so the outline walk keeps no document open.
    ComputeValues(&own);
    own.Close();
    cursor = 0;
}

int CStdProfile::CProfileData::GetNextSegment(double& p1, double& p2, double& p3, double& p4, double& p5, double& p6)
{
    const int n = static_cast<int>(codes.GetSize());
    while (cursor >= 0 && cursor < n) {
        const int code = codes[cursor];
        const double y = outlineY[cursor], z = outlineZ[cursor];
        // Code 0 only moves the current point.
        if (code == 0) {
            current[0] = y;
            current[1] = z;
            ++cursor;
            continue;
        }
        // Code 1 is a straight edge from the current point to this one.
        if (code == 1) {
            p1 = current[0];
            p2 = current[1];
            p3 = y;
            p4 = z;
            current[0] = y;
            current[1] = z;
            ++cursor;
            return 1;
        }
        // An arc entry is its centre and the next entry its end. Code 2 runs counter-clockwise
        // from the current point to the end; for -2 the start and end are swapped, so p3/p4 to
        // p5/p6 is still counter-clockwise.
        if ((code == 2 || code == -2) && cursor + 1 < n) {
            const double ey = outlineY[cursor + 1], ez = outlineZ[cursor + 1];
            p1 = y;
            p2 = z;
            if (code == 2) {
                p3 = current[0];
                p4 = current[1];
                p5 = ey;
                p6 = ez;
            }
            else {
                p3 = ey;
                p4 = ez;
                p5 = current[0];
                p6 = current[1];
            }
            current[0] = ey;
            current[1] = ez;
            // The arc's end point has an entry of its own: the walk goes on behind it.
            cursor += 2;
            return 2;
        }
        // Another code, or an arc in the last entry, answers 0 without moving the cursor, so every
        // later call answers 0 as well.
        return 0;
    }
    return 0;
}

int CStdProfile::CProfileData::GetPlateResults(void* pBuffer)
{
    const int hObj = LoadSectionObject();
    if (hObj == -1)
        return 0;
    DORN_PRO_Calculate(hObj);
    int nPlates = 0;
    if (DORN_PRO_GetnTqs(hObj) == 1) {
        nPlates = DORN_PRO_GetnTqe(hObj, 0);
        // A negative count from the library is treated as no plates.
        if (nPlates < 0)
            nPlates = 0;
        // A null buffer only counts the plates; records are 192 bytes apart, e.g. plate 2 goes to
        // byte 384.
        for (int i = 0; pBuffer && i < nPlates; ++i)
            DORN_PRO_GetResultTqe(hObj, 0, i, reinterpret_cast<Tqe*>(static_cast<char*>(pBuffer) + 192 * i));
    }
    DORN_PRO_Delete(hObj);
    return nPlates;
}

int CStdProfile::CProfileData::GetPartResult(void* pBuffer)
{
    const int hObj = LoadSectionObject();
    if (hObj == -1)
        return 0;
    DORN_PRO_Calculate(hObj);
    int nParts = DORN_PRO_GetnTqs(hObj);
    if (nParts < 0)
        nParts = 0;
    // Part 0 is written only when the section has at least one part and a buffer was given.
    if (nParts >= 1 && pBuffer)
        DORN_PRO_GetResultTqs(hObj, 0, static_cast<Tqs*>(pBuffer));
    DORN_PRO_Delete(hObj);
    return nParts;
}
