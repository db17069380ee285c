#pragma once

// Hashing and comparison of container keys and elements. Program code may add overloads
// or specialisations for its own key types.
#include "AfxDefs.h"
#include "CString.h"

template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    // Integers, enumerations and pointers.
    const ULONGLONG n = (ULONGLONG)(UINT_PTR)key;
    return (UINT)(n >> 4) ^ (UINT)(n >> 32) ^ (UINT)n;
}

inline UINT HashKey(LPCSTR key)
{
    UINT nHash = 2166136261u;
    if (key != NULL) {
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); *p != 0; ++p)
            nHash = (nHash ^ *p) * 16777619u;
    }
    return nHash;
}

inline UINT HashKey(const CString& key)
{
    return HashKey(key.GetString());
}

template <class TYPE, class ARG_TYPE>
inline BOOL CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}
