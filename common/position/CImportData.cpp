/*
 * Keeps the records of values taken over from other position documents and brings them into a
 * variable sheet. ImpVal::Refresh splits its path into a file name and element names, opens that
 * file in the project folder, judges the state of its result and follows the names down from
 * "exports" to read the number and unit, or else writes a translated message. CImportData reads
 * and writes a list of these records as indexed children. The free functions fill the choice list
 * from a source's exports, merge chosen values into a sheet whose entries it creates and deletes,
 * check for clashing names, build variable names and list position files. A record's message
 * travels only by move, so copies and assignments into a sheet never carry it.
 */
#include "CImportData.h"

#include <string.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <windows.h>

#include <norvik.h>
#include <tervan.h>

#include "BadNumberMessage.h"
#include "CSourceJudgements.h"
#include "CVarDef.h"
#include "RefusedResults.h"
#include "SourceResults.h"

namespace
{
// Texts, translation section "ImportData".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "ImportData";
// Each text below is passed through TERVAN_Translate and then used as a Format string, so any
// translation must keep its %s and %lf placeholders in the order the Format calls in Refresh and
// CollectExportsBelow give their arguments.
const char* const kMsgNoFile = "Datei '%s' nicht gefunden (alter Wert %s=%.2lf %s).";
const char* const kMsgNoValue = "Datei '%s': Variable '%s' nicht gefunden (alter Wert:%.2lf %s).";
const char* const kMsgEarlierResult =
    "Datei '%s' ist mit einer früheren Programmversion berechnet und neu zu berechnen (alter Wert %s=%.2lf %s).";
const char* const kMsgLaterResult =
    "Datei '%s' ist mit einer anderen Programmversion berechnet und neu zu berechnen (alter Wert %s=%.2lf %s).";
// The texts that carry a reason (refused, broken off, other angle unit, no number) take that
// reason as the second %s, before the variable name, old value and unit; the others go straight
// from the file name to the name.
const char* const kMsgRefused =
    "Datei '%s' ist nicht berechnet, die Eingabeprüfung hat ihre Eingabe abgelehnt: %s (alter Wert %s=%.2lf %s).";
const char* const kMsgBrokenOff =
    "Datei '%s' ist nicht berechnet, ihre Berechnung wurde abgebrochen: %s (alter Wert %s=%.2lf %s).";
const char* const kMsgChangedResult =
    "Datei '%s': das Ergebnis wurde nach der Berechnung geändert, die Position ist neu zu berechnen (alter Wert %s=%.2lf "
    "%s).";
const char* const kMsgOtherInput =
    "Datei '%s' ist für ihre Eingabe nicht berechnet: die Eingabe wurde nach der Berechnung geändert, die Position "
    "ist neu zu berechnen (alter Wert %s=%.2lf %s).";
const char* const kMsgOtherAngleUnit =
    "Datei '%s' ist unter einer anderen Winkeleinheit berechnet (%s), die Position ist neu zu berechnen (alter Wert "
    "%s=%.2lf %s).";
const char* const kMsgNoNumber = "Datei '%s': %s (alter Wert %s=%.2lf %s).";
const char* const kMsgNoNumberToTake = "Datei '%s': %s. Dieser Wert kann nicht übernommen werden.";
// Filled with the value's "desc" first, then the reason that ReadDocumentNumber gave.
const char* const kMsgOfferedWithout = "der Wert '%s' hat keine Zahl, %s";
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
const char* const kPositionExtensionUpper = ".KVX";
const char* const kPositionMask = "*.kvx";
const char* const kFolder = "folder";
const char* const kDigitPrefix = "P_";
// The text with a number is formatted as it stands; only the text without a number passes through
// translation.
const char* const kExportText = "%s\\%s [%s] = %6.2lf";
const char* const kExportNoNumberText = "%s\\%s [%s] = keine Zahl";
// Folders of an exports element are followed this deep; documents come from anywhere.
const int kMaxExportDepth = 64;

// A source position is a bare file name in the project folder: a drive, a folder or a step
// up in a name from a document would reach any file of the machine.
bool IsBareFileName(const CString& strName)
{
    // FindOneOf and Find return -1 when nothing matches. "Pos1.kvx" passes; "..\x.kvx", "C:x.kvx"
    // and also "a..b.kvx" are rejected.
    return strName.FindOneOf(":/\\") < 0 && strName.Find("..") < 0;
}

bool IsImportedValue(const CVarDef::CVarDefEntry* pEntry)
{
    // A NULL entry counts as no imported value, so the loops over the sheet can skip empty slots.
    return pEntry != NULL && pEntry->type == CVarDef::TYPE_IMPVAL;
}

CImportData::ImpVal& ImportedValueOf(CVarDef::CVarDefEntry* pEntry)
{
    // The cast is not checked: callers test IsImportedValue on the entry first.
    return static_cast<CVarDef::CVarDefImpVal*>(pEntry)->impVal;
}

// A sheet that holds rows but no imported value and does not begin with a heading gets a
// heading before its first imported value.
bool NeedsImportHeading(const CVarDef& varDef)
{
    // An empty sheet gets no heading, so the first value put on an empty sheet stands alone; a
    // NULL first entry counts as no heading.
    if (varDef.GetEntryCount() == 0)
        return false;
    for (int i = 0; i < varDef.GetEntryCount(); ++i) {
        if (IsImportedValue(varDef.m_entries[i]))
            return false;
    }
    const CVarDef::CVarDefEntry* pFirst = varDef.m_entries[0];
    return pFirst == NULL || pFirst->type != CVarDef::TYPE_HEADER;
}

CVarDef::CVarDefEntry* NewHeading(const CString& strTitle)
{
    CVarDef::CVarDefHeader* pHeader = new CVarDef::CVarDefHeader;
    pHeader->title = strTitle;
    return pHeader;
}

// A plain search in order, so when two chosen values share a path the first one wins; -1 when none
// matches.
int FindChosen(const CArray<CImportData::ImpVal, const CImportData::ImpVal&>& chosen, const CString& strVarPath)
{
    for (INT_PTR i = 0; i < chosen.GetSize(); ++i) {
        if (chosen[i].varPath.CompareNoCase(strVarPath) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// The number a value of the source's exports offers; FALSE with strWhy saying why there is none.
// A value offered without a number (one that was not finite when its position was saved) is
// named: the element's path alone does not say which value it is.
BOOL ReadOfferedNumber(int hValue, double& dValue, CString& strWhy)
{
    // ReadDocumentNumber fills strWhy when it fails. The value is named only when
    // NORVIK_ReadDouble also returns 0 for the same attribute; otherwise strWhy stays as
    // ReadDocumentNumber left it.
    if (ReadDocumentNumber(hValue, kVal, dValue, strWhy))
        return TRUE;
    double dIgnored = 0.0;
    if (NORVIK_ReadDouble(hValue, kVal, &dIgnored) == 0) {
        // The old reason is copied first because Format writes into strWhy, the same buffer that
        // would otherwise be one of its own arguments.
        const CString strDetail(strWhy);
        const CString strName(NORVIK_GetString(hValue, kDesc));
        strWhy.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgOfferedWithout), (LPCSTR)strName,
                      (LPCSTR)strDetail);
    }
    return FALSE;
}

void CollectExportsBelow(int hElement, const CString& strPrefix, int nDepth, CStringArray& displayTexts,
                         CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values)
{
    for (int h = NORVIK_FindFirstChild(hElement, kValue); h != 0; h = NORVIK_FindNextChild(h, kValue)) {
        CImportData::ImpVal value;
        value.desc = NORVIK_GetString(h, kDesc);
        value.varName = NORVIK_GetString(h, kVarName);
        value.unit = NORVIK_GetString(h, kUnit);
        // The prefix starts with the source's file name without extension, and each folder adds
        // its "desc". Prefix "Pos1" with folder "Stuetze" and value "N" gives "Pos1\Stuetze\N",
        // which SplitImportPath turns back into "Pos1.kvx" and {"Stuetze", "N"}, the steps Refresh
        // follows.
        value.varPath = strPrefix + "\\" + value.desc;
        CString strText;
        CString strWhy;
        CString strMessage;
        if (ReadOfferedNumber(h, value.value, strWhy)) {
            strText.Format(kExportText, (LPCSTR)strPrefix, (LPCSTR)value.desc, (LPCSTR)value.unit, value.value);
        } else {
            CString strFileName;
            CStringArray parts;
            // The path is split here only to name the file in the message.
            SplitImportPath(value.varPath, strFileName, parts);
            strMessage.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNoNumberToTake), (LPCSTR)strFileName,
                              (LPCSTR)strWhy);
            strText.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kExportNoNumberText), (LPCSTR)strPrefix,
                           (LPCSTR)value.desc, (LPCSTR)value.unit);
        }
        displayTexts.Add(strText);
        // A copy carries no message: it is given to the value in the list.
        values[values.Add(value)].message = strMessage;
    }
    // The depth is tested after the values are listed, so a folder at depth 64 still shows its own
    // values; only its subfolders are left out.
    if (nDepth >= kMaxExportDepth)
        return;
    for (int h = NORVIK_FindFirstChild(hElement, kFolder); h != 0; h = NORVIK_FindNextChild(h, kFolder)) {
        const CString strFolder = NORVIK_GetString(h, kDesc);
        CollectExportsBelow(h, strPrefix + "\\" + strFolder, nDepth + 1, displayTexts, values);
    }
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

