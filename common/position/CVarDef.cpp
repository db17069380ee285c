/*
 * Holds a variable sheet as an array of owned, typed rows, with empty slots allowed. ReadXml
 * rebuilds the rows from the document's "vardef" element, in the current form or the pre-1.1 form,
 * and WriteXml writes them back in the current form. Imported values are refreshed from sibling
 * position files, with each source judged once per pass through CSourceJudgements. Recalculate
 * chains each row's parser to the scope above it, so a formula sees only earlier rows, and fills
 * the table sums. Exported variables are written as "value" elements, and failed imports are
 * reported through a handler or a message box.
 */
#include "CVarDef.h"

#include <string.h>

#include <map>
#include <vector>

#include <norvik.h>
#include <tervan.h>

#include "CRegSettings.h"
#include "CSourceJudgements.h"
#include "DocumentElements.h"

namespace
{
// Texts, translation section "VarDef".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "VarDef";
const char* const kMsgImportFailed =
    "Die folgenden übernommenen Werte konnten nicht aktualisiert werden;\n"
    "es wird mit den alten Werten weitergerechnet:\n\n";

// Document names.
const char* const kVarDef       = "vardef";
const char* const kVersion      = "version";
const char* const kNumOfEntries = "numOfEntries";
const char* const kPageBreak    = "bPageBreak";
const char* const kEntry        = "entry";
const char* const kIdx          = "idx";
const char* const kType         = "type";
const char* const kValue        = "value";
const char* const kDesc         = "desc";
const char* const kVarName      = "varName";
const char* const kVal          = "val";
const char* const kUnit         = "unit";
// The form before version 1.1.
const char* const kNumOfVars = "numOfVars";
const char* const kVar       = "var";
const char* const kHeader    = "bHeader";
const char* const kName      = "name";
const char* const kShortName = "shortName";
// Source side of the imported values.
const char* const kInput       = "input";
const char* const kInfo        = "info";
const char* const kFingerprint = "input_fingerprint";
const char* const kVarPath     = "varPath";
const char* const kImpValType  = "6";

const double kCurrentVersion = 1.1;
const char* const kSettingImportWarning = "bLTWarning";
const UINT kDocCacheHashSize = 103;

// NULL until SetImportWarningHandler is called; while NULL, RefreshImportedValues falls back to
// ShowImportWarning.
CVarDef::PFNIMPORTWARNING g_pfnImportWarning = NULL;

// The group part of an imported value's path (up to and including the last backslash) and its name.
CString ImportedVariableName(const CImportData::ImpVal& value)
{
    // For example, varPath "Beam1\Loads\q" and varName "qk" give "Beam1\Loads\qk". Without a
    // backslash, nSlash is -1, Left(0) is empty, and only varName remains.
    const int nSlash = value.varPath.ReverseFind('\\');
    return value.varPath.Left(nSlash + 1) + value.varName;
}

// The slot count a sheet element declares. It comes from the file: a count below 0 is 0, and
// one far beyond the rows the element holds is not believed (an index outside the count is
// dropped by the caller).
int SlotCount(int hVarDef, const char* pszCountName, const char* pszRowName)
{
    const int kMaxEmptySlots = 10000;
    int nRows = 0;
    for (int h = NORVIK_FindFirstChild(hVarDef, pszRowName); h != 0; h = NORVIK_FindNextChild(h, pszRowName))
        ++nRows;
    const int nSlots = NORVIK_GetInt(hVarDef, pszCountName);
    if (nSlots < 0)
        return 0;
    // For example, with 3 rows, a count of 50 stays 50, a count of 20000 becomes 10003, and -5
    // becomes 0.
    return nSlots > nRows + kMaxEmptySlots ? nRows + kMaxEmptySlots : nSlots;
}

// Without a dialog, the lines are shown in the one message box; nothing is removed.
BOOL ShowImportWarning(CStringArray& lines)
{
    CString strText(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgImportFailed));
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        strText += lines[i] + "\n";
    AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
    // Returning FALSE tells RefreshImportedValues not to remove any row.
    return FALSE;
}
}

CVarDef::CVarDef() : bPageBreak(FALSE), bImportWarningShown(FALSE), m_pSubDoc(NULL)
{
    // Names the sheet does not define are looked up in the default parser.
    m_parser.m_pLinkedParser = &g_DefaultParser;
}

CVarDef::~CVarDef()
{
    // The sheet owns every entry, and RemoveAll deletes them all.
    RemoveAll();
}

