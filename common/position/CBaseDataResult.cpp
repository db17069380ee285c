// CBaseData: the result tree of the position document and its entries.
#include "CBaseData.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <norvik.h>

// "data" holds single-precision floats, "poi" 32-bit ints, both little-endian as in memory.
static_assert(sizeof(float) == 4, "result data are 4-byte floats");
// ScanElement checks byte counts as value counts times 4, which matches the arrays only with these
// sizes.
static_assert(sizeof(int) == 4, "result markers are 4-byte ints");

namespace
{
// Document names of the result tree.
const char* const kResult     = "result";
const char* const kMessage    = "message";
const char* const kNode       = "nNode";
const char* const kElem       = "nElem";
const char* const kType       = "type";
const char* const kDefault    = "default";
const char* const kDigits     = "nDigits";
const char* const kTitle      = "title";
const char* const kUnit       = "unit";
const char* const kAbsolut    = "bAbsolut";
const char* const kDataLength = "dataLength";
const char* const kData       = "data";
const char* const kPoi        = "poi";
const char* const kLkNr       = "lkNr";
const char* const kResType    = "resType";
// A unit of "-" is read as an empty unit, and WriteXml later writes the empty unit back.
const char* const kNoUnit     = "-";

// An element whose "type" is this is skipped with its subtree.
const int kSkippedType = -1;
// Used for "nDigits" when an entry is read, while a CResult built by its constructor starts with 3
// digits.
const int kDefaultDigits = 2;

// Result trees come from files: entries of more values than this, and elements nested deeper
// than this below "result", are skipped.
const long long kMaxValues = 10000000;
// ReadResults gives the children of "result" depth 0, and each level below adds one.
const int kMaxDepth = 64;

// Entries are appended one by one; the list grows in steps of this many.
const INT_PTR kResultGrowth = 256;

// The start values are inverted so that the first value compared replaces both. With no points
// they stay inverted.
const float kNoMin = 1e10f;
const float kNoMax = -1e10f;
// Ranges narrower than this, and values nearer to zero, count as zero.
const float kZeroTolerance = 0.0001f;
// Two curves of layout 2 whose mean distance is below this part of their largest value are one.
const double kSameCurveRatio = 0.01;
// SimplifyCurve: a deviation below this part of the distance to the next point is on the line.
const double kOnLineRatio = 0.1;
// A point whose deviation and distance are both below this counts as on the line, as with a
// repeated position and value.
const double kNegligible = 0.000001;

// What the attribute walk of one element found.
struct ElementScan
{
    bool bTitle = false;
    bool bLength = false;
    bool bData = false;
    bool bPoi = false;
    // Set when "data" or "poi" fails its length check. The caller rejects the element only if it
    // also has a title.
    bool bMalformed = false;
    int nLength = 0;
    // Attribute handles, meaningful only while bData or bPoi is set.
    int hData = 0;
    int hPoi = 0;
    CString strTitle;
    CString strUnit;
    int bAbsolut = 0;
    int nLkNr = -1;
    // -1 means the attribute is absent, and only then does ReadResultElementAt insert zero
    // crossings.
    int nResType = -1;
};

// A data array of this many values is read (a layout outside 0 to 3 has no values per point).
bool IsSaneCount(long long nValues)
{
    // For example, layout 0 with dataLength 1000 gives 2000 values and passes, while layout 4
    // gives 0 and fails.
    return nValues > 0 && nValues <= kMaxValues;
}

// Walks the attributes in document order: "dataLength" must precede "data" and "poi", and their
// byte counts must match it exactly, else the element is malformed.
ElementScan ScanElement(int hElement, int nValuesPerPoint)
{
    ElementScan scan;
    // A repeated attribute overwrites what an earlier one set.
    for (int hAttr = NORVIK_GetFirstAttrHandle(hElement); hAttr != 0; hAttr = NORVIK_GetNextAttrHandle(hAttr)) {
        const char* pszName = NORVIK_GetAttrNameByHandle(hAttr);
        if (strcmp(pszName, kTitle) == 0) {
            scan.strTitle = NORVIK_GetStringByHandle(hAttr);
            scan.bTitle = true;
        } else if (strcmp(pszName, kUnit) == 0) {
            scan.strUnit = NORVIK_GetStringByHandle(hAttr);
            if (scan.strUnit == kNoUnit)
                scan.strUnit.Empty();
        } else if (strcmp(pszName, kAbsolut) == 0) {
            scan.bAbsolut = NORVIK_GetIntByHandle(hAttr);
        } else if (strcmp(pszName, kDataLength) == 0) {
            scan.nLength = NORVIK_GetIntByHandle(hAttr);
            scan.bLength = true;
        } else if (strcmp(pszName, kData) == 0) {
            // The product is taken in long long so that a huge dataLength times 7 cannot overflow
            // before the check.
            const long long nValues = static_cast<long long>(scan.nLength) * nValuesPerPoint;
            // For example, dataLength 10 under layout 1 (7 values per point) needs exactly 280
            // bytes.
            if (!scan.bLength || !IsSaneCount(nValues) || NORVIK_GetBinDataLengthByHandle(hAttr) != nValues * 4)
                scan.bMalformed = true;
            // The handle is kept even when the array is malformed, because the caller decides from
            // bMalformed.
            scan.hData = hAttr;
            scan.bData = true;
        } else if (strcmp(pszName, kPoi) == 0) {
            const long long nValues = static_cast<long long>(scan.nLength) * nValuesPerPoint;
            // "poi" holds one int per point, so its byte count depends on dataLength alone. The
            // count check still uses the layout, so under an unknown layout "poi" is rejected too.
            if (!scan.bLength || !IsSaneCount(nValues) ||
                NORVIK_GetBinDataLengthByHandle(hAttr) != static_cast<long long>(scan.nLength) * 4)
                scan.bMalformed = true;
            scan.hPoi = hAttr;
            scan.bPoi = true;
        } else if (strcmp(pszName, kLkNr) == 0) {
            scan.nLkNr = NORVIK_GetIntByHandle(hAttr);
        } else if (strcmp(pszName, kResType) == 0) {
            scan.nResType = NORVIK_GetIntByHandle(hAttr);
        }
    }
    return scan;
}

// Value j (1 or 2) of point i.
float& ValueAt(CArray<float, float>& data, int k, INT_PTR i, int j)
{
    // Points are stored interleaved with k floats each, column 0 being the position. With k 3,
    // point 2, value 1 is index 7.
    return data[i * k + j];
}
}

