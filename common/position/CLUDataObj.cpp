/*
 * Holds one load transfer: which support of which source position it takes, how its actions map to
 * the target, and the loads it produces. ReadXml and WriteXml move a transfer to and from an "lu"
 * element. The element's action maps are stored as counted 32-bit binary blocks by ReadMap and
 * WriteMap. Its loads are read again by ReloadLoads from the handle ReadXml left in m_hCurLu.
 * LastDef holds one support reaction and turns it into a CLoad, and the source document's path and
 * program code are derived from the owner's document.
 */
#include "CLUDataObj.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <norvik.h>

#include "CBaseData.h"
#include "DocumentElements.h"

namespace
{
// Document names of a transfer.
const char* const kLu           = "lu";
const char* const kVersion      = "version";
const char* const kPosition     = "position";
const char* const kAuflager     = "auflager";
const char* const kProgModul    = "progModul";
const char* const kEinwModus    = "einwModus";
const char* const kEinwKatModus = "einwKatModus";
const char* const kRichtung     = "richtung";
const char* const kXa           = "xa";
const char* const kXl           = "xl";
const char* const kE            = "e";
const char* const kFaktor       = "Faktor";
const char* const kEModByUser   = "eModByUser";
const char* const kEinzelLast   = "einzelLast";
const char* const kStreckenLast = "streckenLast";
const char* const kAktiv        = "aktiv";
const char* const kEinwMod      = "einwMod";
const char* const kMapMax       = "EinwSrc2DestMax";
const char* const kMapMin       = "EinwSrc2DestMin";
const char* const kDataLength   = "dataLength";
const char* const kData         = "data";
const char* const kLoad         = "load";
// Source documents.
const char* const kProgName   = "progname";
const char* const kModuleName = "modulename";
const char* const kPositionExtension = ".kvx";

const double kMinFactor = 0.001;
const double kMinSpacing = 0.001;
static_assert(sizeof(int32_t) == 4, "action maps are 32-bit integers");

// An action map from its element: the count is bounded by the bytes present.
void ReadMap(int hMap, std::vector<int>& map, bool& bRead)
{
    // The count comes from dataLength only when that attribute comes before data; otherwise n is
    // still 0 and the map stays empty.
    int n = 0;
    for (int a = NORVIK_GetFirstAttrHandle(hMap); a != 0; a = NORVIK_GetNextAttrHandle(a)) {
        const char* pszName = NORVIK_GetAttrNameByHandle(a);
        if (strcmp(pszName, kDataLength) == 0) {
            n = NORVIK_GetIntByHandle(a);
        } else if (strcmp(pszName, kData) == 0) {
            map.clear();
            // bRead is set as soon as a data attribute is met, even when the map then stays empty.
            bRead = true;
            const int nBytes = NORVIK_GetBinDataLengthByHandle(a);
            // The count is bounded by both sides, e.g. dataLength 10 with 24 bytes gives 6
            // entries; a count of zero or above MAX_MAP_ENTRIES leaves the map empty.
            const int nCount = std::min(n, nBytes / 4);
            if (nCount <= 0 || nCount > CLUDataObj::MAX_MAP_ENTRIES)
                continue;
            // One extra entry leaves room for a trailing partial integer, e.g. 26 bytes get a
            // 28-byte buffer; a read returning anything but exactly nBytes leaves the map empty.
            std::vector<int32_t> raw(static_cast<size_t>(nBytes / 4) + 1);
            if (NORVIK_GetBinDataByHandleN(a, raw.data(), static_cast<int>(raw.size() * 4)) != nBytes)
                continue;
            map.assign(raw.begin(), raw.begin() + nCount);
        }
    }
}

void WriteMap(int hLu, const char* pszName, const std::vector<int>& map)
{
    // An empty map writes no element, so reading it back leaves the map empty.
    if (map.empty())
        return;
    const int hMap = NORVIK_AddChildElement(hLu, pszName);
    std::vector<int32_t> raw(map.begin(), map.end());
    NORVIK_SetInt(hMap, kDataLength, static_cast<int>(raw.size()));
    NORVIK_SetBinData(hMap, kData, static_cast<int>(raw.size() * 4), raw.data(), 0);
}
}

// Support reaction.

CLUDataObj::LastDef::LastDef() : iRichtg(0), iRichtgM(-1), iEinw(0), iLastTyp(0)
{
}

