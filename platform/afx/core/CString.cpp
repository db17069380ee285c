/*
 * Implements a growable byte string whose characters follow a header holding length and capacity,
 * so m_pszData points at the text and GetData steps back one header. An empty string points at the
 * shared g_nil terminator instead of owning memory; code that writes either checks IsNil or first
 * obtains heap storage through AllocBuffer or EnsureCapacity. AssignCopy and AppendCopy underlie
 * assignment, concatenation and most edits, and they cope with sources that lie inside the
 * string's own buffer. Length-changing edits either build a new string and move it in, or shift
 * bytes in place and finish with SetLength, which rewrites the terminator.
 */
#include "CString.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <utility>

#include "CInvalidArgException.h"
#include "CMemoryException.h"
#include "CWinApp.h"

namespace {

// Shared terminator of every empty string; never written.
struct NilString
{
    int nDataLength;
    int nAllocLength;
    char chTerminator;
};
// Laid out like the header followed by one char, so GetData on an empty string reads length 0 and
// capacity 0 from here.
NilString g_nil = { 0, 0, '\0' };

// Upper bound for lengths and capacities; SafeLength, AllocBuffer, EnsureCapacity, AppendCopy and
// Insert throw a memory exception beyond it.
const int kMaxLength = 0x3FFFFFF0;

// Upper and lower case of code page 1252: ASCII, the Latin-1 letters (ß, the
// multiplication and division signs excepted) and š/Š, œ/Œ, ž/Ž, ÿ/Ÿ.
unsigned char ToUpper1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

unsigned char ToLower1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

// Only A to Z fold, so CompareNoCase treats accented letters of different case as different.
unsigned char FoldAsciiLower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// The six C whitespace characters, fixed and independent of the locale.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// NULL counts as an empty text; a text longer than kMaxLength throws before its length is narrowed
// to int.
int SafeLength(LPCSTR lpsz)
{
    if (lpsz == NULL)
        return 0;
    size_t n = strlen(lpsz);
    if (n > static_cast<size_t>(kMaxLength))
        AfxThrowMemoryException();
    return static_cast<int>(n);
}

// Reduces a difference to -1, 0 or 1, so callers see only the sign.
int Sign(int n)
{
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

// '\0' is excluded because strchr would otherwise find the set's own terminator and count it as a
// member.
bool InSet(char c, LPCSTR lpszSet)
{
    return c != '\0' && lpszSet != NULL && strchr(lpszSet, c) != NULL;
}

}

// The header sits right before the characters; for an empty string this lands on g_nil.
CString::CStringData* CString::GetData() const
{
    return reinterpret_cast<CStringData*>(m_pszData) - 1;
}

bool CString::IsNil() const
{
    return m_pszData == &g_nil.chTerminator;
}

// Frees the block from its header start and leaves the string empty; the shared nil is never
// freed.
void CString::Release()
{
    if (!IsNil())
        ::operator delete(GetData());
    m_pszData = &g_nil.chTerminator;
}

// Replaces the storage by an uninitialised buffer for nLength characters.
void CString::AllocBuffer(int nLength)
{
    // Rejects negative and oversized lengths before the allocation size is computed.
    if (nLength < 0 || nLength > kMaxLength)
        AfxThrowMemoryException();
    // nothrow, so a failure becomes the library's memory exception rather than std::bad_alloc.
    void* p = ::operator new(sizeof(CStringData) + static_cast<size_t>(nLength) + 1, std::nothrow);
    if (p == NULL)
        AfxThrowMemoryException();
    CStringData* pData = static_cast<CStringData*>(p);
    pData->nDataLength = nLength;
    pData->nAllocLength = nLength;
    // Only the terminator is written; the caller fills the nLength characters.
    pData->data()[nLength] = '\0';
    // The old storage goes only after the new block exists, so a failed allocation leaves the
    // string untouched.
    Release();
    m_pszData = pData->data();
}

// Makes room for nLength characters; bKeep keeps the current text.
void CString::EnsureCapacity(int nLength, bool bKeep)
{
    if (nLength < 0 || nLength > kMaxLength)
        AfxThrowMemoryException();
    // Enough room already: no reallocation, and pointers into the buffer stay valid.
    if (!IsNil() && GetData()->nAllocLength >= nLength)
        return;
    int nOldLength = GetLength();
    int nAlloc = nLength;
    // Example: capacity 10 and a request for 11 give 10 + 5 = 15; a nil string gets exactly the
    // requested size.
    if (!IsNil() && nAlloc < kMaxLength / 2) {
        // Grow geometrically so that repeated appends stay linear.
        int nGrown = GetData()->nAllocLength + GetData()->nAllocLength / 2;
        if (nGrown > nAlloc)
            nAlloc = nGrown < kMaxLength ? nGrown : kMaxLength;
    }
    void* p = ::operator new(sizeof(CStringData) + static_cast<size_t>(nAlloc) + 1, std::nothrow);
    if (p == NULL)
        AfxThrowMemoryException();
    CStringData* pData = static_cast<CStringData*>(p);
    pData->nAllocLength = nAlloc;
    pData->data()[nAlloc] = '\0';   // ReleaseBuffer(-1) always finds a terminator
    // bKeep copies the old text with its terminator; otherwise the new buffer starts as an empty
    // text.
    if (bKeep) {
        memcpy(pData->data(), m_pszData, static_cast<size_t>(nOldLength) + 1);
        pData->nDataLength = nOldLength;
    } else {
        pData->data()[0] = '\0';
        pData->nDataLength = 0;
    }
    Release();
    m_pszData = pData->data();
}

// Does nothing on nil, so the shared terminator is never written; nLength must not exceed the
// capacity.
void CString::SetLength(int nLength)
{
    if (IsNil())
        return;
    GetData()->nDataLength = nLength;
    m_pszData[nLength] = '\0';
}

void CString::AssignCopy(LPCSTR lpsz, int nLength)
{
    // NULL or a non-positive length empties the text but keeps any buffer for reuse.
    if (nLength <= 0 || lpsz == NULL) {
        if (!IsNil())
            SetLength(0);
        return;
    }
    // The text fits: memmove, because lpsz may point into this very buffer, as with
    // SetString(GetString() + 2, 3).
    if (!IsNil() && GetData()->nAllocLength >= nLength) {
        memmove(m_pszData, lpsz, static_cast<size_t>(nLength));
        SetLength(nLength);
        return;
    }
    // The source may lie in the current buffer: copy before releasing it.
    CString strNew;
    strNew.AllocBuffer(nLength);
    memcpy(strNew.m_pszData, lpsz, static_cast<size_t>(nLength));
    // After the swap strNew holds the old buffer and frees it when it goes out of scope.
    std::swap(m_pszData, strNew.m_pszData);
}

void CString::AppendCopy(LPCSTR lpsz, int nLength)
{
    if (nLength <= 0 || lpsz == NULL)
        return;
    int nOldLength = GetLength();
    // Checked as a subtraction so that nOldLength + nLength cannot overflow int.
    if (nLength > kMaxLength - nOldLength)
        AfxThrowMemoryException();
    if (!IsNil() && lpsz >= m_pszData && lpsz <= m_pszData + nOldLength) {
        // Appending a part of itself: the buffer may move.
        CString strCopy(lpsz, nLength);
        AppendCopy(strCopy.m_pszData, nLength);
        return;
    }
    EnsureCapacity(nOldLength + nLength, true);
    memcpy(m_pszData + nOldLength, lpsz, static_cast<size_t>(nLength));
    // SetLength writes the new terminator after the appended bytes.
    SetLength(nOldLength + nLength);
}

// Construction allocates nothing until text arrives.
CString::CString() : m_pszData(&g_nil.chTerminator)
{
}

CString::CString(const CString& stringSrc) : m_pszData(&g_nil.chTerminator)
{
    AssignCopy(stringSrc.m_pszData, stringSrc.GetLength());
}

// Takes the buffer and leaves the source as the nil string, so its destructor frees nothing.
CString::CString(CString&& stringSrc) noexcept : m_pszData(stringSrc.m_pszData)
{
    stringSrc.m_pszData = &g_nil.chTerminator;
}

CString::CString(LPCSTR lpsz) : m_pszData(&g_nil.chTerminator)
{
    // A resource id in place of a text (MAKEINTRESOURCE) loads that string.
    if (lpsz != NULL && IS_INTRESOURCE(lpsz))
        LoadString(LOWORD(reinterpret_cast<UINT_PTR>(lpsz)));
    else
        AssignCopy(lpsz, SafeLength(lpsz));
}

// Takes exactly nLength bytes, '\0' bytes included; NULL or a non-positive length gives an empty
// string.
CString::CString(LPCSTR lpch, int nLength) : m_pszData(&g_nil.chTerminator)
{
    if (lpch != NULL && nLength > 0)
        AssignCopy(lpch, nLength);
}

// nRepeat <= 0 leaves it empty; otherwise one buffer of that size is filled with ch.
CString::CString(char ch, int nRepeat) : m_pszData(&g_nil.chTerminator)
{
    if (nRepeat > 0) {
        AllocBuffer(nRepeat);
        memset(m_pszData, ch, static_cast<size_t>(nRepeat));
    }
}

CString::~CString()
{
    Release();
}

// Self-assignment is skipped; AssignCopy reuses the current buffer when it is large enough.
CString& CString::operator=(const CString& stringSrc)
{
    if (this != &stringSrc)
        AssignCopy(stringSrc.m_pszData, stringSrc.GetLength());
    return *this;
}

// The old buffer is freed and the source left as the nil string.
CString& CString::operator=(CString&& stringSrc) noexcept
{
    if (this != &stringSrc) {
        Release();
        m_pszData = stringSrc.m_pszData;
        stringSrc.m_pszData = &g_nil.chTerminator;
    }
    return *this;
}

CString& CString::operator=(LPCSTR lpsz)
{
    AssignCopy(lpsz, SafeLength(lpsz));
    return *this;
}

CString& CString::operator=(char ch)
{
    AssignCopy(&ch, 1);
    return *this;
}

CString& CString::operator+=(const CString& string)
{
    AppendCopy(string.m_pszData, string.GetLength());
    return *this;
}

CString& CString::operator+=(LPCSTR lpsz)
{
    AppendCopy(lpsz, SafeLength(lpsz));
    return *this;
}

CString& CString::operator+=(char ch)
{
    AppendCopy(&ch, 1);
    return *this;
}

// Preallocate sizes the result once, so neither append reallocates.
CString operator+(const CString& string1, const CString& string2)
{
    CString strResult;
    strResult.Preallocate(string1.GetLength() + string2.GetLength());
    strResult += string1;
    strResult += string2;
    return strResult;
}

CString operator+(const CString& string, LPCSTR lpsz)
{
    CString strResult(string);
    strResult += lpsz;
    return strResult;
}

CString operator+(LPCSTR lpsz, const CString& string)
{
    CString strResult(lpsz);
    strResult += string;
    return strResult;
}

CString operator+(const CString& string, char ch)
{
    CString strResult(string);
    strResult += ch;
    return strResult;
}

CString operator+(char ch, const CString& string)
{
    CString strResult(ch);
    strResult += string;
    return strResult;
}

// Read from the header; for nil this reads 0 from g_nil.
int CString::GetLength() const
{
    return GetData()->nDataLength;
}

BOOL CString::IsEmpty() const
{
    return GetLength() == 0;
}

// Frees the storage, whereas assigning an empty text keeps the buffer.
void CString::Empty()
{
    Release();
}

// Throws CInvalidArgException outside 0 to length - 1, so the terminator cannot be read this way.
char CString::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetLength())
        AfxThrowInvalidArgException();
    return m_pszData[nIndex];
}