CBaseData::CResult::CResult()
    : m_fMin(kNoMin), m_fMax(kNoMax), m_fMinPos(0.0f), m_fMaxPos(0.0f), m_fDrawOffset(0.0f),
      m_fDrawScale(1.0f), m_fDrawExtentMin(0.0f), m_fDrawExtentMax(0.0f), m_nDrawOption(1),
      m_bAbsolut(0), m_bNodeResult(0), m_drawState{ 0, 0, 0, 0 }, m_nType(0), m_nDefaultValue(0),
      m_nLkNr(-1), m_nResType(-1), m_drawPass{ 0, 0, 0 }, m_nDigits(3), m_nDrawMode(5), m_nDrawFrom(0),
      m_nDrawTo(0), m_bDrawn(false), m_dDrawFactor(0.0)
{
}

// The delegating call gives the draw fields their constructor defaults, since CopyFrom leaves them
// as they are.
CBaseData::CResult::CResult(const CResult& other) : CResult()
{
    CopyFrom(other);
}

CBaseData::CResult& CBaseData::CResult::operator=(const CResult& other)
{
    // The check skips copying an entry onto itself.
    if (&other != this)
        CopyFrom(other);
    return *this;
}

// Copies the texts, range, settings and the three arrays. m_bDrawn, m_drawState, m_drawPass and
// m_dDrawFactor keep the target's values.
void CBaseData::CResult::CopyFrom(const CResult& other)
{
    m_strTitle = other.m_strTitle;
    m_strUnit = other.m_strUnit;
    m_strPath = other.m_strPath;
    m_fMin = other.m_fMin;
    m_fMax = other.m_fMax;
    m_fMinPos = other.m_fMinPos;
    m_fMaxPos = other.m_fMaxPos;
    m_fDrawScale = other.m_fDrawScale;
    m_fDrawOffset = other.m_fDrawOffset;
    m_nType = other.m_nType;
    m_nDefaultValue = other.m_nDefaultValue;
    m_bAbsolut = other.m_bAbsolut;
    m_nDigits = other.m_nDigits;
    m_nLkNr = other.m_nLkNr;
    m_nResType = other.m_nResType;
    m_bNodeResult = other.m_bNodeResult;
    m_nDrawOption = other.m_nDrawOption;
    m_nDrawMode = other.m_nDrawMode;
    m_data.Copy(other.m_data);
    m_marks.Copy(other.m_marks);
    m_poi.Copy(other.m_poi);
}

