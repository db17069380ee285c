/*
 * Builds a rich-text test document in one string. It starts with a header holding a font table and
 * a colour table. Then come fifty sections, each a bold heading, forty copies of one line of text
 * and ten coloured formula lines. The variable names in each section carry the section number.
 */
#include "FiftyPageDocument.h"

std::string MakeFiftyPageDocument()
{
    std::string doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                      "{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
                      "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\pard\\f0\\fs20 ";
    const std::string strLine = "Die Bemessung folgt den Regeln der Norm; der Nachweis wird f\\'fcr jede Lage gef\\'fchrt.\\par ";
    for (int page = 0; page < 50; ++page) {
        const std::string p = std::to_string(page);
        doc += "{\\b\\fs28 Abschnitt " + std::to_string(page + 1) + "}\\par ";
        for (int line = 0; line < 40; ++line)
            doc += strLine;
        // Example for page 3: the heading reads "Abschnitt 4" and the lines read "a3 = 4,5" and
        // "b3 = a3 * 2 + 1". Each formula switches to colour 2 of the table and back to colour 0
        // before its unit.
        doc += "Werte: \\cf2 a" + p + " = " + std::to_string(page + 1) + ",5\\cf0  kN\\par "
               "\\cf2 b" + p + " = a" + p + " * 2 + 1 = 0.00\\cf0\\par "
               "\\cf2 c" + p + " = b" + p + " / 3 = 0.00\\cf0  kN\\par "
               "\\cf2 d" + p + " = c" + p + " + a" + p + " = 0.00\\cf0\\par "
               "\\cf2 e" + p + " = 2.25\\cf0  m\\par "
               "\\cf2 f" + p + " = e" + p + " * d" + p + " = 0.0\\cf0\\par "
               "\\cf2 g" + p + " = f" + p + " - 1 = 0.0\\cf0\\par "
               "\\cf2 h" + p + " = g" + p + " / 2 = 0.000\\cf0\\par "
               "\\cf2 a" + p + " * e" + p + " = 0.00\\cf0\\par "
               "\\cf2 k" + p + " = 12\\cf0\\par ";
    }
    return doc + "\\par}";
}
