#pragma once

#include <stdarg.h>

#include "AfxDefs.h"

// Byte string in Windows-1252 with copy semantics. Indexes are byte positions; the text is
// always terminated, so it can be handed to C and Win32 functions as it is.
class TRXAFX_API CString
{
public:
    CString();
    CString(const CString& stringSrc);
    CString(CString&& stringSrc) noexcept;
    // NULL gives an empty string; MAKEINTRESOURCE(id) the string resource id.
    CString(LPCSTR lpsz);
    CString(LPCSTR lpch, int nLength);         // nLength bytes, zeros included
    explicit CString(char ch, int nRepeat = 1);
    ~CString();

    CString& operator=(const CString& stringSrc);
    CString& operator=(CString&& stringSrc) noexcept;
    CString& operator=(LPCSTR lpsz);
    CString& operator=(char ch);

    CString& operator+=(const CString& string);
    CString& operator+=(LPCSTR lpsz);
    CString& operator+=(char ch);

    // Access
    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();
    // Index outside 0 ... length - 1 raises CInvalidArgException.
    char GetAt(int nIndex) const;
    char operator[](int nIndex) const;
    void SetAt(int nIndex, char ch);
    operator LPCSTR() const { return m_pszData; }
    LPCSTR GetString() const { return m_pszData; }
    void SetString(LPCSTR lpsz, int nLength);
    void Append(LPCSTR lpsz);
    void AppendChar(char ch);

    // Comparison on unsigned bytes; answers < 0, 0 or > 0.
    int Compare(LPCSTR lpsz) const;
    // Folds ASCII letters to lower case first ("_" sorts before the letters).
    int CompareNoCase(LPCSTR lpsz) const;
    // Comparison by the run time's collation of the current C locale.
    int Collate(LPCSTR lpsz) const;
    int CollateNoCase(LPCSTR lpsz) const;

    // Extraction: arguments are clamped, these never fail.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCSTR lpszCharSet) const;
    CString SpanExcluding(LPCSTR lpszCharSet) const;

    // Case mapping of code page 1252: ASCII and accented letters (ä Ä, ö Ö, ü Ü, ...);
    // ß has no single-byte capital and stays.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Without an argument: space, \t, \n, \v, \f and \r.
    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(LPCSTR lpszTargets);
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(LPCSTR lpszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(LPCSTR lpszTargets);

    // Editing; each answers a count or the new length.
    int Replace(char chOld, char chNew);
    int Replace(LPCSTR lpszOld, LPCSTR lpszNew);
    int Remove(char chRemove);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, LPCSTR lpsz);
    int Delete(int nIndex, int nCount = 1);

    // Search: index or -1; a start outside the string answers -1.
    int Find(char ch, int nStart = 0) const;
    int Find(LPCSTR lpszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR lpszCharSet) const;

    // Next token from iStart on, leading delimiters skipped; iStart moves past the token's
    // delimiter. After the last token: empty result and iStart == -1.
    CString Tokenize(LPCSTR pszTokens, int& iStart) const;

    // printf rules of the Windows run time (%ld 32-bit, %I64d, two-digit exponents, "inf").
    // The result is made in new storage, so the string may be one of its own arguments.
    void Format(LPCSTR lpszFormat, ...) __attribute__((format(ms_printf, 2, 3)));
    void FormatV(LPCSTR lpszFormat, va_list argList) __attribute__((format(ms_printf, 2, 0)));
    void AppendFormat(LPCSTR lpszFormat, ...) __attribute__((format(ms_printf, 2, 3)));

    // String nID of the current resource module; FALSE and empty when it is missing.
    BOOL LoadString(UINT nID);

    // Buffers: room for at least nMinBufferLength characters and the terminator; the text
    // is kept. ReleaseBuffer(-1) takes the length up to the first zero byte.
    LPSTR GetBuffer();
    LPSTR GetBuffer(int nMinBufferLength);
    LPSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void ReleaseBufferSetLength(int nNewLength);
    void Preallocate(int nLength);
    void FreeExtra();

private:
    struct CStringData
    {
        int nDataLength;
        int nAllocLength;
        char* data() { return reinterpret_cast<char*>(this + 1); }
    };

    CStringData* GetData() const;
    bool IsNil() const;
    void Release();
    void AllocBuffer(int nLength);
    void AssignCopy(LPCSTR lpsz, int nLength);
    void AppendCopy(LPCSTR lpsz, int nLength);
    void EnsureCapacity(int nLength, bool bKeep);
    void SetLength(int nLength);

    LPSTR m_pszData;
};

TRXAFX_API CString operator+(const CString& string1, const CString& string2);
TRXAFX_API CString operator+(const CString& string, LPCSTR lpsz);
TRXAFX_API CString operator+(LPCSTR lpsz, const CString& string);
TRXAFX_API CString operator+(const CString& string, char ch);
TRXAFX_API CString operator+(char ch, const CString& string);

inline bool operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
inline bool operator==(const CString& s1, LPCSTR s2) { return s1.Compare(s2) == 0; }
inline bool operator==(LPCSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
inline bool operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
inline bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
inline bool operator<(const CString& s1, LPCSTR s2) { return s1.Compare(s2) < 0; }
inline bool operator<(LPCSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
inline bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
inline bool operator>(const CString& s1, LPCSTR s2) { return s1.Compare(s2) > 0; }
inline bool operator>(LPCSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
inline bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
inline bool operator<=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) <= 0; }
inline bool operator<=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
inline bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
inline bool operator>=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) >= 0; }
inline bool operator>=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }
