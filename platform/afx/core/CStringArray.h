/*
 * Array of CString elements built on CArray<CString, LPCSTR>. It adds CString overloads of Add,
 * SetAt, SetAtGrow and InsertAt. The using declarations keep the inherited LPCSTR forms visible
 * next to these overloads, which would otherwise hide them.
 */
#pragma once

#include "CArray.h"
#include "CString.h"

// Array of strings.
class CStringArray : public CArray<CString, LPCSTR>
{
public:
    CStringArray() = default;

    using CArray<CString, LPCSTR>::Add;
    using CArray<CString, LPCSTR>::SetAt;
    using CArray<CString, LPCSTR>::SetAtGrow;
    using CArray<CString, LPCSTR>::InsertAt;

    // The CString forms keep texts with zero bytes whole.
    INT_PTR Add(const CString& newElement)
    {
        INT_PTR nIndex = GetSize();
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    void SetAt(INT_PTR nIndex, const CString& newElement) { ElementAt(nIndex) = newElement; }
    void SetAtGrow(INT_PTR nIndex, const CString& newElement)
    {
        // The copy is taken before the array is resized, so the value survives even when
        // newElement refers to an element of this same array.
        const CString copy(newElement);
        if (nIndex >= GetSize())
            SetSize(nIndex + 1, -1);
        ElementAt(nIndex) = copy;
    }
    void InsertAt(INT_PTR nIndex, const CString& newElement, INT_PTR nCount = 1)
    {
        const CString copy(newElement);
        // Empty strings are inserted as placeholders through the LPCSTR base form, then each is
        // overwritten with the full CString copy.
        CArray<CString, LPCSTR>::InsertAt(nIndex, LPCSTR(""), nCount);
        for (INT_PTR i = nIndex; i < nIndex + nCount; ++i)
            ElementAt(i) = copy;
    }
};
