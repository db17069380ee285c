#pragma once

#include <string>
#include <vector>

// Builds the body of an RTF document from paragraphs and simple tables, in the form that Wine's
// rich edit and word processors both read: rows as \trowd ... \pard\intbl <cell>\cell ... \row,
// a table always ended by \pard (a \par right after \row hangs the rich edit) and begun, after a
// paragraph, by a small empty paragraph of default format (the rich edit gives the rows the
// format of the paragraph before them); bytes above 127 as \'hh. Texts are Windows-1252.
class CRtfWriter
{
public:
    CRtfWriter();

    // Plain text as RTF: '\', '{', '}' escaped, bytes above 127 as \'hh, line breaks as \line.
    static std::string Escape(const std::string& strText);
    // An RTF fragment kept as it is, except bytes above 127 (\'hh) and line breaks (\line).
    static std::string EncodeFragment(const std::string& strRtf);
    // Twips of a length in cm.
    static int CmToTwips(double dCm);
    // Writes a whole file anew under a name the program makes (result documents, protocols,
    // temporary files): a link under the name is replaced, never written through
    // (CFileReplacer). False, and the file as it was, when it cannot be written.
    static bool SaveFile(const char* pszPath, const std::string& strData);

    // Opens a table with one column per width (cm, each > 0); an open table is ended first.
    void BeginTable(const std::vector<double>& widthsCm);
    // Cell borders of the rows begun from now on; every table starts with borders.
    void SetBorders(bool bBorders) { m_bBorders = bBorders; }
    bool InTable() const { return !m_cellRight.empty(); }
    // One cell of the current row, an RTF fragment; a row ends after its last cell.
    void AddCell(const std::string& strRtf);
    // Pads a begun row with empty cells and ends the table; nothing when none is open.
    void EndTable();
    // One paragraph: formatting words (e.g. "\b\fs28") and RTF text; ends an open table first.
    void AddParagraph(const std::string& strFormat, const std::string& strRtf);
    // RTF as it is; ends an open table first.
    void AppendRaw(const std::string& strRtf);

    const std::string& Body() const { return m_strBody; }
    void Clear();

private:
    std::string m_strBody;
    std::vector<int> m_cellRight;   // right edge of each column of the open table, twips
    size_t m_nCell;                 // cells written in the current row
    bool m_bBorders;
    bool m_bFirstRow;               // no row of the open table written yet
    bool m_bAfterTable;             // the body ends with a table
};