// Gives the floats per point: the position plus one value for layout 0, six for layout 1, and two
// for layouts 2 and 3. Any other layout gives 0, which makes ScanElement reject its arrays.
int CBaseData::CResult::GetValuesPerPoint(int nType)
{
    switch (nType) {
    case 0:
        return 2;
    case 1:
        return 7;
    case 2:
    case 3:
        return 3;
    default:
        return 0;
    }
}

void CBaseData::CResult::ComputeMinMax()
{
    const int k = GetValuesPerPoint(m_nType);
    // Only layouts 0, 2 and 3 are scanned. Layout 1 keeps its earlier min and max and gets only
    // the zero adjustment below.
    if (m_nType == 0 || m_nType == 2 || m_nType == 3) {
        m_fMin = kNoMin;
        m_fMax = kNoMax;
        const INT_PTR nPoints = m_data.GetSize() / k;
        const float* p = m_data.GetData();
        for (INT_PTR i = 0; i < nPoints; ++i) {
            const float x = p[i * k];
            for (int j = 1; j < k; ++j) {
                const float y = p[i * k + j];
                // Strict comparisons keep the position of the first occurrence of each extreme.
                if (y < m_fMin) {
                    m_fMin = y;
                    m_fMinPos = x;
                }
                if (y > m_fMax) {
                    m_fMax = y;
                    m_fMaxPos = x;
                }
            }
        }
        // Each call appends both extreme positions to m_marks.
        m_marks.Add(m_fMinPos);
        m_marks.Add(m_fMaxPos);
    }
    // Stretches the range to include zero. Min 3 and max 8 become 0 to 8, min -5 and max -2 become
    // -5 to 0, and a flat range at 4 becomes 0 to 4.
    if (fabsf(m_fMax - m_fMin) < kZeroTolerance || (m_fMin < 0.0f && m_fMax < 0.0f) ||
        (m_fMin > 0.0f && m_fMax > 0.0f)) {
        if (m_fMax < 0.0f)
            m_fMax = 0.0f;
        else
            m_fMin = 0.0f;
    }
}

