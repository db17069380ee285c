#pragma once

#include <string>
#include <vector>

// Builds a result document in RTF: Windows-1252 text, German, one font and colour numbering for
// the whole document (Arial \f0, Symbol \f1, Times New Roman \f2, Courier New
// \f3; colours 1 black, 2 blue, 3 formula blue, 4 red, 5 green), the numbering of the output
// template, so that RTF bodies written on the template are appended without renumbering.
// Tables are written in the form the rich-edit control reads: rows of "\pard\intbl" cells and a
// "\pard" after the last row.
class CRtfDocument
{
public:
    CRtfDocument();

    // Page header: program name at the left, title in the middle, version at the right.
    void SetPageHeader(const std::string& strName, const std::string& strTitle, const std::string& strVersion);

    // Texts are plain text unless the name says RTF; plain text is escaped here.
    void Title(const std::string& strText);
    void Heading(const std::string& strText);
    void SubHeading(const std::string& strText);
    void Paragraph(const std::string& strText);
    void ParagraphRtf(const std::string& strRtf);
    void Warning(const std::string& strText);          // red, for a proof that fails

    // Table: column widths in cm; alignment per column 'l', 'c' or 'r' ("" = all left).
    // Cells are RTF fragments (use Esc for plain text).
    void BeginTable(const std::vector<double>& widthsCm, const std::string& strAlign = std::string());
    void HeaderRow(const std::vector<std::string>& cells);
    void Row(const std::vector<std::string>& cells);
    void EndTable();

    // A complete RTF text (as the output template writes it) without its header groups and
    // its final brace; a text that is no complete RTF is appended as it is.
    void AppendBody(const std::string& strRtf);
    // An enhanced metafile, centred, scaled to the width in cm (height by its aspect).
    void Picture(const std::vector<unsigned char>& emf, double dWidthCm);
    void PageBreak();

    std::string Text() const;
    // Writes the document whole in the file's place (WriteFileReplacing: a link under the name is
    // replaced); false when it cannot be written, and *pstrNote (when given) then says where the
    // last whole content of a file torn on the way lies, or why it was not written in place, and
    // *pstrReason (when given) why it could not be written, where the note does not.
    bool Save(const std::string& strPath, std::string* pstrNote = nullptr, std::string* pstrReason = nullptr) const;

    static std::string Esc(const std::string& strText);
    static std::string Greek(const char* pszSymbolLetters);         // "g" gives gamma, as \u947?
    static std::string Sub(const std::string& strRtf);
    static std::string Num(double d, int nDigits);                  // "-0.00" written as "0.00"
    static std::string ExtractBody(const std::string& strRtf);

private:
    void CloseTableIfOpen();

    std::string m_strHeader;
    std::string m_strBody;
    std::string m_strRowDef;      // row definition of the open table, empty when none is open
    std::string m_strAlign;
};
