#include "MaterialChecks.h"

#include "CMateHandler.h"
#include "NormNames.h"

namespace
{
// Whether the object exists; the handler may rename reinforcing steel, which is not a change
// of the position's name.
bool Exists(const CString& strNormName, const CString& strCategory, const CString& strSubcategory,
            const CString& strObjectName)
{
    CMateObj obj;
    CString strLookup = strObjectName;
    CMateHandler::Global().GetObject(obj, strCategory, strSubcategory, strNormName, strLookup);
    return !obj.IsEmpty();
}
}

bool CheckMaterialObject(int nNorm, const CString& strCategory, const CString& strSubcategory,
                         CString& strObjectName)
{
    const CString strNormName = GetNormName(nNorm, FALSE);
    // A named grade is the position's own, whether the databases know it or not: another grade
    // put in its place would change every result without the user's choice.
    if (!strObjectName.IsEmpty() || Exists(strNormName, strCategory, strSubcategory, strObjectName))
        return false;
    CStringArray names;
    CMateHandler::Global().GetObjectNames(strCategory, strSubcategory, strNormName, names);
    if (names.GetSize() == 0)
        return false;
    strObjectName = names[0];
    return true;
}

bool CheckMaterialObjectDefault(const CString& strNormName, const CString& strCategory,
                                const CString& strSubcategory, CString& strObjectName)
{
    if (Exists(strNormName, strCategory, strSubcategory, strObjectName))
        return false;
    CMateHandler& handler = CMateHandler::Global();
    CStringArray names;
    handler.GetObjectNames(strCategory, strSubcategory, strNormName, names);
    if (names.GetSize() == 0)
        return false;
    strObjectName = handler.GetDefaultObjectName(strCategory, strSubcategory, strNormName);
    return true;
}

bool IsMaterialKnown(const CString& strNormName, const CString& strCategory, const CString& strSubcategory,
                     const CString& strObjectName)
{
    return Exists(strNormName, strCategory, strSubcategory, strObjectName);
}

CString UnknownMaterialMessage(const CString& strCategory, const CString& strSubcategory, const CString& strNormName,
                               const CString& strObjectName)
{
    CString strText;
    strText.Format("Das Material\n\n%s / %s / %s / %s\n\nist in den Materialdatenbanken nicht vorhanden. Es bleibt "
                   "der Position erhalten; im Dialog \"Material\" kann ein anderes gewählt werden.",
                   (LPCSTR)strCategory, (LPCSTR)strSubcategory, (LPCSTR)strNormName, (LPCSTR)strObjectName);
    return strText;
}
