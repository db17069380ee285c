/*
 * Reads, renumbers and rewrites the RTF text held in chunk 0 of a CRtfStreamBuffer, always up to
 * its first zero byte. FindWord and ReplaceAll are the byte-level search and replace that the rest
 * builds on, and GetRtfText, RtfTextEquals and SetRtfText read and write the single chunk.
 * MergeRtfTables runs MergeTable for the colour, font and style tables in turn. Each of these
 * passes parses the buffer as the previous one left it and renumbers through RenumberControlWords.
 * After the three passes, the header is trimmed and marks are rewritten before the text is stored
 * back. ReplaceTextFonts rebuilds the font table in place.
 */
#include "RtfTables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <tervan.h>

#include "CRtfStreamBuffer.h"
#include "CVexaRichEditText.h"
#include "FileHelpers.h"

namespace
{
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_Vexa";
const char* const kTrSection = "RichEditCtrl";

// Value of the digits right after the first occurrence of the word, as atoi reads them; 0 when the
// word is absent or no digits follow. For the entry \red255\green0 and the word \red this gives
// 255.
int ReadNumberAfter(const std::string& entry, const char* pszWord)
{
    const size_t nAt = entry.find(pszWord);
    if (nAt == std::string::npos)
        return 0;
    return atoi(entry.c_str() + nAt + strlen(pszWord));
}

// First occurrence of the word [pszWord, pszWord + nWord) in [pszText + nFrom, pszText + nLength),
// as std::string::find finds it; std::string::npos when none. Compared in place: the library's
// search calls out for every backslash, and RTF has one every few characters.
size_t FindWord(const char* pszText, size_t nLength, const char* pszWord, size_t nWord, size_t nFrom)
{
    if (nWord == 0)
        return nFrom <= nLength ? nFrom : std::string::npos;
    if (nWord > nLength)
        return std::string::npos;
    const char cFirst = pszWord[0];
    // The bound p + nWord <= nLength keeps every compared byte inside the text; the first byte is
    // tested alone before the rest is compared.
    for (size_t p = nFrom; p + nWord <= nLength; ++p) {
        if (pszText[p] != cFirst)
            continue;
        size_t n = 1;
        while (n < nWord && pszText[p + n] == pszWord[n])
            ++n;
        if (n == nWord)
            return p;
    }
    return std::string::npos;
}

void ReplaceAll(std::string& text, const char* pszOld, const char* pszNew)
{
    const size_t nOld = strlen(pszOld);
    if (nOld == 0)
        return;
    // With no match the function returns before any copy, leaving the string as it was.
    size_t p = FindWord(text.data(), text.size(), pszOld, nOld, 0);
    if (p == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size());
    size_t nFrom = 0;
    // Searching resumes in the original text after the replaced word, so a replacement that itself
    // contains the old word, as \trowd\trkeep does, is never matched again.
    for (; p != std::string::npos; p = FindWord(text.data(), text.size(), pszOld, nOld, nFrom)) {
        out.append(text, nFrom, p - nFrom);
        out += pszNew;
        nFrom = p + nOld;
    }
    out.append(text, nFrom, std::string::npos);
    text.swap(out);
}
}

CString GetRtfText(const CRtfStreamBuffer& buffer)
{
    if (buffer.GetCount() == 0)
        return CString();
    const char* pszText = buffer.GetChunk(0);
    // strnlen bounds the length by the chunk size, so a chunk without a zero byte is read only up
    // to its end.
    return CString(pszText, static_cast<int>(strnlen(pszText, static_cast<size_t>(buffer.GetChunkSize(0)))));
}

bool RtfTextEquals(const CRtfStreamBuffer& buffer, const CString& strText)
{
    if (buffer.GetCount() == 0)
        return strText.IsEmpty();
    const char* pszText = buffer.GetChunk(0);
    const size_t nLength = strnlen(pszText, static_cast<size_t>(buffer.GetChunkSize(0)));
    return nLength == static_cast<size_t>(strText.GetLength()) && memcmp(pszText, strText, nLength) == 0;
}

