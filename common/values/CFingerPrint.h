#pragma once

#include <windows.h>

// 16-byte fingerprint of a document element or a file, computed by the document library;
// equal content gives equal bytes. Never filled, it is 16 zero bytes.
class CFingerPrint
{
public:
    enum { SIZE = 16 };

    CFingerPrint();
    virtual ~CFingerPrint();

    // Fingerprint of an element of an open document (its whole subtree).
    void FromElement(int hElement);
    // Fingerprint of a file on disk; stays as it was when the file cannot be read.
    void FromFile(const char* pszPath);

    // Copies 16 bytes in, e.g. from a stored binary attribute.
    void SetBytes(const BYTE* pBytes);
    const BYTE* GetBytes() const { return m_data; }
    BYTE* GetBytes() { return m_data; }

    bool operator==(const CFingerPrint& other) const;
    bool operator!=(const CFingerPrint& other) const { return !(*this == other); }

private:
    BYTE m_data[SIZE];
};
