/*
 * Doubly linked list whose POSITION values are the node addresses themselves, so a position needs
 * no lookup and stays valid until its node is removed. Every insertion goes through InsertBefore
 * or InsertAfter, which build the node with NewNode and splice it in while keeping m_pHead,
 * m_pTail and m_nCount in step. Every single removal goes through RemoveAt. The list owns its
 * nodes and frees them in RemoveAll and the destructor.
 */
#pragma once

#include <new>

#include "AfxTemplateHelpers.h"
#include "CInvalidArgException.h"
#include "CMemoryException.h"
#include "CObject.h"

// Doubly linked list iterated with POSITION. New nodes hold a value-initialised element
// that is then assigned with operator=. A NULL position or an empty list where an element
// is needed raises CInvalidArgException.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
public:
    // nBlockSize is accepted for compatibility; nodes are allocated one by one.
    explicit CList(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
    // Copying is disabled because two lists would share the same nodes and both would free them.
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    virtual ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return NodeOf(Head())->data; }
    const TYPE& GetHead() const { return NodeOf(Head())->data; }
    TYPE& GetTail() { return NodeOf(Tail())->data; }
    const TYPE& GetTail() const { return NodeOf(Tail())->data; }

    TYPE RemoveHead();
    TYPE RemoveTail();
    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(Pos(m_pHead), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(Pos(m_pTail), newElement); }
    void AddHead(const CList* pNewList);
    void AddTail(const CList* pNewList);
    void RemoveAll();

    POSITION GetHeadPosition() const { return Pos(m_pHead); }
    POSITION GetTailPosition() const { return Pos(m_pTail); }
    // The element at rPosition; rPosition moves on (NULL after the last).
    TYPE& GetNext(POSITION& rPosition);
    const TYPE& GetNext(POSITION& rPosition) const;
    TYPE& GetPrev(POSITION& rPosition);
    const TYPE& GetPrev(POSITION& rPosition) const;

    TYPE& GetAt(POSITION position) { return NodeOf(position)->data; }
    const TYPE& GetAt(POSITION position) const { return NodeOf(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { NodeOf(pos)->data = newElement; }
    void RemoveAt(POSITION position);

    // NULL position: at the head (InsertBefore) or the tail (InsertAfter) of an empty list only.
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    // First element equal to searchValue after startAfter (NULL: from the head); NULL if none.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const;
    // NULL when nIndex is negative or not less than the count.
    POSITION FindIndex(INT_PTR nIndex) const;

private:
    // The head's pPrev and the tail's pNext are NULL, and every walk stops on that.
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

    static POSITION Pos(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
    // Only NULL is rejected here, so a non-NULL position must come from this list and name a node
    // that still exists.
    static CNode* NodeOf(POSITION position)
    {
        if (position == NULL)
            AfxThrowInvalidArgException();
        return reinterpret_cast<CNode*>(position);
    }
    POSITION Head() const
    {
        if (m_pHead == NULL)
            AfxThrowInvalidArgException();
        return Pos(m_pHead);
    }
    POSITION Tail() const
    {
        if (m_pTail == NULL)
            AfxThrowInvalidArgException();
        return Pos(m_pTail);
    }
    CNode* NewNode(ARG_TYPE newElement);

    CNode* m_pHead = NULL;
    CNode* m_pTail = NULL;
    INT_PTR m_nCount = 0;
};

template <class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(ARG_TYPE newElement)
{
    // The node is value-initialised and then assigned, so TYPE needs a default constructor and
    // operator=. Nothrow new turns an allocation failure into CMemoryException.
    CNode* pNode = new (std::nothrow) CNode{ NULL, NULL, TYPE() };
    if (pNode == NULL)
        AfxThrowMemoryException();
    // A throwing assignment frees the unlinked node, and the list is unchanged.
    try {
        pNode->data = newElement;
    } catch (...) {
        delete pNode;
        throw;
    }
    return pNode;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    // A NULL position on a non-empty list means the head, so InsertBefore(NULL, x) works like
    // AddHead(x).
    if (position == NULL && m_pHead != NULL)
        position = Pos(m_pHead);
    // The node is made before any link changes, so a throw leaves the list intact.
    CNode* pNode = NewNode(newElement);
    if (position == NULL) {
        m_pHead = m_pTail = pNode;
    } else {
        CNode* pOld = NodeOf(position);
        pNode->pPrev = pOld->pPrev;
        pNode->pNext = pOld;
        if (pOld->pPrev != NULL)
            pOld->pPrev->pNext = pNode;
        else
            m_pHead = pNode;
        pOld->pPrev = pNode;
    }
    ++m_nCount;
    return Pos(pNode);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    // Example: in A<->B, InsertAfter(position of A, C) gives A<->C<->B; after B it gives
    // A<->B<->C, and C becomes m_pTail.
    if (position == NULL && m_pTail != NULL)
        position = Pos(m_pTail);
    CNode* pNode = NewNode(newElement);
    if (position == NULL) {
        m_pHead = m_pTail = pNode;
    } else {
        CNode* pOld = NodeOf(position);
        pNode->pNext = pOld->pNext;
        pNode->pPrev = pOld;
        if (pOld->pNext != NULL)
            pOld->pNext->pPrev = pNode;
        else
            m_pTail = pNode;
        pOld->pNext = pNode;
    }
    ++m_nCount;
    return Pos(pNode);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(const CList* pNewList)
{
    if (pNewList == NULL)
        AfxThrowInvalidArgException();
    // Backwards from the tail, so that the new elements keep their order.
    for (CNode* p = pNewList->m_pTail; p != NULL; p = p->pPrev)
        AddHead(p->data);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(const CList* pNewList)
{
    if (pNewList == NULL)
        AfxThrowInvalidArgException();
    // The count is read once, so AddTail(this) copies the original elements once and does not walk
    // on into the nodes it appends.
    INT_PTR nCount = pNewList->m_nCount;
    CNode* p = pNewList->m_pHead;
    for (INT_PTR i = 0; i < nCount; ++i, p = p->pNext)
        AddTail(p->data);
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    CNode* pNode = NodeOf(Head());
    // The value is copied out before RemoveAt deletes the node; an empty list throws from Head()
    // before anything changes.
    TYPE value = pNode->data;
    RemoveAt(Pos(pNode));
    return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    CNode* pNode = NodeOf(Tail());
    TYPE value = pNode->data;
    RemoveAt(Pos(pNode));
    return value;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    CNode* p = m_pHead;
    while (p != NULL) {
        CNode* pNext = p->pNext;
        delete p;
        p = pNext;
    }
    m_pHead = m_pTail = NULL;
    m_nCount = 0;
}

template <class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition)
{
    CNode* pNode = NodeOf(rPosition);
    // On the tail node rPosition becomes NULL, which ends a GetHeadPosition/GetNext loop.
    rPosition = Pos(pNode->pNext);
    return pNode->data;
}

template <class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition) const
{
    CNode* pNode = NodeOf(rPosition);
    rPosition = Pos(pNode->pNext);
    return pNode->data;
}

template <class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition)
{
    CNode* pNode = NodeOf(rPosition);
    rPosition = Pos(pNode->pPrev);
    return pNode->data;
}

template <class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition) const
{
    CNode* pNode = NodeOf(rPosition);
    rPosition = Pos(pNode->pPrev);
    return pNode->data;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    CNode* pNode = NodeOf(position);
    // For the only node, both else branches run, and m_pHead and m_pTail become NULL.
    if (pNode->pPrev != NULL)
        pNode->pPrev->pNext = pNode->pNext;
    else
        m_pHead = pNode->pNext;
    if (pNode->pNext != NULL)
        pNode->pNext->pPrev = pNode->pPrev;
    else
        m_pTail = pNode->pPrev;
    delete pNode;
    --m_nCount;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    // startAfter itself is skipped, so passing the previous match continues the search after it.
    CNode* p = startAfter == NULL ? m_pHead : NodeOf(startAfter)->pNext;
    for (; p != NULL; p = p->pNext) {
        if (CompareElements(&p->data, &searchValue))
            return Pos(p);
    }
    return NULL;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const
{
    // Example: index 2 of five elements takes two steps from the head; -1 or 5 gives NULL.
    if (nIndex < 0 || nIndex >= m_nCount)
        return NULL;
    CNode* p = m_pHead;
    while (nIndex-- > 0)
        p = p->pNext;
    return Pos(p);
}
