/*
 * Builds RTF text into one growing body. BeginTable stores each column's right edge. AddCell
 * writes the row header at a row's first cell and closes the row after its last one. EndTable pads
 * and closes the table. AddParagraph and AppendRaw end any open table before they write.
 * m_bAfterTable records whether the body ends with a table, which decides if the next table needs
 * kNeutralParagraph in front of it. Escape and EncodeFragment share one encoder that differs only
 * in how ASCII characters are passed on.
 */
#include "CRtfWriter.h"

#include <windows.h>

#include <cmath>
#include <cstdio>

#include "CFileReplacer.h"

namespace {

// Paragraph and character defaults every cell and paragraph starts from.
const char* const kPlain = "\\plain\\f0\\fs20 ";
// Wine's rich edit gives every row of a table the paragraph format of the paragraph before it
// (alignment, spacing), whatever the rows say: a table after a paragraph starts with this one.
const char* const kNeutralParagraph = "\\pard\\plain\\fs4\\par\r\n";
// A single-line border 10 twips wide on the top, left, bottom and right of a cell.
const char* const kBorders = "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                             "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";

void AppendHexByte(std::string& str, unsigned char c)
{
    char buf[8];
    // Always four characters, for example 0xE9 becomes \'e9, so the 8-byte buffer holds it with
    // its terminator.
    std::snprintf(buf, sizeof(buf), "\\'%02x", c);
    str += buf;
}

// Bytes above 127 as \'hh and CR, LF or CR LF as \line; every other character through other.
template <typename F>
std::string Encode(const std::string& str, F other)
{
    std::string out;
    out.reserve(str.size() + 16);
    for (size_t i = 0; i < str.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        if (c == '\r' || c == '\n') {
            // CR LF counts as one break, while a lone CR or LF each makes its own: "a\r\n\nb"
            // gives two \line.
            if (c == '\r' && i + 1 < str.size() && str[i + 1] == '\n')
                ++i;
            out += "\\line ";
        } else if (c >= 0x80) {
            AppendHexByte(out, c);
        } else {
            other(out, static_cast<char>(c));
        }
    }
    return out;
}

} // namespace

// m_bFirstRow is false because no table is open yet; BeginTable sets it.
CRtfWriter::CRtfWriter()
    : m_nCell(0), m_bBorders(true), m_bFirstRow(false), m_bAfterTable(false)
{
}

std::string CRtfWriter::Escape(const std::string& strText)
{
    return Encode(strText, [](std::string& out, char c) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    });
}

std::string CRtfWriter::EncodeFragment(const std::string& strRtf)
{
    // ASCII passes through unchanged, so control words and groups in the fragment keep their
    // meaning.
    return Encode(strRtf, [](std::string& out, char c) { out += c; });
}

int CRtfWriter::CmToTwips(double dCm)
{
    // 567 twips per cm is 1440 / 2.54 rounded, and lround rounds halves away from zero: 2.5 cm
    // gives 1417.5, which becomes 1418.
    return static_cast<int>(std::lround(dCm * 567.0));
}

bool CRtfWriter::SaveFile(const char* pszPath, const std::string& strData)
{
    return CFileReplacer::Write(pszPath, strData, nullptr, CFileReplacer::kReplaceLink);
}

void CRtfWriter::BeginTable(const std::vector<double>& widthsCm)
{
    // Without this, the new columns would be appended to the right edges of the table that is
    // still open.
    EndTable();
    m_bBorders = true;
    m_bFirstRow = true;
    int nRight = 0;
    for (double dWidth : widthsCm) {
        // The edges add up: widths 2 and 3 cm give \cellx1134 and \cellx2835.
        nRight += CmToTwips(dWidth);
        m_cellRight.push_back(nRight);
    }
}

void CRtfWriter::AddCell(const std::string& strRtf)
{
    if (!InTable())
        return;
    if (m_nCell == 0) {
        // Only before a table's first row, and only when a paragraph or raw text comes before it;
        // not at the body's start or right after another table.
        if (m_bFirstRow && !m_bAfterTable && !m_strBody.empty())
            m_strBody += kNeutralParagraph;
        m_bFirstRow = false;
        // \trgaph108 sets half the gap between cells to 108 twips, and \trleft0 puts the row at
        // the left margin.
        m_strBody += "\\trowd\\trgaph108\\trleft0";
        for (int nRight : m_cellRight) {
            if (m_bBorders)
                m_strBody += kBorders;
            m_strBody += "\\cellx" + std::to_string(nRight);
        }
        m_strBody += "\r\n";
    }
    m_strBody += "\\pard\\intbl";
    m_strBody += kPlain;
    m_strBody += strRtf;
    m_strBody += "\\cell\r\n";
    // A row closes after its last column and m_nCell goes back to 0, so the next cell begins a new
    // row header.
    if (++m_nCell == m_cellRight.size()) {
        m_strBody += "\\row\r\n";
        m_nCell = 0;
    }
}

void CRtfWriter::EndTable()
{
    if (!InTable())
        return;
    // Each empty cell advances m_nCell, and the loop ends when the last one closes the row.
    while (m_nCell != 0)
        AddCell(std::string());
    m_strBody += "\\pard\r\n";
    m_cellRight.clear();
    m_bAfterTable = true;
}

void CRtfWriter::AddParagraph(const std::string& strFormat, const std::string& strRtf)
{
    EndTable();
    m_strBody += "\\pard";
    m_strBody += kPlain;
    if (!strFormat.empty())
        m_strBody += strFormat + " ";
    m_strBody += strRtf;
    m_strBody += "\\par\r\n";
    m_bAfterTable = false;
}

void CRtfWriter::AppendRaw(const std::string& strRtf)
{
    EndTable();
    m_strBody += strRtf;
    // The body still ends with a table only if nothing was appended.
    m_bAfterTable = m_bAfterTable && strRtf.empty();
}

void CRtfWriter::Clear()
{
    m_strBody.clear();
    m_cellRight.clear();
    m_nCell = 0;
    m_bBorders = true;
    m_bFirstRow = false;
    m_bAfterTable = false;
}