CLUDataObj::LastDef& CLUDataObj::LastDef::operator=(const LastDef& other)
{
    if (this == &other)
        return *this;
    iRichtg = other.iRichtg;
    iRichtgM = other.iRichtgM;
    iEinw = other.iEinw;
    // The list of load combinations is rebuilt from its text by Parse and Format rather than
    // copied as a whole.
    lcList.text = other.lcList.text;
    lcList.Parse();
    lcList.Format();
    iLastTyp = other.iLastTyp;
    desc = other.desc;
    EinwDesc = other.EinwDesc;
    xa = other.xa;
    xl = other.xl;
    ey = other.ey;
    ez = other.ez;
    Amax = other.Amax;
    Amin = other.Amin;
    Ag = other.Ag;
    AmaxG = other.AmaxG;
    AminG = other.AminG;
    Mmax = other.Mmax;
    Mmin = other.Mmin;
    Mg = other.Mg;
    MmaxG = other.MmaxG;
    MminG = other.MminG;
    return *this;
}

void CLUDataObj::LastDef::ResetValues()
{
    // Only eccentricities, forces and moments are zeroed; directions, action, load type, position
    // along the member and texts stay.
    for (CDouble* p : { &ey, &ez, &Amax, &Amin, &Ag, &AmaxG, &AminG, &Mmax, &Mmin, &Mg, &MmaxG, &MminG })
        *p = 0.0;
}

bool CLUDataObj::LastDef::HasValues() const
{
    // Eccentricities do not count, so a reaction with only ey or ez set has no values; magnitudes
    // at or below 0.001 count as zero.
    for (const CDouble* p : { &Amax, &Amin, &Ag, &AmaxG, &AminG, &Mmax, &Mmin, &Mg, &MmaxG, &MminG }) {
        if (fabs(p->GetValue()) > 0.001)
            return true;
    }
    return false;
}

void CLUDataObj::LastDef::ScaleForces(double dFactor)
{
    if (fabs(dFactor) <= kMinFactor)
        return;
    // Only the forces are scaled; the moments Mmax to MminG stay as they are.
    for (CDouble* p : { &Amax, &Amin, &Ag, &AmaxG, &AminG })
        *p = p->GetValue() * dFactor;
}

CLoad CLUDataObj::LastDef::ToLoad() const
{
    CLoad load;
    load.lc = iEinw;
    load.ltype = iLastTyp;
    load.node = 1;
    load.direction = iRichtg;
    load.bHasDirection = 0;
    load.offset = xa;
    load.length = xl;
    load.ey = ey;
    load.ez = ez;
    load.desc = desc;
    load.LCGen = lcList;
    return load;
}

// Transfer.

CLUDataObj::CLUDataObj()
    : richtung(0), einwKatModus(1), einwModus(0), einzelLast(0), streckenLast(0), einwMod(0), e(1.0),
      eModByUser(false), aktiv(true), m_bEinwIsOK(false), Faktor(1.0), m_nIndex(0), version(1), m_nSourceKind(0),
      m_iEinwModusHHHH(false), m_pOwner(NULL), m_hCurLu(0), m_nCalcCount(0), m_pLogFile(NULL), m_hTargetDoc(0),
      m_hSourceDoc(0), m_bDiagnostics(false)
{
    Reset();
}

// Delegates to the default constructor, takes the stored fields through operator=, then adds the
// working state of a calculation, which operator= does not copy.
CLUDataObj::CLUDataObj(const CLUDataObj& other) : CLUDataObj()
{
    *this = other;
    m_lastDef = other.m_lastDef;
    m_curLastDef = other.m_curLastDef;
    m_nSourceKind = other.m_nSourceKind;
    m_iEinwModusHHHH = other.m_iEinwModusHHHH;
    m_bEinwIsOK = other.m_bEinwIsOK;
    m_hCurLu = other.m_hCurLu;
    m_directionTexts.Copy(other.m_directionTexts);
    m_nCalcCount = other.m_nCalcCount;
    m_lastSourcePosition = other.m_lastSourcePosition;
    m_bDiagnostics = other.m_bDiagnostics;
}

CLUDataObj::~CLUDataObj()
{
}