// For layout 0 a point is added at each sign change. For layout 2 two nearly equal value curves
// are split by sign.
void CBaseData::CResult::InsertZeroCrossings()
{
    if (m_nType == 0) {
        const INT_PTR nPoints = m_data.GetSize() / 2;
        // Markers are carried along only when there is one per point, and each added point gets
        // marker 0.
        const bool bMarkers = m_poi.GetSize() == nPoints && nPoints > 0;
        if (nPoints < 2)
            return;
        std::vector<float> data;
        std::vector<int> poi;
        data.reserve(static_cast<size_t>(m_data.GetSize()));
        for (INT_PTR i = 0; i + 1 < nPoints; ++i) {
            const float x = m_data[2 * i], y = m_data[2 * i + 1];
            const float xNext = m_data[2 * i + 2], yNext = m_data[2 * i + 3];
            data.push_back(x);
            data.push_back(y);
            if (bMarkers)
                poi.push_back(m_poi[i]);
            // Values within the tolerance of zero have no sign, so going from 0.00005 to -3 adds
            // no point.
            if ((y < -kZeroTolerance && yNext > kZeroTolerance) || (y > kZeroTolerance && yNext < -kZeroTolerance)) {
                // This is the linear root. With x from 0 to 2 and y from -1 to 3 it gives 0 +
                // 2·1/4 = 0.5.
                data.push_back(x + (xNext - x) * fabsf(y) / fabsf(yNext - y));
                data.push_back(0.0f);
                if (bMarkers)
                    poi.push_back(0);
            }
        }
        // The loop stops before the last point, which is appended here.
        data.push_back(m_data[2 * nPoints - 2]);
        data.push_back(m_data[2 * nPoints - 1]);
        if (bMarkers)
            poi.push_back(m_poi[nPoints - 1]);
        // If no crossing was added, the arrays are left untouched.
        if (static_cast<INT_PTR>(data.size()) == m_data.GetSize())
            return;
        m_data.SetSize(static_cast<INT_PTR>(data.size()));
        std::copy(data.begin(), data.end(), m_data.GetData());
        if (bMarkers) {
            m_poi.SetSize(static_cast<INT_PTR>(poi.size()));
            std::copy(poi.begin(), poi.end(), m_poi.GetData());
        }
    } else if (m_nType == 2) {
        const INT_PTR nPoints = m_data.GetSize() / 3;
        if (nPoints < 2)
            return;
        double dDistance = 0.0;
        double dLargest = 0.0;
        for (INT_PTR i = 0; i < nPoints; ++i) {
            const double v1 = ValueAt(m_data, 3, i, 1), v2 = ValueAt(m_data, 3, i, 2);
            dDistance += fabs(v1 - v2);
            dLargest = std::max(dLargest, std::max(fabs(v1), fabs(v2)));
        }
        // For example, a largest value of 100 gives a threshold of 1, so a mean distance of 0.5
        // means the two curves count as one.
        if (dDistance / nPoints >= dLargest * kSameCurveRatio)
            return;
        // Value 1 keeps the negative part and value 2 the rest, and the other value of each point
        // becomes 0.
        for (INT_PTR i = 0; i < nPoints; ++i) {
            if (ValueAt(m_data, 3, i, 1) < 0.0f)
                ValueAt(m_data, 3, i, 2) = 0.0f;
            else
                ValueAt(m_data, 3, i, 1) = 0.0f;
        }
    }
}

