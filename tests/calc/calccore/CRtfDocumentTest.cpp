/*
 * Tests CRtfDocument in four areas: ExtractBody reduces a complete RTF document to its body, Esc
 * escapes text, Num rounds numbers, and Greek maps letters to Unicode escapes. The rest builds a
 * document of page header, headings, tables and an appended body, reads it back as plain text
 * through a rich edit window and saves it to a file.
 */
#include "CRtfDocument.h"

#include "CTestFolder.h"
#include "CalcTestSupport.h"

#include <gtest/gtest.h>

TEST(CRtfDocumentTest, ExtractsTheBodyOfACompleteDocument)
{
    struct Case { const char* pszRtf; const char* pszBody; const char* why; };
    // Header groups are dropped and groups inside the body are kept. Input that is not a complete
    // document comes back unchanged. A document with no body, or one cut off before its closing
    // brace, gives an empty string.
    const Case kCases[] = {
        { "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\pard Text\\par}",
          "\\pard Text\\par", "template header" },
        { "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\generator Wine Riched20 2.0;}\\viewkind4\\pard A\\par}\r\n",
          "\\pard A\\par", "rich edit's header and a line end after the last brace" },
        { "{\\rtf1{\\header\\pard Kopf\\par}{\\info{\\title x}}\\pard B {\\b fett}\\par}", "\\pard B {\\b fett}\\par",
          "page header and info dropped, groups of the body kept" },
        { "{\\rtf1{\\fonttbl{\\f0 A\\{;}}\\pard C\\par}", "\\pard C\\par", "escaped brace inside a header group" },
        { "\\pard schon ein Rumpf\\par", "\\pard schon ein Rumpf\\par", "no complete document: as it is" },
        { "{\\rtf1{\\fonttbl{\\f0 Arial;}}}", "", "header only" },
        { "{\\rtf1{\\fonttbl{\\f0 Arial;", "", "cut off" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.pszBody, CRtfDocument::ExtractBody(c.pszRtf));
    }
}

TEST(CRtfDocumentTest, EscapesTextAndFormatsNumbers)
{
    EXPECT_EQ("a\\\\b \\{c\\} \\'e4\\'df\\line x", CRtfDocument::Esc("a\\b {c} äß\nx"));
    // At two places 1.4999999 becomes 1.50. -0.001 rounds to a zero that is shown without a sign,
    // while -0.006 is far enough from zero to become -0.01.
    EXPECT_EQ("1.50", CRtfDocument::Num(1.4999999, 2));
    EXPECT_EQ("0.00", CRtfDocument::Num(-0.001, 2)) << "no negative zero";
    EXPECT_EQ("-0.01", CRtfDocument::Num(-0.006, 2));
    // Rounded as the stored number is, as the window and the main job's verdict show it: 2.295 is
    // the double just below it, 0.125 an exact half.
    EXPECT_EQ("2.29", CRtfDocument::Num(2.295, 2));
    EXPECT_EQ("0.12", CRtfDocument::Num(0.125, 2));
    EXPECT_EQ("\\u947?", CRtfDocument::Greek("g")) << "gamma";
    EXPECT_EQ("\\u966?'\\u934?", CRtfDocument::Greek("f'F")) << "phi, a prime, capital phi";
    EXPECT_EQ("\\u966?", CRtfDocument::Greek("j")) << "the phi symbol as the plain phi";
    EXPECT_EQ("\\u8804?", CRtfDocument::Greek("\\'a3")) << "a sign by its code: less or equal, no alpha";
    EXPECT_EQ("\\u947? \\u8805? 1", CRtfDocument::Greek("g \\'b3 1"));
}

// A caption's unit stands on a line of its own, so that a narrow column breaks it as a whole.
TEST(CRtfDocumentTest, HeaderUnitsGoOnALineOfTheirOwn)
{
    CRtfDocument doc;
    doc.BeginTable({ 1.0, 1.0, 1.0 }, "lrr");
    // Only the second caption mixes text and a bracketed unit, so only it gets a break. Its text
    // stays bold and the unit moves after the \line into a smaller font group.
    doc.HeaderRow({ "Nr", "E{\\sub s,o} [MN/m\\'b2]", "[m]" });
    doc.EndTable();
    const std::string strText = doc.Text();
    EXPECT_NE(std::string::npos, strText.find("\\b Nr\\b0 ")) << strText;
    EXPECT_NE(std::string::npos, strText.find("\\b E{\\sub s,o}\\b0\\line{\\fs14 [MN/m\\'b2]}")) << strText;
    EXPECT_NE(std::string::npos, strText.find("\\b [m]\\b0 ")) << "a unit alone stays as it is";
}

TEST(CRtfDocumentTest, TablesAndBodiesReadBackThroughRichEdit)
{
    CRtfDocument doc;
    doc.SetPageHeader("Programm", "Titel", "V 2.00");
    doc.Heading("Überschrift");
    doc.BeginTable({ 3.0, 3.0 }, "lr");
    doc.HeaderRow({ "Größe", "Wert" });
    doc.Row({ "L\\'e4nge", "12.00 m²" });
    doc.Paragraph("Nach der Tabelle");
    doc.AppendBody("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard Angeh\\'e4ngt\\par}");
    // This table is never closed. The checks below still expect its row text in the read-back text
    // and a closing brace near the end.
    doc.BeginTable({ 4.0 });
    doc.Row({ "offen am Ende" });
    const std::string strRtf = doc.Text();
    EXPECT_FALSE(ParagraphAfterRow(strRtf));
    EXPECT_EQ(std::string::npos, strRtf.find_first_of(std::string("\x80\xb2\xc4\xd6\xe4\xf6\xfc\xdf", 8)))
        << "7-bit RTF: every character beyond ASCII escaped";
    EXPECT_NE(std::string::npos, strRtf.find("12.00 m\\'b2"));
    // The closing brace is the second-to-last character, so exactly one character follows it.
    EXPECT_EQ('}', strRtf[strRtf.size() - 2]);
    // With no picture path no image is saved. The plain text that comes back must show the escaped
    // characters as the original letters again, including those of the appended body.
    const std::string strText = RichEditText(strRtf, nullptr);
    for (const char* psz : { "Überschrift", "Größe", "Länge", "12.00 m²", "Nach der Tabelle", "Angehängt", "offen am Ende" })
        EXPECT_NE(std::string::npos, strText.find(psz)) << psz;

    CTestFolder folder;
    EXPECT_TRUE(doc.Save(folder.Path("a.rtf")));
    // Save writes exactly the bytes of Text. It returns false when the target folder does not
    // exist.
    EXPECT_EQ(strRtf, CTestFolder::ReadFile(folder.Path("a.rtf")));
    EXPECT_FALSE(doc.Save(folder.Path("fehlt\\a.rtf")));
}