void CVarDef::SetImportWarningHandler(PFNIMPORTWARNING pfnHandler)
{
    g_pfnImportWarning = pfnHandler;
}

CVarDef::CVarDefEntry* CVarDef::CreateEntry(int nType)
{
    switch (nType) {
    case TYPE_VARIABLE: return new CVarDefVariable;
    case TYPE_HEADER:   return new CVarDefHeader;
    case TYPE_FORMULA:  return new CVarDefFormula;
    case TYPE_TEXT:     return new CVarDefText;
    case TYPE_PICTURE:  return new CVarDefPicture;
    case TYPE_SKIZZE:   return new CVarDefSkizze;
    case TYPE_IMPVAL:   return new CVarDefImpVal;
    case TYPE_TABLESUM: return new CVarDefTableSum;
    // For an unknown type the slot ends up NULL, and WriteXml then skips it, so the row is
    // dropped.
    default:            return NULL;
    }
}

void CVarDef::RemoveAll()
{
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i)
        delete m_entries[i];
    m_entries.RemoveAll();
    bPageBreak = FALSE;
    // Clearing the flag lets the next sheet read into this object warn again.
    bImportWarningShown = FALSE;
}

CVarDef::CVarDefEntry* CVarDef::GetEntry(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_entries.GetSize() ? m_entries[nIndex] : NULL;
}

void CVarDef::SetEntryType(int nIndex, int nType)
{
    if (nIndex < 0 || nIndex >= m_entries.GetSize())
        return;
    CVarDefEntry* pOld = m_entries[nIndex];
    // Setting the type a row already has keeps its contents; any other type replaces the row with
    // a new, empty one.
    if (pOld != NULL && pOld->type == nType)
        return;
    // The new entry is stored before the old one is deleted; an unknown type leaves the slot NULL.
    m_entries[nIndex] = CreateEntry(nType);
    delete pOld;
}

void CVarDef::SetEntryCount(int nCount)
{
    if (nCount < 0)
        nCount = 0;
    // Entries past the new count are deleted before SetSize drops their slots; when the array
    // grows, the new slots are NULL.
    for (INT_PTR i = nCount; i < m_entries.GetSize(); ++i)
        delete m_entries[i];
    m_entries.SetSize(nCount);
}

void CVarDef::ReadXml(int hElement)
{
    // Values taken later come from beside the position too, also into a sheet it has none of.
    m_strProjectFolder = GetDocumentFolder(hElement);
    const int hVarDef = NORVIK_FindFirstChild(hElement, kVarDef);
    // With no "vardef" element, or with more than one, the rows are left as they were and only the
    // project folder is updated.
    if (hVarDef == 0 || NORVIK_FindNextChild(hVarDef, kVarDef) != 0)
        return;
    // A missing version reads as 0.0 and selects the pre-1.1 form, whose rows are "var" elements
    // counted by "numOfVars".
    const bool bLegacy = NORVIK_GetDouble(hVarDef, kVersion) == 0.0;
    const char* const pszRow = bLegacy ? kVar : kEntry;
    const int nSlots = SlotCount(hVarDef, bLegacy ? kNumOfVars : kNumOfEntries, pszRow);
    // Shrinking to zero first deletes every old entry, so a slot that no row fills stays NULL and
    // nothing from the previous sheet survives.
    SetEntryCount(0);
    SetEntryCount(nSlots);

    for (int h = NORVIK_FindFirstChild(hVarDef, pszRow); h != 0; h = NORVIK_FindNextChild(h, pszRow)) {
        const int nIdx = NORVIK_GetInt(h, kIdx);
        // Rows whose index falls outside the slot count are dropped; when two rows share an index,
        // the later one replaces the earlier at 688.
        if (nIdx < 0 || nIdx >= nSlots)
            continue;
        CVarDefEntry* pEntry = bLegacy ? ReadLegacyRow(h) : CreateEntry(NORVIK_GetInt(h, kType));
        if (pEntry != NULL && !bLegacy)
            pEntry->ReadData(h);
        delete m_entries[nIdx];
        m_entries[nIdx] = pEntry;
    }
    // The pre-1.1 form has no page-break setting, so bPageBreak is not read for it.
    if (!bLegacy)
        bPageBreak = NORVIK_GetInt(hVarDef, kPageBreak) != 0;
    // Each imported value is read again from its source, each source judged once.
    CSourceJudgements judgements;
    for (int i = 0; i < GetEntryCount(); ++i) {
        if (m_entries[i] != NULL && m_entries[i]->type == TYPE_IMPVAL)
            static_cast<CVarDefImpVal*>(m_entries[i])->impVal.Refresh(m_strProjectFolder, &judgements);
    }
    // Formulas are linked to the rows above them at once, so a sheet written back before the
    // position's variables are rebuilt keeps its values.
    Recalculate();
}

