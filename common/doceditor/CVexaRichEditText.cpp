/*
 * Implements copying of formula records and the readers of the RTF header tables.
 * CRtfTableMap::ParseTable walks one table from its keyword and lets the subclass split the
 * entries (FindEntryEnd), name them (GetEntryKey), number them (GetEntryNumber) and write the
 * number back (RenumberEntry). Each added entry extends the text, number and key arrays together
 * and maps its key to its index. Colour entries end at semicolons and are numbered by position.
 * Font entries are brace groups numbered by "\f"; the style table reuses the font splitting, with
 * "\s" numbers sought from 1.
 */
#include "CVexaRichEditText.h"

#include <cstdio>
#include <cstring>

#include "CRtfStreamBuffer.h"
#include "FormulaRecognition.h"

// Offsets and font numbers start at -1, which for the result position and the fonts means none;
// results print with 2 decimals by default.
CVexaRichEditText::CFormula::CFormula()
    : m_nKind(KIND_NONE), m_nStart(-1), m_nEnd(-1), m_nResultPos(-1), m_nResultLength(-1), m_nDigits(2),
      m_nArialFont(-1), m_nSymbolFont(-1), m_nWarningCode(0), m_bInSumRange(0), m_bAngleInRadians(false)
{
}

CVexaRichEditText::CFormula::CFormula(const CFormula& other)
    : m_nKind(KIND_NONE), m_nStart(-1), m_nEnd(-1), m_nResultPos(-1), m_nResultLength(-1), m_nDigits(2),
      m_nArialFont(-1), m_nSymbolFont(-1), m_nWarningCode(0), m_bInSumRange(0), m_bAngleInRadians(false)
{
    *this = other;
}

CVexaRichEditText::CFormula::~CFormula()
{
}

CVexaRichEditText::CFormula& CVexaRichEditText::CFormula::operator=(const CFormula& other)
{
    if (this == &other)
        return *this;
    m_nKind = other.m_nKind;
    m_strText = other.m_strText;
    m_nStart = other.m_nStart;
    m_nEnd = other.m_nEnd;
    m_nResultPos = other.m_nResultPos;
    m_nResultLength = other.m_nResultLength;
    m_symbolSwitches.Copy(other.m_symbolSwitches);
    m_strSource = other.m_strSource;
    m_strName = other.m_strName;
    m_strExpression = other.m_strExpression;
    m_strResult = other.m_strResult;
    m_strUnit = other.m_strUnit;
    m_nDigits = other.m_nDigits;
    m_nArialFont = other.m_nArialFont;
    m_nSymbolFont = other.m_nSymbolFont;
    m_nWarningCode = other.m_nWarningCode;
    m_strWarningText = other.m_strWarningText;
    m_bInSumRange = other.m_bInSumRange;
    m_bAngleInRadians = other.m_bAngleInRadians;
    return *this;
}

// Texts are passed with std::move, while the symbol switches go through Copy, so other keeps its
// switches.
CVexaRichEditText::CFormula& CVexaRichEditText::CFormula::operator=(CFormula&& other)
{
    if (this == &other)
        return *this;
    m_nKind = other.m_nKind;
    m_strText = std::move(other.m_strText);
    m_nStart = other.m_nStart;
    m_nEnd = other.m_nEnd;
    m_nResultPos = other.m_nResultPos;
    m_nResultLength = other.m_nResultLength;
    m_symbolSwitches.Copy(other.m_symbolSwitches);
    m_strSource = std::move(other.m_strSource);
    m_strName = std::move(other.m_strName);
    m_strExpression = std::move(other.m_strExpression);
    m_strResult = std::move(other.m_strResult);
    m_strUnit = std::move(other.m_strUnit);
    m_nDigits = other.m_nDigits;
    m_nArialFont = other.m_nArialFont;
    m_nSymbolFont = other.m_nSymbolFont;
    m_nWarningCode = other.m_nWarningCode;
    m_strWarningText = std::move(other.m_strWarningText);
    m_bInSumRange = other.m_bInSumRange;
    m_bAngleInRadians = other.m_bAngleInRadians;
    return *this;
}

// ---- CRtfTableMap ----

CVexaRichEditText::CRtfTableMap::CRtfTableMap() : m_indexMap(10)
{
}

