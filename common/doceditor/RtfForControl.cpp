#include "RtfForControl.h"

#include <string>

#include "FormulaRecognition.h"
#include "RtfTables.h"

namespace
{
const char* const kMsgTextTooLarge = "Der Text der Position ist größer als %d MB.";
const char* const kMsgTooManyFormulas = "Der Text der Position enthält mehr als %d Formeln.";
const char* const kMsgTooManyGroups = "Der Text der Position enthält mehr als %d Gruppen.";
const char* const kMsgTooLongStretch = "Der Text der Position enthält mehr als %d Zeichen ohne Absatz- oder Zeilenwechsel.";
const char* const kMsgTooManyLongStretches = "Der Text der Position enthält zu viele lange Absätze.";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Runs in the formula colour ("\cf" with its index) and groups of the text.
void CountFormulasAndGroups(const char* rtf, int nLength, int& nFormulas, int& nGroups)
{
    nFormulas = 0;
    nGroups = 0;
    CArray<COLORREF, COLORREF> colours;
    ReadColourTable(rtf, nLength, colours);
    int nColour = -1;
    for (int i = static_cast<int>(colours.GetSize()) - 1; i >= 0 && nColour < 0; --i) {
        if (colours[i] == kVexaFormulaColour)
            nColour = i;
    }
    for (int i = 0; i < nLength; ++i) {
        if (rtf[i] == '{') {
            ++nGroups;
        } else if (rtf[i] == '\\' && i + 1 < nLength) {
            if (nColour >= 0 && rtf[i + 1] == 'c' && i + 2 < nLength && rtf[i + 2] == 'f') {
                long long nNumber = 0;
                int j = i + 3;
                while (j < nLength && IsDigit(rtf[j]) && nNumber <= nColour)
                    nNumber = nNumber * 10 + (rtf[j++] - '0');
                if (j > i + 3 && nNumber == nColour && (j >= nLength || !IsDigit(rtf[j])))
                    ++nFormulas;
            }
            ++i;   // an escaped backslash or brace is text
        }
    }
}
}

CString RepairRtfForControl(const char* rtf, int nLength)
{
    const std::string repaired = RepairRtf(rtf, nLength);
    return CString(repaired.data(), static_cast<int>(repaired.size()));
}

CString ExceededRtfTextBound(const char* rtf, int nLength)
{
    CString strWhy;
    if (static_cast<long long>(nLength) > static_cast<long long>(kMaxRtfTextMegabytes) * 1024 * 1024) {
        strWhy.Format(kMsgTextTooLarge, kMaxRtfTextMegabytes);
        return strWhy;
    }
    int nFormulas = 0, nGroups = 0;
    CountFormulasAndGroups(rtf, nLength, nFormulas, nGroups);
    if (nFormulas > kMaxRtfTextFormulas)
        strWhy.Format(kMsgTooManyFormulas, kMaxRtfTextFormulas);
    else if (nGroups > kMaxRtfTextGroups)
        strWhy.Format(kMsgTooManyGroups, kMaxRtfTextGroups);
    if (!strWhy.IsEmpty())
        return strWhy;
    const SRtfStretches stretches = MeasureRtfTextStretches(rtf, nLength);
    if (stretches.nLongest > kMaxRtfTextStretch)
        strWhy.Format(kMsgTooLongStretch, kMaxRtfTextStretch);
    else if (stretches.nSquares > kMaxRtfTextStretchSquares)
        strWhy = kMsgTooManyLongStretches;
    return strWhy;
}
