// The colour, font and style tables of RTF texts and the merge of a document into the output
// template.
#include <gtest/gtest.h>

#include <afx.h>

#include <string>

#include "CRtfStreamBuffer.h"
#include "CTestFolder.h"
#include "CVexaRichEditText.h"
#include "FormulaFixtures.h"
#include "RaisesInvalidArg.h"
#include "RtfTables.h"

namespace
{
// True when strPart occurs anywhere in str; an empty strPart is always found, since find returns 0
// for it.
bool Contains(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

// Fonts numbered 0, 2 and 5 with Symbol as 5, a colour table whose entry 0 is empty and whose
// entry 2 is RGB(7, 13, 255), and two styles: the merge tests map the document's numbers onto
// these.
const char kTemplate[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f2\\froman Times New Roman;}{\\f5\\froman\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
    "{\\stylesheet{\\s0\\f0 Normal;}{\\s1\\b heading 1;}}\r\n\\pard\\par\r\n}\r\n";
}

TEST(RtfTablesTest, ColourTable)
{
    CRtfStreamBuffer buffer;
    FillBuffer(buffer, "{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\cf2 x}");
    CArray<COLORREF, COLORREF> colours;
    // The empty first entry counts as a colour, read as black, so three entries come back for two
    // written colours.
    ReadColourTable(buffer, colours);
    ASSERT_EQ(3, colours.GetSize());
    EXPECT_EQ(RGB(0, 0, 0), colours[0]);
    EXPECT_EQ(RGB(0, 0, 0), colours[1]);
    EXPECT_EQ(RGB(7, 13, 255), colours[2]);
    EXPECT_EQ(2, FindColourIndex(buffer, RGB(7, 13, 255)));
    // A colour the table lacks gives 1, the first entry after the empty one, not -1.
    EXPECT_EQ(1, FindColourIndex(buffer, RGB(1, 2, 3)));

    CVexaRichEditText::CRtfColorTable table;
    int nStart = -1;
    int nEnd = -1;
    table.ParseTable(buffer, "\\colortbl", nStart, nEnd);
    ASSERT_EQ(3, table.GetCount());
    EXPECT_EQ(CString("default"), table.GetKey(0));
    EXPECT_EQ(CString("\\red7\\green13\\blue255"), table.GetKey(2));
    EXPECT_EQ(2, table.GetNumber(2));
    EXPECT_EQ(3, table.NextFreeNumber());
    // "{\\rtf1{" is seven characters, so nStart is the backslash of "\\colortbl" inside the group,
    // and nEnd lies one past the table's closing brace.
    EXPECT_EQ(7, nStart);
    EXPECT_EQ('}', BufferText(buffer)[static_cast<size_t>(nEnd - 1)]);
    EXPECT_TRUE(RaisesInvalidArg([&] { table.GetKey(3); }));
    EXPECT_TRUE(RaisesInvalidArg([&] { table.GetNumber(-1); }));
    CString strWritten;
    table.WriteTable(strWritten);
    // The written table runs from the control word to the closing brace, as the parsed span does;
    // the empty entry comes out as a space before its semicolon.
    EXPECT_EQ(CString("\\colortbl  ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"), strWritten);

    // Without a table nothing is read.
    FillBuffer(buffer, "{\\rtf1 x}");
    // The array held three colours before; reading a text without a table empties it.
    ReadColourTable(buffer, colours);
    EXPECT_EQ(0, colours.GetSize());
    CVexaRichEditText::CRtfColorTable none;
    none.ParseTable(buffer, "\\colortbl", nStart, nEnd);
    EXPECT_EQ(-1, nStart);
    EXPECT_EQ(-1, nEnd);
}

TEST(RtfTablesTest, FontAndStyleTables)
{
    CRtfStreamBuffer buffer;
    FillBuffer(buffer, "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman{\\*\\panose 05050102010706020507}Symbol;}"
                       "{\\f3 Arial;}{\\f4 Arial;}}{\\stylesheet{\\s0 Normal;}{\\s3\\b  \\'dcberschrift ;}}\\f1 x}");
    CVexaRichEditText::CRtfFontTable fonts;
    int nStart = -1;
    int nEnd = -1;
    fonts.ParseTable(buffer, "\\fonttbl", nStart, nEnd);
    // The panose group is no part of a name, and each repeated name gets one more underscore than
    // the last: Arial, Arial_, Arial__.
    ASSERT_EQ(4, fonts.GetCount());
    EXPECT_EQ(CString("Arial"), fonts.GetKey(0));
    EXPECT_EQ(CString("Symbol"), fonts.GetKey(1));
    EXPECT_EQ(CString("Arial_"), fonts.GetKey(2));
    EXPECT_EQ(CString("Arial__"), fonts.GetKey(3));
    EXPECT_EQ(3, fonts.GetNumber(2));
    // Numbers 0, 1, 3 and 4 are taken, so the smallest free one is 2, not the count.
    EXPECT_EQ(2, fonts.NextFreeNumber());
    EXPECT_EQ(1, fonts.Lookup("Symbol"));
    EXPECT_EQ(-1, fonts.Lookup("Courier"));
    // Here nEnd itself is the font table's closing brace, where in the colour test it was nEnd -
    // 1.
    EXPECT_EQ('}', BufferText(buffer)[static_cast<size_t>(nEnd)]);
    // The entry is stored under the number given, so its "\\f7" is rewritten as "\\f2" and it
    // becomes entry 4.
    EXPECT_EQ(4, fonts.AddEntry(fonts.NextFreeNumber(), "{\\f7 Courier;}", "Courier"));
    EXPECT_EQ(CString("{\\f2 Courier;}"), fonts.GetEntry(4));

    CVexaRichEditText::CRtfStyleTable styles;
    styles.ParseTable(buffer, "\\stylesheet", nStart, nEnd);
    ASSERT_EQ(2, styles.GetCount());
    EXPECT_EQ(CString("Normal"), styles.GetKey(0));
    // The hex escape is read as the byte 0xDC and the spaces around the name are dropped.
    EXPECT_EQ(CString("\xdc" "berschrift"), styles.GetKey(1));
    EXPECT_EQ(3, styles.GetNumber(1));
    EXPECT_EQ(1, styles.NextFreeNumber());
}

TEST(RtfTablesTest, RenumberingLeavesUnknownNumbersAndTheProtectedTable)
{
    CRtfStreamBuffer buffer;
    const std::string strText = "{\\fonttbl{\\f2 Symbol;}}\\f2 a \\f25 b \\fs24 c \\f2\\f3 d \\\\f2";
    FillBuffer(buffer, strText);
    CArray<int, int> oldNumbers;
    CArray<int, int> newNumbers;
    oldNumbers.Add(2);
    newNumbers.Add(5);
    oldNumbers.Add(3);
    newNumbers.Add(123456);
    // Positions 1 to 21 run from "\\fonttbl" to its entry's closing brace, so the "\\f2" inside
    // the table stays; "\\f25", "\\fs24" and the escaped backslash before "f2" are other words,
    // and 3 takes a six-digit number.
    RenumberControlWords(oldNumbers, newNumbers, "\\f", buffer, 1, 21);
    EXPECT_EQ("{\\fonttbl{\\f2 Symbol;}}\\f5 a \\f25 b \\fs24 c \\f5\\f123456 d \\\\f2", BufferText(buffer));
    // The rewritten text stays one block of the buffer.
    EXPECT_EQ(1, buffer.GetCount());
}

TEST(RtfTablesTest, TheDocumentIsMergedIntoTheTemplate)
{
    CTestFolder folder;
    folder.WriteFile("Vorlage.rtf", kTemplate);
    const std::string strTemplate = folder.Path("Vorlage.rtf");
    const std::string strBody =
        "\\f1 a\\f0  = \\f2\\cf3 rot\\cf2  b \\f25 x [Seitenumbruch] /*S+*/ \\ulwave w\\ulnone  "
        "\\trowd\\cellx1000 \\pard\\intbl y\\cell\\row\r\n\\pard ";
    const std::string strDocument =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}{\\f2 Courier New;}{\\f25 Wingdings;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard " +
        strBody + "\\par\r\n}\r\n";
    // Both forms of the same document must merge to the same marks.
    for (const std::string& strForm : { strDocument, WineFormDocument(strDocument) }) {
        SCOPED_TRACE(strForm);
        CRtfStreamBuffer buffer;
        FillBuffer(buffer, strForm);
        ASSERT_TRUE(MergeRtfTables(strTemplate.c_str(), buffer));
        const std::string strMerged = BufferText(buffer);
        SCOPED_TRACE(strMerged);
        EXPECT_EQ(0u, strMerged.find("{\\*\\generator "));
        EXPECT_FALSE(Contains(strMerged, "\\fonttbl"));
        // The first '}' closes the generator group and none follows: the document's header groups
        // and closing brace are gone.
        EXPECT_EQ(std::string::npos, strMerged.find('}', strMerged.find("}") + 1)) << "only the generator's brace";
        // Symbol is font 5 of the template, the formula colour its colour 2; what the template
        // lacks comes after its own entries.
        EXPECT_TRUE(Contains(strMerged, "\\f5 a"));
        EXPECT_FALSE(Contains(strMerged, "\\f1 a"));
        EXPECT_TRUE(Contains(strMerged, "rot\\cf2 "));
        // Red, which the template lacks, keeps number 3, after the template's entries 0 to 2.
        EXPECT_LT(strMerged.find("\\cf3"), strMerged.find("rot"));
        EXPECT_TRUE(Contains(strMerged, "\\page "));
        EXPECT_TRUE(Contains(strMerged, "\\v S+"));
        EXPECT_FALSE(Contains(strMerged, "\\ulwave"));
        EXPECT_TRUE(Contains(strMerged, "\\trowd\\trkeep"));
        EXPECT_FALSE(Contains(strMerged, "\\viewkind4"));
    }
    // The Part form's own numbering: Courier New and Wingdings get the template's free numbers.
    CRtfStreamBuffer buffer;
    FillBuffer(buffer, strDocument);
    ASSERT_TRUE(MergeRtfTables(strTemplate.c_str(), buffer));
    const std::string strMerged = BufferText(buffer);
    // The template uses 0, 2 and 5, so its free numbers 1 and 3 go to Courier New (f2) and
    // Wingdings (f25) in turn.
    EXPECT_TRUE(Contains(strMerged, "\\f1\\cf3 rot"));
    EXPECT_TRUE(Contains(strMerged, "\\f3 x"));

    // A template that cannot be read leaves the document as it is.
    FillBuffer(buffer, strDocument);
    // MergeRtfTables reports false and the buffer keeps the document byte for byte.
    EXPECT_FALSE(MergeRtfTables(folder.Path("fehlt.rtf").c_str(), buffer));
    EXPECT_EQ(strDocument, BufferText(buffer));
}

TEST(RtfTablesTest, TheOutputMarksAreReplacedInTurnUpToTheTextsEnd)
{
    CTestFolder folder;
    folder.WriteFile("Vorlage.rtf", kTemplate);
    const std::string strTemplate = folder.Path("Vorlage.rtf");
    // Each replacement works on what the one before left: "/*" goes before "*/" is looked for.
    const struct
    {
        std::string strText;
        const char* pszMerged;
    } kCases[] = {
        { "{x*/*/}", "{x*\\v /" },
        { "{x/**/}", "{x\\v \\v0 " },
        { "{a\\ulwav}", "{a\\ulwav" },
        { "\\ulwave \\ulwave\\ulwavex}", "x" },
        { "a\\ulwave", "a" },
        { "{\\trowd}", "{\\trowd\\trkeep" },
        { "\\trowd", "\\trowd\\trkeep" },
        { "x[Seitenumbruch]", "x\\page " },
        { std::string("{a}\0\\trowd}", 11), "{a" },   // the text ends at its first zero byte
        { "", "" },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.strText);
        CRtfStreamBuffer buffer;
        // The terminating zero is copied too, since the merge reads up to the first zero byte.
        buffer.AppendCopy(c.strText.c_str(), static_cast<int>(c.strText.size()) + 1);
        ASSERT_TRUE(MergeRtfTables(strTemplate.c_str(), buffer));
        EXPECT_EQ(c.pszMerged, BufferText(buffer));
        // Whatever the replacements did, the buffer ends as one block.
        EXPECT_EQ(1, buffer.GetCount());
    }
    // An empty buffer becomes an empty text.
    CRtfStreamBuffer empty;
    // With no block at all the merge still succeeds and leaves one block with the empty text.
    ASSERT_TRUE(MergeRtfTables(strTemplate.c_str(), empty));
    EXPECT_EQ(1, empty.GetCount());
    EXPECT_EQ("", BufferText(empty));

    // Renumbering reads up to the first zero byte too, and a word at the very end counts.
    CRtfStreamBuffer buffer;
    // Eleven bytes: "\\f2 a\\f2" is eight, then the zero byte, then a "\\f2" that lies beyond the
    // text.
    const std::string strText("\\f2 a\\f2\0\\f2", 11);
    buffer.AppendCopy(strText.data(), static_cast<int>(strText.size()));
    CArray<int, int> oldNumbers;
    CArray<int, int> newNumbers;
    oldNumbers.Add(2);
    newNumbers.Add(7);
    // With -1 for both bounds the text has no protected span; the "\\f2" ending the text at the
    // zero byte is renumbered as well.
    RenumberControlWords(oldNumbers, newNumbers, "\\f", buffer, -1, -1);
    EXPECT_EQ("\\f7 a\\f7", BufferText(buffer));
}