// Like the copy constructor, this leaves message alone, so the target keeps the message it had
// before the assignment.
CImportData::ImpVal& CImportData::ImpVal::operator=(const ImpVal& other)
{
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

// Reads no message, so a record read from a document starts with an empty one until it is
// refreshed.
void CImportData::ImpVal::ReadXml(int hElement)
{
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

int CImportData::ImpVal::Refresh(const char* pszFolder, CSourceJudgements* pJudgements)
{
    CString strFileName;
    CStringArray parts;
    SplitImportPath(varPath, strFileName, parts);
    // Cleared first, so a good refresh, or one with an empty path, leaves no message from an
    // earlier refresh.
    message.Empty();
    if (strFileName.IsEmpty())
        return REFRESH_OK;

    // Stays the result both for a name that is not a bare file name (hDoc stays 0) and for a file
    // that cannot be opened.
    int nResult = REFRESH_NO_FILE;
    CString strWhy;
    bool bLater = false;
    int hDoc = 0;
    CString strPath;
    if (IsBareFileName(strFileName)) {
        const CString strFolder(pszFolder != NULL ? pszFolder : "");
        // Folder "C:\Proj" and "Pos1.kvx" give "C:\Proj\Pos1.kvx"; with no folder the bare name is
        // opened relative to the current folder.
        strPath = strFolder.IsEmpty() ? strFileName : strFolder + "\\" + strFileName;
        hDoc = NORVIK_OpenDoc(strPath);
    }
    if (hDoc != 0) {
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const SourceResult judged = pJudgements != NULL ? pJudgements->Judge(strPath, hRoot) : JudgeSourceResult(hRoot);
        switch (judged) {
        case SourceResult::EarlierForm:
        case SourceResult::LaterForm:
            // Its exports are an earlier version's: none is taken until it is calculated again.
            nResult = REFRESH_EARLIER_RESULT;
            bLater = judged == SourceResult::LaterForm;
            break;
        case SourceResult::Refused:
            // Refused input exports nothing; the check's words say why.
            nResult = REFRESH_REFUSED;
            strWhy = RefusedResultText(hRoot);
            break;
        case SourceResult::Changed:
            // Its result or its exports changed since its calculation: none is taken until it is
            // calculated again.
            nResult = REFRESH_CHANGED_RESULT;
            break;
        case SourceResult::OtherInput:
            // Its input was edited since its calculation: neither the calculation's values nor
            // those of its sheet or text are that input's until it is calculated again.
            nResult = REFRESH_OTHER_INPUT;
            break;
        case SourceResult::OtherAngleUnit:
            // Its formulas give other values under the unit set now: not taken until it is
            // calculated again; the message names both units.
            nResult = REFRESH_OTHER_ANGLE_UNIT;
            strWhy = OtherAngleUnitText(hRoot).c_str();
            break;
        case SourceResult::BrokenOff:
            // A calculation broken off gives nothing, neither its own values nor those of its sheet
            // or text; its message says why.
            nResult = REFRESH_BROKEN_OFF;
            strWhy = BrokenOffResultText(hRoot);
            break;
        case SourceResult::Given: {
            // Each part selects the first child whose "desc" equals it; the loop stops at the
            // first step that finds nothing, leaving 0.
            int hElement = NORVIK_FindFirstChild(hRoot, kExports);
            for (INT_PTR i = 0; hElement != 0 && i < parts.GetSize(); ++i)
                hElement = NORVIK_FindFirstChildWithAttr(hElement, kDesc, parts[i]);
            if (hElement == 0) {
                nResult = REFRESH_NOT_FOUND;
            } else if (ReadOfferedNumber(hElement, value, strWhy)) {
                // The unit is replaced only together with a number that was read.
                unit = NORVIK_GetString(hElement, kUnit);
                nResult = REFRESH_OK;
            } else {
                // A value that is no number stays what it was, and so does its unit.
                nResult = REFRESH_NO_NUMBER;
            }
            break;
        }
        }
        // Every opened document is closed, whatever the judgement.
        NORVIK_CloseDoc(hDoc);
    }

    // On every failure, value and unit in the message are the old ones, since Refresh leaves them
    // as they were; REFRESH_OK builds no message.
    if (nResult == REFRESH_NO_FILE) {
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNoFile), (LPCSTR)strFileName,
                       (LPCSTR)varName, value, (LPCSTR)unit);
    } else if (nResult == REFRESH_EARLIER_RESULT) {
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, bLater ? kMsgLaterResult : kMsgEarlierResult),
                       (LPCSTR)strFileName,
                       (LPCSTR)varName, value, (LPCSTR)unit);
    } else if (nResult == REFRESH_CHANGED_RESULT) {
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgChangedResult), (LPCSTR)strFileName,
                       (LPCSTR)varName, value, (LPCSTR)unit);
    } else if (nResult == REFRESH_OTHER_INPUT) {
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgOtherInput), (LPCSTR)strFileName,
                       (LPCSTR)varName, value, (LPCSTR)unit);
    } else if (nResult == REFRESH_OTHER_ANGLE_UNIT) {
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgOtherAngleUnit), (LPCSTR)strFileName,
                       (LPCSTR)strWhy, (LPCSTR)varName, value, (LPCSTR)unit);
    } else if (nResult == REFRESH_REFUSED) {
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgRefused), (LPCSTR)strFileName,
                       (LPCSTR)strWhy, (LPCSTR)varName, value, (LPCSTR)unit);
    } else if (nResult == REFRESH_BROKEN_OFF) {
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgBrokenOff), (LPCSTR)strFileName,
                       (LPCSTR)strWhy, (LPCSTR)varName, value, (LPCSTR)unit);
    } else if (nResult == REFRESH_NOT_FOUND) {
        // Without parts the path's last part is the position's own name.
        const int nSlash = varPath.ReverseFind('\\');
        // varPath "Pos1\Stuetze\N" gives "N"; a path without "\" gives -1 + 1 = 0, so the whole
        // path is used.
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNoValue), (LPCSTR)strFileName,
                       (LPCSTR)varPath.Mid(nSlash + 1), value, (LPCSTR)unit);
    } else if (nResult == REFRESH_NO_NUMBER) {
        message.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNoNumber), (LPCSTR)strFileName,
                       (LPCSTR)strWhy, (LPCSTR)varName, value, (LPCSTR)unit);
    }
    return nResult;
}