CVarDef::CVarDefEntry* CVarDef::ReadLegacyRow(int hVar)
{
    // In the old form, a nonzero header flag makes the row a header titled by "name"; every other
    // row is a variable.
    if (NORVIK_GetInt(hVar, kHeader) != 0) {
        CVarDefHeader* pHeader = new CVarDefHeader;
        pHeader->title = NORVIK_GetString(hVar, kName);
        return pHeader;
    }
    CVarDefVariable* pVariable = new CVarDefVariable;
    pVariable->desc = NORVIK_GetString(hVar, kName);
    pVariable->varName = NORVIK_GetString(hVar, kShortName);
    pVariable->val.ReadXml(hVar, kVal);
    pVariable->unit = NORVIK_GetString(hVar, kUnit);
    return pVariable;
}

void CVarDef::WriteXml(int hElement)
{
    if (hElement == 0)
        return;
    // An empty sheet removes every "vardef" element, so no stale sheet remains in the document.
    if (m_entries.GetSize() == 0) {
        NORVIK_DeleteAllElements(hElement, kVarDef);
        return;
    }
    const int hVarDef = ResetChildElement(hElement, kVarDef);
    NORVIK_SetDouble(hVarDef, kVersion, kCurrentVersion);
    // The count written is the slot count, empty slots included; those slots get no "entry"
    // element, so reading back restores the same gaps by index.
    NORVIK_SetInt(hVarDef, kNumOfEntries, GetEntryCount());
    NORVIK_SetInt(hVarDef, kPageBreak, bPageBreak ? 1 : 0);
    for (int i = 0; i < GetEntryCount(); ++i) {
        CVarDefEntry* pEntry = m_entries[i];
        if (pEntry == NULL)
            continue;
        const int hEntry = NORVIK_AddChildElement(hVarDef, kEntry);
        NORVIK_SetInt(hEntry, kIdx, i);
        NORVIK_SetInt(hEntry, kType, pEntry->type);
        pEntry->WriteData(hEntry);
    }
}

void CVarDef::WriteExports(int hExports, std::vector<int>* pWritten)
{
    if (hExports == 0)
        return;
    // The values earlier writes left, by variable name, found in one pass: a search per row
    // would make writing a long sheet take the square of its rows.
    std::map<CString, std::vector<int>> found;
    // Only "value" elements are collected. Each is filed under its first "varName" attribute; an
    // element without that attribute is left alone.
    for (int h = NORVIK_GetFirstChild(hExports); h != 0; h = NORVIK_GetNextChild(h)) {
        if (strcmp(NORVIK_GetElementName(h), kValue) != 0)
            continue;
        for (int hAttr = NORVIK_GetFirstAttrHandle(h); hAttr != 0; hAttr = NORVIK_GetNextAttrHandle(hAttr)) {
            if (strcmp(NORVIK_GetAttrNameByHandle(hAttr), kVarName) == 0) {
                found[CString(NORVIK_GetStringByHandle(hAttr))].push_back(h);
                break;
            }
        }
    }
    for (int i = 0; i < GetEntryCount(); ++i) {
        NamedValue named;
        // Only exported variables and table sums are written. Their elements are kept, and
        // elements of names no longer exported stay untouched.
        if (!GetNamedValue(m_entries[i], named) || !named.bExported)
            continue;
        // A name seen for the first time gets an empty vector, and WriteExportValue then adds its
        // element. Two rows with the same name share one element, and the later row's values win.
        std::vector<int>& written = found[named.name];
        WriteExportValue(hExports, named.desc, named.name, named.value, named.unit, written);
        if (pWritten != NULL)
            pWritten->push_back(written[0]);
    }
}