char CString::operator[](int nIndex) const
{
    return GetAt(nIndex);
}

// On an empty string every index throws, so g_nil is never written.
void CString::SetAt(int nIndex, char ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        AfxThrowInvalidArgException();
    m_pszData[nIndex] = ch;
}

void CString::SetString(LPCSTR lpsz, int nLength)
{
    AssignCopy(lpsz, nLength);
}

void CString::Append(LPCSTR lpsz)
{
    AppendCopy(lpsz, SafeLength(lpsz));
}

void CString::AppendChar(char ch)
{
    AppendCopy(&ch, 1);
}

// Byte-wise on unsigned values up to the first '\0'; NULL compares as an empty text. Example: "ab"
// against "abc" stops at 0 against 'c' and gives -1.
int CString::Compare(LPCSTR lpsz) const
{
    const unsigned char* p1 = reinterpret_cast<const unsigned char*>(m_pszData);
    const unsigned char* p2 = reinterpret_cast<const unsigned char*>(lpsz != NULL ? lpsz : "");
    while (*p1 != 0 && *p1 == *p2) {
        ++p1;
        ++p2;
    }
    return Sign(static_cast<int>(*p1) - static_cast<int>(*p2));
}

int CString::CompareNoCase(LPCSTR lpsz) const
{
    const unsigned char* p1 = reinterpret_cast<const unsigned char*>(m_pszData);
    const unsigned char* p2 = reinterpret_cast<const unsigned char*>(lpsz != NULL ? lpsz : "");
    while (*p1 != 0 && FoldAsciiLower(*p1) == FoldAsciiLower(*p2)) {
        ++p1;
        ++p2;
    }
    return Sign(static_cast<int>(FoldAsciiLower(*p1)) - static_cast<int>(FoldAsciiLower(*p2)));
}

