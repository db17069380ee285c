/*
 * Builds RTF test texts of two kinds: documents that repeat one fragment after a head holding a
 * colour table, and a catalogue of table rows, each with the text the control should show, its
 * picture count and what the control does with the row as it is. Small helpers write border lists
 * (\cellx), cells that also append their visible text to a string, and nested table properties.
 * RtfTableShapes combines these into named shapes. RtfTableDocument and RtfTableDocumentText join
 * the bodies and the texts of the same shapes between the same two paragraphs, so a document and
 * its expected text stay in step.
 */
#include "RtfTestTexts.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// The colour table starts with an empty entry, so the one colour given is number 1, which the
// formula parts select with \cf1.
const char kHead[] = "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}";

// A count of zero or less yields the head and the closing brace only, a document with no body.
std::string Repeated(const char* pszPart, int nTimes)
{
    std::string strText = kHead;
    for (int i = 0; i < nTimes; ++i)
        strText += pszPart;
    return strText + "}";
}
}

std::string RtfWithFormulas(int nFormulas)
{
    // Each part switches to colour 1, writes "a=1", switches back to colour 0 and ends the
    // paragraph; three formulas give three paragraphs.
    return Repeated("\\cf1 a=1\\cf0\\par ", nFormulas);
}

std::string RtfWithGroups(int nGroups)
{
    // With the colour table's group and the whole text's group, the document holds nGroups + 2
    // groups.
    return Repeated("{x}\\line ", nGroups);
}

namespace
{
// Values become right edges in twips in the order given, without sorting, so falling or negative
// edges pass through unchanged; {1000, 2000} gives "\cellx1000\cellx2000".
std::string Borders(std::initializer_list<int> rights)
{
    std::string strBorders;
    for (int nRight : rights)
        strBorders += "\\cellx" + std::to_string(nRight);
    return strBorders;
}

// n cells "c0" ... of the given end word, and their text.
std::string Cells(int n, const char* pszEnd, std::string* pText)
{
    // pText is appended to and never cleared. With n = 2 and "\cell", this returns "c0\cell
    // c1\cell " and adds "c0c1".
    std::string strCells;
    for (int i = 0; i < n; ++i) {
        strCells += "c" + std::to_string(i) + pszEnd + " ";
        *pText += "c" + std::to_string(i);
    }
    return strCells;
}

std::string NestedBorders(std::initializer_list<int> rights)
{
    // Nested row properties go in an ignorable destination closed by \nestrow, followed by a
    // {\nonesttables\par} group; callers place this after the nested cells it describes.
    return "{\\*\\nesttableprops\\trowd" + Borders(rights) + "\\nestrow}{\\nonesttables\\par}";
}

// A metafile picture group, 100 x 100, shown 567 twips square; the shape that uses it counts one
// picture.
const char kPicture[] = "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal567\\pichgoal567 "
                        "010009000003220000000000050000000000050000000b0200000000030000000000}";
}