void SetRtfText(CRtfStreamBuffer& buffer, const char* pszText, int nLength)
{
    buffer.RemoveAll();
    // One chunk of nLength + 1 bytes: the text and the terminating zero that every reader here
    // stops at.
    char* pChunk = static_cast<char*>(buffer.AddChunk(nLength + 1));
    memcpy(pChunk, pszText, static_cast<size_t>(nLength));
    pChunk[nLength] = '\0';
}

void ReadColourTable(const char* pszText, int nLength, CArray<COLORREF, COLORREF>& colours)
{
    colours.RemoveAll();
    const std::string text(pszText, static_cast<size_t>(nLength));
    const size_t nTable = text.find("\\colortbl");
    if (nTable == std::string::npos)
        return;
    size_t nEnd = text.find('}', nTable);
    if (nEnd == std::string::npos)
        nEnd = text.size();
    // 9 is the length of \colortbl; the table text runs from after it to the first closing brace,
    // or to the end when there is none.
    const std::string table = text.substr(nTable + 9, nEnd - nTable - 9);
    size_t nPos = 0;
    while (nPos < table.size()) {
        size_t nSemi = table.find(';', nPos);
        std::string entry;
        // A remainder without a semicolon is only an entry when it holds more than blanks and line
        // breaks; otherwise it ends the list.
        if (nSemi == std::string::npos) {
            entry = table.substr(nPos);
            if (entry.find_first_not_of(" \r\n") == std::string::npos)
                break;
            nSemi = table.size();
        } else {
            entry = table.substr(nPos, nSemi - nPos);
        }
        // Example: the entry \red255\green128\blue0 gives RGB(255, 128, 0); the empty entry before
        // the first semicolon gives 0, and a missing component counts as 0.
        const int r = ReadNumberAfter(entry, "\\red");
        const int g = ReadNumberAfter(entry, "\\green");
        const int b = ReadNumberAfter(entry, "\\blue");
        // The mask keeps each component within one byte, so 300 becomes 44.
        colours.Add(RGB(r & 0xff, g & 0xff, b & 0xff));
        nPos = nSemi + 1;
    }
}

void ReadColourTable(const CRtfStreamBuffer& buffer, CArray<COLORREF, COLORREF>& colours)
{
    const CString strText = GetRtfText(buffer);
    ReadColourTable(strText, strText.GetLength(), colours);
}

int FindColourIndex(const CRtfStreamBuffer& buffer, COLORREF crColour)
{
    CArray<COLORREF, COLORREF> colours;
    ReadColourTable(buffer, colours);
    // Walks down from the end, so the highest matching index is returned; the table is parsed
    // again on each call.
    for (int i = static_cast<int>(colours.GetSize()) - 1; i >= 0; --i)
        if (colours[i] == crColour)
            return i;
    return 1;
}