// Orders by the current C locale through strcoll; only the sign is returned.
int CString::Collate(LPCSTR lpsz) const
{
    return Sign(strcoll(m_pszData, lpsz != NULL ? lpsz : ""));
}

int CString::CollateNoCase(LPCSTR lpsz) const
{
    return Sign(_stricoll(m_pszData, lpsz != NULL ? lpsz : ""));
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

// Negative arguments clamp to 0 and the count is cut at the end: "Hello".Mid(3, 10) gives "lo",
// and Mid(7) gives an empty string.
CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    if (nFirst >= nLength)
        return CString();
    if (nCount > nLength - nFirst)
        nCount = nLength - nFirst;
    if (nFirst == 0 && nCount == nLength)
        return *this;
    return CString(m_pszData + nFirst, nCount);
}

// Zero and negative counts give an empty string; counts past the end return the whole string.
CString CString::Left(int nCount) const
{
    if (nCount <= 0)
        return CString();
    if (nCount >= GetLength())
        return *this;
    return CString(m_pszData, nCount);
}

// Example: Right(2) of "Hello" copies from index 3 and gives "lo".
CString CString::Right(int nCount) const
{
    int nLength = GetLength();
    if (nCount <= 0)
        return CString();
    if (nCount >= nLength)
        return *this;
    return CString(m_pszData + nLength - nCount, nCount);
}

