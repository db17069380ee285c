// What is done to RTF from files before a rich-edit control or the output reads it.
#include <gtest/gtest.h>

#include <string>

#include "RtfForControl.h"

namespace
{
std::string Repair(const std::string& rtf)
{
    return std::string(RepairRtfForControl(rtf.c_str(), static_cast<int>(rtf.size())));
}

size_t Count(const std::string& text, char c)
{
    size_t n = 0;
    for (char x : text)
        n += x == c ? 1 : 0;
    return n;
}
}

TEST(RtfForControlTest, OverlongWordsAndParametersAreDropped)
{
    const std::string strLetters32(32, 'a');
    const std::string strLetters33(33, 'a');
    const struct
    {
        std::string strIn;
        std::string strOut;
    } cases[] = {
        { "{\\rtf1 a\\" + std::string(1100, 'a') + " b}", "{\\rtf1 ab}" },
        { "{\\rtf1 a\\" + std::string(5000, 'a') + "12 b}", "{\\rtf1 ab}" },
        { "{\\rtf1 \\" + strLetters32 + " x}", "{\\rtf1 \\" + strLetters32 + " x}" },
        { "{\\rtf1 \\" + strLetters33 + " x}", "{\\rtf1 x}" },
        { "{\\rtf1 \\" + strLetters33 + "\\b x}", "{\\rtf1 \\b x}" },
        { "{\\rtf1\\fs1234567890 x}", "{\\rtf1\\fs1234567890 x}" },
        { "{\\rtf1\\fs9999999999 x}", "{\\rtf1\\fs2147483647 x}" },
        { "{\\rtf1\\fs12345678901 x}", "{\\rtf1x}" },
        { "{\\rtf1\\fs-12345678901\\b x}", "{\\rtf1\\b x}" },
        { "{\\rtf1\\fs24 x\\\\" + strLetters33 + "}", "{\\rtf1\\fs24 x\\\\" + strLetters33 + "}" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.strOut, Repair(c.strIn)) << c.strIn.substr(0, 60);
}

TEST(RtfForControlTest, PositionsAreClampedToTheirRange)
{
    const struct
    {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        { "\\pard\\tx-1 a", "\\pard\\tx0 a" },
        { "\\pard\\tqr\\tx-5 a", "\\pard\\tqr\\tx0 a" },
        { "\\pard\\tx2147483648 a", "\\pard\\tx31680 a" },
        { "\\pard\\tb-7\\tx720\\tx9999999 a", "\\pard\\tb0\\tx720\\tx31680 a" },
        { "\\pard\\li-99999\\fi-200\\ri40000 a", "\\pard\\li-31680\\fi-200\\ri31680 a" },
        { "\\trowd\\cellx-40000\\cellx2000\\cell\\row", "\\trowd\\cellx-31680\\cellx2000\\cell\\row\\pard" },
        { "\\pard\\sl-240\\slmult0 a", "\\pard\\sl-240\\slmult0 a" },
        { "\\ilvl12 a", "\\ilvl8 a" },
        { "\\fs-4 a", "\\fs-4 a" },
        { "\\tx-1", "\\tx0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pszOut, Repair(c.pszIn)) << c.pszIn;
}

TEST(RtfForControlTest, AdjacentGroupsOfEqualFormatAreMerged)
{
    const struct
    {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        { "{\\rtf1 {x}{y}{z}}", "{\\rtf1 {xyz}}" },
        { "{\\rtf1 {\\b a}{\\b b}}", "{\\rtf1 {\\b ab}}" },
        { "{\\rtf1 {\\b a}\r\n{\\b b}\r\n}", "{\\rtf1 {\\b ab}\r\n}" },
        { "{\\rtf1 {\\b\\cf2 a\\par}{\\b\\cf2 b}}", "{\\rtf1 {\\b\\cf2 a\\par b}}" },
        { "{\\rtf1 {\\b a\\par }{\\b  b}}", "{\\rtf1 {\\b a\\par  b}}" },
        { "{\\rtf1 {\\b a\\'e4}{\\b \\u8364?}}", "{\\rtf1 {\\b a\\'e4\\u8364?}}" },
        // Different formats, or text that changes the format, stay apart.
        { "{\\rtf1 {\\b a}{\\i b}}", "{\\rtf1 {\\b a}{\\i b}}" },
        { "{\\rtf1 {\\b a\\i b}{\\b c}}", "{\\rtf1 {\\b a\\i b}{\\b c}}" },
        { "{\\rtf1 {\\b a} {\\b b}}", "{\\rtf1 {\\b a} {\\b b}}" },
        { "{\\rtf1 {\\b a}{\\b {c}}}", "{\\rtf1 {\\b a}{\\b {c}}}" },
        { "{\\rtf1 \\{x\\}{x}\\}{y}}", "{\\rtf1 \\{x\\}{x}\\}{y}}" },
        // Destinations keep their entries.
        { "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f0 Arial;}}}", "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f0 Arial;}}}" },
        { "{\\rtf1{\\*\\x a}{\\*\\x b}}", "{\\rtf1{\\*\\x a}{\\*\\x b}}" },
        { "{\\rtf1{\\colortbl ;\\red1;}{\\colortbl ;\\red1;}}", "{\\rtf1{\\colortbl ;\\red1;}{\\colortbl ;\\red1;}}" },
        { "{\\rtf1{\\field{\\fldrslt {a}{b}}}}", "{\\rtf1{\\field{\\fldrslt {a}{b}}}}" },
        // A Unicode character whose replacement is still to come at the group's end: the next
        // group's text would be taken as its replacement.
        { "{\\rtf1 {\\b \\u8364}{\\b ?x}}", "{\\rtf1 {\\b \\u8364}{\\b ?x}}" },
        { "{\\rtf1 {\\b x\\u8364}{\\b 5}{\\b 6}}", "{\\rtf1 {\\b x\\u8364}{\\b 56}}" },
        { "{\\rtf1 {\\b \\u8364?}{\\b ?x}}", "{\\rtf1 {\\b \\u8364??x}}" },
        { "{\\rtf1 {\\b \\u8364\\'80}{\\b x}}", "{\\rtf1 {\\b \\u8364\\'80x}}" },
        { "{\\rtf1 {\\b \\u8364\\tab}{\\b x}}", "{\\rtf1 {\\b \\u8364\\tab x}}" },
        { "{\\rtf1\\uc2 {\\b \\u8364?}{\\b x}}", "{\\rtf1\\uc2 {\\b \\u8364?}{\\b x}}" },
        { "{\\rtf1\\uc0 {\\b \\u8364}{\\b x}}", "{\\rtf1\\uc0 {\\b \\u8364 x}}" },
        { "{\\rtf1 {\\uc0 a}{\\b \\u8364}{\\b x}}", "{\\rtf1 {\\uc0 a}{\\b \\u8364}{\\b x}}" },
        { "{\\rtf1\\uc0 {\\i {\\b \\u8364}{\\b x}}}", "{\\rtf1\\uc0 {\\i {\\b \\u8364 x}}}" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pszOut, Repair(c.pszIn)) << c.pszIn;
}

TEST(RtfForControlTest, ManySmallGroupsBecomeOne)
{
    std::string strText = "{\\rtf1\\ansi ";
    for (int i = 0; i < 25000; ++i)
        strText += "{x}";
    strText += "}";
    const std::string strRepaired = Repair(strText);
    EXPECT_EQ(2u, Count(strRepaired, '{'));
    EXPECT_EQ(25000u, Count(strRepaired, 'x'));
    EXPECT_EQ(Count(strRepaired, '{'), Count(strRepaired, '}'));
}

TEST(RtfForControlTest, BoundsOfAReadText)
{
    const char* const kMsgStretch = "Der Text der Position enthält mehr als 10000 Zeichen ohne Absatz- oder Zeilenwechsel.";
    const std::string strHead = "{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}";
    std::string strFormulas = strHead;
    for (int i = 0; i < kMaxRtfTextFormulas; ++i)
        strFormulas += "\\cf2 a=1\\cf0\\cf20\\cf1\\\\cf2\\par ";
    std::string strGroups = "{\\rtf1";
    for (int i = 1; i < kMaxRtfTextGroups; ++i)
        strGroups += "{}";
    std::string strLongStretches = strHead;
    for (int i = 0; i < 25; ++i)
        strLongStretches += std::string(kMaxRtfTextStretch, 'x') + "\\par ";
    // Lines of text, no RTF.
    std::string strLines(static_cast<size_t>(kMaxRtfTextMegabytes) * 1024 * 1024, 'x');
    for (size_t i = 80; i < strLines.size(); i += 81)
        strLines[i] = '\n';
    const struct
    {
        std::string strText;
        const char* pszWhy;
    } cases[] = {
        { strFormulas + "}", "" },
        { strFormulas + "\\cf2 b}", "Der Text der Position enthält mehr als 10000 Formeln." },
        { strGroups + "}", "" },
        { strGroups + "{}}", "Der Text der Position enthält mehr als 50000 Gruppen." },
        { strGroups + "\\{}", "" },
        { strLines, "" },
        { strLines + "x", "Der Text der Position ist größer als 8 MB." },
        // Text that is no RTF: its lines count.
        { std::string(kMaxRtfTextStretch, 'x') + "\r\n" + std::string(kMaxRtfTextStretch, 'x'), "" },
        { "\r\n" + std::string(kMaxRtfTextStretch + 1, 'x'), kMsgStretch },
        // Text without a paragraph, line or cell end or tab: what is shown counts.
        { strHead + std::string(kMaxRtfTextStretch, 'x') + "\\par}", "" },
        { strHead + std::string(kMaxRtfTextStretch + 1, 'x') + "\\par}", kMsgStretch },
        { strHead + std::string(kMaxRtfTextStretch / 2, 'x') + "{\\b " + std::string(kMaxRtfTextStretch / 2, 'x') +
              "}\\'e4}",
          kMsgStretch },
        { strHead + std::string(kMaxRtfTextStretch, 'x') + "\\line x\\tab x\\cell x\\row x}", "" },
        { strHead + std::string(kMaxRtfTextStretch - 1, 'x') + "{\\pict\\wmetafile8 " +
              std::string(4 * kMaxRtfTextStretch, 'f') + "}{\\*\\x " + std::string(kMaxRtfTextStretch, 'x') +
              "}{\\field{\\*\\fldinst " + std::string(kMaxRtfTextStretch, 'x') + "}}\\u8364?}",
          "" },
        { strHead + std::string(kMaxRtfTextStretch, 'x') + "\\u8364?}", kMsgStretch },
        { strHead + std::string(kMaxRtfTextStretch, 'x') + "\\bin3 }}}}", "" },
        // Long stretches together: 25 of the longest make the bound.
        { strLongStretches + "}", "" },
        { strLongStretches + "x}", "Der Text der Position enthält zu viele lange Absätze." },
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.pszWhy, ExceededRtfTextBound(c.strText.data(), static_cast<int>(c.strText.size())))
            << c.strText.substr(0, 40) << " ... " << c.strText.size();
}

namespace
{
std::string ForViewer(const std::string& rtf, int nWidthTwips = 0)
{
    return PrepareRtfForViewer(rtf.c_str(), static_cast<int>(rtf.size()), nWidthTwips);
}

// The text without what the viewer's preparation puts in for the display.
std::string WithoutDisplayBreaks(std::string text)
{
    for (size_t at = text.find("\\line "); at != std::string::npos; at = text.find("\\line ", at))
        text.erase(at, 6);
    return text;
}
}

TEST(RtfForControlTest, ViewersBreakLongStretchesAtBlanksAndKeepEveryCharacter)
{
    // 14 characters shown each.
    auto words = [](int nTimes) {
        std::string str;
        for (int i = 0; i < nTimes; ++i)
            str += "Pfahl {\\b Kopf} \\'e4\\u8364? ";
        return str;
    };
    const std::string strWords = words(300);
    const std::string strNoBlanks(5 * kRtfViewerLineCharacters, 'x');
    const std::string strPicture = "{\\pict\\wmetafile8 " + std::string(5 * kRtfViewerLineCharacters, 'f') + "}";
    const struct
    {
        const char* pszName;
        std::string strBody;
        int nBreaks;
    } cases[] = {
        { "words", strWords, 4 },
        { "no blanks", strNoBlanks, 2 },
        { "short paragraphs", words(60) + "\\par " + words(60) + "\\tab " + words(60) + "\\cell " + words(60), 0 },
        { "picture", "a" + strPicture + "b", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strIn = "{\\rtf1 " + c.strBody + "}";
        const std::string strOut = ForViewer(strIn);
        size_t nBreaks = 0;
        for (size_t at = strOut.find("\\line "); at != std::string::npos; at = strOut.find("\\line ", at + 1))
            ++nBreaks;
        EXPECT_EQ(static_cast<size_t>(c.nBreaks), nBreaks);
        EXPECT_EQ(Repair(strIn), WithoutDisplayBreaks(strOut));
        EXPECT_GE(kRtfViewerLineCharacters * 2,
                  MeasureRtfTextStretches(strOut.c_str(), static_cast<int>(strOut.size())).nLongest);
    }
    // A break never splits a word, an escaped character or a Unicode character and its replacement.
    const std::string strWordsOut = ForViewer("{\\rtf1 " + strWords + "}");
    for (size_t at = strWordsOut.find("\\line "); at != std::string::npos; at = strWordsOut.find("\\line ", at + 1))
        EXPECT_EQ(' ', strWordsOut[at - 1]) << strWordsOut.substr(at - 20, 40);
}

TEST(RtfForControlTest, ViewersSetTablesApartFromTheParagraphBeforeThemAndFitThemIn)
{
    const std::string strRow = "\\trowd\\trgaph70\\trleft-100\\cellx3969\\cellx8505\\pard\\intbl a\\cell b\\cell\\row\n";
    const std::string strIn = "{\\rtf1\\pard\\sb240 Kopf\\par\n" + strRow + strRow + "\\pard x\\par " + strRow + "}";
    // Not after a row, nor anywhere when the table fits.
    const std::string strApart = "{\\rtf1\\pard\\sb240 Kopf\\par\n{\\pard\\v\\par}" + strRow + strRow + "\\pard x\\par " +
                                 "{\\pard\\v\\par}" + strRow.substr(0, strRow.size() - 1) + "\\pard\n}";
    EXPECT_EQ(strApart, ForViewer(strIn));
    EXPECT_EQ(strApart, ForViewer(strIn, 8505));
    // Narrower: every row scaled alike.
    const std::string strNarrowRow = "\\trowd\\trgaph35\\trleft-50\\cellx1984\\cellx4252\\pard\\intbl a\\cell b\\cell\\row\n";
    EXPECT_EQ("{\\rtf1\\pard\\sb240 Kopf\\par\n{\\pard\\v\\par}" + strNarrowRow + strNarrowRow + "\\pard x\\par " +
                  "{\\pard\\v\\par}" + strNarrowRow.substr(0, strNarrowRow.size() - 1) + "\\pard\n}",
              ForViewer(strIn, 4252));
}