bool CImportData::ImpVal::FoundNothingToTake(int nRefresh)
{
    // REFRESH_OK, REFRESH_NO_FILE and REFRESH_NOT_FOUND are left out: in those cases either
    // something was taken or the source or its value was not found at all.
    return nRefresh == REFRESH_NO_NUMBER || nRefresh == REFRESH_EARLIER_RESULT || nRefresh == REFRESH_REFUSED ||
           nRefresh == REFRESH_CHANGED_RESULT || nRefresh == REFRESH_OTHER_INPUT || nRefresh == REFRESH_OTHER_ANGLE_UNIT ||
           nRefresh == REFRESH_BROKEN_OFF;
}

CImportData::CImportData()
{
}

CImportData::~CImportData()
{
}

void CImportData::ReadXml(int hElement)
{
    // numOfValues 5 with three "value" children gives three records. A child whose idx is 4 is
    // skipped, and slots that no child fills keep their default (value 0, empty texts). Of two
    // children with the same idx, the later one wins.
    int nCount = NORVIK_GetInt(hElement, kNumOfValues);
    int nChildren = 0;
    for (int h = NORVIK_FindFirstChild(hElement, kValue); h != 0; h = NORVIK_FindNextChild(h, kValue))
        ++nChildren;
    // The count comes from the file; only records a child can fill are made.
    if (nCount < 0)
        nCount = 0;
    if (nCount > nChildren)
        nCount = nChildren;
    // RemoveAll comes before SetSize so no record of an earlier read survives in the slots.
    m_values.RemoveAll();
    m_values.SetSize(nCount);
    for (int h = NORVIK_FindFirstChild(hElement, kValue); h != 0; h = NORVIK_FindNextChild(h, kValue)) {
        const int nIdx = NORVIK_GetInt(h, kIdx);
        if (nIdx >= 0 && nIdx < nCount)
            m_values[nIdx].ReadXml(h);
    }
}