// The leading run of characters in the set; a NULL or empty set gives an empty result.
CString CString::SpanIncluding(LPCSTR lpszCharSet) const
{
    int n = 0;
    while (n < GetLength() && InSet(m_pszData[n], lpszCharSet))
        ++n;
    return Left(n);
}

// The leading run up to the first character of the set; with a NULL set that is the whole string.
CString CString::SpanExcluding(LPCSTR lpszCharSet) const
{
    int n = 0;
    while (n < GetLength() && !InSet(m_pszData[n], lpszCharSet))
        ++n;
    return Left(n);
}

// Changes bytes in place, so the length never changes; on nil the loop does nothing.
CString& CString::MakeUpper()
{
    for (int i = 0; i < GetLength(); ++i)
        m_pszData[i] = static_cast<char>(ToUpper1252(static_cast<unsigned char>(m_pszData[i])));
    return *this;
}

CString& CString::MakeLower()
{
    for (int i = 0; i < GetLength(); ++i)
        m_pszData[i] = static_cast<char>(ToLower1252(static_cast<unsigned char>(m_pszData[i])));
    return *this;
}

// Swaps pairs from both ends; the middle character of an odd length stays where it is.
CString& CString::MakeReverse()
{
    int nLength = GetLength();
    for (int i = 0; i < nLength / 2; ++i)
        std::swap(m_pszData[i], m_pszData[nLength - 1 - i]);
    return *this;
}

// The right end goes first, so the left trim's memmove moves fewer bytes.
CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

CString& CString::Trim(LPCSTR lpszTargets)
{
    return TrimRight(lpszTargets).TrimLeft(lpszTargets);
}

// Counts the leading blanks and removes them with one Delete, which returns at once when the count
// is 0.
CString& CString::TrimLeft()
{
    int n = 0;
    while (n < GetLength() && IsBlank(m_pszData[n]))
        ++n;
    return Delete(0, n), *this;
}

