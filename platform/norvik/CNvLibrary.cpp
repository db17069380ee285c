/*
 * Owns the open documents and three handle tables, for documents, elements and attributes, and
 * keeps the table entries in step with the trees. Handles are made only when first asked for and
 * are removed before their objects are freed. A failed handle sets a flag that
 * TakeExhaustionReport turns into a single report, given through the hook when one is set.
 */
#include "CNvLibrary.h"

#include "CNvDocument.h"
#include "CNvElement.h"

#include <algorithm>

namespace {

enum { kKindDoc = 1, kKindElem = 2, kKindAttr = 3 };

} // namespace

CNvLibrary::CNvLibrary(unsigned nMaxSlots)
    : m_docs(kKindDoc, nMaxSlots), m_elems(kKindElem, nMaxSlots), m_attrs(kKindAttr, nMaxSlots),
      m_pfnHook(nullptr), m_pHookContext(nullptr), m_bExhausted(false), m_bExhaustionReported(false)
{
}

CNvLibrary::~CNvLibrary()
{
    // Documents still open when the library is unloaded.
    for (CNvDocument* pDoc : m_open) {
        // Trees are freed directly here; the handle tables are destroyed along with the library.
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

int CNvLibrary::AddHandle(CNvHandleTable& table, void* p, int nAux)
{
    const int h = table.Add(p, nAux);
    // The flag stays set until the report is taken; after that, failures are no longer flagged.
    if (h == 0 && !m_bExhaustionReported)
        m_bExhausted = true;
    return h;
}

int CNvLibrary::ElemHandle(CNvElement* pElem)
{
    if (!pElem)
        return 0;
    // If the table is full, 0 is stored here, so the next call tries again.
    if (pElem->m_nHandle == 0)
        pElem->m_nHandle = AddHandle(m_elems, pElem, 0);
    return pElem->m_nHandle;
}

// The attribute's table entry keeps its owner and its index, so walking the attributes of an
// element by handle takes no search.
bool CNvLibrary::Attr(int hAttr, CNvElement*& pOwner, int& nIndex) const
{
    nIndex = -1;
    pOwner = static_cast<CNvElement*>(m_attrs.Get(hAttr, nIndex));
    // The index must still be in range and point back to this very handle, so an entry whose
    // attribute has gone is refused.
    return pOwner && nIndex >= 0 && nIndex < static_cast<int>(pOwner->m_attrs.size())
        && pOwner->m_attrs[nIndex].nHandle == hAttr;
}

int CNvLibrary::AttrHandle(CNvElement* pElem, int nIndex)
{
    if (!pElem || nIndex < 0 || nIndex >= static_cast<int>(pElem->m_attrs.size()))
        return 0;
    CNvElement::Attr& attr = pElem->m_attrs[nIndex];
    if (attr.nHandle == 0)
        attr.nHandle = AddHandle(m_attrs, pElem, nIndex);
    return attr.nHandle;
}

int CNvLibrary::AddDocument(CNvDocument* pDoc)
{
    pDoc->m_nHandle = AddHandle(m_docs, pDoc, 0);
    // On failure the document and its tree are freed, so the caller must not use pDoc after a
    // return of 0.
    if (pDoc->m_nHandle == 0) {
        CNvElement::DeleteTree(pDoc->m_pRoot);
        delete pDoc;
        return 0;
    }
    // DocumentOf finds the document through the root's m_pDoc.
    pDoc->m_pRoot->m_pDoc = pDoc;
    m_open.push_back(pDoc);
    return pDoc->m_nHandle;
}

void CNvLibrary::CloseDocument(CNvDocument* pDoc)
{
    // The handle dies before the recorder hears of it, so a recorder that closes the document
    // again finds nothing to close.
    m_docs.Remove(pDoc->m_nHandle);
    // pDoc must be open, because the erase relies on find locating it.
    m_open.erase(std::find(m_open.begin(), m_open.end(), pDoc));
    // The hook is told while the document and its path still exist.
    Notify(NORVIK_HOOK_CLOSE, pDoc);
    DeleteSubtree(pDoc->m_pRoot);
    delete pDoc;
}

void CNvLibrary::DeleteSubtree(CNvElement* pElem)
{
    if (!pElem)
        return;
    // Handles are removed first, while the elements still exist to read them from.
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
    // The attributes after it move up by one.
    for (int i = nIndex; i < static_cast<int>(pElem->m_attrs.size()); ++i) {
        if (pElem->m_attrs[i].nHandle)
            m_attrs.SetAux(pElem->m_attrs[i].nHandle, i);
    }
}

CNvDocument* CNvLibrary::DocumentOf(const CNvElement* pElem) const
{
    while (pElem && pElem->m_pParent)
        pElem = pElem->m_pParent;
    // A detached subtree's top element has no document and gives nullptr; only a document's root
    // carries m_pDoc.
    return pElem ? pElem->m_pDoc : nullptr;
}

std::string CNvLibrary::ElementPath(const CNvElement* pElem)
{
    std::string strPath;
    for (const CNvElement* p = pElem; p; p = p->m_pParent)
        strPath.insert(0, (p->m_pParent ? "/" : "") + p->m_strName);
    return strPath;
}

void CNvLibrary::NoteBadNumber(const CNvElement* pElem, const CNvElement::Attr& attr)
{
    CNvDocument* pDoc = DocumentOf(pElem);
    // A bad number outside any document, or in an unwatched one, is dropped, and so is any after
    // the first.
    if (!pDoc || !pDoc->m_bWatchNumbers || pDoc->m_bBadNumber)
        return;
    pDoc->m_bBadNumber = true;
    pDoc->m_strBadElement = ElementPath(pElem);
    pDoc->m_strBadAttr = attr.strName;
    // The spelling with code points is preferred, so the message shows what the file held.
    pDoc->m_strBadText = attr.strWritten.empty() ? attr.strValue : attr.strWritten;
}

void CNvLibrary::SetHook(NORVIK_TESTHOOK pfnHook, void* pContext)
{
    m_pfnHook = pfnHook;
    m_pHookContext = pContext;
}

bool CNvLibrary::TakeExhaustionReport()
{
    if (!m_bExhausted)
        return false;
    m_bExhausted = false;
    m_bExhaustionReported = true;
    // With a hook set, the hook hears of it and the caller is told that there is nothing to show.
    if (m_pfnHook) {
        m_pfnHook(NORVIK_HOOK_EXHAUSTED, 0, "", m_pHookContext);
        return false;
    }
    return true;
}

void CNvLibrary::Notify(int nEvent, const CNvDocument* pDoc) const
{
    if (m_pfnHook)
        m_pfnHook(nEvent, pDoc->m_nHandle, pDoc->m_strPath.c_str(), m_pHookContext);
}
