/*
 * Hands the position data one emptied child element to rewrite in its old place, and finds the
 * folder of the document that holds an element.
 */
#include "DocumentElements.h"

#include <afxtempl.h>

#include <norvik.h>

int ResetChildElement(int hParent, const char* pszName)
{
    if (hParent == 0)
        return 0;
    const int hFirst = NORVIK_FindFirstChild(hParent, pszName);
    if (hFirst == 0)
        return NORVIK_AddChildElement(hParent, pszName);
    // The next match is sought from the first each time, because the one just found was deleted; a
    // failed delete stops the loop instead of finding the same element forever.
    for (int h = NORVIK_FindNextChild(hFirst, pszName); h != 0; h = NORVIK_FindNextChild(hFirst, pszName)) {
        if (!NORVIK_DeleteElement(h))
            break;
    }

    CStringArray names;
    for (int a = NORVIK_GetFirstAttrHandle(hFirst); a != 0; a = NORVIK_GetNextAttrHandle(a))
        names.Add(NORVIK_GetAttrNameByHandle(a));
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        NORVIK_DeleteAttr(hFirst, names[i]);
    for (int h = NORVIK_GetFirstChild(hFirst); h != 0; h = NORVIK_GetFirstChild(hFirst)) {
        if (!NORVIK_DeleteElement(h))
            break;
    }
    return hFirst;
}

CString GetDocumentFolder(int hElement)
{
    if (hElement == 0)
        return CString();
    CString strPath = NORVIK_GetCompleteFileName(NORVIK_GetDocument(hElement));
    // A path with no backslash gives an empty folder.
    const int nSlash = strPath.ReverseFind('\\');
    return nSlash < 0 ? CString() : strPath.Left(nSlash);
}