void CImportData::WriteXml(int hElement)
{
    // Children are only appended, never removed; each child's idx is its position, which ReadXml
    // uses to restore the order.
    NORVIK_SetInt(hElement, kNumOfValues, static_cast<int>(m_values.GetSize()));
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i) {
        const int hValue = NORVIK_AddChildElement(hElement, kValue);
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
    // "Pos1\A\N" gives "Pos1.kvx" and {"A", "N"}. A path ending in "\" such as "Pos1\" adds one
    // empty part, because Mid past the last "\" is empty.
    strFileName = (nSlash < 0 ? strVarPath : strVarPath.Left(nSlash)) + kPositionExtension;
    while (nSlash >= 0) {
        nStart = nSlash + 1;
        nSlash = strVarPath.Find('\\', nStart);
        parts.Add(nSlash < 0 ? strVarPath.Mid(nStart) : strVarPath.Mid(nStart, nSlash - nStart));
    }
}

void AddImportedValue(CVarDef& varDef, const CImportData::ImpVal& value)
{
    bool bMatched = false;
    // Every matching entry is updated, not only the first, and each keeps its own message because
    // the assignment does not copy it.
    for (int i = 0; i < varDef.GetEntryCount(); ++i) {
        CVarDef::CVarDefEntry* pEntry = varDef.m_entries[i];
        if (IsImportedValue(pEntry) && ImportedValueOf(pEntry).varPath.CompareNoCase(value.varPath) == 0) {
            ImportedValueOf(pEntry) = value;
            bMatched = true;
        }
    }
    if (bMatched)
        return;
    // Tested before the value is added: once an imported value is on the sheet, no further heading
    // is added.
    if (NeedsImportHeading(varDef))
        varDef.m_entries.Add(NewHeading(TERVAN_Translate(kTrApp, kTrFile, kTrSectionAdd, kHeaderTitle)));
    CVarDef::CVarDefImpVal* pImported = new CVarDef::CVarDefImpVal;
    pImported->impVal = value;
    varDef.m_entries.Add(pImported);
}

