#include "RtfRepair.h"

#include <string>
#include <vector>

#include "RtfScanning.h"

namespace
{
// TRUE when the first text character from nPos on (control words, braces and line breaks
// skipped) before nLimit is a digit.
bool IsDigitText(const char* rtf, int nLength, int nPos, int nLimit)
{
    int i = nPos;
    while (i < nLimit && i < nLength) {
        const char c = rtf[i];
        if (c == '\\') {
            if (i + 1 >= nLength || !IsRtfLetter(rtf[i + 1]))
                return false;
            ++i;
            while (i < nLength && IsRtfLetter(rtf[i]))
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
    int nCellEnd = 0;
    while (FindRtfRow(rtf, nLength, nPos, nCellEnd)) {
        ++nRowIndex;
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

BOOL IsRtfText(const char* text, int nLength)
{
    return text != NULL && IsRtfDocument(text, nLength) ? TRUE : FALSE;
}