void RenumberControlWords(const CArray<int, int>& oldNumbers, const CArray<int, int>& newNumbers,
                          const char* pszControlWord, CRtfStreamBuffer& buffer, int nProtectedStart,
                          int nProtectedEnd)
{
    // The text is read where it is, up to its first zero byte, and replaced only at the end.
    const char* text = buffer.GetCount() > 0 ? buffer.GetChunk(0) : "";
    const size_t nText = buffer.GetCount() > 0 ? strnlen(text, static_cast<size_t>(buffer.GetChunkSize(0))) : 0;
    const size_t nWord = strlen(pszControlWord);
    // Protection applies only when both bounds are given; either being -1 switches it off.
    const bool bProtect = nProtectedStart != -1 && nProtectedEnd != -1;
    std::string out;
    out.reserve(nText + nText / 8);
    size_t nFrom = 0;
    for (size_t p = FindWord(text, nText, pszControlWord, nWord, 0); p != std::string::npos;
         p = FindWord(text, nText, pszControlWord, nWord, nFrom)) {
        // The control word itself is always copied; only the number after it may be replaced.
        size_t e = p + nWord;
        out.append(text + nFrom, e - nFrom);
        nFrom = e;
        // Occurrences inside the protected span, such as the table text itself when MergeTable
        // calls, keep their number.
        if (bProtect && static_cast<int>(p) >= nProtectedStart && static_cast<int>(p) <= nProtectedEnd)
            continue;
        // A preceding backslash means the match is part of an escaped backslash, not a control
        // word.
        if (p > 0 && text[p - 1] == '\\')
            continue;
        int nNumber = 0;
        int nDigits = 0;
        // At most three digits are read: in \f12 the number is 12, and a match followed by no
        // digit, as \f in \fs24, is left alone.
        while (e < nText && nDigits < 3 && text[e] >= '0' && text[e] <= '9') {
            nNumber = nNumber * 10 + (text[e] - '0');
            ++e;
            ++nDigits;
        }
        if (nDigits == 0)
            continue;
        int nMatch = -1;
        // There is no break here, so with a number listed twice in oldNumbers the last index wins.
        for (int i = 0; i < static_cast<int>(oldNumbers.GetSize()); ++i)
            if (oldNumbers[i] == nNumber)
                nMatch = i;
        if (nMatch < 0 || nMatch >= static_cast<int>(newNumbers.GetSize()))
            continue;
        out += std::to_string(newNumbers[nMatch]);
        // Moving nFrom past the digits drops the old number; for old {0, 2} and new {5, 7}, \f2
        // becomes \f7.
        nFrom = e;
    }
    out.append(text + nFrom, nText - nFrom);
    // All reads of text are finished here; SetRtfText replaces the chunk that text points into.
    SetRtfText(buffer, out.data(), static_cast<int>(out.size()));
}

namespace
{
// Renumbers the document's references of one table to the template's numbering; entries the
// template lacks are added to the template's table after its own.
void MergeTable(CVexaRichEditText::CRtfTableMap& docTable, CVexaRichEditText::CRtfTableMap& templateTable,
                const std::string& templateText, const char* pszKeyword, const char* const* ppszWords,
                CRtfStreamBuffer& buffer)
{
    int nStart = -1;
    int nEnd = -1;
    docTable.ParseTable(buffer, pszKeyword, nStart, nEnd);
    // A document without this table is left as it is.
    if (nStart == -1 && nEnd == -1)
        return;
    int nTemplateStart = -1;
    int nTemplateEnd = -1;
    templateTable.ParseTable(templateText.c_str(), static_cast<int>(templateText.size()), pszKeyword, nTemplateStart,
                             nTemplateEnd);
    CArray<int, int> oldNumbers;
    CArray<int, int> newNumbers;
    for (int i = 0; i < docTable.GetCount(); ++i) {
        CString strKey = docTable.GetKey(i);
        // Underscores are removed from the document's key before it is looked up in the template
        // table.
        strKey.Remove('_');
        int nIndex = templateTable.Lookup(strKey);
        // An entry the template lacks gets the template's next free number, and that number is
        // used for the renumbering.
        if (nIndex < 0)
            nIndex = templateTable.AddEntry(templateTable.NextFreeNumber(), docTable.GetEntry(i), strKey);
        // oldNumbers and newNumbers stay parallel: index i pairs the document's number with the
        // template's.
        oldNumbers.Add(docTable.GetNumber(i));
        newNumbers.Add(templateTable.GetNumber(nIndex));
    }
    for (const char* const* pp = ppszWords; *pp != NULL; ++pp)
        RenumberControlWords(oldNumbers, newNumbers, *pp, buffer, nStart, nEnd);
}
}

