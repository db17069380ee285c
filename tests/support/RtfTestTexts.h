#pragma once

#include <string>
#include <vector>

// RTF texts of many formulas or groups, for the bounds within which a position reads its text;
// table rows of every shape the rich-edit control cannot read as they are.

// n formulas "a=1" in the formula colour (colour 1 of the table), each in a paragraph of its own.
std::string RtfWithFormulas(int nFormulas);
// n groups "{x}", each followed by a line break (a position does not read more than 10,000
// characters without one), after the colour table (whose group counts too, as does the whole
// text's).
std::string RtfWithGroups(int nGroups);

// What the rich-edit control does with a table's RTF as it is.
enum class ERtfRawTable
{
    kRead,           // shows all its text
    kTextLost,       // shows only some of it
    kProgramEnded,
    kStalled,
};
// A table in RTF, the text the control shows of it once prepared (without cell, row and
// paragraph ends), its pictures, and what the control does with it as it is.
struct SRtfTableShape
{
    const char* pszName;
    std::string strBody;
    std::string strText;
    int nPictures;
    ERtfRawTable raw;
};
// Rows that end the control's program, stall it or lose text when it reads them as they are
// (more cells than borders, rows left open, text between rows, deep nesting...), and others.
std::vector<SRtfTableShape> RtfTableShapes();
// An RTF document of the bodies between the paragraphs "vorher" and "nachher", and its text.
std::string RtfTableDocument(const std::vector<SRtfTableShape>& shapes);
std::string RtfTableDocumentText(const std::vector<SRtfTableShape>& shapes);
