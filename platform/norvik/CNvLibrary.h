#pragma once

#include "CNvElement.h"
#include "CNvHandleTable.h"
#include "norvik.h"

#include <string>
#include <vector>

class CNvDocument;

// The library's state shared by every module of the process: the open documents and the
// handle tables. Every exported call holds the lock while it works on it.
class CNvLibrary
{
public:
    // nMaxSlots: objects of each kind alive at once (tests make it small).
    explicit CNvLibrary(unsigned nMaxSlots = CNvHandleTable::kMaxSlots);
    ~CNvLibrary();
    CNvLibrary(const CNvLibrary&) = delete;
    CNvLibrary& operator=(const CNvLibrary&) = delete;

    CNvDocument* Doc(int hDoc) const;
    CNvElement* Elem(int hElem) const;
    // Given out on first use; 0 for nullptr and when no handle can be given (see
    // TakeExhaustionReport).
    int ElemHandle(CNvElement* pElem);
    bool Attr(int hAttr, CNvElement*& pOwner, int& nIndex) const;
    int AttrHandle(CNvElement* pElem, int nIndex);

    int AddDocument(CNvDocument* pDoc);                        // takes ownership; 0 when it cannot
    void CloseDocument(CNvDocument* pDoc);
    void DeleteSubtree(CNvElement* pElem);                     // with every handle into it
    void DeleteAttr(CNvElement* pElem, int nIndex);
    CNvDocument* DocumentOf(const CNvElement* pElem) const;
    // Keeps the first number attribute of a watched document whose text was read and is no
    // number, its text as the file wrote it.
    void NoteBadNumber(const CNvElement* pElem, const CNvElement::Attr& attr);
    // The element names from the root, "/" between them ("root/input/geom").
    static std::string ElementPath(const CNvElement* pElem);

    int OpenDocCount() const { return m_docs.Count(); }
    void SetHook(NORVIK_TESTHOOK pfnHook, void* pContext);
    void Notify(int nEvent, const CNvDocument* pDoc) const;
    // TRUE once, after the first handle that could not be given, when the user must be told
    // (by the caller, outside the lock); a recorder hears of it instead.
    bool TakeExhaustionReport();

    std::string m_strReturn;                                   // texts made by a call, valid until the next

private:
    int AddHandle(CNvHandleTable& table, void* p, int nAux);

    CNvHandleTable m_docs;
    CNvHandleTable m_elems;
    CNvHandleTable m_attrs;
    NORVIK_TESTHOOK m_pfnHook;
    void* m_pHookContext;
    std::vector<CNvDocument*> m_open;
    bool m_bExhausted;                  // a handle could not be given, not reported yet
    bool m_bExhaustionReported;
};
