#include "CNvLibrary.h"

#include "CNvDocument.h"
#include "CNvElement.h"

#include <algorithm>

namespace {

enum { kKindDoc = 1, kKindElem = 2, kKindAttr = 3 };

} // namespace

CNvLibrary::CNvLibrary()
    : m_docs(kKindDoc), m_elems(kKindElem), m_attrs(kKindAttr), m_pfnHook(nullptr), m_pHookContext(nullptr)
{
}

CNvLibrary::~CNvLibrary()
{
    // Documents still open when the library is unloaded.
    for (CNvDocument* pDoc : m_open) {
        CNvElement::DeleteTree(pDoc->m_pRoot);
        delete pDoc;
    }
}

CNvDocument* CNvLibrary::Doc(int hDoc) const
{
    return static_cast<CNvDocument*>(m_docs.Get(hDoc));
}

CNvElement* CNvLibrary::Elem(int hElem) const
{
    return static_cast<CNvElement*>(m_elems.Get(hElem));
}

int CNvLibrary::ElemHandle(CNvElement* pElem)
{
    if (!pElem)
        return 0;
    if (pElem->m_nHandle == 0)
        pElem->m_nHandle = m_elems.Add(pElem);
    return pElem->m_nHandle;
}

bool CNvLibrary::Attr(int hAttr, CNvElement*& pOwner, int& nIndex) const
{
    pOwner = static_cast<CNvElement*>(m_attrs.Get(hAttr));
    if (!pOwner)
        return false;
    nIndex = pOwner->FindAttrByHandle(hAttr);
    return nIndex >= 0;
}

int CNvLibrary::AttrHandle(CNvElement* pElem, int nIndex)
{
    if (!pElem || nIndex < 0 || nIndex >= static_cast<int>(pElem->m_attrs.size()))
        return 0;
    CNvElement::Attr& attr = pElem->m_attrs[nIndex];
    if (attr.nHandle == 0)
        attr.nHandle = m_attrs.Add(pElem);
    return attr.nHandle;
}

int CNvLibrary::AddDocument(CNvDocument* pDoc)
{
    pDoc->m_nHandle = m_docs.Add(pDoc);
    if (pDoc->m_nHandle == 0) {
        CNvElement::DeleteTree(pDoc->m_pRoot);
        delete pDoc;
        return 0;
    }
    pDoc->m_pRoot->m_pDoc = pDoc;
    m_open.push_back(pDoc);
    return pDoc->m_nHandle;
}

void CNvLibrary::CloseDocument(CNvDocument* pDoc)
{
    // The handle dies before the recorder hears of it, so a recorder that closes the document
    // again finds nothing to close.
    m_docs.Remove(pDoc->m_nHandle);
    m_open.erase(std::find(m_open.begin(), m_open.end(), pDoc));
    Notify(NORVIK_HOOK_CLOSE, pDoc);
    DeleteSubtree(pDoc->m_pRoot);
    delete pDoc;
}

void CNvLibrary::DeleteSubtree(CNvElement* pElem)
{
    if (!pElem)
        return;
    for (CNvElement* p = pElem; p; p = p->NextInTree(pElem)) {
        if (p->m_nHandle)
            m_elems.Remove(p->m_nHandle);
        for (const CNvElement::Attr& attr : p->m_attrs) {
            if (attr.nHandle)
                m_attrs.Remove(attr.nHandle);
        }
    }
    CNvElement::DeleteTree(pElem);
}

void CNvLibrary::DeleteAttr(CNvElement* pElem, int nIndex)
{
    if (pElem->m_attrs[nIndex].nHandle)
        m_attrs.Remove(pElem->m_attrs[nIndex].nHandle);
    pElem->m_attrs.erase(pElem->m_attrs.begin() + nIndex);
}

CNvDocument* CNvLibrary::DocumentOf(const CNvElement* pElem) const
{
    while (pElem && pElem->m_pParent)
        pElem = pElem->m_pParent;
    return pElem ? pElem->m_pDoc : nullptr;
}

void CNvLibrary::SetHook(NORVIK_TESTHOOK pfnHook, void* pContext)
{
    m_pfnHook = pfnHook;
    m_pHookContext = pContext;
}

void CNvLibrary::Notify(int nEvent, const CNvDocument* pDoc) const
{
    if (m_pfnHook)
        m_pfnHook(nEvent, pDoc->m_nHandle, pDoc->m_strPath.c_str(), m_pHookContext);
}