CString& CString::TrimLeft(char chTarget)
{
    int n = 0;
    while (n < GetLength() && m_pszData[n] == chTarget)
        ++n;
    return Delete(0, n), *this;
}

CString& CString::TrimLeft(LPCSTR lpszTargets)
{
    int n = 0;
    while (n < GetLength() && InSet(m_pszData[n], lpszTargets))
        ++n;
    return Delete(0, n), *this;
}

// Only moves the terminator; the capacity stays as it was.
CString& CString::TrimRight()
{
    int n = GetLength();
    while (n > 0 && IsBlank(m_pszData[n - 1]))
        --n;
    SetLength(n);
    return *this;
}

CString& CString::TrimRight(char chTarget)
{
    int n = GetLength();
    while (n > 0 && m_pszData[n - 1] == chTarget)
        --n;
    SetLength(n);
    return *this;
}

CString& CString::TrimRight(LPCSTR lpszTargets)
{
    int n = GetLength();
    while (n > 0 && InSet(m_pszData[n - 1], lpszTargets))
        --n;
    SetLength(n);
    return *this;
}

// Equal characters return 0 without scanning; otherwise the number of bytes changed in place.
int CString::Replace(char chOld, char chNew)
{
    int nCount = 0;
    if (chOld == chNew)
        return 0;
    for (int i = 0; i < GetLength(); ++i) {
        if (m_pszData[i] == chOld) {
            m_pszData[i] = chNew;
            ++nCount;
        }
    }
    return nCount;
}

int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew)
{
    int nOldLength = SafeLength(lpszOld);
    // A NULL or empty search text replaces nothing.
    if (nOldLength == 0)
        return 0;
    int nNewLength = SafeLength(lpszNew);
    // One pass from left to right; replaced text is not searched again.
    CString strResult;
    int nCount = 0;
    int nPos = 0;
    int nLength = GetLength();
    // Example: "aaa" with "aa" replaced by "b": the match at 0 gives "b" and nPos 2, 2 > 3 - 2
    // ends the loop, and the tail "a" is appended, giving "ba" and a count of 1.
    while (nPos <= nLength - nOldLength) {
        const char* pFound = strstr(m_pszData + nPos, lpszOld);
        if (pFound == NULL)
            break;
        int nFound = static_cast<int>(pFound - m_pszData);
        strResult.AppendCopy(m_pszData + nPos, nFound - nPos);
        strResult.AppendCopy(lpszNew, nNewLength);
        nPos = nFound + nOldLength;
        ++nCount;
    }
    // No match: the string stays as it was and the partial result is dropped.
    if (nCount == 0)
        return 0;
    strResult.AppendCopy(m_pszData + nPos, nLength - nPos);
    *this = std::move(strResult);
    return nCount;
}

// Compacts in place: "banana" without 'a' becomes "bnn", and 3 is returned.
int CString::Remove(char chRemove)
{
    int nLength = GetLength();
    int nKept = 0;
    for (int i = 0; i < nLength; ++i) {
        if (m_pszData[i] != chRemove)
            m_pszData[nKept++] = m_pszData[i];
    }
    SetLength(nKept);
    return nLength - nKept;
}

// A '\0' character makes an empty text, so nothing is inserted.
int CString::Insert(int nIndex, char ch)
{
    char sz[2] = { ch, '\0' };
    return Insert(nIndex, sz);
}

// The index is clamped to 0 through length; the result is built at its final size in a new string,
// moved in, and the new length returned.
int CString::Insert(int nIndex, LPCSTR lpsz)
{
    int nInsert = SafeLength(lpsz);
    int nLength = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > nLength)
        nIndex = nLength;
    if (nInsert == 0)
        return nLength;
    if (nInsert > kMaxLength - nLength)
        AfxThrowMemoryException();
    CString strResult;
    strResult.Preallocate(nLength + nInsert);
    strResult.AppendCopy(m_pszData, nIndex);
    strResult.AppendCopy(lpsz, nInsert);
    strResult.AppendCopy(m_pszData + nIndex, nLength - nIndex);
    *this = std::move(strResult);
    return GetLength();
}

