/*
 * Snapshots a material object's element tree into plain name, attribute and child structures. It
 * later rebuilds that tree under a choice element, but only for the same normalized norm and a
 * Name attribute equal to the grade.
 */
#include "CMaterialCopy.h"

#include <norvik.h>

#include "CMateHandler.h"

namespace
{
const char* const kObjekt = "objekt";
const char* const kName = "Name";
// A copy deeper than this is no material object: nothing below is taken.
const int kMaxDepth = 8;
}

void CMaterialCopy::Read(int hChoice, const CString& strNorm)
{
    Clear();
    // Read always clears first, so a choice without "objekt" leaves the copy empty.
    const int hObjekt = hChoice != 0 ? NORVIK_FindFirstChild(hChoice, kObjekt) : 0;
    if (hObjekt == 0)
        return;
    m_objekt = Take(hObjekt, 0);
    m_strNorm = CMateHandler::NormalizedNorm(strNorm);
    m_bHeld = true;
}

void CMaterialCopy::Clear()
{
    m_bHeld = false;
    m_strNorm.Empty();
    m_objekt = CElement();
}

bool CMaterialCopy::Write(int hChoice, const CString& strGrade, const CString& strNorm) const
{
    if (!m_bHeld || hChoice == 0 || CMateHandler::NormalizedNorm(strNorm) != m_strNorm)
        return false;
    CString strName;
    for (const auto& attribute : m_objekt.attributes) {
        // The last Name attribute wins. Having none gives an empty name, which matches only an
        // empty grade.
        if (attribute.first == kName)
            strName = attribute.second;
    }
    if (strName != strGrade)
        return false;
    Put(NORVIK_AddChildElement(hChoice, kObjekt), m_objekt);
    return true;
}

CMaterialCopy::CElement CMaterialCopy::Take(int hElement, int nDepth)
{
    CElement e;
    e.strName = NORVIK_GetElementName(hElement);
    for (int a = NORVIK_GetFirstAttrHandle(hElement); a != 0; a = NORVIK_GetNextAttrHandle(a)) {
        const CString strAttr = NORVIK_GetAttrNameByHandle(a);
        e.attributes.push_back(std::make_pair(strAttr, CString(NORVIK_GetStringByHandle(a))));
    }
    // Depth 0 is the objekt element; an element at depth 8 keeps its attributes but loses its
    // children.
    if (nDepth < kMaxDepth) {
        for (int c = NORVIK_GetFirstChild(hElement); c != 0; c = NORVIK_GetNextChild(c))
            e.children.push_back(Take(c, nDepth + 1));
    }
    return e;
}

void CMaterialCopy::Put(int hElement, const CElement& element)
{
    for (const auto& attribute : element.attributes)
        NORVIK_SetString(hElement, attribute.first, attribute.second);
    for (const CElement& child : element.children)
        Put(NORVIK_AddChildElement(hElement, child.strName), child);
}