void SyncImportedValues(CVarDef& varDef, const CArray<CImportData::ImpVal, const CImportData::ImpVal&>& chosen,
                        const CString& strHeaderTitle)
{
    // The insertion mark: the last imported value kept, or the row before the last one removed.
    int nMark = -1;
    for (int i = 0; i < varDef.GetEntryCount();) {
        CVarDef::CVarDefEntry* pEntry = varDef.m_entries[i];
        if (!IsImportedValue(pEntry)) {
            ++i;
            continue;
        }
        const int nChosen = FindChosen(chosen, ImportedValueOf(pEntry).varPath);
        if (nChosen < 0) {
            // RemoveAt shifts the later entries down, so i stays put; the sheet owns its entries,
            // so the removed one is deleted here. With a mark of i - 1, later insertions go where
            // the removed value stood.
            varDef.m_entries.RemoveAt(i);
            delete pEntry;
            nMark = i - 1;
            continue;
        }
        // Takes name, value and unit from the choice; the entry's message stays as it was.
        ImportedValueOf(pEntry) = chosen[nChosen];
        nMark = i;
        ++i;
    }

    // A chosen value is inserted only when no imported value of the sheet has its path. A second
    // chosen value with the same path is therefore skipped once the first one is in.
    for (INT_PTR k = 0; k < chosen.GetSize(); ++k) {
        bool bCarried = false;
        for (int i = 0; i < varDef.GetEntryCount() && !bCarried; ++i) {
            CVarDef::CVarDefEntry* pEntry = varDef.m_entries[i];
            bCarried = IsImportedValue(pEntry) && ImportedValueOf(pEntry).varPath.CompareNoCase(chosen[k].varPath) == 0;
        }
        if (bCarried)
            continue;
        if (NeedsImportHeading(varDef)) {
            varDef.m_entries.Add(NewHeading(strHeaderTitle));
            // The heading is appended at the end, and the mark is set on it so the value follows
            // straight after it.
            nMark = varDef.GetEntryCount() - 1;
        }
        CVarDef::CVarDefImpVal* pImported = new CVarDef::CVarDefImpVal;
        pImported->impVal = chosen[k];
        // With no mark, or the mark on the last row, the value is appended. Otherwise it goes
        // right after the mark: with five entries and the mark at 2 it goes to 3, and the mark
        // moves there so the next value follows it.
        const int nAt = nMark < 0 || nMark >= varDef.GetEntryCount() - 1 ? varDef.GetEntryCount() : nMark + 1;
        varDef.m_entries.InsertAt(nAt, pImported);
        nMark = nAt;
    }
}

