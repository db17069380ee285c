// Header and body of RTF documents, colours used and the cut colour table.
#include "CQnRtfText.h"

#include <gtest/gtest.h>

namespace {

// Checks CQnRtfText's three helpers against tables of cases. Split cuts an RTF document into a
// header and a body: the header runs from the start, leading spaces included, through the header
// groups and header control words. The body starts at the first body control word, text or group,
// and stops before the document's final brace. HighestColour finds the highest colour index a body
// refers to, and CutColourTable drops the colour-table entries after a given index. Each case's
// pszWhy labels its failure trace.
TEST(CQnRtfTextTest, SplitsDocumentsIntoHeaderAndBody)
{
    struct Case
    {
        const char* pszDocument;
        const char* pszHeader;
        const char* pszBody;
        // Names the case in the trace of a failed expectation.
        const char* pszWhy;
    };
    // The header keeps the space that ends its last control word, so in "text first" the body
    // begins exactly at "Text". A document without its closing brace still splits, with the body
    // running to the end. After \bin8 the next eight bytes are raw data under the RTF rule for
    // \binN, so those braces do not end the group.
    const Case kCases[] = {
        { "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\paperw11906 \\pard x\\par\r\n}",
          "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\paperw11906 ", "\\pard x\\par\r\n",
          "template" },
        { "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}}\r\n{\\colortbl;}\r\n"
          "{\\*\\generator Wine Riched20 2.0;}\r\n\\viewkind4 \\pard K\\'f6rper\\par\r\n}",
          "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}}\r\n{\\colortbl;}\r\n"
          "{\\*\\generator Wine Riched20 2.0;}\r\n\\viewkind4 ",
          "\\pard K\\'f6rper\\par\r\n", "rich edit's stream-out" },
        { "{\\rtf1{\\info{\\title T}}\\sectd \\pard\\plain a{\\b b}\\par}", "{\\rtf1{\\info{\\title T}}",
          "\\sectd \\pard\\plain a{\\b b}\\par", "section first" },
        { "{\\rtf1\\ansi Text}", "{\\rtf1\\ansi ", "Text", "text first" },
        { "{\\rtf1\\ansi {\\b fett}}", "{\\rtf1\\ansi ", "{\\b fett}", "a group of the body" },
        { "  {\\rtf1{\\fonttbl{\\f0 A;}}}", "  {\\rtf1{\\fonttbl{\\f0 A;}}", "", "empty body" },
        { "{\\rtf1 \\pard a\\{b\\}\\par", "{\\rtf1 ", "\\pard a\\{b\\}\\par", "not closed" },
        { "{\\rtf1{\\*\\bin8 }}}}}}}}}\\pard x}", "{\\rtf1{\\*\\bin8 }}}}}}}}}", "\\pard x", "binary data" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        // Filled with "-" so the check after the failing calls can show that a failed Split leaves
        // both outputs untouched.
        std::string strHeader = "-";
        std::string strBody = "-";
        ASSERT_TRUE(CQnRtfText::Split(c.pszDocument, strHeader, strBody));
        EXPECT_EQ(c.pszHeader, strHeader);
        EXPECT_EQ(c.pszBody, strBody);
    }
    std::string strHeader = "-";
    std::string strBody = "-";
    // A body with no opening "{\rtf" group fails, as does an empty string.
    EXPECT_FALSE(CQnRtfText::Split("\\pard x\\par", strHeader, strBody));
    EXPECT_FALSE(CQnRtfText::Split("", strHeader, strBody));
    EXPECT_EQ("-", strHeader);
    EXPECT_EQ("-", strBody);
}

TEST(CQnRtfTextTest, HighestColourOfTheBody)
{
    EXPECT_EQ(0, CQnRtfText::HighestColour("\\pard x\\par"));
    // Both \cf2 and \cf1 appear, and the higher one, 2, is the answer.
    EXPECT_EQ(2, CQnRtfText::HighestColour("\\ql\\cf2 a = 1\\cf1  m"));
    // Background (\cb) and highlight indexes count too, so 12 wins over 2 and 5.
    EXPECT_EQ(12, CQnRtfText::HighestColour("\\cf2 x \\cb5 y\\highlight12 z"));
    // A cell's shading pattern colour also counts.
    EXPECT_EQ(4, CQnRtfText::HighestColour("\\clcbpat4\\cellx100"));
    // "\\\\cf9" is an escaped backslash followed by plain text, and \cfx and a bare \cf carry no
    // number, so none of them counts.
    EXPECT_EQ(0, CQnRtfText::HighestColour("\\\\cf9 \\cfx \\cf"));
}

TEST(CQnRtfTextTest, CutsTheColourTableAfterAnEntry)
{
    // The table holds the empty auto entry (index 0), then entries 1, 2 and 3.
    const std::string strHeader = "{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;"
                                  "\\red7\\green13\\blue255;}\\paperw11906 ";
    // Cutting after 2 removes only the \red7 entry and keeps the closing brace and what follows.
    EXPECT_EQ("{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\paperw11906 ",
              CQnRtfText::CutColourTable(strHeader, 2));
    // An index at or beyond the last entry leaves the header unchanged.
    EXPECT_EQ(strHeader, CQnRtfText::CutColourTable(strHeader, 3));
    EXPECT_EQ(strHeader, CQnRtfText::CutColourTable(strHeader, 9));
    // A header without a colour table comes back as it is.
    EXPECT_EQ("{\\rtf1 ", CQnRtfText::CutColourTable("{\\rtf1 ", 2));
}

} // namespace
