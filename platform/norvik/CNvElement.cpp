/*
 * Keeps a document tree as parent, first-child, last-child and sibling pointers, with attributes
 * in a vector searched by name. NextInTree gives a preorder walk bounded by a top element without
 * recursion, and SubtreeHeight and DeleteTree are built on it. DeleteTree frees memory but leaves
 * handles to the caller.
 */
#include "CNvElement.h"

#include <cstring>

CNvElement::CNvElement(const std::string& strName)
    : m_strName(strName), m_pParent(nullptr), m_pFirstChild(nullptr), m_pLastChild(nullptr),
      m_pNext(nullptr), m_pPrev(nullptr), m_pDoc(nullptr), m_nHandle(0)
{
}

int CNvElement::FindAttr(const char* pszName) const
{
    for (size_t i = 0; i < m_attrs.size(); ++i) {
        // An exact, case-sensitive match; the first of equal names wins.
        if (std::strcmp(m_attrs[i].strName.c_str(), pszName) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int CNvElement::SetAttr(const std::string& strName, const std::string& strValue)
{
    const int i = FindAttr(strName.c_str());
    if (i >= 0) {
        m_attrs[i].strValue = strValue;
        // A value set here is already 1252, so the file's spelling no longer applies.
        m_attrs[i].strWritten.clear();
        return i;
    }
    m_attrs.push_back(Attr{ strName, strValue, 0, std::string() });
    return static_cast<int>(m_attrs.size() - 1);
}

void CNvElement::AppendChild(CNvElement* pChild)
{
    // pChild must not be in another list, because its old neighbours are not updated.
    pChild->m_pParent = this;
    pChild->m_pPrev = m_pLastChild;
    pChild->m_pNext = nullptr;
    if (m_pLastChild)
        m_pLastChild->m_pNext = pChild;
    else
        m_pFirstChild = pChild;
    m_pLastChild = pChild;
}

void CNvElement::Unlink()
{
    if (!m_pParent)
        return;
    if (m_pPrev)
        m_pPrev->m_pNext = m_pNext;
    else
        m_pParent->m_pFirstChild = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = m_pPrev;
    else
        m_pParent->m_pLastChild = m_pPrev;
    m_pParent = m_pNext = m_pPrev = nullptr;
}

int CNvElement::Depth() const
{
    int n = 1;
    for (const CNvElement* p = m_pParent; p; p = p->m_pParent)
        ++n;
    return n;
}

int CNvElement::SubtreeHeight() const
{
    const int nTop = Depth();
    int nMax = 1;
    // Only leaves can be deepest; a leaf two levels below this element gives 3.
    for (const CNvElement* p = this; p; p = p->NextInTree(this)) {
        if (!p->m_pFirstChild) {
            const int n = p->Depth() - nTop + 1;
            if (n > nMax)
                nMax = n;
        }
    }
    return nMax;
}

const CNvElement* CNvElement::NextInTree(const CNvElement* pTop) const
{
    if (m_pFirstChild)
        return m_pFirstChild;
    // Climbs until an ancestor has a next sibling, but stops at pTop so the walk never leaves its
    // subtree.
    for (const CNvElement* p = this; p && p != pTop; p = p->m_pParent) {
        if (p->m_pNext)
            return p->m_pNext;
    }
    return nullptr;
}

CNvElement* CNvElement::NextInTree(const CNvElement* pTop)
{
    return const_cast<CNvElement*>(static_cast<const CNvElement*>(this)->NextInTree(pTop));
}

void CNvElement::DeleteTree(CNvElement* pTop)
{
    if (!pTop)
        return;
    pTop->Unlink();
    // The elements are collected first because NextInTree reads the links of the element just
    // visited, which could not be followed once it was freed.
    std::vector<CNvElement*> all;
    for (CNvElement* p = pTop; p; p = p->NextInTree(pTop))
        all.push_back(p);
    for (CNvElement* p : all)
        delete p;
}
