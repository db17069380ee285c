/*
 * Writes and reads a material choice as a document element through the norvik functions, with the
 * global material handler filling blanks and supplying properties. Writing fills empty fields from
 * the handler, sets four attributes and replaces every "objekt" child with at most one new one:
 * the handler's properties, or the position's own copy when the handler lacks the grade. Reading
 * returns the attributes, turns an old numeric norm into a name, passes the element to the own
 * copy and can copy the stored properties into the user file.
 */
#include "MaterialSelection.h"

#include <stdlib.h>

#include <norvik.h>

#include "CMateHandler.h"
#include "CMaterialCopy.h"
#include "NormNames.h"

namespace
{
const char* const kObjekt = "objekt";

CString FirstOf(const CStringArray& names)
{
    // An empty list gives an empty string.
    return names.GetSize() > 0 ? names[0] : CString();
}

// Earlier positions stored the norm by its number: such a "din" is read as the norm's name.
CString NormOf(const CString& strDin)
{
    const char* psz = strDin;
    if (*psz == '-')
        ++psz;
    // Only an optional minus followed by digits, at most 6 characters in all, is read as a number.
    // For example, "6" becomes GetNormName(6), "DIN 1045", and "-1" falls outside the table and
    // gives the default "DIN 1045-1". "DIN 1045" and "1234567" stay as they are.
    if (*psz == '\0' || strDin.GetLength() > 6)
        return strDin;
    for (; *psz != '\0'; ++psz) {
        if (*psz < '0' || *psz > '9')
            return strDin;
    }
    return GetNormName(atoi(strDin), FALSE);
}
}

void WriteMaterialSelection(int hParent, const CString& strName, CString strCategory, CString strGroup,
                            CString strSpecification, int nNorm, const CString& strNormText,
                            const CMaterialCopy* pOwnCopy)
{
    if (hParent == 0)
        return;
    CMateHandler& handler = CMateHandler::Global();
    const CString strNorm = nNorm == -1 ? strNormText : GetNormName(nNorm, FALSE);
    CStringArray names;
    // Blanks are filled in order, so the group lookup uses a category filled just before. A field
    // stays empty when the handler offers nothing.
    if (strCategory.IsEmpty() && handler.GetCategories(names) > 0)
        strCategory = FirstOf(names);
    if (strGroup.IsEmpty() && handler.GetSubcategories(strCategory, names) > 0)
        strGroup = FirstOf(names);
    if (strSpecification.IsEmpty() && handler.GetObjectNames(strCategory, strGroup, strNorm, names) > 0)
        strSpecification = FirstOf(names);

    // An existing element is reused, so its attributes are overwritten rather than duplicated.
    int hChoice = NORVIK_FindFirstChild(hParent, strName);
    if (hChoice == 0)
        hChoice = NORVIK_AddChildElement(hParent, strName);
    if (hChoice == 0)
        return;
    NORVIK_SetString(hChoice, "kategorie", strCategory);
    NORVIK_SetString(hChoice, "gruppe", strGroup);
    NORVIK_SetString(hChoice, "spez", strSpecification);
    NORVIK_SetString(hChoice, "din", strNorm);
    // Removes all earlier "objekt" children, so at most one remains after the write.
    NORVIK_DeleteAllElements(hChoice, kObjekt);

    CMateObj obj;
    handler.GetObject(obj, strCategory, strGroup, strNorm, strSpecification);
    if (obj.IsEmpty()) {
        // The databases lack the grade: the position's own copy, when it has one, travels on.
        if (pOwnCopy != NULL)
            pOwnCopy->Write(hChoice, strSpecification, strNorm);
        return;
    }
    const int hObjekt = NORVIK_AddChildElement(hChoice, kObjekt);
    obj.WriteProperties(hObjekt);
    // Set after the properties, so the stored Name is the specification even if the properties
    // carried another.
    NORVIK_SetString(hObjekt, "Name", strSpecification);
}

void ReadMaterialSelection(int hParent, const CString& strName, CString* pCategory, CString* pGroup,
                           CString* pSpecification, CString* pNorm, BOOL bCopyToUser, CMaterialCopy* pOwnCopy)
{
    // A parent of 0 or a missing element leaves every output unchanged.
    const int hChoice = hParent != 0 ? NORVIK_FindFirstChild(hParent, strName) : 0;
    if (hChoice == 0)
        return;
    const CString strCategory = NORVIK_GetString(hChoice, "kategorie");
    const CString strGroup = NORVIK_GetString(hChoice, "gruppe");
    const CString strSpecification = NORVIK_GetString(hChoice, "spez");
    // The norm is returned in its normalised form, a name even when it was stored as a number.
    const CString strNorm = NormOf(NORVIK_GetString(hChoice, "din"));
    const int hObjekt = NORVIK_FindFirstChild(hChoice, kObjekt);
    // The own copy is read from the element whether or not it has an "objekt" child.
    if (pOwnCopy != NULL)
        pOwnCopy->Read(hChoice, strNorm);
    // A grade known by its name only stays as it was stored: the calculation refuses it by
    // name, and only a change of the standard puts another in its place.
    if (hObjekt != 0 && bCopyToUser)
        CMateHandler::Global().CopyEntryToUserFile(strCategory, strGroup, strNorm, hObjekt, FALSE);
    if (pCategory != NULL)
        *pCategory = strCategory;
    if (pGroup != NULL)
        *pGroup = strGroup;
    if (pSpecification != NULL)
        *pSpecification = strSpecification;
    if (pNorm != NULL)
        *pNorm = strNorm;
}
