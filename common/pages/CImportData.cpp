/*
 * Stores values imported from other positions and refreshes them from the position files they came
 * from. A value's varPath names the source position and the chain of desc attributes below the
 * file's "exports" element that leads to the value. SplitImportPath splits that path, and Refresh
 * walks the file by it, leaving a translated message when the file or the value is missing.
 * ReadXml and WriteXml keep the list in its own document ordered by an idx attribute.
 * AddImportedValue puts one value into a variable sheet, updating entries with the same path or
 * appending a new one.
 */
#include "CImportData.h"

#include <utility>

#include <norvik.h>
#include <tervan.h>

#include "CVarDef.h"

namespace
{
// Texts, translation section "ImportData".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "ImportData";
const char* const kMsgNoFile = "Datei '%s' nicht gefunden (alter Wert %s=%.2lf %s).";
const char* const kMsgNoValue = "Datei '%s': Variable '%s' nicht gefunden (alter Wert:%.2lf %s).";
// Translation section "DlgSimpleImportVal".
const char* const kTrSectionAdd = "DlgSimpleImportVal";
const char* const kHeaderTitle  = "Lastübernahmen";

// Document names.
const char* const kVarPath     = "varPath";
const char* const kDesc        = "desc";
const char* const kVarName     = "varName";
const char* const kValue       = "value";
const char* const kUnit        = "unit";
const char* const kExports     = "exports";
const char* const kVal         = "val";
const char* const kNumOfValues = "numOfValues";
const char* const kIdx         = "idx";

const char* const kPositionExtension = ".kvx";

// A source position is a bare file name in the project folder: a drive, a folder or a step
// up in a name from a document would reach any file of the machine.
bool IsBareFileName(const CString& strName)
{
    // For example, "Wall1.kvx" passes, while "C:x.kvx", "sub\x.kvx" and any name containing ".."
    // are refused.
    return strName.FindOneOf(":/\\") < 0 && strName.Find("..") < 0;
}
}

CImportData::ImpVal::ImpVal() : value(0.0)
{
}

CImportData::ImpVal::ImpVal(const ImpVal& other)
    : varPath(other.varPath), desc(other.desc), varName(other.varName), value(other.value), unit(other.unit)
{
}

CImportData::ImpVal::ImpVal(ImpVal&& other) noexcept
    : varPath(std::move(other.varPath)), desc(std::move(other.desc)), varName(std::move(other.varName)),
      value(other.value), unit(std::move(other.unit)), message(std::move(other.message))
{
}

CImportData::ImpVal& CImportData::ImpVal::operator=(const ImpVal& other)
{
    // message is not assigned, so the target keeps its own.
    varPath = other.varPath;
    desc = other.desc;
    varName = other.varName;
    value = other.value;
    unit = other.unit;
    return *this;
}

CImportData::ImpVal::~ImpVal()
{
}

void CImportData::ImpVal::ReadXml(int hElement)
{
    // message is neither read nor written here; it is set only by Refresh.
    varPath = NORVIK_GetString(hElement, kVarPath);
    desc = NORVIK_GetString(hElement, kDesc);
    varName = NORVIK_GetString(hElement, kVarName);
    value = NORVIK_GetDouble(hElement, kValue);
    unit = NORVIK_GetString(hElement, kUnit);
}

void CImportData::ImpVal::WriteXml(int hElement)
{
    NORVIK_SetString(hElement, kVarPath, varPath);
    NORVIK_SetString(hElement, kDesc, desc);
    NORVIK_SetString(hElement, kVarName, varName);
    NORVIK_SetDouble(hElement, kValue, value);
    NORVIK_SetString(hElement, kUnit, unit);
}

int CImportData::ImpVal::Refresh(const char* pszFolder)
{
    CString strFileName;
    CStringArray parts;
    // For example, "Wall1\Loads\Gk" gives the file "Wall1.kvx" and the parts "Loads" and "Gk".
    SplitImportPath(varPath, strFileName, parts);
    message.Empty();
    if (strFileName.IsEmpty())
        return REFRESH_OK;

    int nResult = REFRESH_NO_FILE;
    int hDoc = 0;
    // A name that is not bare is never opened, so it ends as REFRESH_NO_FILE.
    if (IsBareFileName(strFileName)) {
        const CString strFolder(pszFolder != NULL ? pszFolder : "");
        // Without a folder the file name is opened as given.
        hDoc = NORVIK_OpenDoc(strFolder.IsEmpty() ? strFileName : strFolder + "\\" + strFileName);
    }
    if (hDoc != 0) {
        int hElement = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kExports);
        // From "exports", each part picks the first child whose desc attribute equals it; the walk
        // stops at the first part not found.
        for (INT_PTR i = 0; hElement != 0 && i < parts.GetSize(); ++i)
            hElement = NORVIK_FindFirstChildWithAttr(hElement, kDesc, parts[i]);
        if (hElement != 0) {
            // value and unit change only here; on either failure they keep their old contents,
            // which the messages then report as the old value.
            value = NORVIK_GetDouble(hElement, kVal);
            unit = NORVIK_GetString(hElement, kUnit);
            nResult = REFRESH_OK;
        } else {
            nResult = REFRESH_NOT_FOUND;
        }
        NORVIK_CloseDoc(hDoc);
    }

    if (nResult == REFRESH_NO_FILE) {
        // The message for a missing file names the variable by its varName.
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNoFile), (LPCSTR)strFileName,
                       (LPCSTR)varName, value, (LPCSTR)unit);
    } else if (nResult == REFRESH_NOT_FOUND) {
        // Without parts the path's last part is the position's own name.
        const int nSlash = varPath.ReverseFind('\\');
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNoValue), (LPCSTR)strFileName,
                       (LPCSTR)varPath.Mid(nSlash + 1), value, (LPCSTR)unit);
    }
    return nResult;
}