BOOL CVarDef::GetNamedValue(const CVarDefEntry* pEntry, NamedValue& named)
{
    if (pEntry != NULL && pEntry->type == TYPE_VARIABLE) {
        const CVarDefVariable* pVariable = static_cast<const CVarDefVariable*>(pEntry);
        // A variable contributes its formula's value; a table sum contributes the total stored by
        // the last Recalculate.
        named = NamedValue{ pVariable->varName, pVariable->desc, pVariable->unit, pVariable->val.GetDefinedValue(),
                            pVariable->bExported };
        return TRUE;
    }
    if (pEntry != NULL && pEntry->type == TYPE_TABLESUM) {
        const CVarDefTableSum* pSum = static_cast<const CVarDefTableSum*>(pEntry);
        named = NamedValue{ pSum->varName, pSum->desc, pSum->unit, pSum->val, pSum->bExported };
        return TRUE;
    }
    return FALSE;
}

void CVarDef::WriteExportValue(int hExports, const char* pszDesc, const char* pszVarName, double dValue,
                               const char* pszUnit)
{
    if (hExports == 0)
        return;
    std::vector<int> found;
    // Other element kinds carrying the same varName attribute are not collected, so they are
    // neither reused nor deleted.
    for (int h = NORVIK_FindFirstChildWithAttr(hExports, kVarName, pszVarName); h != 0;
         h = NORVIK_FindNextChildWithAttr(h, kVarName, pszVarName)) {
        if (strcmp(NORVIK_GetElementName(h), kValue) == 0)
            found.push_back(h);
    }
    WriteExportValue(hExports, pszDesc, pszVarName, dValue, pszUnit, found);
}

void CVarDef::WriteExportValue(int hExports, const char* pszDesc, const char* pszVarName, double dValue,
                               const char* pszUnit, std::vector<int>& found)
{
    // Every duplicate after the first is deleted, so three elements for "q" become one. The vector
    // then holds that single handle, so later writes to the same name find it.
    for (size_t i = 1; i < found.size(); ++i)
        NORVIK_DeleteElement(found[i]);
    if (found.empty())
        found.push_back(NORVIK_AddChildElement(hExports, kValue));
    found.resize(1);
    const int hValue = found[0];
    NORVIK_SetString(hValue, kDesc, pszDesc);
    NORVIK_SetString(hValue, kVarName, pszVarName);
    // A value that is not finite removes the earlier one: the element then offers none.
    NORVIK_SetDouble(hValue, kVal, dValue);
    NORVIK_SetString(hValue, kUnit, pszUnit);
}

// Works in three steps: clear all parsers, load the imported values into the sheet's own parser,
// then link each row to the scope formed by the rows above it.
void CVarDef::Recalculate()
{
    for (int i = 0; i < GetEntryCount(); ++i) {
        CVarDefEntry* pEntry = m_entries[i];
        if (pEntry != NULL && pEntry->type == TYPE_VARIABLE)
            static_cast<CVarDefVariable*>(pEntry)->parser.Clear();
        else if (pEntry != NULL && pEntry->type == TYPE_TABLESUM)
            static_cast<CVarDefTableSum*>(pEntry)->parser.Clear();
    }
    m_parser.Clear();
    m_parser.m_pLinkedParser = &g_DefaultParser;

    for (int i = 0; i < GetEntryCount(); ++i) {
        const CVarDefEntry* pEntry = m_entries[i];
        if (pEntry != NULL && pEntry->type == TYPE_IMPVAL) {
            const CImportData::ImpVal& value = static_cast<const CVarDefImpVal*>(pEntry)->impVal;
            // Imported values go into the sheet-wide parser under their group-qualified names, so
            // every row can see them, whatever its position.
            m_parser.SetVariable(ImportedVariableName(value), value.desc, value.unit, value.value);
        }
    }

    // Each variable's own parser holds its name and links to the scope above it, so a formula
    // sees the rows above and never a row below.
    CTRXParser* pScope = &m_parser;
    // Running total for table sums. Variables, formulas and imported values add to it, any other
    // row type resets it to 0, and a table sum leaves it unchanged. For example, a header, a=2,
    // b=3, a formula giving 5 and a sum give 10; a following c=1 and sum give 11.
    double dSum = 0.0;
    for (int i = 0; i < GetEntryCount(); ++i) {
        CVarDefEntry* pEntry = m_entries[i];
        if (pEntry == NULL)
            continue;
        switch (pEntry->type) {
        case TYPE_VARIABLE: {
            CVarDefVariable* pVariable = static_cast<CVarDefVariable*>(pEntry);
            pVariable->val.m_pParser = pScope;
            pVariable->parser.m_pLinkedParser = pScope;
            // A formula that gives no number gives none to the rows below either.
            const double dValue = pVariable->val.GetDefinedValue();
            pVariable->parser.SetVariable(pVariable->varName, pVariable->desc, pVariable->unit, dValue);
            pScope = &pVariable->parser;
            dSum += dValue;
            break;
        }
        case TYPE_FORMULA: {
            CVarDefFormula* pFormula = static_cast<CVarDefFormula*>(pEntry);
            // A formula row reads the scope but defines no name, so it does not change pScope.
            pFormula->val.m_pParser = pScope;
            dSum += pFormula->val.GetDefinedValue();
            break;
        }
        case TYPE_IMPVAL:
            dSum += static_cast<CVarDefImpVal*>(pEntry)->impVal.value;
            break;
        case TYPE_TABLESUM: {
            CVarDefTableSum* pSum = static_cast<CVarDefTableSum*>(pEntry);
            pSum->val = dSum;
            pSum->parser.m_pLinkedParser = pScope;
            pSum->parser.SetVariable(pSum->varName, pSum->desc, pSum->unit, dSum);
            // A table sum's name becomes visible to the rows below it, just as a variable's is.
            pScope = &pSum->parser;
            break;
        }
        default:
            dSum = 0.0;
            break;
        }
    }
}