CLUDataObj& CLUDataObj::operator=(const CLUDataObj& other)
{
    if (this == &other)
        return *this;
    version = other.version;
    position = other.position;
    auflager = other.auflager;
    progModul = other.progModul;
    ProgModulDest = other.ProgModulDest;
    einwModus = other.einwModus;
    einwKatModus = other.einwKatModus;
    richtung = other.richtung;
    xa = other.xa;
    xl = other.xl;
    e = other.e;
    eModByUser = other.eModByUser;
    einzelLast = other.einzelLast;
    streckenLast = other.streckenLast;
    aktiv = other.aktiv;
    einwMod = other.einwMod;
    m_lkSource = other.m_lkSource;
    m_pOwner = other.m_pOwner;
    m_hTargetDoc = other.m_hTargetDoc;
    m_hSourceDoc = other.m_hSourceDoc;
    Faktor = other.Faktor;
    m_nIndex = other.m_nIndex;
    m_load.Copy(other.m_load);
    EinwSrc2DestMax = other.EinwSrc2DestMax;
    EinwSrc2DestMin = other.EinwSrc2DestMin;
    m_createdGroups = other.m_createdGroups;
    m_groupMerged = other.m_groupMerged;
    for (int d = 0; d < 3; ++d) {
        m_groupFmax[d] = other.m_groupFmax[d];
        m_groupFmin[d] = other.m_groupFmin[d];
        m_groupMmax[d] = other.m_groupMmax[d];
        m_groupMmin[d] = other.m_groupMmin[d];
    }
    return *this;
}

// Resets the stored settings, maps and group data; m_load, m_lkSource, the owner and the document
// handles are kept.
void CLUDataObj::Reset()
{
    position.Empty();
    auflager.Empty();
    richtung = 0;
    einwKatModus = 1;
    einwModus = 0;
    einzelLast = 0;
    streckenLast = 0;
    xa = 0.0;
    xl = 0.0;
    einwMod = 0;
    e = 1.0;
    eModByUser = false;
    aktiv = true;
    m_bEinwIsOK = false;
    progModul.Empty();
    ProgModulDest.Empty();
    Faktor = 1.0;
    m_nIndex = 0;
    version = 1;
    EinwSrc2DestMax.clear();
    EinwSrc2DestMin.clear();
    m_groupMerged.clear();
    m_createdGroups.clear();
    for (int d = 0; d < 3; ++d) {
        m_groupFmax[d].clear();
        m_groupFmin[d].clear();
        m_groupMmax[d].clear();
        m_groupMmin[d].clear();
    }
}

// Appends xa and xl, then four geometry values and six components per load, i.e. 2 + 10 per load,
// e.g. 32 pointers for three loads. The pointers into m_load hold only while m_load is not
// changed.
void CLUDataObj::FormulaValues(std::vector<const CDouble*>& values) const
{
    values.push_back(&xa);
    values.push_back(&xl);
    for (INT_PTR i = 0; i < m_load.GetSize(); ++i) {
        const CLoad& load = m_load[i];
        for (const CDouble* p : { &load.offset, &load.length, &load.ey, &load.ez })
            values.push_back(p);
        for (int k = 0; k < 6; ++k)
            values.push_back(&load.Val(k));
    }
}

BOOL CLUDataObj::ReadXml(int hParent, BOOL bFirst)
{
    // The first call searches from the parent; later ones continue after m_hCurLu, which the
    // caller carries over from the previous transfer.
    const int hLu = bFirst ? NORVIK_FindFirstChild(hParent, kLu) : NORVIK_FindNextChild(m_hCurLu, kLu);
    m_hCurLu = hLu;
    if (hLu == 0)
        return FALSE;

    version = NORVIK_GetInt(hLu, kVersion);
    position = NORVIK_GetString(hLu, kPosition);
    auflager = NORVIK_GetString(hLu, kAuflager);
    progModul = NORVIK_GetString(hLu, kProgModul);
    einwModus = NORVIK_GetInt(hLu, kEinwModus);
    einwKatModus = NORVIK_GetInt(hLu, kEinwKatModus);
    richtung = NORVIK_GetInt(hLu, kRichtung);
    xa = ReadCDouble(hLu, kXa);
    xl = ReadCDouble(hLu, kXl);
    e = NORVIK_GetDouble(hLu, kE);
    Faktor = NORVIK_GetDouble(hLu, kFaktor);
    eModByUser = NORVIK_GetInt(hLu, kEModByUser) != 0;
    einzelLast = NORVIK_GetInt(hLu, kEinzelLast);
    streckenLast = NORVIK_GetInt(hLu, kStreckenLast);
    aktiv = NORVIK_GetInt(hLu, kAktiv) != 0;
    einwMod = NORVIK_GetInt(hLu, kEinwMod);
    // A spacing below 0.001, or a factor below 0.001 in magnitude such as 0 or 0.0005, becomes
    // 1.0.
    if (e < kMinSpacing)
        e = 1.0;
    if (fabs(Faktor) < kMinFactor)
        Faktor = 1.0;

    bool bRead = false;
    const int hMax = NORVIK_FindFirstChild(hLu, kMapMax);
    if (hMax != 0)
        ReadMap(hMax, EinwSrc2DestMax, bRead);
    const int hMin = NORVIK_FindFirstChild(hLu, kMapMin);
    if (hMin != 0)
        ReadMap(hMin, EinwSrc2DestMin, bRead);
    if (bRead)
        m_bEinwIsOK = true;

    // Loads are read from the "lu" element just found, since m_hCurLu now holds it.
    ReloadLoads();
    m_bEinwIsOK = false;
    return TRUE;
}