CVexaRichEditText::CRtfTableMap::~CRtfTableMap()
{
}

void CVexaRichEditText::CRtfTableMap::ParseTable(const char* pszText, int nLength, const char* pszKeyword,
                                                 int& nStart, int& nEnd)
{
    nStart = -1;
    nEnd = -1;
    // strstr stops at the first zero byte; a match at or past nLength lies outside the counted
    // text and counts as no table.
    const char* pFound = pszText != NULL ? strstr(pszText, pszKeyword) : NULL;
    if (pFound == NULL || pFound - pszText >= nLength)
        return;
    nStart = static_cast<int>(pFound - pszText);
    int c = nStart + static_cast<int>(strlen(pszKeyword));
    for (;;) {
        int e = c;
        // A call that does not move past c ends the walk, so the loop only continues while it
        // advances.
        const BOOL bMore = FindEntryEnd(pszText, nLength, e);
        if (e <= c)
            break;
        const CString strEntry(pszText + c, e - c);
        // Text before the first entry or after the last is no entry.
        if (strEntry.FindOneOf("{;") >= 0) {
            CString strKey;
            GetEntryKey(strKey, strEntry);
            const int nIndex = GetCount();
            const int nNumber = GetEntryNumber(nIndex, strEntry);
            void* pDummy = NULL;
            // Duplicate keys get underscores until they are unique: a second "Arial" becomes
            // "Arial_", a third "Arial__".
            while (m_indexMap.Lookup(strKey, pDummy))
                strKey += '_';
            m_entries.Add(strEntry);
            m_numbers.Add(nNumber);
            m_keys.Add(strKey);
            // Writing back the number just read normalises its digits: an entry with "\f007"
            // stores 7, and its text becomes "\f7".
            RenumberEntry(nIndex, nNumber);
            m_indexMap.SetAt(strKey, reinterpret_cast<void*>(static_cast<INT_PTR>(nIndex)));
        }
        c = e;
        if (!bMore)
            break;
    }
    // One more call from where the entries stopped finds the end of the table.
    int e = c;
    FindEntryEnd(pszText, nLength, e);
    nEnd = e;
}

void CVexaRichEditText::CRtfTableMap::ParseTable(const CRtfStreamBuffer& buffer, const char* pszKeyword, int& nStart,
                                                 int& nEnd)
{
    if (buffer.GetCount() == 0) {
        nStart = nEnd = -1;
        return;
    }
    const char* pszText = buffer.GetChunk(0);
    // strnlen caps the length at the chunk's counted bytes and also stops at an embedded zero.
    ParseTable(pszText, static_cast<int>(strnlen(pszText, static_cast<size_t>(buffer.GetChunkSize(0)))),
               pszKeyword, nStart, nEnd);
}

int CVexaRichEditText::CRtfTableMap::AddEntry(int nNumber, const CString& strEntry, const CString& strKey)
{
    const int nIndex = GetCount();
    m_entries.Add(strEntry);
    m_numbers.Add(nNumber);
    m_keys.Add(strKey);
    RenumberEntry(nIndex, nNumber);
    m_indexMap.SetAt(strKey, reinterpret_cast<void*>(static_cast<INT_PTR>(nIndex)));
    return nIndex;
}

int CVexaRichEditText::CRtfTableMap::Lookup(const CString& strKey) const
{
    void* pIndex = NULL;
    if (!m_indexMap.Lookup(strKey, pIndex))
        return -1;
    return static_cast<int>(reinterpret_cast<INT_PTR>(pIndex));
}

void CVexaRichEditText::CRtfTableMap::CheckIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        AfxThrowInvalidArgException();
}

CString CVexaRichEditText::CRtfTableMap::GetKey(int nIndex) const
{
    CheckIndex(nIndex);
    return m_keys[nIndex];
}

int CVexaRichEditText::CRtfTableMap::GetNumber(int nIndex) const
{
    CheckIndex(nIndex);
    return m_numbers[nIndex];
}

CString CVexaRichEditText::CRtfTableMap::GetEntry(int nIndex) const
{
    CheckIndex(nIndex);
    return m_entries[nIndex];
}

void CVexaRichEditText::CRtfTableMap::WriteEntries(CString& strOut, const char* pszKeyword) const
{
    strOut = pszKeyword;
    for (int i = 0; i < GetCount(); ++i)
        strOut += m_entries[i];
    strOut += '}';
}

