/*
 * Keeps the rows of a position's variable sheet as owned pointers, and writes single exported
 * values into an exports element through the norvik library. Clearing the sheet deletes each row,
 * empties the array and resets both flags; the destructor clears the sheet in the same way. An
 * exported value goes into the first "value" child that already carries its variable name.
 */
#include "CVarDef.h"

#include <string.h>

#include <vector>

#include <norvik.h>

namespace
{
// Document names of an exported value.
const char* const kValue   = "value";
const char* const kDesc    = "desc";
const char* const kVarName = "varName";
const char* const kVal     = "val";
const char* const kUnit    = "unit";
}

CVarDef::CVarDefEntry::CVarDefEntry() : type(-1), format(0), digits(2), textHeight(0)
{
}

CVarDef::CVarDefEntry::~CVarDefEntry()
{
}

CVarDef::CVarDef() : bPageBreak(FALSE), bImportWarningShown(FALSE), m_pSubDoc(NULL)
{
}

CVarDef::~CVarDef()
{
    RemoveAll();
}

void CVarDef::RemoveAll()
{
    // A slot may be empty, and deleting a null slot does nothing.
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i)
        delete m_entries[i];
    m_entries.RemoveAll();
    bPageBreak = FALSE;
    bImportWarningShown = FALSE;
}

void CVarDef::ReadXml(int hElement)
{
}

void CVarDef::WriteXml(int hElement)
{
}

void CVarDef::WriteExports(int hExports)
{
}

void CVarDef::WriteExportValue(int hExports, const char* pszDesc, const char* pszVarName, double dValue,
                               const char* pszUnit)
{
    // Without an exports element, nothing is written.
    if (hExports == 0)
        return;
    std::vector<int> found;
    // The search goes by attribute, so the element-name check keeps only "value" elements.
    for (int h = NORVIK_FindFirstChildWithAttr(hExports, kVarName, pszVarName); h != 0;
         h = NORVIK_FindNextChildWithAttr(h, kVarName, pszVarName)) {
        if (strcmp(NORVIK_GetElementName(h), kValue) == 0)
            found.push_back(h);
    }
    for (size_t i = 1; i < found.size(); ++i)
        NORVIK_DeleteElement(found[i]);
    // When none is found, a new child is added; the four attributes are set in either case.
    const int hValue = found.empty() ? NORVIK_AddChildElement(hExports, kValue) : found[0];
    NORVIK_SetString(hValue, kDesc, pszDesc);
    NORVIK_SetString(hValue, kVarName, pszVarName);
    NORVIK_SetDouble(hValue, kVal, dValue);
    NORVIK_SetString(hValue, kUnit, pszUnit);
}

void CVarDef::GetVariables(CStringArray& names, CStringArray& descriptions, CStringArray& units,
                           CArray<double, double>& values, BOOL bOnlyExported)
{
    names.RemoveAll();
    descriptions.RemoveAll();
    units.RemoveAll();
    values.RemoveAll();
}

void CVarDef::ConvertToSubDocument(CVexaSubData& subDoc)
{
}

void CVarDef::RefreshImportedValues()
{
}

void CVarDef::WriteRtf(const char* pszPath, BOOL bEditorForm)
{
}
