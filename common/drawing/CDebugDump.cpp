/*
 * Formats values for debug output and sends each line to the chosen sink: collected for a message
 * box, written to a trace file, or nowhere. The mode setters pick the sink and decide whether
 * header and footer lines are written. Every Dump overload builds its value lines with Lines or
 * ArrayLines and passes them to DumpLines, which adds the header, an optional column title and the
 * footer, then calls Show. Collect mode therefore shows a box at the end of each Dump, while trace
 * mode writes each line as it comes.
 */
#include "CDebugDump.h"

#include <vector>

#include "CTraceFile.h"
#include "NumberHelpers.h"
#include "StringHelpers.h"

namespace {

const char* const kFooter = "----------------------------------------------\n";

// Index(3) gives "[3] ". PaddedIndex pads "[3]" to 5 characters, so the prefix has the same width
// up to index 999.
CString Index(int i)
{
    return "[" + IntToString(i, 10) + "] ";
}

// "[i]" padded to 5 characters.
CString PaddedIndex(int i)
{
    return PadString("[" + IntToString(i, 10) + "]", 5, 0, ' ', false, false);
}

CString Pad(int width, const CString& text)
{
    return PadString(text, width, 0, ' ', false, false);
}

// Point2(1.5, 2, 4) formats each coordinate with FormatDouble at 4 decimals, between parentheses
// and separated by a comma.
CString Point2(double x, double y, int decimals)
{
    return "(" + FormatDouble(x, decimals) + "," + FormatDouble(y, decimals) + ")";
}

CString Point3(const XYZ& p, int xDecimals, int yzDecimals)
{
    return "(" + FormatDouble(p.x, xDecimals) + "," + FormatDouble(p.y, yzDecimals) + "," +
           FormatDouble(p.z, yzDecimals) + ")";
}

// 255 prints as 0x000000ff. Hex16 casts to unsigned first, so -1 prints as 0xffffffffffffffff.
CString Hex8(DWORD value)
{
    CString text;
    text.Format("0x%08lx", value);
    return text;
}

CString Hex16(long long value)
{
    CString text;
    text.Format("0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

template <class Vector, class Line>
std::vector<CString> Lines(const Vector& values, Line line)
{
    std::vector<CString> lines;
    for (size_t i = 0; i < values.size(); ++i)
        lines.push_back(line(static_cast<int>(i), values[i]));
    return lines;
}

template <class Array, class Line>
std::vector<CString> ArrayLines(const Array* pValues, Line line)
{
    std::vector<CString> lines;
    // A null array gives no value lines, but the header and footer are still written.
    for (INT_PTR i = 0; pValues && i < pValues->GetSize(); ++i)
        lines.push_back(line(static_cast<int>(i), pValues->GetAt(i)));
    return lines;
}

}  // namespace

CDebugDump::CDebugDump()
{
    SetDefaultMode();
}

void CDebugDump::SetDefaultMode()
{
    // The default mode has no sink, so Dump calls write nothing; m_bFrame only matters once a sink
    // is chosen.
    m_bCollect = false;
    m_bTrace = false;
    m_bFrame = true;
}

void CDebugDump::SetMessageBoxMode()
{
    m_bCollect = true;
    m_bTrace = false;
    m_bFrame = true;
}

void CDebugDump::SetTraceFile(const CString& strPath)
{
    m_bCollect = false;
    m_bTrace = true;
    // Trace mode drops the header and footer frames and keeps the column titles and values.
    m_bFrame = false;
    m_strTraceFile = strPath;
}

void CDebugDump::AddLine(const CString& strText, bool bEnabled)
{
    // Frame lines pass m_bFrame as bEnabled, while data lines always pass true.
    if (!bEnabled)
        return;
    if (m_bCollect)
        m_lines.Add(strText);
    if (m_bTrace)
        CTraceFile(m_strTraceFile).WriteLine(strText);
}

void CDebugDump::Show()
{
    // Only collect mode shows anything. The lines already end in "\n", so they are joined without
    // separators.
    if (!m_bCollect)
        return;
    CString text;
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
        text += m_lines[i];
    AfxMessageBox(text, MB_OK);
}

void CDebugDump::DumpLines(const char* pszHeader, const char* pszColumns, const std::vector<CString>& values,
                           const char* pszFooter)
{
    AddLine(pszHeader, m_bFrame);
    if (pszColumns)
        AddLine(pszColumns, true);
    for (const CString& value : values)
        AddLine(value, true);
    AddLine(pszFooter, m_bFrame);
    // Show runs after every dump, so in collect mode each Dump call ends in a modal box.
    Show();
}

void CDebugDump::Dump(const CArray<int, int>* pValues)
{
    DumpLines("\n--- Dump of a CArray<int,int> ----------------\n", nullptr,
              ArrayLines(pValues, [](int i, int v) { return Index(i) + IntToString(v, 10) + "\n"; }), kFooter);
}

void CDebugDump::Dump(const CArray<float, float>* pValues)
{
    DumpLines("\n--- Dump of a CArray<float,float> ------------\n", nullptr,
              ArrayLines(pValues, [](int i, float v) { return Index(i) + FormatDouble(v, 2) + "\n"; }), kFooter);
}

void CDebugDump::Dump(const CArray<double, double>* pValues)
{
    DumpLines("\n--- Dump of a CArray<double,double> ----------\n", nullptr,
              ArrayLines(pValues, [](int i, double v) { return Index(i) + FormatDouble(v, 2) + "\n"; }), kFooter);
}

void CDebugDump::Dump(const CStringArray* pTexts)
{
    DumpLines("\n--- Dump of CStringArray ---------------------\n", nullptr,
              ArrayLines(pTexts, [](int i, const CString& s) { return Index(i) + s + "\n"; }), kFooter);
}

void CDebugDump::Dump(int value)
{
    DumpLines("\n--- Dump of an integer -----------------------\n", nullptr, std::vector<CString>(1, IntToString(value, 10) + "\n"),
              kFooter);
}

void CDebugDump::Dump(UINT value)
{
    // %u matches UINT, and %lu below matches DWORD, which is an unsigned long.
    CString text;
    text.Format("%u\n", value);
    DumpLines("\n--- Dump of a UINT ---------------------------\n", nullptr, std::vector<CString>(1, text), kFooter);
}

void CDebugDump::Dump(DWORD value)
{
    CString text;
    text.Format("%lu\n", value);
    DumpLines("\n--- Dump of a DWORD --------------------------\n", nullptr, std::vector<CString>(1, text), kFooter);
}

void CDebugDump::Dump(double value)
{
    // A single double prints with 4 decimals, while the float and double arrays and DBLVector use
    // 2.
    DumpLines("\n--- Dump of a double -------------------------\n", nullptr, std::vector<CString>(1, FormatDouble(value, 4) + "\n"),
              kFooter);
}

void CDebugDump::Dump(const CString& text)
{
    DumpLines("\n--- Dump of a string -------------------------\n", nullptr, std::vector<CString>(1, text + "\n"), kFooter);
}

void CDebugDump::Dump(const XY& p)
{
    std::vector<CString> lines;
    lines.push_back(" XY.x = " + FormatDouble(p.x, 2) + "\n");
    lines.push_back(" XY.y = " + FormatDouble(p.y, 2) + "\n");
    DumpLines("\n--- Dump of a XY -----------------------------\n", nullptr, lines, kFooter);
}

void CDebugDump::Dump(const XYZ& p)
{
    std::vector<CString> lines;
    lines.push_back(" XYZ.x = " + FormatDouble(p.x, 2) + "\n");
    lines.push_back(" XYZ.y = " + FormatDouble(p.y, 2) + "\n");
    lines.push_back(" XYZ.z = " + FormatDouble(p.z, 2) + "\n");
    DumpLines("\n--- Dump of a XYZ ----------------------------\n", nullptr, lines, kFooter);
}

void CDebugDump::Dump(const XYPair& pair)
{
    // Each point is padded to 19 characters, so p2 starts under the "p2(x,y)" title.
    DumpLines("\n--- Dump of a XYPair -------------------------\n", "    p1(x,y)               p2(x,y)\n",
              std::vector<CString>(1, Pad(19, Point2(pair.p1.x, pair.p1.y, 4)) + "   " + Pad(19, Point2(pair.p2.x, pair.p2.y, 4)) +
                      "\n"),
              kFooter);
}

void CDebugDump::Dump(const XYZChain& chain)
{
    std::vector<CString> lines;
    // A single chain prints every coordinate with 4 decimals, padded to 25 characters per line.
    lines.push_back(Pad(25, " pkt (x,y,z):   " + Point3(chain.pkt, 4, 4)) + "\n");
    lines.push_back(Pad(25, " post(x,y,z):   " + Point3(chain.post, 4, 4)) + "\n");
    DumpLines("\n--- Dump of a XYZChain -----------------------\n", nullptr, lines, kFooter);
}

void CDebugDump::Dump(const INTVector& values)
{
    DumpLines("\n--- Dump of INTVector ------------------------\n", nullptr,
              Lines(values, [](int i, int v) { return Index(i) + IntToString(v, 10) + "\n"; }), kFooter);
}

void CDebugDump::Dump(const DWVector& values)
{
    DumpLines("\n--- Dump of DWVector -------------------------\n", nullptr,
              Lines(values, [](int i, DWORD v) { return Index(i) + Hex8(v) + "\n"; }), kFooter);
}

void CDebugDump::Dump(const INT64Vector& values)
{
    DumpLines("\n--- Dump of INT64Vector ----------------------\n", nullptr,
              Lines(values, [](int i, long long v) { return Index(i) + Hex16(v) + "\n"; }), kFooter);
}

void CDebugDump::Dump(const DBLVector& values)
{
    DumpLines("\n--- Dump of DBLVector ------------------------\n", nullptr,
              Lines(values, [](int i, double v) { return Index(i) + FormatDouble(v, 2) + "\n"; }), kFooter);
}

void CDebugDump::Dump(const STRVector& texts)
{
    DumpLines("\n--- Dump of STRVector ------------------------\n", nullptr,
              Lines(texts, [](int i, const CString& s) { return Index(i) + s + "\n"; }), kFooter);
}

void CDebugDump::Dump(const INTINTVector& values)
{
    DumpLines("\n--- Dump of an INTINTVector ------------------\n", "         p1(x,y)                      \n",
              Lines(values, [](int i, const INTINT& v) { return PaddedIndex(i) + Pad(19, Point2(v.a, v.b, 4)) + "\n"; }),
              kFooter);
}

void CDebugDump::Dump(const XYVector& points)
{
    DumpLines("\n--- Dump of a XYVector -----------------------\n", "         p1(x,y)                      \n",
              Lines(points, [](int i, const XY& p) { return PaddedIndex(i) + Pad(19, Point2(p.x, p.y, 4)) + "\n"; }),
              kFooter);
}

void CDebugDump::Dump(const XYZVector& points)
{
    DumpLines("\n--- Dump of a XYZVector ----------------------\n", "         p1(x,y,z)                      \n",
              Lines(points, [](int i, const XYZ& p) { return PaddedIndex(i) + Pad(19, Point3(p, 4, 4)) + "\n"; }),
              kFooter);
}

void CDebugDump::Dump(const XYPairVector& pairs)
{
    DumpLines("\n--- Dump of a XYPairVector -------------------\n", "         p1(x,y)               p2(x,y)\n",
              Lines(pairs,
                    [](int i, const XYPair& p) {
                        return PaddedIndex(i) + Pad(19, Point2(p.p1.x, p.p1.y, 4)) + "   " +
                               Pad(19, Point2(p.p2.x, p.p2.y, 4)) + "\n";
                    }),
              kFooter);
}

void CDebugDump::Dump(const XYZChainVector& chains)
{
    DumpLines("\n--- Dump of a XYZChainVector -----------------\n", nullptr,
              Lines(chains,
                    [](int i, const XYZChain& c) {
                        // Chains in a vector print x with 2 decimals and y and z with 4; the
                        // second line is indented by five blanks to sit under the first.
                        return PaddedIndex(i) + Pad(25, " pkt (x,y,z):   " + Point3(c.pkt, 2, 4)) + "\n     " +
                               Pad(25, " post(x,y,z):   " + Point3(c.post, 2, 4)) + "\n";
                    }),
              kFooter);
}

void CDebugDump::Dump(const fXZZVector& values)
{
    DumpLines("\n--- Dump of an fXZZVector --------------------\n", "         p1(x,zmin,zmax)                      \n",
              Lines(values,
                    [](int i, const fXZZ& v) {
                        // Each value is x, then zmin and zmax, each with 4 decimals and padded to
                        // 26 characters.
                        return PaddedIndex(i) +
                               Pad(26, "(" + FormatDouble(v.x, 4) + "," + FormatDouble(v.zmin, 4) + "," +
                                           FormatDouble(v.zmax, 4) + ")") +
                               "\n";
                    }),
              kFooter);
}

void CDebugDump::Dump(const XYZVectorVector& lists)
{
    // Each inner Dump writes its own frame and calls Show, so collect mode shows one box per inner
    // list and one more at the end.
    AddLine("\n=== Dump of a XYZVectorVector ================\n", m_bFrame);
    for (size_t i = 0; i < lists.size(); ++i) {
        // The index line has no "\n", so the inner dump's header, which starts with a newline,
        // follows it directly.
        AddLine(PaddedIndex(static_cast<int>(i)), true);
        Dump(lists[i]);
    }
    AddLine("==============================================\n", m_bFrame);
    Show();
}