void CLUDataObj::WriteXml(int hParent)
{
    const int hLu = NORVIK_AddChildElement(hParent, kLu);
    NORVIK_SetInt(hLu, kVersion, version);
    NORVIK_SetString(hLu, kPosition, position);
    NORVIK_SetString(hLu, kAuflager, auflager);
    NORVIK_SetString(hLu, kProgModul, progModul);
    NORVIK_SetInt(hLu, kEinwModus, einwModus);
    NORVIK_SetInt(hLu, kEinwKatModus, einwKatModus);
    NORVIK_SetInt(hLu, kRichtung, richtung);
    WriteCDouble(hLu, kXa, xa);
    WriteCDouble(hLu, kXl, xl);
    NORVIK_SetDouble(hLu, kE, e);
    NORVIK_SetDouble(hLu, kFaktor, Faktor);
    NORVIK_SetInt(hLu, kEModByUser, eModByUser ? 1 : 0);
    NORVIK_SetInt(hLu, kEinzelLast, einzelLast);
    NORVIK_SetInt(hLu, kStreckenLast, streckenLast);
    NORVIK_SetInt(hLu, kAktiv, aktiv ? 1 : 0);
    NORVIK_SetInt(hLu, kEinwMod, einwMod);
    WriteMap(hLu, kMapMax, EinwSrc2DestMax);
    WriteMap(hLu, kMapMin, EinwSrc2DestMin);
    // An inactive transfer keeps its settings and maps in the document but writes no loads.
    if (!aktiv)
        return;
    // Each load's type is set on the object itself before writing, depending on GivesLineLoad: a
    // line load with moment, or a single load with moment whose length is set to 0.
    const bool bLineLoad = GivesLineLoad();
    for (INT_PTR i = 0; i < m_load.GetSize(); ++i) {
        CLoad& load = m_load[i];
        if (bLineLoad) {
            load.ltype = CLoad::LINIENLAST_MOMENT;
        } else {
            load.ltype = CLoad::EINZELLAST_MOMENT;
            load.length = 0.0;
        }
        load.WriteXml(NORVIK_AddChildElement(hLu, kLoad));
    }
}

void CLUDataObj::ReloadLoads()
{
    // Without a current "lu" element the loads stay as they are; otherwise they are replaced by
    // the element's load children in document order.
    if (m_hCurLu == 0)
        return;
    m_load.RemoveAll();
    for (int h = NORVIK_FindFirstChild(m_hCurLu, kLoad); h != 0; h = NORVIK_FindNextChild(h, kLoad)) {
        CLoad load;
        load.ReadXml(h);
        m_load.Add(load);
    }
}

CString CLUDataObj::GetProgramCode(int hRoot)
{
    // Trailing spaces are cut from both parts before they are joined and lowered, e.g. "ABC " and
    // "Def" give "abcdef".
    CString strProg(NORVIK_GetString(hRoot, kProgName));
    CString strModule(NORVIK_GetString(hRoot, kModuleName));
    strProg.TrimRight(" ");
    strModule.TrimRight(" ");
    CString strCode = strProg + strModule;
    strCode.MakeLower();
    return strCode;
}

bool CLUDataObj::HasPrefix(const CString& str, std::initializer_list<const char*> prefixes)
{
    for (const char* pszPrefix : prefixes) {
        // Compares only the prefix's length, so an empty prefix matches every string.
        if (strncmp(str, pszPrefix, strlen(pszPrefix)) == 0)
            return true;
    }
    return false;
}

CString CLUDataObj::GetSourcePath() const
{
    if (position.IsEmpty())
        return CString();
    // The extension is always appended; without an owner the name is returned as it is, since no
    // folder can be found.
    const CString strFile = position + kPositionExtension;
    // A full path ("C:\..." or "\\server\...") stands; a relative one is in the target's folder.
    if (strFile.Find(':') >= 0 || HasPrefix(strFile, { "\\\\" }) || m_pOwner == NULL)
        return strFile;
    // A relative name gets the target document's folder, e.g. position "P12" in folder "D:\proj"
    // gives "D:\proj\P12.kvx"; an empty folder leaves "P12.kvx".
    const CString strFolder = GetDocumentFolder(NORVIK_GetRootElement(m_pOwner->m_hDoc));
    return strFolder.IsEmpty() ? strFile : strFolder + "\\" + strFile;
}