// Example: "abcdef".Delete(2, 10) clamps the count to 4, leaves "ab" and returns 2.
int CString::Delete(int nIndex, int nCount)
{
    int nLength = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nCount <= 0 || nIndex >= nLength)
        return nLength;
    if (nCount > nLength - nIndex)
        nCount = nLength - nIndex;
    memmove(m_pszData + nIndex, m_pszData + nIndex + nCount,
            static_cast<size_t>(nLength - nIndex - nCount));
    SetLength(nLength - nCount);
    return nLength - nCount;
}

// The start must lie inside the string; memchr scans only up to the stored length.
int CString::Find(char ch, int nStart) const
{
    int nLength = GetLength();
    if (nStart < 0 || nStart >= nLength)
        return -1;
    const void* p = memchr(m_pszData + nStart, ch, static_cast<size_t>(nLength - nStart));
    return p != NULL ? static_cast<int>(static_cast<const char*>(p) - m_pszData) : -1;
}

// nStart may equal the length, where only an empty lpszSub matches; strstr stops at the first
// '\0'.
int CString::Find(LPCSTR lpszSub, int nStart) const
{
    if (lpszSub == NULL || nStart < 0 || nStart > GetLength())
        return -1;
    const char* p = strstr(m_pszData + nStart, lpszSub);
    return p != NULL ? static_cast<int>(p - m_pszData) : -1;
}

int CString::ReverseFind(char ch) const
{
    for (int i = GetLength() - 1; i >= 0; --i) {
        if (m_pszData[i] == ch)
            return i;
    }
    return -1;
}

int CString::FindOneOf(LPCSTR lpszCharSet) const
{
    for (int i = 0; i < GetLength(); ++i) {
        if (InSet(m_pszData[i], lpszCharSet))
            return i;
    }
    return -1;
}

// Leading delimiters are skipped; iStart moves past the delimiter that ends the token and becomes
// -1 once no token is left. Example: "a,,b" with "," from 0 gives "a" and iStart 2, then "b" and
// iStart 5, then an empty string and -1.
CString CString::Tokenize(LPCSTR pszTokens, int& iStart) const
{
    int nLength = GetLength();
    if (iStart < 0 || iStart >= nLength) {
        iStart = -1;
        return CString();
    }
    if (pszTokens == NULL || *pszTokens == '\0') {
        // No delimiters: the rest is one token, and the next call ends.
        CString strToken = Mid(iStart);
        iStart = nLength;
        return strToken;
    }
    int nFrom = iStart;
    while (nFrom < nLength && InSet(m_pszData[nFrom], pszTokens))
        ++nFrom;
    if (nFrom >= nLength) {
        iStart = -1;
        return CString();
    }
    int nUntil = nFrom;
    while (nUntil < nLength && !InSet(m_pszData[nUntil], pszTokens))
        ++nUntil;
    iStart = nUntil + 1;
    return Mid(nFrom, nUntil - nFrom);
}

// The text is built in a separate string and then moved in, so an argument may be this string's
// own text.
void CString::Format(LPCSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    FormatV(lpszFormat, argList);
    va_end(argList);
}

// Formats into a temporary and appends it, so the arguments may refer to this string.
void CString::AppendFormat(LPCSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    CString strAppend;
    strAppend.FormatV(lpszFormat, argList);
    va_end(argList);
    *this += strAppend;
}

void CString::FormatV(LPCSTR lpszFormat, va_list argList)
{
    if (lpszFormat == NULL)
        AfxThrowInvalidArgException();
    // MinGW's own C99 formatter, called by name: it prints what the Windows run time of
    // today prints ("1e-07", "inf"), whereas msvcrt.dll's legacy one prints "1e-007".
    va_list argCount;
    // The first call uses up its list, so it gets a copy and the second call still reads the
    // arguments from the start.
    va_copy(argCount, argList);
    int nLength = __mingw_vsnprintf(NULL, 0, lpszFormat, argCount);
    va_end(argCount);
    if (nLength < 0)
        AfxThrowInvalidArgException();
    CString strResult;
    // AllocBuffer(nLength) gives nLength + 1 bytes, exactly what the second call writes with its
    // terminator.
    strResult.AllocBuffer(nLength);
    __mingw_vsnprintf(strResult.m_pszData, static_cast<size_t>(nLength) + 1, lpszFormat, argList);
    *this = std::move(strResult);
}

