/*
 * Computes the SHA-256 of a byte block through bcrypt and turns it into hex. The provider and hash
 * handles are opened and closed within each call, and any failed step gives an empty text.
 */
#include "Sha256Digest.h"

#include <windows.h>

#include <bcrypt.h>

#include <climits>
#include <cstdio>

CString Sha256Digest(const void* pData, size_t nSize)
{
    // BCryptHashData takes a ULONG length, so a larger block gives empty.
    if (nSize > ULONG_MAX)
        return CString();
    BCRYPT_ALG_HANDLE hAlgorithm = NULL;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&hAlgorithm, BCRYPT_SHA256_ALGORITHM, NULL, 0)))
        return CString();
    UCHAR digest[32] = {};
    BCRYPT_HASH_HANDLE hHash = NULL;
    bool bDone = BCRYPT_SUCCESS(BCryptCreateHash(hAlgorithm, &hHash, NULL, 0, NULL, 0, 0));
    if (bDone) {
        // BCryptHashData takes a non-const pointer but does not write through it.
        bDone = BCRYPT_SUCCESS(BCryptHashData(hHash, static_cast<PUCHAR>(const_cast<void*>(pData)),
                                              static_cast<ULONG>(nSize), 0)) &&
                BCRYPT_SUCCESS(BCryptFinishHash(hHash, digest, sizeof digest, 0));
        // The hash object is destroyed before its provider is closed.
        BCryptDestroyHash(hHash);
    }
    BCryptCloseAlgorithmProvider(hAlgorithm, 0);
    if (!bDone)
        return CString();
    char szHex[2 * sizeof digest + 1] = {};
    // Each snprintf writes two digits and a terminator that the next call overwrites; the
    // zero-filled array supplies the final one.
    for (size_t i = 0; i < sizeof digest; ++i)
        std::snprintf(szHex + 2 * i, 3, "%02x", digest[i]);
    return CString(szHex);
}
