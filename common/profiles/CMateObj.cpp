/*
 * Gathers a material object's properties from its database element and the levels above it into
 * maps of value and formula texts, keeping the winning property elements alongside. Recalc
 * evaluates the formulas with a CTRXParser, using plain numeric values and any outside variables.
 * It writes values and formulas back into those elements only when some printed result differs
 * from the text held. Copies made through operator= hold the same element handles, so they write
 * into the same database elements.
 */
#include "CMateObj.h"

#include <stdio.h>
#include <stdlib.h>

#include <norvik.h>

#include "AfxMessageBox.h"
#include "CDouble.h"
#include "CTRXParser.h"

namespace
{
const char* const kProperty = "Eigenschaft";
const char* const kShortName = "Kurzname";
const char* const kValue = "Wert01";
const char* const kFormula = "Formel";
const char* const kPriority = "Prioritaet";

// The target is cleared first, so no key of its earlier content survives.
void CopyMap(CMapStringToString& target, const CMapStringToString& source)
{
    target.RemoveAll();
    CString strKey;
    CString strValue;
    for (POSITION pos = source.GetStartPosition(); pos != NULL;) {
        source.GetNextAssoc(pos, strKey, strValue);
        target.SetAt(strKey, strValue);
    }
}

// Gives six significant digits, as %g does: 210000 stays "210000", 1234567 becomes "1.23457e+06"
// and 0.1 becomes "0.1".
CString Printed(double dValue)
{
    char szText[64];
    snprintf(szText, sizeof szText, "%lg", dValue);
    return szText;
}
}

// Has no element and no values, so IsEmpty is true.
CMateObj::CMateObj() : m_values(10), m_formulas(10), m_nFromUser(0), m_hObject(0), m_nPriority(1)
{
}

CMateObj::CMateObj(int hObject, int nFromUser)
    : m_values(10), m_formulas(10), m_nFromUser(0), m_hObject(hObject), m_nPriority(-1)
{
    // The object's own properties come first and win over those of the levels above, which
    // only fill in what the lower levels do not define.
    for (int hLevel = hObject; hLevel != 0; hLevel = NORVIK_GetParentElement(hLevel)) {
        for (int hProp = NORVIK_FindFirstChild(hLevel, kProperty); hProp != 0;
             hProp = NORVIK_FindNextChild(hProp, kProperty)) {
            const CString strShort = NORVIK_GetString(hProp, kShortName);
            CString strKnown;
            // The first property met for a short name wins, also between two of the same level.
            // Later ones are neither stored nor listed in m_properties.
            if (m_values.Lookup(strShort, strKnown))
                continue;
            m_values.SetAt(strShort, NORVIK_GetString(hProp, kValue));
            const CString strFormula = NORVIK_GetString(hProp, kFormula);
            if (!strFormula.IsEmpty())
                m_formulas.SetAt(strShort, strFormula);
            m_properties.Add(hProp);
        }
    }
    // A priority that is no whole number is none.
    int nPriority = -1;
    // NORVIK_ReadInt above 0 means a value was read; otherwise m_nPriority stays -1.
    if (hObject != 0 && NORVIK_ReadInt(hObject, kPriority, &nPriority) > 0)
        m_nPriority = nPriority;
    m_nFromUser = nFromUser;
    Recalc();
}

// Only the maps' block size is set here; operator= sets everything else.
CMateObj::CMateObj(const CMateObj& other) : m_values(10), m_formulas(10)
{
    *this = other;
}

CMateObj& CMateObj::operator=(const CMateObj& other)
{
    // Without this check CopyMap would empty the very maps it copies from.
    if (this == &other)
        return *this;
    CopyMap(m_values, other.m_values);
    CopyMap(m_formulas, other.m_formulas);
    m_nFromUser = other.m_nFromUser;
    m_hObject = other.m_hObject;
    m_nPriority = other.m_nPriority;
    m_properties.Copy(other.m_properties);
    m_externalNames.Copy(other.m_externalNames);
    m_externalValues.Copy(other.m_externalValues);
    return *this;
}

CMateObj::~CMateObj()
{
}

