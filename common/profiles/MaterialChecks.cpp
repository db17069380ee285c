/*
 * Keeps a material grade usable for a norm, category and subcategory. A grade for which the global
 * material handler returns an object stays. Otherwise it is replaced by the handler's first name
 * in that place, or by its default name, and one variant tells the user. Exists is the shared
 * test, and the name changes only when it fails and the handler lists at least one grade.
 */
#include "MaterialChecks.h"

#include "AfxMessageBox.h"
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
    // The lookup works on a copy, so a rename by the handler does not reach the caller's name.
    CString strLookup = strObjectName;
    CMateHandler::Global().GetObject(obj, strCategory, strSubcategory, strNormName, strLookup);
    return !obj.IsEmpty();
}

// The first grade the databases offer in place of one without values; false when it holds
// values or there is none to offer.
bool FirstInPlaceOf(const CString& strNormName, const CString& strCategory, const CString& strSubcategory,
                    CString& strObjectName)
{
    if (Exists(strNormName, strCategory, strSubcategory, strObjectName))
        return false;
    CStringArray names;
    CMateHandler::Global().GetObjectNames(strCategory, strSubcategory, strNormName, names);
    // With no grades listed, the name stays as it was and false is returned.
    if (names.GetSize() == 0)
        return false;
    strObjectName = names[0];
    return true;
}
}

bool CheckMaterialObject(int nNorm, const CString& strCategory, const CString& strSubcategory,
                         CString& strObjectName)
{
    // The number is turned into its full name, e.g. 30 gives "EC2 NA (DE)".
    return FirstInPlaceOf(GetNormName(nNorm, FALSE), strCategory, strSubcategory, strObjectName);
}

bool CheckMaterialObjectAndReport(const CString& strNormName, const CString& strCategory,
                                  const CString& strSubcategory, CString& strObjectName)
{
    // Kept because FirstInPlaceOf overwrites the name. An empty old name is replaced without a
    // message.
    const CString strOld = strObjectName;
    if (!FirstInPlaceOf(strNormName, strCategory, strSubcategory, strObjectName))
        return false;
    // A change of the grade changes every result: never unseen.
    if (!strOld.IsEmpty())
        AfxMessageBox(ReplacedMaterialMessage(strCategory, strSubcategory, strNormName, strOld, strObjectName),
                      MB_OK | MB_ICONWARNING);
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
    // The list only shows that the handler offers some grade; the grade set is the default name,
    // not the list's first.
    if (names.GetSize() == 0)
        return false;
    strObjectName = handler.GetDefaultObjectName(strCategory, strSubcategory, strNormName);
    return true;
}

CString ReplacedMaterialMessage(const CString& strCategory, const CString& strSubcategory, const CString& strNormName,
                                const CString& strOldName, const CString& strNewName)
{
    CString strText;
    // Names category, subcategory, norm and old grade, then the same three with the new grade.
    strText.Format("Das Material\n\n%s / %s / %s / %s\n\nist in den Materialdatenbanken nicht vorhanden, und die "
                   "Position trägt keine Werte dafür. An seine Stelle tritt\n\n%s / %s / %s / %s\n\nIm Dialog "
                   "\"Material\" kann ein anderes gewählt werden.",
                   (LPCSTR)strCategory, (LPCSTR)strSubcategory, (LPCSTR)strNormName, (LPCSTR)strOldName,
                   (LPCSTR)strCategory, (LPCSTR)strSubcategory, (LPCSTR)strNormName, (LPCSTR)strNewName);
    return strText;
}
