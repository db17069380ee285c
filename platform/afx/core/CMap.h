/*
 * Chained hash map that also threads each entry on a doubly linked list in insertion order, and
 * POSITION is an entry's address on that list. Lookups hash the key with HashKey and scan one
 * bucket in Find. The bucket array is allocated on the first insertion, grown by Rehash at four
 * entries per bucket and freed by RemoveAll. The map owns its entries.
 */
#pragma once

#include <new>

#include "AfxTemplateHelpers.h"
#include "CInvalidArgException.h"
#include "CMemoryException.h"
#include "CObject.h"

// Hash map. Iteration follows insertion order (a key that is removed and added again moves
// to the end), so the same operations give the same order in every run. Removing the entry
// just returned by GetNextAssoc during an iteration is allowed.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
public:
    // nBlockSize is accepted for compatibility; entries are allocated one by one.
    explicit CMap(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    virtual ~CMap();

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // FALSE and rValue untouched when the key is missing.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
    // Inserts a value-initialised value when the key is missing.
    VALUE& operator[](ARG_KEY key);
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    POSITION GetStartPosition() const { return reinterpret_cast<POSITION>(m_pFirst); }
    // Fills the entry at rNextPosition and moves it on (NULL after the last).
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Existing entries are kept (re-hashed); bAllocNow is accepted for compatibility.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

private:
    // Each entry sits in its bucket chain and in the insertion list. nHashValue is stored so that
    // Rehash and the comparisons never hash the key again.
    struct CAssoc
    {
        CAssoc* pNextInBucket;
        CAssoc* pPrev;            // insertion order
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

    CAssoc* Find(ARG_KEY key, UINT nHash) const;
    void Rehash(UINT nNewSize);

    CAssoc** m_pHashTable = NULL;
    // Size for the first allocation; only Rehash changes it.
    UINT m_nHashTableSize = 17;
    INT_PTR m_nCount = 0;
    CAssoc* m_pFirst = NULL;
    CAssoc* m_pLast = NULL;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::~CMap()
{
    RemoveAll();
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Find(ARG_KEY key, UINT nHash) const
{
    if (m_pHashTable == NULL)
        return NULL;
    // Bucket is hash modulo size: with 17 buckets, hash 40 goes to bucket 6. The stored hash is
    // compared before CompareElements.
    for (CAssoc* p = m_pHashTable[nHash % m_nHashTableSize]; p != NULL; p = p->pNextInBucket) {
        if (p->nHashValue == nHash && CompareElements(&p->key, &key))
            return p;
    }
    return NULL;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Rehash(UINT nNewSize)
{
    CAssoc** pNew = new (std::nothrow) CAssoc*[nNewSize]();
    if (pNew == NULL)
        AfxThrowMemoryException();
    // Walking in insertion order and pushing each entry onto its bucket's front leaves each chain
    // newest first. The insertion list is not touched.
    for (CAssoc* p = m_pFirst; p != NULL; p = p->pNext) {
        CAssoc*& rBucket = pNew[p->nHashValue % nNewSize];
        p->pNextInBucket = rBucket;
        rBucket = p;
    }
    // The old array is freed only after the new one is filled, so a failed allocation leaves the
    // map as it was.
    delete[] m_pHashTable;
    m_pHashTable = pNew;
    m_nHashTableSize = nNewSize;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL)
{
    // Zero buckets would make the modulo divide by zero.
    if (hashSize == 0)
        AfxThrowInvalidArgException();
    Rehash(hashSize);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const
{
    CAssoc* p = Find(key, HashKey(key));
    if (p == NULL)
        return FALSE;
    rValue = p->value;
    return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
    const UINT nHash = HashKey(key);
    if (CAssoc* p = Find(key, nHash))
        return p->value;
    // With 17 buckets, once 68 entries exist, the next new key rehashes into 35 buckets.
    if (m_pHashTable == NULL)
        Rehash(m_nHashTableSize);
    else if (m_nCount >= (INT_PTR)m_nHashTableSize * 4 && m_nHashTableSize < 0x10000000u)
        Rehash(m_nHashTableSize * 2 + 1);   // keep chains short; the order does not change
    // The key is assigned after construction, so KEY and VALUE need default constructors. The
    // entry is linked only after the key copy succeeds.
    CAssoc* p = new (std::nothrow) CAssoc{ NULL, m_pLast, NULL, nHash, KEY(), VALUE() };
    if (p == NULL)
        AfxThrowMemoryException();
    try {
        p->key = key;
    } catch (...) {
        delete p;
        throw;
    }
    // New entries go to the bucket's front and the end of the insertion list, so iteration reports
    // them last.
    CAssoc*& rBucket = m_pHashTable[nHash % m_nHashTableSize];
    p->pNextInBucket = rBucket;
    rBucket = p;
    if (m_pLast != NULL)
        m_pLast->pNext = p;
    else
        m_pFirst = p;
    m_pLast = p;
    ++m_nCount;
    return p->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
    if (m_pHashTable == NULL)
        return FALSE;
    const UINT nHash = HashKey(key);
    // ppLink holds the link that refers to p, so unlinking needs no separate previous pointer.
    CAssoc** ppLink = &m_pHashTable[nHash % m_nHashTableSize];
    for (CAssoc* p = *ppLink; p != NULL; ppLink = &p->pNextInBucket, p = *ppLink) {
        if (p->nHashValue == nHash && CompareElements(&p->key, &key)) {
            *ppLink = p->pNextInBucket;
            if (p->pPrev != NULL)
                p->pPrev->pNext = p->pNext;
            else
                m_pFirst = p->pNext;
            if (p->pNext != NULL)
                p->pNext->pPrev = p->pPrev;
            else
                m_pLast = p->pPrev;
            delete p;
            --m_nCount;
            return TRUE;
        }
    }
    return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll()
{
    CAssoc* p = m_pFirst;
    while (p != NULL) {
        CAssoc* pNext = p->pNext;
        delete p;
        p = pNext;
    }
    // The table goes too, and the next insertion allocates it again at the current size.
    delete[] m_pHashTable;
    m_pHashTable = NULL;
    m_pFirst = m_pLast = NULL;
    m_nCount = 0;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
{
    if (rNextPosition == NULL)
        AfxThrowInvalidArgException();
    CAssoc* p = reinterpret_cast<CAssoc*>(rNextPosition);
    rKey = p->key;
    rValue = p->value;
    // The next position is taken before returning, so removing the entry just reported does not
    // break the iteration.
    rNextPosition = reinterpret_cast<POSITION>(p->pNext);
}
