#include "RtfRepair.h"

#include <string.h>

#include <string>
#include <vector>

namespace
{
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

// TRUE when the first text character from nPos on (control words, braces and line breaks
// skipped) before nLimit is a digit.
bool IsDigitText(const char* rtf, int nLength, int nPos, int nLimit)
{
    int i = nPos;
    while (i < nLimit && i < nLength) {
        const char c = rtf[i];
        if (c == '\\') {
            if (i + 1 >= nLength || !IsLetter(rtf[i + 1]))
                return false;
            ++i;
            while (i < nLength && IsLetter(rtf[i]))
                ++i;
            if (i < nLength && rtf[i] == '-')
                ++i;
            while (i < nLength && rtf[i] >= '0' && rtf[i] <= '9')
                ++i;
            if (i < nLength && rtf[i] == ' ')
                ++i;
            continue;
        }
        if (c == '{' || c == '}' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        return c >= '0' && c <= '9';
    }
    return false;
}

}

CString AddTableRowMarks(const char* rtf, int nLength, const CArray<int, int>* pLeadingDigits)
{
    int nRowIndex = -1;
    if (rtf == NULL || nLength <= 0)
        return CString();
    std::string out;
    out.reserve(static_cast<size_t>(nLength) + 1024);
    int nCopied = 0;
    int nPos = 0;
    for (;;) {
        const int nRow = FindRtfText(rtf, nLength, "\\trowd", nPos);
        if (nRow < 0)
            break;
        nPos = nRow + 6;
        ++nRowIndex;
        const int nCellEnd = FindRtfCellEnd(rtf, nLength, nPos);
        if (nCellEnd < 0)
            break;
        // Every search stays within the row's first cell: a search to the end of the text for
        // each row would cost the square of the rows, in exactly the rows without "\intbl".
        const int nIntbl = FindRtfText(rtf, nCellEnd, "\\intbl", nPos);
        if (nIntbl >= 0 && FindRtfText(rtf, nIntbl, "\\trowd", nPos) < 0)
            continue;
        // After the last border before the first cell ends (digits and a delimiting blank).
        int nLastBorder = -1;
        for (int c = FindRtfText(rtf, nCellEnd, "\\cellx", nPos); c >= 0;
             c = FindRtfText(rtf, nCellEnd, "\\cellx", c + 6))
            nLastBorder = c;
        if (nLastBorder < 0)
            continue;
        int nAt = nLastBorder + 6;
        if (nAt < nLength && rtf[nAt] == '-')
            ++nAt;
        const int nDigits = nAt;
        while (nAt < nLength && rtf[nAt] >= '0' && rtf[nAt] <= '9')
            ++nAt;
        const int nCellDigits = pLeadingDigits != NULL && nRowIndex < pLeadingDigits->GetSize()
                                    ? (*pLeadingDigits)[nRowIndex]
                                    : 0;
        // Split only when the cell's digits are not written as text further on (after format
        // words, say).
        if (nCellDigits > 0 && nAt - nCellDigits > nDigits && !IsDigitText(rtf, nLength, nAt, nCellEnd))
            nAt -= nCellDigits;
        else if (nAt < nLength && rtf[nAt] == ' ')
            ++nAt;
        out.append(rtf + nCopied, static_cast<size_t>(nAt - nCopied));
        out += "\\pard\\intbl ";
        nCopied = nAt;
    }
    if (nLength > nCopied)
        out.append(rtf + nCopied, static_cast<size_t>(nLength - nCopied));
    return CString(out.data(), static_cast<int>(out.size()));
}

CString LimitTableCells(const char* rtf, int nLength)
{
    if (rtf == NULL || nLength <= 0)
        return CString();
    std::string out;
    int nCopied = 0;
    int nPos = 0;
    for (;;) {
        const int nRow = FindRtfText(rtf, nLength, "\\trowd", nPos);
        if (nRow < 0)
            break;
        nPos = nRow + 6;
        const int nCellEnd = FindRtfCellEnd(rtf, nLength, nPos);
        if (nCellEnd < 0)
            break;
        int nBorders = 0;
        for (int c = FindRtfText(rtf, nLength, "\\cellx", nPos); c >= 0 && c < nCellEnd;
             c = FindRtfText(rtf, nLength, "\\cellx", c + 6)) {
            if (++nBorders <= kMaxTableCells)
                continue;
            // Drops this border with its number.
            int nAfter = c + 6;
            while (nAfter < nLength && (rtf[nAfter] == '-' || (rtf[nAfter] >= '0' && rtf[nAfter] <= '9')))
                ++nAfter;
            out.append(rtf + nCopied, static_cast<size_t>(c - nCopied));
            nCopied = nAfter;
        }
        if (nBorders <= kMaxTableCells) {
            nPos = nCellEnd;
            continue;
        }
        // Cell ends kMaxTableCells .. nBorders - 1 become tabs; the row's last one stays.
        const int nRowEnd = FindRtfText(rtf, nLength, "\\row", nCellEnd);
        int nCell = 0;
        for (int e = nCellEnd; e >= 0 && (nRowEnd < 0 || e < nRowEnd); e = FindRtfCellEnd(rtf, nLength, e + 5)) {
            ++nCell;
            if (nCell >= kMaxTableCells && nCell < nBorders) {
                out.append(rtf + nCopied, static_cast<size_t>(e - nCopied));
                out += "\\tab ";
                nCopied = e + 5;
            }
        }
        if (nRowEnd < 0)
            break;
        nPos = nRowEnd;
    }
    if (nCopied == 0)
        return CString(rtf, nLength);
    out.append(rtf + nCopied, static_cast<size_t>(nLength - nCopied));
    return CString(out.data(), static_cast<int>(out.size()));
}

int FindRtfText(const char* rtf, int nLength, const char* pszWhat, int nFrom)
{
    const int n = static_cast<int>(strlen(pszWhat));
    if (rtf == NULL || n == 0 || nFrom < 0)
        return -1;
    for (int i = nFrom; i + n <= nLength;) {
        const void* p = memchr(rtf + i, pszWhat[0], static_cast<size_t>(nLength - n + 1 - i));
        if (p == NULL)
            return -1;
        i = static_cast<int>(static_cast<const char*>(p) - rtf);
        if (memcmp(rtf + i, pszWhat, static_cast<size_t>(n)) == 0)
            return i;
        ++i;
    }
    return -1;
}

int FindRtfCellEnd(const char* rtf, int nLength, int nFrom)
{
    for (;;) {
        const int e = FindRtfText(rtf, nLength, "\\cell", nFrom);
        if (e < 0 || e + 5 >= nLength || rtf[e + 5] != 'x')
            return e;
        nFrom = e + 5;
    }
}

BOOL IsRtfText(const char* text, int nLength)
{
    if (text == NULL)
        return FALSE;
    int i = 0;
    while (i < nLength && IsBlank(text[i]))
        ++i;
    return nLength - i >= 5 && strncmp(text + i, "{\\rtf", 5) == 0;
}