BOOL CString::LoadString(UINT nID)
{
    // Emptied first, so every FALSE path leaves an empty string.
    Empty();
    // Read the UTF-16 table directly so that the text is Windows-1252 whatever the
    // system's ANSI code page.
    HINSTANCE hInst = AfxGetResourceHandle();
    // String resources come in blocks of 16: block (nID >> 4) + 1, entry nID & 15. Example: nID 35
    // is entry 3 of block 3.
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA((nID >> 4) + 1), MAKEINTRESOURCEA(6));
    if (hRes == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRes);
    const WORD* p = hGlobal != NULL ? static_cast<const WORD*>(::LockResource(hGlobal)) : NULL;
    if (p == NULL)
        return FALSE;
    const WORD* pEnd = p + ::SizeofResource(hInst, hRes) / sizeof(WORD);
    // Each entry is a length word followed by that many UTF-16 units; each skip is checked against
    // the block's end.
    for (UINT i = 0; i < (nID & 15); ++i) {
        if (p >= pEnd)
            return FALSE;
        p += 1 + *p;
    }
    // A zero-length entry counts as missing, and an entry running past the block is rejected.
    if (p >= pEnd || *p == 0 || p + 1 + *p > pEnd)
        return FALSE;
    int nChars = *p;
    const wchar_t* pwsz = reinterpret_cast<const wchar_t*>(p + 1);
    // The first call measures the converted size and the second writes into a buffer of exactly
    // that size; AllocBuffer has already placed the terminator.
    int nBytes = ::WideCharToMultiByte(1252, 0, pwsz, nChars, NULL, 0, NULL, NULL);
    if (nBytes <= 0)
        return FALSE;
    AllocBuffer(nBytes);
    ::WideCharToMultiByte(1252, 0, pwsz, nChars, m_pszData, nBytes, NULL, NULL);
    return TRUE;
}

LPSTR CString::GetBuffer()
{
    return GetBuffer(0);
}

// Capacity becomes at least the larger of nMinBufferLength and the length, with the text kept; the
// length stays until ReleaseBuffer, and the pointer holds until the next reallocating call.
LPSTR CString::GetBuffer(int nMinBufferLength)
{
    if (nMinBufferLength < 0)
        AfxThrowInvalidArgException();
    int nLength = GetLength();
    EnsureCapacity(nMinBufferLength > nLength ? nMinBufferLength : nLength, true);
    return m_pszData;
}

// Sets the length at once; bytes past the old length are whatever the new buffer held.
LPSTR CString::GetBufferSetLength(int nNewLength)
{
    if (nNewLength < 0)
        AfxThrowInvalidArgException();
    GetBuffer(nNewLength);
    SetLength(nNewLength);
    return m_pszData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    // On nil there is no buffer the caller could have written into.
    if (IsNil())
        return;
    int nAlloc = GetData()->nAllocLength;
    if (nNewLength < 0) {
        // -1 means the text ends at the first '\0'; the terminator kept at nAllocLength ensures
        // one is found within nAlloc + 1 bytes.
        const void* p = memchr(m_pszData, '\0', static_cast<size_t>(nAlloc) + 1);
        nNewLength = p != NULL ? static_cast<int>(static_cast<const char*>(p) - m_pszData) : nAlloc;
    }
    // A length past the capacity throws instead of writing outside the block.
    if (nNewLength > nAlloc)
        AfxThrowInvalidArgException();
    SetLength(nNewLength);
}

void CString::ReleaseBufferSetLength(int nNewLength)
{
    // Unlike ReleaseBuffer, -1 is not accepted here.
    if (nNewLength < 0)
        AfxThrowInvalidArgException();
    ReleaseBuffer(nNewLength);
}

// Only the capacity grows; length and text stay.
void CString::Preallocate(int nLength)
{
    EnsureCapacity(nLength, true);
}

// Copies into a buffer of exactly the length and moves it in, which frees the larger block; nil
// and exactly sized buffers are left alone.
void CString::FreeExtra()
{
    if (IsNil() || GetData()->nAllocLength == GetLength())
        return;
    CString strCopy(m_pszData, GetLength());
    *this = std::move(strCopy);
}
