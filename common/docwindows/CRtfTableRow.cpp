/*
 * Reads the table rows of an RTF text into CRtfTableRow records and writes such records, or a new
 * table, back as RTF. ParseTableRows walks the text from one \trowd to the next. For each row it
 * takes the properties, the \cellx borders, the cell texts without their \pard\intbl marks, and
 * the span up to the end of \row. ToRtf writes a record back in that order, so a row can be
 * parsed, changed and written again.
 */
#include "CRtfTableRow.h"

#include "RtfRepair.h"

#include <ctype.h>
#include <string.h>

namespace
{
// The first nCount characters of pText with every "\pard\intbl" taken out, so a cell text holds no
// paragraph marks and ToRtf writes a single one per row.
CString WithoutParagraphMarks(const char* pText, int nCount)
{
    CString text(pText, nCount);
    text.Replace("\\pard\\intbl", "");
    return text;
}
}

COleRichEditCtrl::CRtfTableRow::CRtfTableRow()
    : m_bRemoved(FALSE), m_nCells(0), m_nStart(0), m_nEnd(0)
{
}

// Starts from an empty row so that operator= has defined members to overwrite; the copy itself is
// done there.
COleRichEditCtrl::CRtfTableRow::CRtfTableRow(const CRtfTableRow& other)
    : m_bRemoved(FALSE), m_nCells(0), m_nStart(0), m_nEnd(0)
{
    *this = other;
}

// The arrays are copied element by element, as the class library's CArray has no copy assignment;
// a row assigned to itself stays unchanged.
COleRichEditCtrl::CRtfTableRow& COleRichEditCtrl::CRtfTableRow::operator=(const CRtfTableRow& other)
{
    if (&other == this)
        return *this;
    m_bRemoved = other.m_bRemoved;
    m_nCells = other.m_nCells;
    m_rightBorders.RemoveAll();
    for (INT_PTR i = 0; i < other.m_rightBorders.GetSize(); ++i)
        m_rightBorders.Add(other.m_rightBorders[i]);
    m_cellTexts.RemoveAll();
    for (INT_PTR i = 0; i < other.m_cellTexts.GetSize(); ++i)
        m_cellTexts.Add(other.m_cellTexts[i]);
    m_strProperties = other.m_strProperties;
    m_nStart = other.m_nStart;
    m_nEnd = other.m_nEnd;
    return *this;
}

// Borders 1000 and 2500 give "\cellx1000\cellx2500" after the properties; each cell text is
// followed by \cell. The answer is always TRUE.
BOOL COleRichEditCtrl::CRtfTableRow::ToRtf(CString& out) const
{
    out.Format("\\trowd%s", static_cast<LPCSTR>(m_strProperties));
    for (INT_PTR i = 0; i < m_rightBorders.GetSize(); ++i)
        out.AppendFormat("\\cellx%ld", static_cast<long>(m_rightBorders[i]));
    out += "\\pard\\intbl";
    // A first cell read from a row without "\intbl" may start with a letter or digit, which
    // would run into the control word.
    if (m_cellTexts.GetSize() > 0 && !m_cellTexts[0].IsEmpty() && isalnum(static_cast<unsigned char>(m_cellTexts[0][0])))
        out += ' ';
    for (INT_PTR i = 0; i < m_cellTexts.GetSize(); ++i) {
        out += m_cellTexts[i];
        out += "\\cell";
    }
    out += "\\row";
    return TRUE;
}

