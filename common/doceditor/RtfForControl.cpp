#include "RtfForControl.h"

#include <string>

#include "FormulaRecognition.h"
#include "RtfTables.h"

namespace
{
// What a text holds beyond a bound, after its subject.
const char* const kMsgTextTooLarge = "%s ist größer als %d MB.";
const char* const kMsgTooManyFormulas = "%s enthält mehr als %d Formeln.";
const char* const kMsgTooManyGroups = "%s enthält mehr als %d Gruppen.";
const char* const kMsgTooManyHeldGroups =
    "%s enthält mehr als %d Bilder, Objekte, Felder, Fußnoten, Kommentare und ähnliche Teile.";
const char* const kMsgTooLongStretch = "%s enthält mehr als %d Zeichen ohne Absatz- oder Zeilenwechsel.";
const char* const kMsgTooManyLongStretches = "%s enthält zu viele lange Absätze.";
const char* const kMsgTooCostlyLayout =
    "%s enthält zu viele oder zu lange Absätze für ihre Breite\n(schmale Spalten, große Schrift oder breite Einzüge).";
const char* const kPositionText = "Der Text der Position";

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

ERtfTextBound FindExceededRtfTextBound(const char* rtf, int nLength, bool bHeldGroups, bool bLayout)
{
    if (static_cast<long long>(nLength) > static_cast<long long>(kMaxRtfTextMegabytes) * 1024 * 1024)
        return kRtfTooLarge;
    int nFormulas = 0, nGroups = 0;
    CountFormulasAndGroups(rtf, nLength, nFormulas, nGroups);
    if (nFormulas > kMaxRtfTextFormulas)
        return kRtfTooManyFormulas;
    if (nGroups > kMaxRtfTextGroups)
        return kRtfTooManyGroups;
    if (bHeldGroups && ExceedsRtfTextHeldGroups(rtf, nLength))
        return kRtfTooManyHeldGroups;
    if (!bLayout)
        return kRtfWithinBounds;
    const SRtfStretches stretches = MeasureRtfTextStretches(rtf, nLength, kEditorLineWidthTwips);
    if (stretches.nLongest > kMaxRtfTextStretch)
        return kRtfTooLongStretch;
    if (stretches.nSquares > kMaxRtfTextStretchSquares)
        return kRtfTooManyLongStretches;
    if (stretches.nLayoutBytes > kMaxRtfTextLayoutBytes)
        return kRtfTooCostlyLayout;
    return kRtfWithinBounds;
}

bool ExceedsRtfTextHeldGroups(const char* rtf, int nLength)
{
    return FindRtfGroupsTheControlLoses(rtf, nLength).size() > static_cast<size_t>(kMaxRtfTextHeldGroups);
}

CString DescribeRtfTextBound(ERtfTextBound bound, const char* pszSubject)
{
    CString strWhy;
    switch (bound) {
    case kRtfWithinBounds: break;
    case kRtfTooLarge: strWhy.Format(kMsgTextTooLarge, pszSubject, kMaxRtfTextMegabytes); break;
    case kRtfTooManyFormulas: strWhy.Format(kMsgTooManyFormulas, pszSubject, kMaxRtfTextFormulas); break;
    case kRtfTooManyGroups: strWhy.Format(kMsgTooManyGroups, pszSubject, kMaxRtfTextGroups); break;
    case kRtfTooManyHeldGroups: strWhy.Format(kMsgTooManyHeldGroups, pszSubject, kMaxRtfTextHeldGroups); break;
    case kRtfTooLongStretch: strWhy.Format(kMsgTooLongStretch, pszSubject, kMaxRtfTextStretch); break;
    case kRtfTooManyLongStretches: strWhy.Format(kMsgTooManyLongStretches, pszSubject); break;
    case kRtfTooCostlyLayout: strWhy.Format(kMsgTooCostlyLayout, pszSubject); break;
    }
    return strWhy;
}

CString ExceededRtfTextBound(const char* rtf, int nLength, bool bLayout)
{
    return DescribeRtfTextBound(FindExceededRtfTextBound(rtf, nLength, false, bLayout), kPositionText);
}
