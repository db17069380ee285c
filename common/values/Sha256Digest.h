#pragma once

#include <afx.h>

#include <cstddef>

// The SHA-256 digest of the bytes, as 64 lower-case hexadecimal digits (Windows' cryptography
// library); empty when the library cannot compute it.
CString Sha256Digest(const void* pData, size_t nSize);