BOOL MergeRtfTables(const char* pszTemplatePath, CRtfStreamBuffer& buffer)
{
    std::vector<BYTE> templateBytes;
    // Nothing is changed when the path is null or the file cannot be read.
    if (pszTemplatePath == NULL || !ReadFileBytes(pszTemplatePath, templateBytes))
        return FALSE;
    const std::string templateText(templateBytes.begin(), templateBytes.end());
    // Every later step reads chunk 0 alone.
    if (buffer.GetCount() != 1)
        buffer.Consolidate();

    static const char* const kColourWords[] = { "\\cf", "\\cb", NULL };
    static const char* const kFontWords[] = { "\\f", NULL };
    static const char* const kStyleWords[] = { "\\s", NULL };
    {
        CVexaRichEditText::CRtfColorTable docTable;
        CVexaRichEditText::CRtfColorTable templateTable;
        MergeTable(docTable, templateTable, templateText, "\\colortbl", kColourWords, buffer);
    }
    {
        CVexaRichEditText::CRtfFontTable docTable;
        CVexaRichEditText::CRtfFontTable templateTable;
        MergeTable(docTable, templateTable, templateText, "\\fonttbl", kFontWords, buffer);
    }
    {
        CVexaRichEditText::CRtfStyleTable docTable;
        CVexaRichEditText::CRtfStyleTable templateTable;
        MergeTable(docTable, templateTable, templateText, "\\stylesheet", kStyleWords, buffer);
    }

    const char* pszText = buffer.GetCount() > 0 ? buffer.GetChunk(0) : "";
    const size_t nText = buffer.GetCount() > 0 ? strnlen(pszText, static_cast<size_t>(buffer.GetChunkSize(0))) : 0;
    // The header with the document's own tables ends where its generator group starts,
    // whichever program wrote it.
    static const char kGenerator[] = "{\\*\\generator";
    const size_t nGenerator = FindWord(pszText, nText, kGenerator, sizeof(kGenerator) - 1, 0);
    // Without a generator group the whole text is kept.
    const size_t nBody = nGenerator != std::string::npos ? nGenerator : 0;
    std::string text(pszText + nBody, nText - nBody);
    ReplaceAll(text, "\\viewkind4", "\\viewkind1");
    ReplaceAll(text, TERVAN_Translate(kTrApp, kTrFile, kTrSection, "[Seitenumbruch]"), "\\page ");
    // The form with its trailing space goes first, so the delimiting space is removed with it; the
    // second call catches occurrences followed directly by another control word.
    ReplaceAll(text, "\\ulwave ", "");
    ReplaceAll(text, "\\ulwave", "");
    ReplaceAll(text, "/*", "\\v ");
    ReplaceAll(text, "*/", "\\v0 ");
    ReplaceAll(text, "\\trowd", "\\trowd\\trkeep");
    // Removes the last closing brace, so the text no longer closes its outermost group.
    const size_t nLastBrace = text.rfind('}');
    if (nLastBrace != std::string::npos)
        text.erase(nLastBrace, 1);
    SetRtfText(buffer, text.data(), static_cast<int>(text.size()));
    return TRUE;
}

void ReplaceTextFonts(CRtfStreamBuffer& buffer)
{
    buffer.Consolidate();
    CVexaRichEditText::CRtfFontTable fonts;
    int nStart = -1;
    int nEnd = -1;
    fonts.ParseTable(buffer, "\\fonttbl", nStart, nEnd);
    // Without a font table nothing else changes.
    if (nStart < 0)
        return;
    const CString strText = GetRtfText(buffer);
    CString strTable = "\\fonttbl ";
    for (int i = 0; i < fonts.GetCount(); ++i) {
        CString strEntry = fonts.GetEntry(i);
        CString strKey = fonts.GetKey(i);
        strKey.Remove('_');
        // Every occurrence of the key inside the entry is replaced, except in the entry whose key
        // is symbol, compared without case.
        if (strKey.CompareNoCase("symbol") != 0)
            strEntry.Replace(strKey, "gill sans MT");
        strTable += strEntry;
    }
    strTable += '}';
    // The original closing brace at nEnd is skipped when present, since the rebuilt table already
    // ends with one.
    const int nAfter = nEnd < strText.GetLength() && strText[nEnd] == '}' ? nEnd + 1 : nEnd;
    const CString strNew = strText.Left(nStart) + strTable + strText.Mid(nAfter);
    SetRtfText(buffer, strNew, strNew.GetLength());
}