BOOL FindDuplicateVariableName(const CVarDef& varDef,
                               const CArray<CImportData::ImpVal, const CImportData::ImpVal&>& chosen,
                               CString& strName)
{
    std::vector<CString> names;
    // Only variables and table sums are collected; the sheet's own imported values are not, so a
    // chosen value clashes with them only through another chosen value.
    for (int i = 0; i < varDef.GetEntryCount(); ++i) {
        const CVarDef::CVarDefEntry* pEntry = varDef.m_entries[i];
        if (pEntry != NULL && pEntry->type == CVarDef::TYPE_VARIABLE)
            names.push_back(static_cast<const CVarDef::CVarDefVariable*>(pEntry)->varName);
        else if (pEntry != NULL && pEntry->type == CVarDef::TYPE_TABLESUM)
            names.push_back(static_cast<const CVarDef::CVarDefTableSum*>(pEntry)->varName);
    }
    for (INT_PTR k = 0; k < chosen.GetSize(); ++k) {
        const CString& strChosen = chosen[k].varName;
        // std::find compares with CString ==, which is case-sensitive: a variable "N" and a chosen
        // "n" are not duplicates. Empty names are never reported, though they are still added to
        // the list.
        if (!strChosen.IsEmpty() && std::find(names.begin(), names.end(), strChosen) != names.end()) {
            strName = strChosen;
            return TRUE;
        }
        names.push_back(strChosen);
    }
    return FALSE;
}

CString MakeImportVariableName(const CString& strPositionFile, const CString& strVarName)
{
    // ReverseFind gives -1 for a name without a folder, so Mid(0) keeps the whole name.
    CString strName = strPositionFile.Mid(strPositionFile.ReverseFind('\\') + 1);
    // Replace removes every occurrence, not only the final one; a mixed-case ".Kvx" is not
    // removed, and its dot becomes "_" below.
    strName.Replace(kPositionExtension, "");
    strName.Replace(kPositionExtensionUpper, "");
    if (!strName.IsEmpty() && strName[0] >= '0' && strName[0] <= '9')
        strName = kDigitPrefix + strName;
    strName += "_" + strVarName;
    // Each byte is tested on its own, so every byte outside ASCII letters, digits and "_", such as
    // each byte of an umlaut, becomes its own "_".
    for (int i = 0; i < strName.GetLength(); ++i) {
        const char c = strName[i];
        const bool bKeep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!bKeep)
            strName.SetAt(i, '_');
    }
    return strName;
}

void CollectExports(int hElement, const CString& strPrefix, CStringArray& displayTexts,
                    CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values)
{
    CollectExportsBelow(hElement, strPrefix, 0, displayTexts, values);
}

void ListPositionFiles(const CString& strFolder, CStringArray& names)
{
    names.RemoveAll();
    std::vector<CString> found;
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA(strFolder + "\\" + kPositionMask, &data);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            // Directories that match the mask are skipped; the name length plus the folder and one
            // "\" must stay below MAX_PATH.
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                strFolder.GetLength() + 1 + static_cast<int>(strlen(data.cFileName)) < MAX_PATH)
                found.push_back(data.cFileName);
        } while (FindNextFileA(hFind, &data));
        FindClose(hFind);
    }
    // FindFirstFileA gives no fixed order, so the list is sorted without regard to case before it
    // is handed out.
    std::sort(found.begin(), found.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    for (const CString& strName : found)
        names.Add(strName);
}