namespace
{
// The values of the variable and value rows, which may be formulas, in the sheet's order.
std::vector<const CDouble*> RowFormulaValues(const CVarDef& sheet)
{
    // The returned pointers point into the entries and stay valid only while the rows are not
    // replaced or removed.
    std::vector<const CDouble*> values;
    for (int i = 0; i < sheet.GetEntryCount(); ++i) {
        const CVarDef::CVarDefEntry* pEntry = sheet.m_entries[i];
        if (pEntry != NULL && pEntry->type == CVarDef::TYPE_VARIABLE)
            values.push_back(&static_cast<const CVarDef::CVarDefVariable*>(pEntry)->val);
        else if (pEntry != NULL && pEntry->type == CVarDef::TYPE_FORMULA)
            values.push_back(&static_cast<const CVarDef::CVarDefFormula*>(pEntry)->val);
    }
    return values;
}
}

bool CVarDef::UsesUnnamedAngleUnit()
{
    // Recalculates first, so each formula is linked to its scope; CallsAngleFunction, being const,
    // uses the links as they were last set.
    Recalculate();
    for (const CDouble* pValue : RowFormulaValues(*this)) {
        if (pValue->UsesUnnamedAngleUnit())
            return true;
    }
    return false;
}

bool CVarDef::CallsAngleFunction() const
{
    for (const CDouble* pValue : RowFormulaValues(*this)) {
        if (pValue->CallsAngleFunction())
            return true;
    }
    return false;
}

void CVarDef::GetVariables(CStringArray& names, CStringArray& descriptions, CStringArray& units,
                           CArray<double, double>& values, BOOL bOnlyExported)
{
    // Recalculates first, so each returned value reflects the current rows and sources.
    Recalculate();
    names.RemoveAll();
    descriptions.RemoveAll();
    units.RemoveAll();
    values.RemoveAll();
    for (int i = 0; i < GetEntryCount(); ++i) {
        const CVarDefEntry* pEntry = m_entries[i];
        NamedValue named;
        if (GetNamedValue(pEntry, named)) {
            if (bOnlyExported && !named.bExported)
                continue;
            names.Add(named.name);
            descriptions.Add(named.desc);
            units.Add(named.unit);
            values.Add(named.value);
        } else if (pEntry != NULL && pEntry->type == TYPE_IMPVAL) {
            const CImportData::ImpVal& value = static_cast<const CVarDefImpVal*>(pEntry)->impVal;
            names.Add(ImportedVariableName(value));
            descriptions.Add(value.desc);
            units.Add(value.unit);
            values.Add(value.value);
        }
    }
}

void CVarDef::GetImportedValues(CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values)
{
    values.RemoveAll();
    for (int i = 0; i < GetEntryCount(); ++i) {
        const CVarDefEntry* pEntry = m_entries[i];
        // Copies are added in sheet order, including values that could not be refreshed.
        if (pEntry != NULL && pEntry->type == TYPE_IMPVAL)
            values.Add(static_cast<const CVarDefImpVal*>(pEntry)->impVal);
    }
}