// Tries each number from nFirst against every entry: numbers 0, 1 and 3 with nFirst 0 give 2. The
// entries are finite, so some number is free and the loop ends.
int CVexaRichEditText::CRtfTableMap::SmallestFreeNumber(int nFirst) const
{
    for (int n = nFirst;; ++n) {
        bool bUsed = false;
        for (int i = 0; i < GetCount() && !bUsed; ++i)
            bUsed = m_numbers[i] == n;
        if (!bUsed)
            return n;
    }
}

namespace
{
// Number after the first occurrence of the control word in the entry; 0 without.
int NumberAfter(const CString& strEntry, const char* pszWord)
{
    // The digits stop once n reaches 100000000, so n stays at most 999999999 and cannot overflow.
    // "\f12 Arial;" gives 12, and an entry whose first "\f" has no digits gives 0.
    const int nAt = strEntry.Find(pszWord);
    if (nAt < 0)
        return 0;
    int n = 0;
    for (int i = nAt + static_cast<int>(strlen(pszWord)); i < strEntry.GetLength() && strEntry[i] >= '0' &&
                                                           strEntry[i] <= '9' && n < 100000000;
         ++i)
        n = n * 10 + (strEntry[i] - '0');
    return n;
}

// The name of a font or style entry: its plain text after the first "{", without a nested group.
CString EntryName(const CString& strEntry)
{
    // Traced on the plain text "{Arial{x};}": the rest after "{" is "Arial{x};}", the group "{x}"
    // is removed, the cut at "}" leaves "Arial;", and removing the semicolon gives "Arial".
    CString strPlain;
    RtfToPlainText(strPlain, strEntry, 0, NULL);
    const int nOpen = strPlain.Find('{');
    CString strRest = nOpen >= 0 ? strPlain.Mid(nOpen + 1) : strPlain;
    const int nInner = strRest.Find('{');
    if (nInner >= 0) {
        const int nInnerEnd = strRest.Find('}', nInner);
        if (nInnerEnd >= 0)
            strRest.Delete(nInner, nInnerEnd - nInner + 1);
    }
    const int nClose = strRest.Find('}');
    if (nClose >= 0)
        strRest = strRest.Left(nClose);
    strRest.Remove(';');
    return strRest;
}
}

void CVexaRichEditText::CRtfTableMap::RenumberControlWord(int nIndex, const char* pszWord, int nNumber)
{
    CString& strEntry = m_entries[nIndex];
    const int nWord = static_cast<int>(strlen(pszWord));
    // Occurrences without digits, like "\fnil", are skipped; the first one with digits is replaced
    // and the loop ends. "\fnil\f3" renumbered to 5 becomes "\fnil\f5".
    for (int nAt = strEntry.Find(pszWord); nAt >= 0; nAt = strEntry.Find(pszWord, nAt + 1)) {
        int e = nAt + nWord;
        while (e < strEntry.GetLength() && strEntry[e] >= '0' && strEntry[e] <= '9')
            ++e;
        if (e == nAt + nWord)
            continue;
        char szNumber[16];
        // 16 bytes hold any int with its sign and terminator.
        snprintf(szNumber, sizeof(szNumber), "%d", nNumber);
        strEntry.Delete(nAt + nWord, e - nAt - nWord);
        strEntry.Insert(nAt + nWord, szNumber);
        return;
    }
}

// ---- colours ----

void CVexaRichEditText::CRtfColorTable::WriteTable(CString& strOut) const
{
    WriteEntries(strOut, "\\colortbl ");
}

int CVexaRichEditText::CRtfColorTable::NextFreeNumber() const
{
    // Colour numbers are indexes, so the next free number is the count.
    return GetCount();
}

