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
    const std::string strHead = "{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}";
    std::string strFormulas = strHead;
    for (int i = 0; i < kMaxRtfTextFormulas; ++i)
        strFormulas += "\\cf2 a=1\\cf0\\cf20\\cf1\\\\cf2\\par ";
    std::string strGroups = "{\\rtf1";
    for (int i = 1; i < kMaxRtfTextGroups; ++i)
        strGroups += "{}";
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
        { std::string(static_cast<size_t>(kMaxRtfTextMegabytes) * 1024 * 1024, ' '), "" },
        { std::string(static_cast<size_t>(kMaxRtfTextMegabytes) * 1024 * 1024 + 1, ' '),
          "Der Text der Position ist größer als 8 MB." },
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.pszWhy, ExceededRtfTextBound(c.strText.data(), static_cast<int>(c.strText.size())))
            << c.strText.substr(0, 40) << " ... " << c.strText.size();
}
