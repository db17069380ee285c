/*
 * Reads and writes a load's fields as attributes of a document element and keeps its load-case
 * list both as text and as numbers. It computes the loaded stretch on a member from node
 * coordinates and splits distributed loads onto a sub-stretch. Type and direction names come from
 * tables indexed by the enum values and pass through the "Load" translation section.
 */
#include "CLoad.h"

#include <math.h>
#include <stdlib.h>

#include <norvik.h>
#include <tervan.h>

namespace
{
// Texts, translation section "Load".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "Load";
const char* const kTypeNames[CLoad::NUM_TYPES] = {
    "Gleichlast", "Trapezlast", "Dreieckslast", "Trapezlast 2", "Temperatur", "Zwangsverformung", "Linienmoment",
    "Linienmoment(Trapez)", "Einzellast", "Einzelmoment", "Einzellast/Moment", "Eigengewicht", "Flächenlast",
    "Linienlast/Moment",
};
const char* const kDirectionNames[CLoad::NUM_DIRECTIONS] = { "X-Richtung", "Y-Richtung", "Z-Richtung" };
// Developer text, not translated.
const char* const kMsgCannotSplit = "Cload::Split() Eigengewicht kann nicht aufgeteilt werden!";

// Document names.
const char* const kLc            = "lc";
const char* const kLCGen         = "LCGen";
const char* const kDesc          = "desc";
const char* const kLtype         = "ltype";
const char* const kNode          = "node";
const char* const kDirection     = "direction";
const char* const kHasDirection  = "bHasDirection";
const char* const kOffset        = "offset";
const char* const kLength        = "length";
const char* const kEy            = "ey";
const char* const kEz            = "ez";
const char* const kValueNames[CLoad::NUM_VALUES] = { "val0", "val1", "val2", "val3", "val4", "val5" };
}

// Example: "1, 2,3," gives 1, 2, 3. After each part the rest is trimmed of blanks, and an empty
// rest ends the loop, so a trailing comma or an empty text adds no number.
void LoadCaseList::Parse()
{
    numbers.clear();
    CString strRest(text);
    while (!strRest.IsEmpty()) {
        const int nComma = strRest.Find(',');
        if (nComma < 0) {
            numbers.push_back(atoi(strRest));
            strRest.Empty();
        } else {
            numbers.push_back(atoi(strRest.Left(nComma)));
            strRest = strRest.Mid(nComma + 1);
        }
        strRest.Trim(" ");
    }
}

// Example: numbers {4, 7} give "4,7"; no separator precedes the first number.
void LoadCaseList::Format()
{
    text.Empty();
    for (size_t i = 0; i < numbers.size(); ++i)
        text.AppendFormat(i == 0 ? "%d" : ",%d", numbers[i]);
}

CLoad::CLoad() : lc(0), ltype(0), node(0), direction(0), bHasDirection(FALSE)
{
}

CLoad::CLoad(const CLoad& other)
    : lc(other.lc), ltype(other.ltype), node(other.node), direction(other.direction),
      bHasDirection(other.bHasDirection), offset(other.offset), length(other.length), ey(other.ey), ez(other.ez),
      val0(other.val0), val1(other.val1), val2(other.val2), val3(other.val3), val4(other.val4), val5(other.val5),
      LCGen(other.LCGen), desc(other.desc)
{
}

// The self-assignment guard returns early; the six values are copied through Val so they follow
// the same index order as ReadXml and WriteXml.
CLoad& CLoad::operator=(const CLoad& other)
{
    if (this == &other)
        return *this;
    lc = other.lc;
    ltype = other.ltype;
    node = other.node;
    direction = other.direction;
    bHasDirection = other.bHasDirection;
    offset = other.offset;
    length = other.length;
    ey = other.ey;
    ez = other.ez;
    for (int i = 0; i < NUM_VALUES; ++i)
        Val(i) = other.Val(i);
    LCGen = other.LCGen;
    desc = other.desc;
    return *this;
}

CLoad::~CLoad()
{
}

// Shares the index-to-member mapping of the const overload by casting away const on its result.
CDouble& CLoad::Val(int i)
{
    return const_cast<CDouble&>(static_cast<const CLoad*>(this)->Val(i));
}

// Any index other than 0 to 4, negative ones included, yields val5.
const CDouble& CLoad::Val(int i) const
{
    switch (i) {
    case 0: return val0;
    case 1: return val1;
    case 2: return val2;
    case 3: return val3;
    case 4: return val4;
    default: return val5;
    }
}

// LCGen.numbers is rebuilt right after its text is read, so both forms agree after a read.
void CLoad::ReadXml(int hElement)
{
    lc = NORVIK_GetInt(hElement, kLc);
    LCGen.text = NORVIK_GetString(hElement, kLCGen);
    LCGen.Parse();
    desc = NORVIK_GetString(hElement, kDesc);
    ltype = NORVIK_GetInt(hElement, kLtype);
    node = NORVIK_GetInt(hElement, kNode);
    direction = NORVIK_GetInt(hElement, kDirection);
    bHasDirection = NORVIK_GetInt(hElement, kHasDirection);
    offset = ReadCDouble(hElement, kOffset);
    length = ReadCDouble(hElement, kLength);
    ey = ReadCDouble(hElement, kEy);
    ez = ReadCDouble(hElement, kEz);
    for (int i = 0; i < NUM_VALUES; ++i)
        Val(i) = ReadCDouble(hElement, kValueNames[i]);
}