// Fills rows with each complete row of rtf and answers their count: 0 for NULL, -1 for any text
// with \nestcell. Reading stops at the first row lacking a border, a cell end or \row; rows before
// it are kept.
int ParseTableRows(const char* rtf, CRtfTableRowArray& rows)
{
    rows.RemoveAll();
    if (rtf == NULL)
        return 0;
    const int nLength = static_cast<int>(strlen(rtf));
    if (strstr(rtf, "\\nestcell") != NULL)
        return -1;

    int nPos = 0;
    for (;;) {
        const int nStart = FindRtfText(rtf, nLength, "\\trowd", nPos);
        if (nStart < 0)
            break;
        COleRichEditCtrl::CRtfTableRow row;
        row.m_nStart = nStart;
        nPos = nStart;

        const int nFirstBorder = FindRtfText(rtf, nLength, "\\cellx", nPos);
        if (nFirstBorder < 0)
            break;
        // The properties are the text after the six characters of \trowd up to the first \cellx.
        row.m_strProperties = CString(rtf + nStart + 6, nFirstBorder - nStart - 6);
        nPos = nFirstBorder;

        // The borders end at the row's "\intbl"; a row written without it (as the control
        // writes them) ends its borders where its first cell ends.
        // (Searched only up to the first cell's end: the whole rest of the text for each row
        // would cost the square of the rows.)
        const int nFirstCellEnd = FindRtfCellEnd(rtf, nLength, nPos);
        const int nIntbl = FindRtfText(rtf, nFirstCellEnd < 0 ? nLength : nFirstCellEnd, "\\intbl", nPos);
        const int nLimit = nIntbl >= 0 ? nIntbl : nFirstCellEnd;
        if (nLimit < 0)
            break;
        for (;;) {
            const int c = FindRtfText(rtf, nLimit, "\\cellx", nPos);
            if (c < 0)
                break;
            nPos = c + 6;
            long nValue = 0;
            // Digits stop adding to the value once it reaches 100000000, so a long run cannot
            // overflow a long; they are still skipped.
            while (nPos < nLength && rtf[nPos] >= '0' && rtf[nPos] <= '9') {
                if (nValue < 100000000)
                    nValue = nValue * 10 + (rtf[nPos] - '0');
                ++nPos;
            }
            row.m_nCells++;
            row.m_rightBorders.Add(static_cast<int>(nValue));
        }

        // The cells: each runs to its "\cell"; a "\cellx" inside one (a nested row) counts
        // one level deeper.
        bool bComplete = true;
        int nNextBorder = FindRtfText(rtf, nLength, "\\cellx", nPos);   // kept while ahead of the position
        while (row.m_cellTexts.GetSize() < row.m_nCells) {
            const int nCellStart = nPos;
            int nDepth = 1;
            int m = -1;
            bool bEnded = false;
            // Depth 1 is the cell itself: a border before the next cell end opens a nested level,
            // a cell end closes one, and the end that brings the depth to 0 is left in m.
            while (nDepth > 0) {
                const int e = FindRtfCellEnd(rtf, nLength, nPos);
                if (nNextBorder >= 0 && nNextBorder < nPos)
                    nNextBorder = FindRtfText(rtf, nLength, "\\cellx", nPos);
                const int x = nNextBorder;
                if (e < 0) {
                    bEnded = true;
                    break;
                }
                if (x >= 0 && x < e) {
                    ++nDepth;
                    m = x;
                } else {
                    --nDepth;
                    m = e;
                }
                nPos = m + 1;
            }
            if (bEnded) {
                // Cells not terminated before the end of the text: the row is incomplete.
                bComplete = false;
                break;
            }
            row.m_cellTexts.Add(WithoutParagraphMarks(rtf + nCellStart, m - nCellStart));
            // Skips the five characters of \cell.
            nPos = m + 5;
        }
        if (!bComplete)
            break;

        const int nRow = FindRtfText(rtf, nLength, "\\row", nPos);
        if (nRow < 0)
            break;
        // The row's span ends after the four characters of \row; the next row is looked for from
        // there.
        row.m_nEnd = nRow + 4;
        rows.Add(row);
        nPos = nRow;
    }
    return static_cast<int>(rows.GetSize());
}

// Each border is the running sum of widths: 1000 and 1500 give \cellx1000 and \cellx2500, and NULL
// widths put every border at 0. Cell (r, c) takes texts[r * nCols + c], so with 3 columns cell (1,
// 2) takes texts[5].
void BuildTableRtf(int nRows, int nCols, const int* widths, const CStringArray& texts, CString& out)
{
    out = "{\\rtf1"
          "\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
          "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
          "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20";
    for (int r = 0; r < nRows; ++r) {
        out += "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3";
        long nRight = 0;
        for (int c = 0; c < nCols; ++c) {
            nRight += widths != NULL ? widths[c] : 0;
            out.AppendFormat("\\cellx%ld", nRight);
        }
        out += "\\pard\\intbl";
        for (int c = 0; c < nCols; ++c) {
            const INT_PTR i = static_cast<INT_PTR>(r) * nCols + c;
            // A missing or empty text leaves the cell empty; a text gets a leading space so it
            // cannot run into the control word before it.
            if (i < texts.GetSize() && !texts[i].IsEmpty())
                out.AppendFormat(" %s%s", static_cast<LPCSTR>(texts[i]), "\\cell");
            else
                out += "\\cell";
        }
        out += "\\row";
    }
    // A paragraph follows the last row before the document closes.
    out += "\\par}";
}
