#pragma once

#include <afx.h>
#include <afxtempl.h>

// One material object of the material databases: its properties (short name -> value text and
// short name -> formula text) collected from the object and the levels above it, and the
// database elements they came from. An object without values is empty: the lookup found nothing.
class CMateObj
{
public:
    CMateObj();
    // Loads the "Objekt" element (0 gives an empty object) with its inherited properties and
    // evaluates the formulas; nFromUser is 1 when it lies in the user database.
    CMateObj(int hObject, int nFromUser);
    CMateObj(const CMateObj& other);
    CMateObj& operator=(const CMateObj& other);
    virtual ~CMateObj();

    bool IsEmpty() const { return m_values.IsEmpty() != FALSE; }

    // Evaluates every formula against the other properties and the outside variables; a
    // changed value is written into the database elements in memory (nothing is saved).
    void Recalc();
    // The same with outside variables (name i has value i); the counts must agree.
    void RecalcWithExternalVars(const CStringArray& names, const CArray<double, double>& values);

    // Short names and value texts of the property elements in order; their count.
    int GetPropertyList(CStringArray& shortNames, CStringArray& values) const;
    // Writes the values and formulas back into the property elements; their count.
    int WriteBack();
    // Adds a copy of every property element below hParent, in order.
    void WriteProperties(int hParent) const;

    static CString LookupValue(const CMapStringToString& map, const CString& strShortName);
    static void SetValue(CMapStringToString& map, const CString& strShortName, const CString& strText);
    // Saves the document the element belongs to; FALSE when it cannot be written.
    static BOOL SaveDocumentOf(int hElement);

    // Data, in declaration order.
    CMapStringToString m_values;        // short name -> value text
    CMapStringToString m_formulas;      // short name -> formula text (only non-empty ones)
    int m_nFromUser;                    // 1: found in the user database
    int m_hObject;                      // the "Objekt" element; 0 for an empty object
    CArray<int, int> m_properties;      // "Eigenschaft" elements: own first, then the levels above
    int m_nPriority;                    // "Prioritaet"; -1 when loaded without one
    CStringArray m_externalNames;
    CArray<double, double> m_externalValues;
};