// Uses m_fMin and m_fMax, so ComputeMinMax must run first. Only layouts 0 and 2 are thinned.
void CBaseData::CResult::SimplifyCurve()
{
    if (m_nType != 0 && m_nType != 2)
        return;
    const int k = GetValuesPerPoint(m_nType);
    const INT_PTR nPoints = m_data.GetSize() / k;
    // The first and last points are always kept, so a curve of fewer than three points cannot
    // shrink.
    if (nPoints < 3)
        return;
    const bool bMarkers = m_poi.GetSize() == nPoints;
    const double dRange = static_cast<double>(m_fMax) - m_fMin;
    const double dSpan = fabs(static_cast<double>(m_data[(nPoints - 1) * k]) - m_data[0]);

    // Whether point i lies on the line from the kept point to the next one.
    auto onLine = [&](INT_PTR iKept, INT_PTR i, INT_PTR iNext) {
        const double x0 = m_data[iKept * k], x = m_data[i * k], x1 = m_data[iNext * k];
        // The tolerance grows with the share of the x span up to the next point.
        const double dDistance = dSpan > 0.0 ? fabs(x1 - x) / dSpan : 0.0;
        for (int j = 1; j < k; ++j) {
            const double y0 = m_data[iKept * k + j], y = m_data[i * k + j], y1 = m_data[iNext * k + j];
            const double yLine = x1 != x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y0;
            // For example, range 10 and deviation 0.2 give 0.02. The point passes only if the next
            // point is more than 0.2 of the span away.
            const double dDeviation = dRange > 0.0 ? fabs(y - yLine) / dRange : fabs(y - yLine);
            const bool bPasses = dDeviation < kOnLineRatio * dDistance ||
                                 (dDeviation < kNegligible && dDistance < kNegligible);
            if (!bPasses)
                return false;
        }
        return true;
    };

    std::vector<INT_PTR> kept;
    kept.push_back(0);
    // Each point is measured from the last kept point, so a removed point never becomes the start
    // of the line.
    for (INT_PTR i = 1; i + 1 < nPoints; ++i) {
        if (!onLine(kept.back(), i, i + 1))
            kept.push_back(i);
    }
    kept.push_back(nPoints - 1);
    if (static_cast<INT_PTR>(kept.size()) == nPoints)
        return;

    // Compaction is in place. Since kept[n] is never below n, each source is read before it is
    // overwritten.
    for (size_t n = 0; n < kept.size(); ++n) {
        for (int j = 0; j < k; ++j)
            m_data[static_cast<INT_PTR>(n) * k + j] = m_data[kept[n] * k + j];
        if (bMarkers)
            m_poi[static_cast<INT_PTR>(n)] = m_poi[kept[n]];
    }
    m_data.SetSize(static_cast<INT_PTR>(kept.size()) * k);
    if (bMarkers)
        m_poi.SetSize(static_cast<INT_PTR>(kept.size()));
}

void CBaseData::CResult::WriteXml(int hElement)
{
    // The entry's element is found or created along m_strPath below hElement, and 0 means nothing
    // is written.
    const int hEntry = GetResultPathElement(hElement, m_strPath);
    if (hEntry == 0)
        return;
    const int k = GetValuesPerPoint(m_nType);
    NORVIK_SetString(hEntry, kUnit, m_strUnit);
    NORVIK_SetInt(hEntry, kDigits, m_nDigits);
    // dataLength counts points, not floats, so 10 points of layout 2 hold 30 floats and are
    // written as 10.
    NORVIK_SetInt(hEntry, kDataLength, k > 0 ? static_cast<int>(m_data.GetSize() / k) : 0);
    // The floats are written as raw bytes, the form in which ReadResultElementAt reads them back.
    NORVIK_SetBinData(hEntry, kData, static_cast<int>(m_data.GetSize() * sizeof(float)), m_data.GetData(), 1);
    NORVIK_SetInt(hEntry, kType, m_nType);
    NORVIK_SetInt(hEntry, kResType, m_nResType);
}

void CBaseData::ReadResults(int hDoc)
{
    // The list and message are cleared on each call, so a document without "result" leaves both
    // empty. The growth step of 256 avoids a reallocation for every appended entry.
    m_results.SetSize(0, kResultGrowth);
    m_strMessage.Empty();
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kResult);
    if (hResult == 0)
        return;
    m_strMessage = NORVIK_GetString(hResult, kMessage);
    const int nNode = NORVIK_GetInt(hResult, kNode);
    const int nElem = NORVIK_GetInt(hResult, kElem);
    // The tree comes from a file: a failure while reading leaves the entries read so far.
    try {
        for (int hChild = NORVIK_GetFirstChild(hResult); hChild != 0; hChild = NORVIK_GetNextChild(hChild))
            ReadResultElement(hChild, CString(), nNode, nElem);
    } catch (CException* e) {
        // An MFC exception pointer is deleted by the handler that catches it.
        e->Delete();
    }
}

void CBaseData::ReadResultElement(int hElement, CString strParentPath, int nNode, int nElem)
{
    // Starts the depth count at 0.
    ReadResultElementAt(hElement, strParentPath, nNode, 0);
}

