/*
 * Implements the growable array on raw storage from operator new. Slots below m_nSize hold
 * constructed elements, and slots up to m_nMaxSize are uninitialised memory. SetSize is the single
 * place where the size grows: it reserves capacity, then value-constructs the new slots. Add,
 * SetAtGrow, InsertAt, Append and Copy all grow through SetSize and then assign. Elements are
 * moved by their move constructors when storage changes and by move assignment when shifted within
 * it.
 */
#pragma once

#include <stddef.h>

#include <memory>
#include <new>
#include <utility>

#include "CInvalidArgException.h"
#include "CMemoryException.h"
#include "CObject.h"

// Growable array. New elements are value-initialised (numbers 0, pointers NULL, plain
// records all zero, classes default-constructed); Add, SetAtGrow and InsertAt make the
// element that way and then assign the value with operator=. A bad index raises
// CInvalidArgException; pointers into the array are invalid after any size change.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    // Elements are destroyed before the raw block is freed, because the block was not made by
    // new[].
    virtual ~CArray() { SetSize(0, -1); ::operator delete(m_pData); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }

    // nGrowBy -1 keeps the current growth; it changes only the capacity, never the content.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
    void FreeExtra();
    void RemoveAll() { SetSize(0, -1); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[CheckIndex(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_pData[CheckIndex(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[CheckIndex(nIndex)] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[CheckIndex(nIndex)]; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_pData[CheckIndex(nIndex)]; }
    const TYPE& operator[](INT_PTR nIndex) const { return m_pData[CheckIndex(nIndex)]; }
    TYPE& operator[](INT_PTR nIndex) { return m_pData[CheckIndex(nIndex)]; }

    // NULL when the array is empty.
    const TYPE* GetData() const { return m_nSize > 0 ? m_pData : NULL; }
    TYPE* GetData() { return m_nSize > 0 ? m_pData : NULL; }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
    INT_PTR Add(ARG_TYPE newElement);
    // Answers the old size (the index of the first appended element).
    INT_PTR Append(const CArray& src);
    void Copy(const CArray& src);

    // An index at or beyond the size grows the array.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray);
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

private:
    INT_PTR CheckIndex(INT_PTR nIndex) const
    {
        // Any access outside 0 to size minus one throws; an empty array throws for every index.
        if (nIndex < 0 || nIndex >= m_nSize)
            AfxThrowInvalidArgException();
        return nIndex;
    }

    // Whether an argument refers to one of the array's own elements (it would move when the
    // storage grows, so it is copied first).
    template <class A>
    bool IsOwnElement(const A& arg) const
    {
        // std::addressof works even for types that overload operator&.
        const void* p = std::addressof(arg);
        return m_nSize > 0 && p >= static_cast<const void*>(m_pData) &&
               p < static_cast<const void*>(m_pData + m_nSize);
    }

    void Reserve(INT_PTR nCapacity);
    void Construct(INT_PTR nFrom, INT_PTR nTo);
    void Destroy(INT_PTR nFrom, INT_PTR nTo);

    // Holds m_nSize constructed elements within a block of m_nMaxSize slots, with m_nSize never
    // above m_nMaxSize. m_nGrowBy is the smallest growth step.
    TYPE* m_pData = NULL;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;
    INT_PTR m_nGrowBy = 0;
};

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Construct(INT_PTR nFrom, INT_PTR nTo)
{
    INT_PTR i = nFrom;
    // If a constructor throws, the elements already made are destroyed and the exception passes
    // on, so the range is again unconstructed.
    try {
        for (; i < nTo; ++i)
            ::new (static_cast<void*>(m_pData + i)) TYPE();
    } catch (...) {
        Destroy(nFrom, i);
        throw;
    }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Destroy(INT_PTR nFrom, INT_PTR nTo)
{
    for (INT_PTR i = nFrom; i < nTo; ++i)
        m_pData[i].~TYPE();
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reserve(INT_PTR nCapacity)
{
    if (nCapacity <= m_nMaxSize)
        return;
    // This rejects capacities whose byte count would overflow half the address range.
    if (nCapacity > (INT_PTR)(((size_t)-1 / 2) / sizeof(TYPE)))
        AfxThrowMemoryException();
    // The nothrow form lets the failure be raised as the library's memory exception.
    TYPE* pNew = static_cast<TYPE*>(::operator new((size_t)nCapacity * sizeof(TYPE), std::nothrow));
    if (pNew == NULL)
        AfxThrowMemoryException();
    // Elements move by their own constructors, never as raw bytes.
    for (INT_PTR i = 0; i < m_nSize; ++i) {
        ::new (static_cast<void*>(pNew + i)) TYPE(std::move(m_pData[i]));
        m_pData[i].~TYPE();
    }
    ::operator delete(m_pData);
    m_pData = pNew;
    m_nMaxSize = nCapacity;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy)
{
    // Shrinking only destroys the tail and keeps the capacity.
    if (nNewSize < 0)
        AfxThrowInvalidArgException();
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    if (nNewSize <= m_nSize) {
        Destroy(nNewSize, m_nSize);
        m_nSize = nNewSize;
        return;
    }
    // For example, with growth 0, adding one at a time gives capacities 4, 8, 12, 18, 27 and so
    // on. A single jump beyond the step reserves exactly the requested size.
    if (nNewSize > m_nMaxSize) {
        // Half the capacity again at least, so that adding one element at a time copies each
        // element a few times in all; the block size only makes the steps larger.
        INT_PTR nGrow = m_nMaxSize / 2;
        if (nGrow < m_nGrowBy)
            nGrow = m_nGrowBy;
        if (nGrow < 4)
            nGrow = 4;
        const INT_PTR nCapacity = m_nMaxSize + nGrow;
        Reserve(nNewSize > nCapacity ? nNewSize : nCapacity);
    }
    // The new slots are value-initialised, so a TYPE of int starts at 0.
    Construct(m_nSize, nNewSize);
    m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    // An empty array just frees its block and resets to no storage.
    if (m_nSize == m_nMaxSize)
        return;
    if (m_nSize == 0) {
        ::operator delete(m_pData);
        m_pData = NULL;
        m_nMaxSize = 0;
        return;
    }
    TYPE* pOld = m_pData;
    INT_PTR nSize = m_nSize;
    // The array is emptied first so that Reserve allocates exactly nSize slots without moving
    // anything. On failure the old block and size are put back.
    m_nMaxSize = 0;
    m_pData = NULL;
    m_nSize = 0;
    try {
        Reserve(nSize);
    } catch (...) {
        m_pData = pOld;
        m_nSize = m_nMaxSize = nSize;
        throw;
    }
    for (INT_PTR i = 0; i < nSize; ++i) {
        ::new (static_cast<void*>(m_pData + i)) TYPE(std::move(pOld[i]));
        pOld[i].~TYPE();
    }
    m_nSize = nSize;
    ::operator delete(pOld);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
{
    if (nIndex < 0)
        AfxThrowInvalidArgException();
    if (nIndex >= m_nSize) {
        // When newElement lives inside the array, it is copied before SetSize, because SetSize may
        // move the storage and leave the reference dangling.
        if (IsOwnElement(newElement)) {
            TYPE copy{};
            copy = newElement;
            SetSize(nIndex + 1, -1);
            m_pData[nIndex] = copy;
            return;
        }
        SetSize(nIndex + 1, -1);
    }
    m_pData[nIndex] = newElement;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    INT_PTR nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    // The answer is the new element's index, that is, the old size.
    return nIndex;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    INT_PTR nOldSize = m_nSize;
    // nCount is read before growing. Appending an array to itself therefore copies its old
    // elements once, reading them from the new storage.
    INT_PTR nCount = src.m_nSize;
    SetSize(nOldSize + nCount, -1);
    for (INT_PTR i = 0; i < nCount; ++i)
        m_pData[nOldSize + i] = src.m_pData[i];
    return nOldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    // Copying an array onto itself changes nothing.
    if (this == &src)
        return;
    SetSize(src.m_nSize, -1);
    for (INT_PTR i = 0; i < src.m_nSize; ++i)
        m_pData[i] = src.m_pData[i];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount)
{
    if (nIndex < 0 || nCount < 0)
        AfxThrowInvalidArgException();
    if (nCount == 0)
        return;
    TYPE copy{};
    // The value is copied first when it is one of the array's own elements, because growing and
    // shifting would move or overwrite it.
    const bool bOwn = IsOwnElement(newElement);
    if (bOwn)
        copy = newElement;
    if (nIndex >= m_nSize) {
        // Inserting past the end leaves value-initialised slots in between. For example, inserting
        // 2 copies at index 5 into a 2-element array gives 7 elements, with slots 2 to 4 default
        // and 5 and 6 set.
        SetSize(nIndex + nCount, -1);
    } else {
        INT_PTR nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        // The shift runs from the back, so each element moves before its old slot is overwritten.
        for (INT_PTR i = nOldSize - 1; i >= nIndex; --i)
            m_pData[i + nCount] = std::move(m_pData[i]);
        // The gap gets fresh elements, as if they had just been added.
        Destroy(nIndex, nIndex + nCount);
        Construct(nIndex, nIndex + nCount);
    }
    for (INT_PTR i = nIndex; i < nIndex + nCount; ++i) {
        if (bOwn)
            m_pData[i] = copy;
        else
            m_pData[i] = newElement;
    }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
{
    if (pNewArray == NULL || nStartIndex < 0)
        AfxThrowInvalidArgException();
    INT_PTR nCount = pNewArray->GetSize();
    if (nCount == 0)
        return;
    // Inserting an array into itself goes through a copy, since the insert changes the source.
    if (pNewArray == this) {
        CArray copy;
        copy.Copy(*this);
        InsertAt(nStartIndex, &copy);
        return;
    }
    // The gap is filled with nCount copies of the first element, and the rest are then
    // overwritten, which reuses the single-value insert for growing and shifting.
    InsertAt(nStartIndex, pNewArray->m_pData[0], nCount);
    for (INT_PTR i = 1; i < nCount; ++i)
        m_pData[nStartIndex + i] = pNewArray->m_pData[i];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount)
{
    // nIndex equal to the size is allowed, and removing zero elements there does nothing.
    if (nIndex < 0 || nCount < 0 || nIndex > m_nSize || nCount > m_nSize - nIndex)
        AfxThrowInvalidArgException();
    if (nCount == 0)
        return;
    // The tail is moved left over the removed range, and the now-unused last nCount slots are
    // destroyed; the capacity is kept.
    for (INT_PTR i = nIndex + nCount; i < m_nSize; ++i)
        m_pData[i - nCount] = std::move(m_pData[i]);
    Destroy(m_nSize - nCount, m_nSize);
    m_nSize -= nCount;
}
