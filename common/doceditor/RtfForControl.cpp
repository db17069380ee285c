/*
 * Checks whether a position's RTF stays within the bounds declared in RtfForControl.h, and words
 * the first bound exceeded as a message for the user. FindExceededRtfTextBound tests the cheapest
 * bounds first: the byte length, then formula runs and groups from a single scan, then held
 * groups, and last the layout measure. ExceededRtfTextBound joins that test to
 * DescribeRtfTextBound. For the picture case DescribeRtfTextBound measures the text again to name
 * the costliest pictures. RepairRtfForControl only wraps RepairRtf.
 */
#include "RtfForControl.h"

#include <string>
#include <vector>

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
const char* const kMsgTooCostlyPictures = "%s enthält Bilder, die zusammen zu viel Speicher für die Anzeige brauchen";
// Pieces of a picture's name, for example "das 2. Bild (JPEG, 6000 x 6000 Bildpunkte)".
const char* const kMostOf = ", am meisten ";
const char* const kNamedPicture = ". Bild (";
const char* const kPixels = " Bildpunkte)";
const char* const kDrawnPixels = ", zeichnet Bitmaps von ";
const char* const kDrawnPixelsEnd = " Bildpunkten)";
const char* const kAnd = " und ";
const char* const kPositionText = "Der Text der Position";

// A picture's kind for the user.
const char* KindWord(ERtfPictureKind kind)
{
    switch (kind) {
    case ERtfPictureKind::DeviceIndependentBitmap:
    // Both bitmap kinds are shown to the user with the same word.
    case ERtfPictureKind::DeviceDependentBitmap: return "Bitmap";
    case ERtfPictureKind::Png: return "PNG";
    case ERtfPictureKind::Jpeg: return "JPEG";
    case ERtfPictureKind::EnhancedMetafile: return "EMF";
    case ERtfPictureKind::WindowsMetafile: return "WMF";
    default: return "unbekannter Art";
    }
}

// The pictures of the text that count most, each at least a tenth of all, named as the user finds
// them: by their place among the text's pictures, their kind and the pixels they count. None
// where many count alike.
CString CostliestPictures(const char* rtf, int nLength)
{
    // Measured again here because DescribeRtfTextBound receives only the bound, not the earlier
    // measurement.
    const SRtfStretches stretches = MeasureRtfTextStretches(rtf, nLength, kEditorLineWidthTwips);
    std::vector<SRtfPictureCost> pictures;
    for (const SRtfPictureCost& cost : stretches.costliestPictures) {
        // Integer tenth of all picture bytes: with 1000 bytes in total, pictures of 100 bytes or
        // more are kept.
        if (cost.nBytes >= stretches.nPictureBytes / 10)
            pictures.push_back(cost);
    }
    CString strNames;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const SRtfPicture& picture = pictures[i].picture;
        std::string strName = "das " + std::to_string(pictures[i].nNumber) + kNamedPicture + KindWord(picture.kind);
        // Pixel dimensions when both are known; otherwise the pixels drawn for the picture.
        if (picture.nWidthPixels > 0 && picture.nHeightPixels > 0)
            strName += ", " + std::to_string(picture.nWidthPixels) + " x " + std::to_string(picture.nHeightPixels) + kPixels;
        else
            strName += kDrawnPixels + std::to_string(picture.nDrawnPixels) + kDrawnPixelsEnd;
        if (i > 0)
            strNames += i + 1 == pictures.size() ? kAnd : ", ";
        strNames += strName.c_str();
    }
    return strNames;
}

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
    // Searches from the end, so the last table entry in the formula colour is used. When no entry
    // has that colour, nColour stays -1 and no formulas are counted.
    for (int i = static_cast<int>(colours.GetSize()) - 1; i >= 0 && nColour < 0; --i) {
        if (colours[i] == kVexaFormulaColour)
            nColour = i;
    }
    // Every "{" counts, including those of the header and the colour table.
    for (int i = 0; i < nLength; ++i) {
        if (rtf[i] == '{') {
            ++nGroups;
        } else if (rtf[i] == '\\' && i + 1 < nLength) {
            if (nColour >= 0 && rtf[i + 1] == 'c' && i + 2 < nLength && rtf[i + 2] == 'f') {
                long long nNumber = 0;
                int j = i + 3;
                // Stops reading once the number exceeds nColour, so long digit runs cannot
                // overflow.
                while (j < nLength && IsDigit(rtf[j]) && nNumber <= nColour)
                    nNumber = nNumber * 10 + (rtf[j++] - '0');
                // The number must end here. Example with nColour 2: "\cf2 " counts, while "\cf23"
                // reads 2 and then 3 (since 2 <= 2), and 23 is not 2.
                if (j > i + 3 && nNumber == nColour && (j >= nLength || !IsDigit(rtf[j])))
                    ++nFormulas;
            }
            // Skips the character after the backslash, so "\{" is not counted as a group.
            ++i;   // an escaped backslash or brace is text
        }
    }
}
}

CString RepairRtfForControl(const char* rtf, int nLength)
{
    const std::string repaired = RepairRtf(rtf, nLength);
    // Copies the given length rather than reading up to a terminating zero.
    return CString(repaired.data(), static_cast<int>(repaired.size()));
}

ERtfTextBound FindExceededRtfTextBound(const char* rtf, int nLength, bool bHeldGroups, bool bLayout)
{
    // Computed in long long: 8 MB is 8 * 1024 * 1024 = 8388608 bytes.
    if (static_cast<long long>(nLength) > static_cast<long long>(kMaxRtfTextMegabytes) * 1024 * 1024)
        return kRtfTooLarge;
    int nFormulas = 0, nGroups = 0;
    CountFormulasAndGroups(rtf, nLength, nFormulas, nGroups);
    // The checks run in the enum's order, and the first bound exceeded is returned.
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
    // Said as what takes the larger part: breaking paragraphs does not make pictures smaller.
    if (stretches.nLayoutBytes > kMaxRtfTextLayoutBytes)
        return stretches.nPictureBytes >= stretches.nLayoutBytes - stretches.nPictureBytes ? kRtfTooCostlyPictures
                                                                                          : kRtfTooCostlyLayout;
    return kRtfWithinBounds;
}

bool ExceedsRtfTextHeldGroups(const char* rtf, int nLength)
{
    // Strictly more than the bound: exactly kMaxRtfTextHeldGroups still fits.
    return FindRtfGroupsTheControlLoses(rtf, nLength).size() > static_cast<size_t>(kMaxRtfTextHeldGroups);
}

CString DescribeRtfTextBound(ERtfTextBound bound, const char* pszSubject, const char* rtf, int nLength)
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
    case kRtfTooCostlyPictures: {
        strWhy.Format(kMsgTooCostlyPictures, pszSubject);
        // Without the text, the message ends after the subject's sentence with only the period.
        const CString strNames = rtf != nullptr ? CostliestPictures(rtf, nLength) : CString();
        if (!strNames.IsEmpty())
            strWhy += kMostOf + strNames;
        strWhy += ".";
        break;
    }
    }
    return strWhy;
}

CString ExceededRtfTextBound(const char* rtf, int nLength, bool bLayout)
{
    // Passes false for held groups: reading a position does not use the editor page's box
    // pictures.
    return DescribeRtfTextBound(FindExceededRtfTextBound(rtf, nLength, false, bLayout), kPositionText, rtf, nLength);
}