void CBaseData::ReadResultElementAt(int hElement, const CString& strParentPath, int nNode, int nDepth)
{
    if (nDepth >= kMaxDepth)
        return;
    const int nType = NORVIK_GetInt(hElement, kType);
    if (nType == kSkippedType)
        return;
    const int k = CResult::GetValuesPerPoint(nType);
    const ElementScan scan = ScanElement(hElement, k);
    // Titles are joined with a backslash. For example, parent "Beam" and title "M" give "Beam\M".
    const CString strPath = strParentPath.IsEmpty() ? scan.strTitle : strParentPath + "\\" + scan.strTitle;

    // A titled element with a malformed data array is skipped with its subtree.
    if (scan.bTitle && scan.bMalformed)
        return;
    // An element without a title, dataLength or an array is taken as a group, and its children are
    // read one level deeper.
    if (!(scan.bTitle && scan.bLength && (scan.bData || scan.bPoi))) {
        for (int hChild = NORVIK_GetFirstChild(hElement); hChild != 0; hChild = NORVIK_GetNextChild(hChild))
            ReadResultElementAt(hChild, strPath, nNode, nDepth + 1);
        return;
    }

    const INT_PTR nIndex = m_results.GetSize();
    try {
        // If this or a later step throws, the list is cut back to nIndex so that no half-filled
        // entry remains.
        m_results.SetSize(nIndex + 1);
        CResult& entry = m_results[nIndex];
        entry.m_nType = nType;
        entry.m_nDefaultValue = NORVIK_GetInt(hElement, kDefault);
        entry.m_nDigits = NORVIK_GetIntWithDefault(hElement, kDigits, kDefaultDigits, 0);
        entry.m_strTitle = scan.strTitle;
        entry.m_strUnit = scan.strUnit;
        entry.m_strPath = strPath;
        entry.m_bAbsolut = scan.bAbsolut;
        // An entry with one point per node of the tree's nNode counts as a node result.
        entry.m_bNodeResult = scan.nLength == nNode ? 1 : 0;
        entry.m_nLkNr = scan.nLkNr;
        entry.m_nResType = scan.nResType;
        entry.m_data.SetSize(static_cast<INT_PTR>(scan.nLength) * k);
        if (scan.bData)
            NORVIK_GetBinDataByHandleN(scan.hData, entry.m_data.GetData(), scan.nLength * k * 4);
        if (scan.bPoi) {
            entry.m_poi.SetSize(scan.nLength);
            NORVIK_GetBinDataByHandleN(scan.hPoi, entry.m_poi.GetData(), scan.nLength * 4);
        }
        // Min and max are taken from the data as read. Zero crossings follow only when there is no
        // "resType".
        entry.ComputeMinMax();
        if (entry.m_nResType == -1)
            entry.InsertZeroCrossings();
    } catch (CException* e) {
        e->Delete();
        m_results.SetSize(nIndex);
    }
}

// Walks one path part per level. A missing child is created under a valid element name, and the
// original part is stored as its "title".
int CBaseData::GetResultPathElement(int hElement, const CString& strPath)
{
    int hCurrent = hElement;
    CString strRest = strPath;
    while (hCurrent != 0) {
        // For example, "Beam\M" first takes "Beam", then the rest "M" has no separator and ends
        // the walk.
        const int nSeparator = strRest.Find('\\');
        const CString strPart = nSeparator < 0 ? strRest : strRest.Left(nSeparator);
        const CString strName = NORVIK_MakeValidElementName(strPart);
        // If FindOrAddChild yields 0, the walk ends and 0 is returned.
        hCurrent = FindOrAddChild(hCurrent, strName);
        NORVIK_SetString(hCurrent, kTitle, strPart);
        if (nSeparator < 0)
            break;
        strRest = strRest.Mid(nSeparator + 1);
    }
    return hCurrent;
}