void CMateObj::Recalc()
{
    CTRXParser parser;
    // Outside variables go in first, and the shorter of the two arrays sets the count.
    for (INT_PTR i = 0; i < m_externalNames.GetSize() && i < m_externalValues.GetSize(); ++i)
        parser.SetVariable(m_externalNames[i], m_externalNames[i], "", m_externalValues[i]);
    CString strShort;
    CString strText;
    for (POSITION pos = m_values.GetStartPosition(); pos != NULL;) {
        m_values.GetNextAssoc(pos, strShort, strText);
        CString strFormula;
        // A value is a number only as a whole ("30abc", "" and "1e-400" are none, and a formula
        // using it keeps its text).
        double dValue = 0.0;
        // A property with a formula is not given to the parser here; it becomes a variable only
        // once its formula is evaluated.
        if (!m_formulas.Lookup(strShort, strFormula) && ReadTypedNumber(strText, dValue))
            parser.SetVariable(strShort, "", "", dValue);
    }
    // Two passes: a formula may use the result of another whatever their order (a single
    // formula needs one). A formula that cannot be evaluated (or takes part in a circle that
    // gives no number) keeps the value text it had.
    bool bChanged = false;
    // Example: A = "B*2" and B = "3", with A visited first. Pass one skips A (B is undefined, a
    // warning) and gives B the value 3. Pass two gives A the value 6.
    const int nPasses = m_formulas.GetCount() > 1 ? 2 : 1;
    for (int nPass = 0; nPass < nPasses; ++nPass) {
        CString strFormula;
        for (POSITION pos = m_formulas.GetStartPosition(); pos != NULL;) {
            m_formulas.GetNextAssoc(pos, strShort, strFormula);
            if (strFormula.IsEmpty())
                continue;
            double dResult = 0.0;
            // An undefined name evaluates to 0 with a warning: that is no result either.
            if (!parser.Evaluate(strFormula, &dResult) || parser.HasValueWarnings())
                continue;
            const CString strNew = Printed(dResult);
            // Compared as text, so an old "6.0" against a printed "6" counts as a change.
            if (LookupValue(m_values, strShort) != strNew)
                bChanged = true;
            m_values.SetAt(strShort, strNew);
            parser.SetVariable(strShort, "", "", dResult);
        }
    }
    if (!bChanged)
        return;
    // Every element in m_properties is written, including those taken from upper levels, which
    // change in place.
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i) {
        const int hProp = m_properties[i];
        const CString strName = NORVIK_GetString(hProp, kShortName);
        CString strValue;
        if (!m_values.Lookup(strName, strValue))
            continue;
        NORVIK_SetString(hProp, kValue, strValue);
        CString strFormula;
        if (m_formulas.Lookup(strName, strFormula))
            NORVIK_SetString(hProp, kFormula, strFormula);
    }
}

void CMateObj::RecalcWithExternalVars(const CStringArray& names, const CArray<double, double>& values)
{
    // On mismatched counts a message box appears and the earlier outside variables stay.
    if (names.GetSize() != values.GetSize()) {
        AfxMessageBox("CMateObj::RecalcWithExternalVars Anzahl Namen ungleich Anzahl Werte!!");
        return;
    }
    m_externalNames.Copy(names);
    m_externalValues.Copy(values);
    Recalc();
}

// Read from the elements, not from the maps.
int CMateObj::GetPropertyList(CStringArray& shortNames, CStringArray& values) const
{
    shortNames.RemoveAll();
    values.RemoveAll();
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i) {
        shortNames.Add(NORVIK_GetString(m_properties[i], kShortName));
        values.Add(NORVIK_GetString(m_properties[i], kValue));
    }
    return static_cast<int>(shortNames.GetSize());
}

// Unlike Recalc, this writes every property whether changed or not.
int CMateObj::WriteBack()
{
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i) {
        const int hProp = m_properties[i];
        const CString strName = NORVIK_GetString(hProp, kShortName);
        CString strText;
        if (m_values.Lookup(strName, strText))
            NORVIK_SetString(hProp, kValue, strText);
        if (m_formulas.Lookup(strName, strText))
            NORVIK_SetString(hProp, kFormula, strText);
    }
    return static_cast<int>(m_properties.GetSize());
}

// Inherited properties are copied too, so hParent receives the object's whole effective set.
void CMateObj::WriteProperties(int hParent) const
{
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i)
        NORVIK_CloneElementTree(NORVIK_AddChildElement(hParent, kProperty), m_properties[i]);
}

CString CMateObj::LookupValue(const CMapStringToString& map, const CString& strShortName)
{
    CString strText;
    map.Lookup(strShortName, strText);
    return strText;
}

void CMateObj::SetValue(CMapStringToString& map, const CString& strShortName, const CString& strText)
{
    map.SetAt(strShortName, strText);
}

BOOL CMateObj::SaveDocumentOf(int hElement)
{
    const int hDoc = NORVIK_GetDocument(hElement);
    // FALSE both for an element without a document and for a failed save.
    return hDoc != 0 && NORVIK_SaveDoc(hDoc) != 0;
}