void CVarDef::RefreshImportedValues(BOOL bAsk)
{
    CStringArray lines;
    // lines and rows run in parallel: rows[k] holds the slot index of the entry that lines[k]
    // describes.
    std::vector<int> rows;
    CStringArray untakenLines;
    CSourceJudgements judgements;
    for (int i = 0; i < GetEntryCount(); ++i) {
        CVarDefEntry* pEntry = m_entries[i];
        if (pEntry == NULL)
            continue;
        int nRefresh = CImportData::ImpVal::REFRESH_OK;
        if (pEntry->type == TYPE_IMPVAL)
            nRefresh = static_cast<CVarDefImpVal*>(pEntry)->impVal.Refresh(m_strProjectFolder, &judgements);
        if (pEntry->GetImportMessage().IsEmpty())
            continue;
        const CImportData::ImpVal& value = static_cast<CVarDefImpVal*>(pEntry)->impVal;
        CString strLine;
        // For example, this gives "Beam1\q [kN/m] = 3.50", with the value rounded to two decimals.
        strLine.Format("%s [%s] = %.2lf", (LPCSTR)value.varPath, (LPCSTR)value.unit, value.value);
        // A source that is there but gives nothing to take (its value no number, its result an
        // earlier version's, changed since its calculation or of other input, its input refused
        // by its check): the line says why.
        if (CImportData::ImpVal::FoundNothingToTake(nRefresh)) {
            strLine += ": " + value.message;
            untakenLines.Add(strLine);
        }
        lines.Add(strLine);
        rows.push_back(i);
    }

    int bWarn = 1;
    // A missing setting counts as 1, so warnings stay on by default.
    g_RegSettings.GetInt("", kSettingImportWarning, &bWarn, 1);
    // With the setting off nothing is shown: a value kept stays in use, and the calculation's
    // warning names it. With it on, a source that gives nothing to take is told also where
    // nobody can be asked.
    if (!bAsk && bWarn && !bImportWarningShown && untakenLines.GetSize() > 0) {
        bImportWarningShown = TRUE;
        ShowImportWarning(untakenLines);
    }
    if (bAsk && bWarn && !bImportWarningShown && lines.GetSize() > 0) {
        bImportWarningShown = TRUE;
        // A run without a user gets the lines in a box (its error output), as one without dialogs.
        const PFNIMPORTWARNING pfnShow =
            g_pfnImportWarning != NULL && !AfxIsUnattended() ? g_pfnImportWarning : &ShowImportWarning;
        // The handler may return TRUE and empty some lines to ask for their rows to be removed;
        // when it changes the number of lines, nothing is removed.
        if (pfnShow(lines) && lines.GetSize() == static_cast<INT_PTR>(rows.size())) {
            // Removing from the back keeps the earlier indices valid. With rows {2, 5}, slot 5
            // goes first and slot 2 is still slot 2.
            for (INT_PTR k = lines.GetSize() - 1; k >= 0; --k) {
                if (!lines[k].IsEmpty())
                    continue;
                delete m_entries[rows[static_cast<size_t>(k)]];
                m_entries.RemoveAt(rows[static_cast<size_t>(k)]);
            }
        }
    }
    // Recalculates so that names, sums and formulas reflect the refreshed values and any removed
    // rows.
    Recalculate();
}

CString CVarDef::ApplyFormat(const CString& strText, int nFormat, int nTextHeight)
{
    static const struct
    {
        int nBit;
        const char* pszWord;
    } kWords[] = {
        { FORMAT_BOLD, "\\b " },   { FORMAT_ITALIC, "\\i " }, { FORMAT_UNDERLINE, "\\ul " },
        { FORMAT_CENTER, "\\qc " }, { FORMAT_RIGHT, "\\qr " }, { FORMAT_JUSTIFY, "\\qj " },
    };
    CString strResult(strText);
    for (const auto& word : kWords) {
        // Each active word is put in front of the text in turn, so the last one in the table ends
        // up first: bold plus italic gives "\i \b text".
        if (nFormat & word.nBit)
            strResult = word.pszWord + strResult;
    }
    if (nTextHeight != 0) {
        CString strSized;
        // RTF font sizes count half points, so a height of 12 gives "\fs24 " before the text.
        strSized.Format("\\fs%d %s", 2 * nTextHeight, (LPCSTR)strResult);
        strResult = strSized;
    }
    return strResult;
}

// Imported-value sources.

CVarDef::CXMLDocOptimizer::CXMLDocOptimizer()
{
    // The table size must be set before the first entry is added.
    m_docs.InitHashTable(kDocCacheHashSize);
}

