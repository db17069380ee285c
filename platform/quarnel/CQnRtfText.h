#pragma once

#include <string>

// Reads RTF as far as the output needs it: where a document's header ends and its body begins,
// the colours a body refers to, and the colour table.
class CQnRtfText
{
public:
    // True when the text (after white space) begins with "{\rtf".
    static bool IsDocument(const std::string& strRtf);
    // Splits a complete document: the header runs from the start up to the body (the header
    // groups such as the font, colour and style tables, "\*" destinations and document
    // formatting); the body runs up to the brace that closes the document. The first paragraph
    // word, table row, section word, other group or text begins the body. False when the text
    // is not a document.
    static bool Split(const std::string& strDocument, std::string& strHeader, std::string& strBody);
    // The highest colour-table index the text refers to (\cf, \cb, \highlight, cell and border
    // colours); 0 when none.
    static int HighestColour(const std::string& strRtf);
    // The header with its colour table cut after entry nLast (the entry before the first ';' is
    // entry 0); unchanged when the table has no more entries.
    static std::string CutColourTable(const std::string& strHeader, int nLast);
};