CImportData::CImportData()
{
}

CImportData::~CImportData()
{
}

void CImportData::ReadXml(int hElement)
{
    int nCount = NORVIK_GetInt(hElement, kNumOfValues);
    int nChildren = 0;
    // Children are counted first so that the count read from the file can be bounded by them.
    for (int h = NORVIK_FindFirstChild(hElement, kValue); h != 0; h = NORVIK_FindNextChild(h, kValue))
        ++nChildren;
    // The count comes from the file; only records a child can fill are made.
    if (nCount < 0)
        nCount = 0;
    // For example, numOfValues 5 with 3 "value" children makes 3 records, and a child with idx 4
    // is then ignored.
    if (nCount > nChildren)
        nCount = nChildren;
    m_values.RemoveAll();
    m_values.SetSize(nCount);
    for (int h = NORVIK_FindFirstChild(hElement, kValue); h != 0; h = NORVIK_FindNextChild(h, kValue)) {
        const int nIdx = NORVIK_GetInt(h, kIdx);
        // Records that no child fills stay default-constructed with an empty varPath; with a
        // repeated idx, the last child read wins.
        if (nIdx >= 0 && nIdx < nCount)
            m_values[nIdx].ReadXml(h);
    }
}

void CImportData::WriteXml(int hElement)
{
    NORVIK_SetInt(hElement, kNumOfValues, static_cast<int>(m_values.GetSize()));
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i) {
        const int hValue = NORVIK_AddChildElement(hElement, kValue);
        // idx is the position in the list, so ReadXml puts each record back into the same slot.
        NORVIK_SetInt(hValue, kIdx, static_cast<int>(i));
        m_values[i].WriteXml(hValue);
    }
}

void SplitImportPath(const CString& strVarPath, CString& strFileName, CStringArray& parts)
{
    strFileName.Empty();
    parts.RemoveAll();
    if (strVarPath.IsEmpty())
        return;
    int nStart = 0;
    int nSlash = strVarPath.Find('\\');
    strFileName = (nSlash < 0 ? strVarPath : strVarPath.Left(nSlash)) + kPositionExtension;
    while (nSlash >= 0) {
        nStart = nSlash + 1;
        // A trailing backslash adds an empty last part: "A\" gives "A.kvx" and the single part "".
        nSlash = strVarPath.Find('\\', nStart);
        parts.Add(nSlash < 0 ? strVarPath.Mid(nStart) : strVarPath.Mid(nStart, nSlash - nStart));
    }
}

void AddImportedValue(CVarDef& varDef, const CImportData::ImpVal& value)
{
    bool bMatched = false;
    bool bHasImported = false;
    for (int i = 0; i < varDef.GetEntryCount(); ++i) {
        CVarDef::CVarDefEntry* pEntry = varDef.m_entries[i];
        if (pEntry == NULL || pEntry->type != CVarDef::TYPE_IMPVAL)
            continue;
        bHasImported = true;
        CImportData::ImpVal& existing = static_cast<CVarDef::CVarDefImpVal*>(pEntry)->impVal;
        // Paths match regardless of case, and every matching entry is overwritten, not only the
        // first.
        if (existing.varPath.CompareNoCase(value.varPath) == 0) {
            existing = value;
            bMatched = true;
        }
    }
    // A value already in the sheet adds no new entry.
    if (bMatched)
        return;

    const CVarDef::CVarDefEntry* pFirst = varDef.GetEntryCount() > 0 ? varDef.m_entries[0] : NULL;
    // A header goes in first only when the sheet has entries, none of them imported and the first
    // not a header; an empty sheet gets no header.
    if (varDef.GetEntryCount() > 0 && !bHasImported && (pFirst == NULL || pFirst->type != CVarDef::TYPE_HEADER)) {
        CVarDef::CVarDefHeader* pHeader = new CVarDef::CVarDefHeader;
        pHeader->title = TERVAN_Translate(kTrApp, kTrFile, kTrSectionAdd, kHeaderTitle);
        // The header and the value are both appended after every existing entry.
        varDef.m_entries.Add(pHeader);
    }
    CVarDef::CVarDefImpVal* pImported = new CVarDef::CVarDefImpVal;
    pImported->impVal = value;
    varDef.m_entries.Add(pImported);
}