BOOL CVexaRichEditText::CRtfColorTable::FindEntryEnd(const char* pszText, int nLength, int& nPos) const
{
    int s = -1;
    int b = -1;
    // Scans to the next "}", noting the first ";". Traced on ";a;b;}" from 0: the first call gives
    // nPos 1 and TRUE, the second nPos 3 and TRUE, the third nPos 5 and FALSE. The entries ";",
    // "a;" and "b;" get the keys "default", "a" and "b". The closing call from 5 puts the end at
    // 6, after the brace.
    for (int i = nPos; i < nLength && b < 0; ++i) {
        if (pszText[i] == ';' && s < 0)
            s = i;
        else if (pszText[i] == '}')
            b = i;
    }
    // Without a closing brace, the last byte is taken as the table end.
    if (b < 0)
        b = nLength - 1;
    if (s < 0 || s > b) {
        nPos = b + 1;
        return FALSE;
    }
    nPos = s + 1;
    for (int i = s + 1; i < b; ++i)
        if (pszText[i] == ';')
            return TRUE;
    return FALSE;
}

int CVexaRichEditText::CRtfColorTable::GetEntryNumber(int nIndex, const CString&) const
{
    return nIndex;
}

void CVexaRichEditText::CRtfColorTable::GetEntryKey(CString& strKey, const CString& strEntry) const
{
    strKey = strEntry;
    strKey.Remove(';');
    strKey.Trim();
    if (strKey.IsEmpty())
        strKey = "default";
}

// Colour entries carry no number in their text, so nothing is rewritten.
void CVexaRichEditText::CRtfColorTable::RenumberEntry(int, int)
{
}

// ---- fonts ----

void CVexaRichEditText::CRtfFontTable::WriteTable(CString& strOut) const
{
    WriteEntries(strOut, "\\fonttbl ");
}

int CVexaRichEditText::CRtfFontTable::NextFreeNumber() const
{
    return SmallestFreeNumber(0);
}

BOOL CVexaRichEditText::CRtfFontTable::FindEntryEnd(const char* pszText, int nLength, int& nPos) const
{
    // Gives nLength when the character does not occur.
    auto next = [&](char ch, int from) {
        for (int i = from; i < nLength; ++i)
            if (pszText[i] == ch)
                return i;
        return nLength;
    };
    const int o = next('{', nPos);
    const int b = next('}', nPos);
    // No "{" before the next "}" means the table's closing brace is reached: nPos stops on it and
    // no entry follows.
    if (o >= nLength || b < o) {
        nPos = b;
        return FALSE;
    }
    int nDepth = 0;
    int i = o;
    for (; i < nLength; ++i) {
        // A backslash skips the next character, so escaped braces like "\{" do not change the
        // depth.
        if (pszText[i] == '\\' && i + 1 < nLength) {
            ++i;
            continue;
        }
        if (pszText[i] == '{')
            ++nDepth;
        else if (pszText[i] == '}' && --nDepth == 0)
            break;
    }
    // nPos moves past the group's matching "}", or to the text end when the group never closes.
    nPos = i < nLength ? i + 1 : nLength;
    const int o2 = next('{', nPos);
    const int b2 = next('}', nPos);
    // Another entry follows when a "{" comes before the next "}".
    if (o2 < b2)
        return TRUE;
    nPos = b2;
    return FALSE;
}

int CVexaRichEditText::CRtfFontTable::GetEntryNumber(int, const CString& strEntry) const
{
    return NumberAfter(strEntry, "\\f");
}

void CVexaRichEditText::CRtfFontTable::GetEntryKey(CString& strKey, const CString& strEntry) const
{
    strKey = EntryName(strEntry);
}

void CVexaRichEditText::CRtfFontTable::RenumberEntry(int nIndex, int nNumber)
{
    RenumberControlWord(nIndex, "\\f", nNumber);
}

// ---- styles ----

void CVexaRichEditText::CRtfStyleTable::WriteTable(CString& strOut) const
{
    WriteEntries(strOut, "\\stylesheet ");
}

int CVexaRichEditText::CRtfStyleTable::NextFreeNumber() const
{
    return SmallestFreeNumber(1);
}

int CVexaRichEditText::CRtfStyleTable::GetEntryNumber(int, const CString& strEntry) const
{
    return NumberAfter(strEntry, "\\s");
}

void CVexaRichEditText::CRtfStyleTable::GetEntryKey(CString& strKey, const CString& strEntry) const
{
    // Unlike font keys, style keys are trimmed, so a style named " Normal" has the key "Normal".
    strKey = EntryName(strEntry);
    strKey.Trim();
}

void CVexaRichEditText::CRtfStyleTable::RenumberEntry(int nIndex, int nNumber)
{
    RenumberControlWord(nIndex, "\\s", nNumber);
}