// Only LCGen.text is written; numbers changed in code reach the document only after
// FormatLoadCaseList.
void CLoad::WriteXml(int hElement)
{
    NORVIK_SetInt(hElement, kLc, lc);
    NORVIK_SetString(hElement, kLCGen, LCGen.text);
    NORVIK_SetString(hElement, kDesc, desc);
    NORVIK_SetInt(hElement, kLtype, ltype);
    NORVIK_SetInt(hElement, kNode, node);
    NORVIK_SetInt(hElement, kDirection, direction);
    NORVIK_SetInt(hElement, kHasDirection, bHasDirection);
    WriteCDouble(hElement, kOffset, offset);
    WriteCDouble(hElement, kLength, length);
    WriteCDouble(hElement, kEy, ey);
    WriteCDouble(hElement, kEz, ez);
    for (int i = 0; i < NUM_VALUES; ++i)
        WriteCDouble(hElement, kValueNames[i], Val(i));
}

// Links every CDouble field, the six values included, to the same parser.
void CLoad::SetParser(CTRXParser* pParser)
{
    offset.m_pParser = pParser;
    length.m_pParser = pParser;
    ey.m_pParser = pParser;
    ez.m_pParser = pParser;
    for (int i = 0; i < NUM_VALUES; ++i)
        Val(i).m_pParser = pParser;
}

// Example: nodes {0, 4}, node 1, offset 0.5, length 2, GLEICHLAST give start 4.5 and end 6.5.
// FALSE is returned only for a node or type index out of range.
BOOL CLoad::GetExtent(const std::vector<double>& nodes, double* pStart, double* pEnd) const
{
    if (node < 0 || static_cast<size_t>(node) >= nodes.size() || ltype < 0 || ltype >= NUM_TYPES)
        return FALSE;
    double dStart = nodes[static_cast<size_t>(node)] + offset.GetValue();
    double dEnd = dStart;
    switch (ltype) {
    case GLEICHLAST: case TRAPEZLAST: case TEMPERATUR: case LINIENMOMENT: case LINIENMOMENT_TRAPEZ:
        dEnd = dStart + length.GetValue();
        break;
    // The triangular load's end adds val0 to the length; with val0 = 1 the example above ends at
    // 7.5.
    case DREIECKSLAST:
        dEnd = dStart + length.GetValue() + val0.GetValue();
        break;
    case TRAPEZLAST2:
        dEnd = dStart + length.GetValue() + val0.GetValue() + val1.GetValue();
        break;
    // Self-weight and area loads report 0 to 0 and still return TRUE.
    case EIGENGEWICHT: case FLAECHENLAST:
        dStart = dEnd = 0.0;
        break;
    // Point loads and the remaining types end where they start.
    default:
        break;
    }
    if (pStart)
        *pStart = dStart;
    if (pEnd)
        *pEnd = dEnd;
    return TRUE;
}

// Starting from 0 keeps the result non-negative, and 0 when every value is 0.
double CLoad::GetMaxAbsValue() const
{
    double dMax = 0.0;
    for (int i = 0; i < NUM_VALUES; ++i)
        dMax = fmax(dMax, fabs(Val(i).GetValue()));
    return dMax;
}

// out starts as a full copy, so for the cases that only show the message it stays unchanged.
void CLoad::Split(CLoad& out, const std::vector<double>& nodes, double a, double b) const
{
    out = *this;
    switch (ltype) {
    case GLEICHLAST: case TEMPERATUR: case LINIENMOMENT:
        // The part is re-anchored at node 0, offset a, length b − a; its value stays as it was.
        out.node = 0;
        out.offset = a;
        out.length = b - a;
        break;
    case TRAPEZLAST: case DREIECKSLAST: case TRAPEZLAST2: case LINIENMOMENT_TRAPEZ: {
        out.node = 0;
        out.offset = a;
        out.length = b - a;
        double d = 0.0;
        double g = 0.0;
        // Interpolates linearly between val0 at the extent's start d and val1 at its end g.
        // Example: d = 2, g = 6, val0 = 1, val1 = 5, a = 3, b = 5 give val0 = 2 and val1 = 4. A
        // zero-length extent or a failed GetExtent leaves the values as copied.
        if (GetExtent(nodes, &d, &g) && d != g) {
            const double v0 = val0.GetValue();
            const double v1 = val1.GetValue();
            out.val0 = v0 + (v1 - v0) * (a - d) / (g - d);
            out.val1 = v0 + (v1 - v0) * (b - d) / (g - d);
        }
        break;
    }
    case ZWANGSVERFORMUNG: case EINZELLAST: case EINZELMOMENT: case EINZELLAST_MOMENT: case EIGENGEWICHT:
    case FLAECHENLAST: case LINIENLAST_MOMENT:
        AfxMessageBox(kMsgCannotSplit, MB_OK);
        break;
    default:
        break;
    }
}

// An index outside 0 to 13 returns an empty string without consulting the translation.
CString GetLoadTypeName(int nIndex)
{
    if (nIndex < 0 || nIndex >= CLoad::NUM_TYPES)
        return CString();
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kTypeNames[nIndex]));
}

// An index outside 0 to 2 returns an empty string.
CString GetLoadDirectionName(int nIndex)
{
    if (nIndex < 0 || nIndex >= CLoad::NUM_DIRECTIONS)
        return CString();
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kDirectionNames[nIndex]));
}