CVarDef::CXMLDocOptimizer::~CXMLDocOptimizer()
{
    POSITION pos = m_docs.GetStartPosition();
    while (pos != NULL) {
        CString strPath;
        void* pDoc = NULL;
        m_docs.GetNextAssoc(pos, strPath, pDoc);
        // A handle of 0 was cached for a failed open and has nothing to close.
        if (pDoc != NULL)
            NORVIK_CloseDoc(static_cast<int>(reinterpret_cast<INT_PTR>(pDoc)));
    }
}

int CVarDef::CXMLDocOptimizer::OpenDoc(const CString& strPath)
{
    void* pDoc = NULL;
    if (m_docs.Lookup(strPath, pDoc))
        return static_cast<int>(reinterpret_cast<INT_PTR>(pDoc));
    const int hDoc = NORVIK_OpenDoc(strPath);
    // Whatever handle the open returns is cached under the exact path text, so a path is opened at
    // most once per finder.
    m_docs.SetAt(strPath, reinterpret_cast<void*>(static_cast<INT_PTR>(hDoc)));
    return hDoc;
}

void CVarDef::CImpValPosListFinder::FindSourcePositions(const CString& strPositionPath, CStringArray& sourcePaths,
                                                         CArray<int, int>& changedFlags)
{
    // Only paths ending in ".kvx", in any case, are read; a shorter path yields nothing.
    if (strPositionPath.GetLength() < 4 || strPositionPath.Right(4).CompareNoCase(".kvx") != 0)
        return;
    const int hRoot = NORVIK_GetRootElement(OpenDoc(strPositionPath));
    const int hVarDef = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, kInput), kVarDef);
    const int nSlash = strPositionPath.ReverseFind('\\');
    // The folder keeps its trailing backslash; a path without one leaves it empty, so sources are
    // named relative to the current folder.
    const CString strFolder = nSlash < 0 ? CString() : strPositionPath.Left(nSlash + 1);

    for (int h = NORVIK_GetFirstChild(hVarDef); h != 0; h = NORVIK_GetNextChild(h)) {
        if (strcmp(NORVIK_GetString(h, kType), kImpValType) != 0)
            continue;
        const CString strVarPath = NORVIK_GetString(h, kVarPath);
        if (strVarPath.IsEmpty())
            continue;
        // The source's name is the part of varPath before the first backslash: "Beam1\Loads\q"
        // names the source "Beam1.kvx" beside the position.
        const CString strSourceName = strVarPath.SpanExcluding("\\");
        // Sources are bare names in the position's own folder.
        if (strSourceName.FindOneOf(":/") >= 0 || strSourceName.Find("..") >= 0)
            continue;
        const CString strSource = strFolder + strSourceName + ".kvx";
        sourcePaths.Add(strSource);

        const int hSourceRoot = NORVIK_GetRootElement(OpenDoc(strSource));
        if (hSourceRoot == 0)
            continue;
        const int hInput = NORVIK_FindFirstChild(hSourceRoot, kInput);
        const int hInfo = NORVIK_FindFirstChild(hSourceRoot, kInfo);
        if (hInput == 0 || hInfo == 0)
            continue;
        unsigned char current[16] = {};
        unsigned char stored[16] = {};
        NORVIK_GetFingerPrint(hInput, current);
        // A stored fingerprint counts only when exactly 16 bytes are read.
        const bool bStored = NORVIK_GetBinDataN(hInfo, kFingerprint, stored, sizeof(stored)) == sizeof(stored);
        // A source that gives nothing until it is calculated again is calculated first as well: a
        // result an earlier version's, changed since its calculation, of other input or of another
        // angle unit, whatever
        // its stored fingerprints say. Each source is judged once.
        const SourceResult judged = m_judgements.Judge(strSource, hSourceRoot);
        const bool bToCalculate = judged == SourceResult::EarlierForm || judged == SourceResult::LaterForm ||
                                  judged == SourceResult::Changed || judged == SourceResult::OtherInput ||
                                  judged == SourceResult::OtherAngleUnit;
        // The flag is 1 when there is no stored fingerprint, when the input's fingerprint differs
        // from it, or when the judgement calls for a new calculation; otherwise it is 0.
        changedFlags.Add(!bStored || memcmp(current, stored, sizeof(stored)) != 0 || bToCalculate ? 1 : 0);
    }
}