std::vector<SRtfTableShape> RtfTableShapes()
{
    // Short aliases keep each catalogue entry compact.
    const ERtfRawTable kRead = ERtfRawTable::kRead, kTextLost = ERtfRawTable::kTextLost;
    const ERtfRawTable kEnded = ERtfRawTable::kProgramEnded, kStalled = ERtfRawTable::kStalled;
    // Row headers with two borders, with one border, and an outer row 4000 wide that holds nested
    // rows; each ends in \pard\intbl so the following text lies in a cell.
    const std::string strRow2 = "\\trowd" + Borders({ 1000, 2000 }) + "\\pard\\intbl ";
    const std::string strRow1 = "\\trowd" + Borders({ 1000 }) + "\\pard\\intbl ";
    const std::string strOuter = "\\trowd" + Borders({ 4000 }) + "\\pard\\intbl ";
    std::string strWide, strNestedWide, strFull;
    std::string strWideBorders = "\\trowd", strFullBorders = "\\trowd";
    // 70 borders in steps of 100 twips, for the nested wide row; the next loop makes 64, from 100
    // to 6400.
    for (int i = 1; i <= 70; ++i)
        strWideBorders += "\\cellx" + std::to_string(i * 100);
    for (int i = 1; i <= 64; ++i)
        strFullBorders += "\\cellx" + std::to_string(i * 100);
    // Seventy cells against strRow1's single border; strWide receives "c0c1...c69".
    const std::string strWideRow = strRow1 + Cells(70, "\\cell", &strWide) + "\\row";
    // Seventy \nestcell cells at level 2 inside the outer cell, then nested properties with all 70
    // borders, then the outer cell "B" at level 1; its expected text is strNestedWide followed by
    // "B".
    const std::string strNestedWideRow = strOuter + "\\itap2 " + Cells(70, "\\nestcell", &strNestedWide) +
                                         "{\\*\\nesttableprops" + strWideBorders +
                                         "\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\itap1 B\\cell\\row";
    const std::string strFullRow = strFullBorders + "\\pard\\intbl " + Cells(64, "\\cell", &strFull) + "\\row";
    // Each entry gives its name, body, expected text, picture count and what the control does with
    // it as it is.
    return {
        { "well-formed row", strRow2 + "A\\cell B\\cell\\row", "AB", 0, kRead },
        { "well-formed nested table",
          strOuter + "A\\par\\itap2 X\\nestcell Y\\nestcell" + NestedBorders({ 1000, 2000 }) + "\\pard\\intbl\\itap1 B\\cell\\row",
          "AXYB", 0, kRead },
        { "row without borders", "\\trowd\\pard\\intbl A\\cell B\\cell C\\cell\\row", "ABC", 0, kRead },
        { "borders that fall or lie left of the margin", "\\trowd" + Borders({ 2000, -500, 1000 }) + "\\pard\\intbl A\\cell B\\cell C\\cell\\row",
          "ABC", 0, kRead },
        { "cell and row ends outside rows", "\\pard A\\cell B\\cell\\row C\\nestcell\\nestrow D\\par ", "ABCD", 0, kRead },
        { "four cells, two borders", strRow2 + "A\\cell B\\cell C\\cell D\\cell\\row", "ABCD", 0, kEnded },
        { "four empty cells, two borders", strRow2 + "\\cell\\cell\\cell\\cell\\row", "", 0, kEnded },
        { "three cells, two borders", strRow2 + "A\\cell B\\cell C\\cell\\row", "ABC", 0, kTextLost },
        { "rows of two cells, one border", strRow1 + "A\\cell B\\cell\\row" + strRow1 + "C\\cell D\\cell\\row", "ABCD", 0, kTextLost },
        { "second row of more cells without its own borders", strRow2 + "A\\cell B\\cell\\row\\intbl C\\cell D\\cell E\\cell\\row",
          "ABCDE", 0, kTextLost },
        { "row after the table's end with the borders of the row before",
          strRow2 + "A\\cell B\\cell\\row\\pard\\intbl C\\cell D\\cell E\\cell\\row", "ABCDE", 0, kTextLost },
        { "borders defined anew inside the row", strRow2 + "A\\cell\\trowd" + Borders({ 3000 }) + " B\\cell\\row", "AB", 0, kTextLost },
        { "text after the last cell", strRow2 + "A\\cell B\\cell C\\row", "ABC", 0, kTextLost },
        { "blank after the last cell", strRow1 + "A\\cell  \\row", "A ", 0, kTextLost },
        // The control gives a picture as a blank in its text.
        { "picture after the last cell", strRow1 + "A\\cell" + kPicture + "\\row", "A ", 1, kTextLost },
        { "64 cells, 64 borders", strFullRow, strFull, 0, kTextLost },
        { "70 cells, one border", strWideRow, strWide, 0, kEnded },
        { "nested row of 70 cells and 70 borders", strNestedWideRow, strNestedWide + "B", 0, kEnded },
        { "nested row of more cells than borders",
          strOuter + "A\\par\\itap2 X\\nestcell Y\\nestcell Z\\nestcell W\\nestcell" + NestedBorders({ 1000, 2000 }) +
              "\\pard\\intbl\\itap1 B\\cell\\row",
          "AXYZWB", 0, kEnded },
        { "borders defined inside a nested row",
          strOuter + "\\itap2\\trowd" + Borders({ 500 }) + " X\\nestcell Y\\nestcell Z\\nestcell\\nestrow\\itap1 B\\cell\\row", "XYZB",
          0, kEnded },
        { "nested row with text after its last cell",
          strOuter + "\\itap2 X\\nestcell Y" + NestedBorders({ 1000 }) + "\\pard\\intbl\\itap1 B\\cell\\row", "XYB", 0, kTextLost },
        { "cells without a row end", strRow2 + "A\\cell B\\cell\\pard ", "AB", 0, kTextLost },
        { "table paragraph after the last row", strRow1 + "A\\cell\\row\\pard\\intbl B\\par ", "AB", 0, kTextLost },
        { "nested row left open", strOuter + "\\itap2 X\\nestcell\\itap1 B\\cell\\row", "XB", 0, kTextLost },
        { "three levels at once, left open",
          strOuter + "\\itap3 X\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}\\pard\\intbl\\itap1 B\\cell\\row", "XB", 0,
          kTextLost },
        { "level 0 inside a row", strRow1 + "A\\cell\\itap0\\pard B\\par ", "AB", 0, kTextLost },
        { "text after a row that the next never continues", strRow1 + "A\\cell\\row\\trowd\\cellx1000 B\\par ", "AB", 0, kTextLost },
        { "paragraph after a row that the next never continues", strRow1 + "A\\cell\\row\\trowd\\cellx1000\\par B\\par ", "AB", 0,
          kEnded },
        { "text after a row, then the next row's cells", strRow2 + "A\\cell\\row\\trowd" + Borders({ 1000, 2000 }) + " C\\cell D\\cell\\row",
          "ACD", 0, kRead },
        { "cells after a row and level 0", strRow1 + "A\\cell\\row\\itap0 B\\cell C\\cell\\row", "ABC", 0, kTextLost },
        { "row begun after an ended row and a paragraph", strRow2 + "A\\cell\\row\\trowd\\cellx900\\cellx1800\\par B\\cell\\row",
          "AB", 0, kStalled },
        { "table paragraph after a row and a paragraph", strRow2 + "A\\cell B\\cell\\row\\par\\intbl C\\cell\\row", "ABC", 0, kStalled },
        { "nested row ending the table, then a paragraph", "\\pard\\intbl" + NestedBorders({ 1000, 2000 }) + "\\par\\row", "", 0,
          kStalled },
        { "two million levels", "\\pard\\intbl\\itap2000000 X\\nestcell\\nestrow ", "X", 0, kStalled },
        { "level 0 between rows, in a group, then cells", "\\intbl {\\nestrow \\itap0 L\\intbl \\cellx3165\\nestrow}X \\cell Y",
          "LX Y", 0, kTextLost },
        // Last: the rest of the document stands in its group.
        { "row left open in a group left open", strRow1 + "A\\cell{\\b B", "AB", 0, kTextLost },
    };
}

std::string RtfTableDocument(const std::vector<SRtfTableShape>& shapes)
{
    // Code page 1252, one Arial font, size 10 points (\fs20 counts half-points), then the
    // paragraph "vorher"; each shape's body follows the one before with nothing between them.
    std::string strRtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 vorher\\par ";
    for (const SRtfTableShape& shape : shapes)
        strRtf += shape.strBody;
    // \pard leaves any table paragraph state before "nachher".
    return strRtf + "\\pard nachher\\par}";
}

std::string RtfTableDocumentText(const std::vector<SRtfTableShape>& shapes)
{
    // The expected text carries no paragraph ends, like each shape's strText; the well-formed row
    // alone gives "vorherABnachher".
    std::string strText = "vorher";
    for (const SRtfTableShape& shape : shapes)
        strText += shape.strText;
    return strText + "nachher";
}
