// What is done to RTF from files before a rich-edit control or the output reads it.
#include <gtest/gtest.h>

#include <richedit.h>

#include <algorithm>
#include <string>

#include "CRichEditProbe.h"
#include "HeldGroupBoxes.h"
#include "PictureEncodings.h"
#include "RtfForControl.h"
#include "RtfPictureTexts.h"
#include "RtfPictures.h"
#include "ShownPictures.h"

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

TEST(RtfForControlTest, AWordDroppedLeavesTheWordBeforeItItsDelimiter)
{
    const std::string strLetters33(33, 'a');
    // Groups down to the deepest the control takes.
    const std::string strDeep = std::string(kMaxRtfGroupDepth - 1, '{');
    const std::string strDeepEnd = std::string(kMaxRtfGroupDepth - 1, '}');
    const struct
    {
        std::string strBody;
        const char* pszText;
    } cases[] = {
        { "\\b\\fs99999999999 Wichtig", "Wichtig" },
        { "\\pard\\li99999999999 Text", "Text" },
        { "\\i\\" + strLetters33 + " Text", "Text" },
        { "\\b\\fs-99999999999 12 Pfahl", "12 Pfahl" },
        { "\\fs20\\" + strLetters33 + "5 -4 kN", "-4 kN" },
        { "\\ul\\" + strLetters33 + "-Zeichen", "-Zeichen" },
        { "\\b0\\fs99999999999\\" + strLetters33 + " Wort", "Wort" },
        { "\\" + std::string(kMaxRtfWordLetters, 'b') + "\\fs99999999999 Wort", "Wort" },
        { "\\fs1234567890\\fs99999999999 0 kN", "0 kN" },
        // Braces of groups nested too deep, dropped with the groups.
        { strDeep + "\\b{Tief\\i}Text" + strDeepEnd, "TiefText" },
        // Nothing to keep apart.
        { "Vor\\" + strLetters33 + " Text", "VorText" },
        { "\\b \\fs99999999999 Wichtig", "Wichtig" },
        { "\\\\b\\fs99999999999 Wichtig", "\\bWichtig" },
    };
    CRichEditProbe control;
    ASSERT_TRUE(control.IsValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strBody.substr(0, 60));
        const std::string rtf = "{\\rtf1\\ansi " + c.strBody + "}";
        // A control that shows no text reports that it read nothing.
        std::string strShown =
            control.LoadRtf(PrepareRtfForControl(rtf.c_str(), static_cast<int>(rtf.size()))) ? control.Text() : "";
        while (!strShown.empty() && (strShown.back() == '\r' || strShown.back() == '\n'))
            strShown.pop_back();
        EXPECT_EQ(c.pszText, strShown);
    }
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

TEST(RtfForControlTest, AGroupWhoseUnicodeCharacterAwaitsMoreThan255ReplacementsStaysApart)
{
    // "\\uc300": at the group's end 40 replacement characters are still to come; merged, the
    // next group's "y" would be taken as one of them.
    const std::string strIn = "{\\rtf1\\uc300 {\\b \\u8364 " + std::string(260, 'x') + "}{\\b y}\\par}";
    EXPECT_EQ(strIn, Repair(strIn));
    CRichEditProbe control;
    ASSERT_TRUE(control.IsValid());
    control.LoadRtf(strIn);
    const std::string strShown = control.Text();
    control.LoadRtf(Repair(strIn));
    EXPECT_EQ(strShown, control.Text());
    EXPECT_EQ(std::string("\x80y"), strShown.substr(0, 2));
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
    // In a font small enough that few lines are laid out: their squares are what counts.
    std::string strLongStretches = strHead + "\\fs4 ";
    for (int i = 0; i < 25; ++i)
        strLongStretches += std::string(kMaxRtfTextStretch, 'x') + "\\par ";
    // Groups the control loses, each held in a box picture of its own: a field counts once with
    // the groups inside it.
    std::string strHeld = "{\\rtf1 ";
    for (int i = 1; i < kMaxRtfTextHeldGroups; ++i)
        strHeld += i % 2 == 0 ? "a{\\xe x}\\par " : "a{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par ";
    // Lines of text, no RTF, each shorter than the editor's line.
    std::string strLines(static_cast<size_t>(kMaxRtfTextMegabytes) * 1024 * 1024, 'x');
    for (size_t i = 60; i < strLines.size(); i += 61)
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
        // A picture is one character.
        { strHead + std::string(kMaxRtfTextStretch - 2, 'x') + "{\\pict\\wmetafile8 " +
              std::string(4 * kMaxRtfTextStretch, 'f') + "}{\\*\\themedata " + std::string(kMaxRtfTextStretch, 'x') +
              "}{\\field{\\*\\fldinst " + std::string(kMaxRtfTextStretch, 'x') + "}}\\u8364?}",
          "" },
        { strHead + std::string(kMaxRtfTextStretch, 'x') + "\\u8364?}", kMsgStretch },
        // The control reads the bytes after "\\bin" as RTF: "}}}}" ends the document, and it
        // reads nothing after it.
        { strHead + std::string(kMaxRtfTextStretch, 'x') + "\\bin3 }}}}x", "" },
        // Long stretches together: 25 of the longest make the bound.
        { strLongStretches + "}", "" },
        { strLongStretches + "x}", "Der Text der Position enthält zu viele lange Absätze." },
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.pszWhy, ExceededRtfTextBound(c.strText.data(), static_cast<int>(c.strText.size())))
            << c.strText.substr(0, 40) << " ... " << c.strText.size();
    // The held groups are the editor page's bound: a position reads a text beyond it.
    const struct
    {
        std::string strText;
        ERtfTextBound page;
    } held[] = {
        { strHeld + "a{\\footnote x}{\\xe y}}", kRtfWithinBounds },   // side by side: one box
        { strHeld + "a{\\footnote x}b{\\xe y}}", kRtfTooManyHeldGroups },
    };
    for (const auto& c : held) {
        const int nLength = static_cast<int>(c.strText.size());
        EXPECT_EQ(c.page, FindExceededRtfTextBound(c.strText.data(), nLength));
        EXPECT_EQ(kRtfWithinBounds, FindExceededRtfTextBound(c.strText.data(), nLength, false));
        EXPECT_STREQ("", ExceededRtfTextBound(c.strText.data(), nLength));
    }
    EXPECT_STREQ("Der Text der Position enthält mehr als 5000 Bilder, Objekte, Felder, Fußnoten, Kommentare und ähnliche Teile.",
                 DescribeRtfTextBound(kRtfTooManyHeldGroups, "Der Text der Position"));
}

TEST(RtfForControlTest, LongParagraphsAreCountedByTheLinesTheyWrapInto)
{
    const char* const kMsgLayout = "Der Text der Position enthält zu viele oder zu lange Absätze für ihre Breite\n"
                                   "(schmale Spalten, große Schrift oder breite Einzüge).";
    const std::string strHead = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
    auto words = [](size_t n) {
        const std::string strWords = "Bohrpfahl Last Pfahlkopf Bemessung und Nachweis ";
        std::string s;
        while (s.size() < n)
            s += strWords[s.size() % strWords.size()];
        return s;
    };
    // Paragraphs in table cells nWidth twips wide, a font nSize half points large, between
    // indents that leave nWidth twips of the editor's line.
    auto cells = [&](size_t n, int nParagraphs, int nWidth) {
        std::string s = strHead;
        for (int i = 0; i < nParagraphs; ++i)
            s += "\\trowd\\trgaph0\\cellx" + std::to_string(nWidth) + "\\pard\\intbl " + words(n) + "\\cell\\row\r\n";
        return s + "\\pard\\par}";
    };
    auto font = [&](size_t n, int nSize) { return strHead + "{\\fs" + std::to_string(nSize) + " " + words(n) + "}\\par}"; };
    auto indents = [&](size_t n, int nWidth) {
        const int nIndents = kEditorLineWidthTwips - nWidth;
        return strHead + "\\li" + std::to_string(nIndents / 2) + "\\ri" + std::to_string(nIndents - nIndents / 2) + " " +
               words(n) + "\\par}";
    };
    std::string strFull = strHead, strEmpty = strHead, strSmallCells = strHead;
    for (int i = 0; i < 20; ++i)
        strFull += words(kMaxRtfTextStretch) + "\\par\r\n";
    for (int i = 0; i < 600000; ++i)
        strEmpty += "\\par ";
    for (int i = 0; i < 20000; ++i) {
        strSmallCells += "\\trowd\\trgaph0";
        for (int k = 1; k <= 10; ++k)
            strSmallCells += "\\cellx" + std::to_string(k * 1000);
        strSmallCells += "\\pard\\intbl ";
        for (int k = 1; k <= 10; ++k)
            strSmallCells += words(10) + "\\cell ";
        strSmallCells += "\\row\r\n";
    }
    const struct
    {
        const char* pszName;
        std::string strText;
        const char* pszWhy;
    } cases[] = {
        { "a paragraph of 10,000 characters in a cell 50 twips wide", cells(10000, 1, 50), kMsgLayout },
        { "8 of them", cells(10000, 8, 50), kMsgLayout },
        { "24 of them", cells(10000, 24, 50), kMsgLayout },
        { "24 of 2,000 characters", cells(2000, 24, 50), kMsgLayout },
        { "one of 7,500 characters", cells(7500, 1, 50), "" },
        { "24 of 1,000 characters", cells(1000, 24, 50), "" },
        { "10,000 characters in a cell 600 twips wide", cells(10000, 1, 600), "" },
        { "10,000 characters at a size of 819 points", font(10000, 1638), kMsgLayout },
        { "7,500 characters at that size", font(7500, 1638), "" },
        { "10,000 characters between indents 20 twips apart", indents(10000, 20), kMsgLayout },
        { "7,500 characters between them", indents(7500, 20), "" },
        { "20 paragraphs of 10,000 characters on the whole line", strFull, "" },
        { "600,000 empty paragraphs", strEmpty + "}", kMsgLayout },
        { "200,000 cells of 10 characters", strSmallCells + "\\pard\\par}", kMsgLayout },
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.pszWhy, ExceededRtfTextBound(c.strText.data(), static_cast<int>(c.strText.size()))) << c.pszName;
}

TEST(RtfForControlTest, PicturesAndNegativeSizesCountAsTheControlMakesThem)
{
    const char* const kMsgLayout = "Der Text der Position enthält zu viele oder zu lange Absätze für ihre Breite\n"
                                   "(schmale Spalten, große Schrift oder breite Einzüge).";
    // Where the pictures are the larger part, the message says so and names those that count
    // most; before, it spoke of paragraphs, and the editor broke the text's paragraphs in vain.
    const std::string strPictures = "Der Text der Position enthält Bilder, die zusammen zu viel Speicher für die Anzeige "
                                    "brauchen, am meisten ";
    const std::string strBitmap = strPictures + "das 1. Bild (Bitmap, 20000 x 20000 Bildpunkte).";
    const std::string strPng = strPictures + "das 1. Bild (PNG, 20000 x 20000 Bildpunkte).";
    const std::string strJpeg = strPictures + "das 1. Bild (JPEG, 20000 x 20000 Bildpunkte).";
    const std::string strWmf = strPictures + "das 1. Bild (WMF, zeichnet Bitmaps von 400000000 Bildpunkten).";
    const std::string strEmf = strPictures + "das 1. Bild (EMF, zeichnet Bitmaps von 400000000 Bildpunkten).";
    // A JPEG of 100 scans and a PNG, each beyond the bound, after a small picture the message
    // does not name.
    const std::string strScans =
        RtfPngPicture(64, 64) + " " +
        "{\\pict\\jpegblip\\picwgoal960\\pichgoal960" +
        RtfPictureHex(JpegOfShape(SJpegShape{ 6000, 6000, 3, EJpegCoding::Progressive, 100, false, false })) + "} " +
        RtfClaimingPngPicture(6500, 6500);
    const std::string strTwo =
        strPictures + "das 2. Bild (JPEG, 6000 x 6000 Bildpunkte) und das 3. Bild (PNG, 6500 x 6500 Bildpunkte).";
    const std::string strHead = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 Vor dem Bild ";
    const std::string strTail = " nach dem Bild\\par}";
    const std::string strWide = "{\\pict\\wbitmap0\\picw20000\\pich20000\\wbmbitspixel24\\wbmplanes1 00}";
    const struct
    {
        const char* pszName;
        std::string strPicture;
        std::string strWhy;
    } cases[] = {
        // A header of 20000 x 20000 pixels in a few hundred bytes: Wine took gigabytes and minutes.
        { "a bitmap claiming 20000 x 20000 pixels", RtfClaimingDibPicture(20000, 20000), strBitmap },
        { "a PNG claiming them", RtfClaimingPngPicture(20000, 20000), strPng },
        { "a JPEG claiming them", RtfClaimingJpegPicture(20000, 20000), strJpeg },
        { "a device-dependent bitmap of that size", strWide, strBitmap },
        { "a small picture shown that large", "{\\pict\\pngblip\\picw8\\pich8\\picwgoal300000\\pichgoal300000 00}", strPng },
        { "a bitmap claiming 5000 x 5000 pixels", RtfClaimingDibPicture(5000, 5000), "" },
        { "a bitmap of 64 x 64 pixels", RtfDibPicture(64, 64), "" },
        { "a PNG", RtfPngPicture(64, 64), "" },
        { "a metafile", RtfWmfPicture(), "" },
        // Wine took 17 to 23 s and 2 GB each time it played a record of that size.
        { "a metafile drawing a bitmap claiming 20000 x 20000 pixels", RtfWmfClaimingBitmapPicture(20000, 20000), strWmf },
        { "an enhanced one", RtfEmfClaimingBitmapPicture(20000, 20000), strEmf },
        { "a metafile drawing one claiming 5000 x 5000 pixels", RtfWmfClaimingBitmapPicture(5000, 5000), "" },
        { "a JPEG of 6000 x 6000 pixels and 100 scans and a PNG of 6500 x 6500", strScans, strTwo },
        // Many alike: none named.
        { "300 bitmaps claiming 1000 x 1000 pixels", [] {
              std::string s;
              for (int i = 0; i < 300; ++i)
                  s += RtfClaimingDibPicture(1000, 1000) + " ";
              return s;
          }(),
          "Der Text der Position enthält Bilder, die zusammen zu viel Speicher für die Anzeige brauchen." },
        // The control lays \\fs-N out at N half points: each character on a line of its own.
        { "9,000 characters at -20000 half points", "{\\fs-20000 " + std::string(9000, 'x') + "}", kMsgLayout },
        { "9,000 characters at -1638 half points", "{\\fs-1638 " + std::string(9000, 'x') + "}", kMsgLayout },
        { "100 characters at -20000 half points", "{\\fs-20000 " + std::string(100, 'x') + "}", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strText = strHead + c.strPicture + strTail;
        EXPECT_STREQ(c.strWhy.c_str(), ExceededRtfTextBound(strText.data(), static_cast<int>(strText.size())));
    }
    // What a picture counts: 16 bytes a pixel of what it claims, and its data.
    const std::string strClaiming = strHead + RtfClaimingDibPicture(20000, 20000) + strTail;
    const SRtfStretches measured = MeasureRtfTextStretches(strClaiming.data(), static_cast<int>(strClaiming.size()), kEditorLineWidthTwips);
    EXPECT_EQ(20000LL * 20000 * kRtfPictureBytesPerPixel + 4 + 40 + 8, measured.nPictureBytes);
    EXPECT_LT(measured.nPictureBytes, measured.nLayoutBytes);
    // A metafile: its bitmaps as a bitmap counts, and its data.
    for (const std::string& strMetafile : { RtfWmfClaimingBitmapPicture(20000, 20000), RtfEmfClaimingBitmapPicture(20000, 20000) }) {
        std::string strData;
        const int nPict = static_cast<int>(strMetafile.find("\\pict"));
        const SRtfPicture picture = ReadRtfPicture(strMetafile.c_str(), static_cast<int>(strMetafile.size()), nPict, &strData);
        EXPECT_EQ(20000LL * 20000, picture.nDrawnPixels);
        EXPECT_EQ(20000LL * 20000 * kRtfPictureBytesPerPixel + static_cast<long long>(strData.size()), RtfPictureBytes(picture));
    }
}

TEST(RtfForControlTest, ViewersShowEveryPictureDrawnAnewOrAsTheBoxTheEditorShowsForIt)
{
    // Wine's control draws no metafile, PNG or JPEG, draws a bitmap from the wrong bytes and ends
    // the program converting a metafile that draws a bitmap of odd length: it gets none of them.
    std::vector<SRtfLostGroupText> pictures = RtfHostileMetafileTexts();
    for (const SRtfLostGroupText& lost : RtfLostGroupTexts()) {
        if (lost.strGroup.find("\\pict") != std::string::npos)
            pictures.push_back(lost);
    }
    pictures.push_back({ "bitmap claiming 20000 x 20000 pixels", RtfClaimingDibPicture(20000, 20000) });
    for (const SRtfLostGroupText& picture : pictures) {
        SCOPED_TRACE(picture.pszName);
        const std::string strText = "{\\rtf1\\ansi Vorher " + picture.strGroup + " Nachher\\par}";
        const std::string strShown = PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
        EXPECT_EQ(std::string::npos, strShown.find(picture.strGroup));
        EXPECT_EQ(0u, strShown.find("{\\rtf1\\ansi Vorher "));
        EXPECT_NE(std::string::npos, strShown.find(" Nachher\\par}"));
        // A bitmap in the picture's place: the picture drawn, or its box.
        const size_t nBox = strShown.find("{\\pict\\dibitmap0\\picw");
        ASSERT_NE(std::string::npos, nBox) << strShown.substr(0, 300);
        // Only a copy for older readers, which the control skips, stays as it is.
        const size_t nCopy = std::min(strShown.find("{\\nonshppict"), strShown.size());
        EXPECT_EQ(1, CountRtfPictures(strShown.c_str(), static_cast<int>(nCopy)));
    }
    // The box of a metafile shown 960 x 960 twips: 64 x 64 pixels, four bits each in 16 greys,
    // the pixels four bytes after the colour table, where Wine's control reads them.
    const std::string strWmf = "{\\rtf1 " + RtfWmfPicture() + "}";
    const std::string strShown = PrepareRtfForViewer(strWmf.c_str(), static_cast<int>(strWmf.size()), 0);
    EXPECT_EQ("{\\rtf1 " + RtfHeldGroupBoxPicture("Bild (WMF): erhalten, wird gedruckt", 960, 960) + "}", strShown);
    std::string strData;
    const SRtfPicture box = ReadRtfPicture(strShown.c_str(), static_cast<int>(strShown.size()), 8, &strData);
    EXPECT_EQ(ERtfPictureKind::DeviceIndependentBitmap, box.kind);
    EXPECT_EQ(64, box.nWidthPixels);
    EXPECT_EQ(64, box.nHeightPixels);
    ASSERT_EQ(40u + 16 * 4 + 4 + 32 * 64, strData.size());
    const BITMAPINFOHEADER* pHeader = reinterpret_cast<const BITMAPINFOHEADER*>(strData.data());
    EXPECT_EQ(4, pHeader->biBitCount);
    EXPECT_EQ(16u, pHeader->biClrUsed);
    // A PNG drawn anew at 64 x 64 pixels, 24 bits each; one whose data cannot be read: its box.
    const std::string strPng = "{\\rtf1 " + RtfPngPicture(16, 16) + " {\\pict\\pngblip\\picwgoal960\\pichgoal960 00}}";
    const std::string strDrawn = PrepareRtfForViewer(strPng.c_str(), static_cast<int>(strPng.size()), 0);
    const SRtfPicture drawn = ReadRtfPicture(strDrawn.c_str(), static_cast<int>(strDrawn.size()), 8, &strData);
    EXPECT_EQ(ERtfPictureKind::DeviceIndependentBitmap, drawn.kind);
    ASSERT_EQ(40u + 4 + 64 * 3 * 64, strData.size());
    EXPECT_EQ(24, reinterpret_cast<const BITMAPINFOHEADER*>(strData.data())->biBitCount);
    EXPECT_NE(std::string::npos, strDrawn.find(RtfHeldGroupBoxPicture("Bild (PNG): erhalten, wird gedruckt", 960, 960)));
}

TEST(RtfForControlTest, ViewersShowPictureBoxesUpToTheirBound)
{
    // Each shown as large as a box is: 600 x 800 pixels.
    const std::string strLarge = "{\\pict\\pngblip\\picw8\\pich8\\picwgoal9000\\pichgoal12000 00}";
    const std::string strSmall = RtfWmfPicture();
    const long long nFit = kMaxShownPictureBytes / (ShownBitmapBytes(9000, 12000) + kShownPictureBytes);
    std::string strText = "{\\rtf1\\ansi ";
    for (long long i = 0; i <= nFit; ++i)
        strText += strLarge + " ";
    strText += strSmall + " Ende\\par}";
    const std::string strShown = PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
    const std::string strLargeBox = RtfHeldGroupBoxPicture("Bild (PNG): erhalten, wird gedruckt", 9000, 12000);
    const std::string strSmallBox = RtfHeldGroupBoxPicture("Bild (WMF): erhalten, wird gedruckt", 960, 960);
    // The last large one does not fit beside those before it; the small one after it does.
    EXPECT_EQ(static_cast<int>(nFit) + 1, CountRtfPictures(strShown.c_str(), static_cast<int>(strShown.size())));
    const size_t nNotShown = strShown.find(std::string(kPictureNotShown) + " " + strSmallBox + " Ende\\par}");
    ASSERT_NE(std::string::npos, nNotShown);
    EXPECT_EQ(strLargeBox + " ", strShown.substr(nNotShown - strLargeBox.size() - 1, strLargeBox.size() + 1));
}

TEST(RtfForControlTest, ViewersCountEachPictureBesidesItsBitmap)
{
    // Thousands of small pictures took the viewer seconds whatever their pixels: each counts
    // kShownPictureBytes besides its bitmap, boxes of 60 x 20 pixels too.
    // 30,000 of them would fit by their pixels alone.
    const std::string strSmall = "{\\pict\\pngblip\\picwgoal900\\pichgoal300 00}";
    const int nPictures = 30000;
    ASSERT_LT(nPictures * ShownBitmapBytes(900, 300), kMaxShownPictureBytes);
    const long long nFit = kMaxShownPictureBytes / (ShownBitmapBytes(900, 300) + kShownPictureBytes);
    ASSERT_GT(nPictures, nFit);
    std::string strText = "{\\rtf1\\ansi ";
    for (int i = 0; i < nPictures; ++i)
        strText += strSmall + " ";
    strText += "Ende\\par}";
    const std::string strShown = PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
    EXPECT_EQ(static_cast<int>(nFit), CountRtfPictures(strShown.c_str(), static_cast<int>(strShown.size())));
    EXPECT_NE(std::string::npos, strShown.find(std::string(kPictureNotShown) + " Ende\\par}"));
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

TEST(RtfForControlTest, ViewersShowNoFontLargerThanTheirLargest)
{
    // Negative sizes too: the control takes them at their magnitude.
    const std::string strText = "{\\rtf1 {\\fs-1638 a}{\\fs2000 b}{\\fs400 c}{\\fs-20 d}{\\fs20 e}\\par}";
    EXPECT_EQ("{\\rtf1 {\\fs" + std::to_string(kMaxViewerFontHalfPoints) + " a}{\\fs" + std::to_string(kMaxViewerFontHalfPoints) +
                  " b}{\\fs400 c}{\\fs-20 d}{\\fs20 e}\\par}",
              PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0));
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
        { "short paragraphs", words(60) + "\\par " + words(60) + "\\tab " + words(60) + "\\sect " + words(60), 0 },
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
        // Of the picture its box is shown, as one character.
        std::string strExpected = Repair(strIn);
        const size_t nPicture = strExpected.find(strPicture);
        if (nPicture != std::string::npos)
            strExpected.replace(nPicture, strPicture.size(), RtfHeldGroupBoxPicture("Bild (WMF): erhalten, wird gedruckt", 900, 300));
        EXPECT_EQ(strExpected, WithoutDisplayBreaks(strOut));
        EXPECT_GE(kRtfViewerLineCharacters * 2,
                  MeasureRtfTextStretches(strOut.c_str(), static_cast<int>(strOut.size()), kEditorLineWidthTwips).nLongest);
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

namespace
{
const std::string kShapeHead = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0\\fs20 ";
// A picture the control shows, as one character.
const std::string kPicture = "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal567\\pichgoal567 "
                             "010009000003220000000000050000000000050000000b0200000000030000000000}";

// n characters of text without blanks, backslashes or braces.
std::string Letters(size_t n)
{
    std::string text(n, 'a');
    for (size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// The lengths of the stretches the control holds once it read the RTF: text between the ends
// of paragraphs, cells and rows, line breaks and tabs. The control gives a line break as a
// blank: the texts read here have no blank of their own, and an embedded picture is no break.
SRtfStretches ControlStretches(CRichEditProbe& control, const std::string& rtf)
{
    control.LoadRtf(rtf);
    HWND hEdit = control.Window();
    GETTEXTLENGTHEX length = { GTL_DEFAULT, 1200 };
    const int n = static_cast<int>(::SendMessageW(hEdit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    GETTEXTEX get = { static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr };
    text.resize(static_cast<size_t>(
        ::SendMessageW(hEdit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(&text[0]))));
    SRtfStretches stretches = { 0, 0, 0, 0, 0, {} };
    long long nStretch = 0;
    auto end = [&] {
        stretches.nLongest = std::max(stretches.nLongest, static_cast<int>(nStretch));
        stretches.nSquares += nStretch * nStretch;
        nStretch = 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        bool bBreak = c == L'\r' || c == L'\n' || c == L'\t' || c == L'\v';
        if (c == L' ') {
            ::SendMessageW(hEdit, EM_SETSEL, i, i + 1);
            bBreak = ::SendMessageW(hEdit, EM_SELECTIONTYPE, 0, 0) != SEL_OBJECT;
        }
        if (bBreak)
            end();
        else
            ++nStretch;
    }
    end();
    return stretches;
}

SRtfStretches Measure(const std::string& rtf)
{
    return MeasureRtfTextStretches(rtf.c_str(), static_cast<int>(rtf.size()), kEditorLineWidthTwips);
}
}

TEST(RtfForControlTest, TheStretchesMeasuredAreThoseTheControlMakes)
{
    const size_t n = 400;
    const std::string s = Letters(n);
    const std::string strRow = "\\trowd\\cellx2000\\cellx4000\\cellx6000";
    std::string strUnicode = "\\uc255 ";
    for (int i = 0; i < 4; ++i)
        strUnicode += "\\u8364\\b0 " + s;
    const struct
    {
        const char* pszName;
        std::string strBody;
        bool bExact;   // else the control may show less than is measured (never more)
    } cases[] = {
        // Cells and rows end only inside a table row.
        { "cell outside a table", s + "\\cell " + s + "\\cell " + s, true },
        { "row outside a table", s + "\\row " + s + "\\row " + s, true },
        { "nested cell and row outside a table", s + "\\nestcell " + s + "\\nestrow " + s, true },
        { "cell after a row and its paragraph's end", "\\intbl a\\cell\\row\\pard " + s + "\\cell " + s, true },
        { "column", s + "\\column " + s + "\\column " + s, true },
        { "soft line and page breaks", s + "\\softline " + s + "\\softpage\\lbr1 " + s, true },
        { "cells of a row", strRow + "\\intbl " + s + "\\cell " + s + s + "\\cell " + s + "\\cell\\row\\pard " + s, true },
        { "cells after a paragraph's end inside a row", strRow + "\\intbl " + s + "\\cell\\pard " + s + "\\cell " + s +
              "\\cell\\row\\pard " + s, true },
        { "rows begun in a group", strRow + "{\\intbl " + s + "\\cell}" + s + "\\cell " + s + "\\cell\\row\\pard x", true },
        { "a row's mark kept after a row", strRow + "\\intbl a\\cell b\\cell c\\cell\\row " + s + "\\cell " + s +
              "\\cell " + s + "\\cell\\row\\pard x", true },
        { "nested cells inside a row", "\\intbl " + s + "\\nestcell " + s + "\\nestrow " + s + "\\cell\\row\\pard x", true },
        // Paragraph ends the preparation drops, and those written otherwise.
        { "paragraph with an eleven-digit number", s + "\\par12345678901 " + s, true },
        { "paragraph as a backslash and line end", s + "\\\r\n" + s + s + "\\\n" + s, true },
        { "paragraph, section, page, line and tab", s + "\\par " + s + "\\sect " + s + "\\page " + s + "\\line " + s +
              "\\tab " + s + "\t" + s, true },
        // Groups the control shows.
        { "object result", s + "{\\object\\objemb{\\*\\objclass X}{\\*\\objdata 0102}{\\result " + s + "}}" + s, false },
        { "object marked ignorable", s + "{\\*\\object{\\*\\objdata 0102}{\\result " + s + "}}" + s, false },
        { "shape properties", s + "{\\sp{\\sn a}{\\sv " + s + "}}" + s, true },
        { "shape instructions", s + "{\\shpinst " + s + "}" + s, true },
        { "theme data", s + "{\\themedata " + s + "}" + s, true },
        { "data store", s + "{\\datastore " + s + "}" + s, true },
        { "latent styles", s + "{\\latentstyles " + s + "}" + s, true },
        { "revision table", s + "{\\rsidtbl " + s + "}" + s, true },
        { "name space table", s + "{\\xmlnstbl " + s + "}" + s, true },
        { "list table", s + "{\\listtable " + s + "}" + s, true },
        { "colour scheme", s + "{\\colorschememapping " + s + "}" + s, true },
        { "known word after \\*", s + "{\\*\\b " + s + "}" + s, true },
        { "binary data", s + "\\bin400 " + s + s, true },
        // Groups the control skips, also where they begin inside a group.
        { "ignorable destinations", s + "{\\*\\themedata " + s + "}{\\*\\generator " + s + "}{\\* " + s + "}" + s, true },
        // After "\\*" a word not known to be strange to the control counts as shown: were it
        // one of the control's own, the control would show the group.
        { "unknown word after \\*", s + "{\\*\\x " + s + "}" + s, false },
        { "destination inside a group", s + "{" + s + "\\header " + s + "}" + s, true },
        { "field", s + "{\\field{\\*\\fldinst " + s + "}{\\fldrslt " + s + "}}" + s, true },
        { "pictures", s + kPicture + kPicture + s + "{\\*\\shppict" + kPicture + "}{\\nonshppict" + kPicture + "}", true },
        // Replacement characters of a Unicode character end at any control word.
        { "replacements ended by a word", strUnicode, true },
        { "Unicode character among replacements", "\\uc5 \\u8364 a\\u8364 " + s + "\\u8364\\'80\\{" + s, true },
        { "many replacements", "\\uc1000 \\u8364 " + s + s + s + s, true },
        { "characters of words", s + "\\zwj\\zwnj\\ltrmark\\rtlmark\\emdash\\bullet\\~\\_\\u\\u-4000 " + s, true },
    };
    CRichEditProbe control(900, 700);
    ASSERT_TRUE(control.IsValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string rtf = kShapeHead + c.strBody + "\\par}";
        const std::string prepared = PrepareRtfForControl(rtf.c_str(), static_cast<int>(rtf.size()));
        const SRtfStretches measured = Measure(rtf);
        const SRtfStretches shown = ControlStretches(control, prepared);
        if (c.bExact) {
            EXPECT_EQ(shown.nLongest, measured.nLongest);
            EXPECT_EQ(shown.nSquares, measured.nSquares);
        } else {
            EXPECT_LE(shown.nLongest, measured.nLongest);
        }
    }
}

TEST(RtfForControlTest, TheDestinationsLeftOutAreThoseTheControlSkips)
{
    const std::string s = Letters(50);
    CRichEditProbe control;
    ASSERT_TRUE(control.IsValid());
    // The longest stretch of "<" body ">" in the control; what is measured of it.
    auto shown = [&](const std::string& body, int& nMeasured) {
        const std::string rtf = kShapeHead + "<" + body + ">}";
        nMeasured = Measure(rtf).nLongest;
        return ControlStretches(control, rtf).nLongest;
    };
    int nMeasured = 0;
    for (const std::string& word : RtfSkippedDestinations()) {
        SCOPED_TRACE(word);
        // Wherever it stands, the rest of its group goes (some of them take even more).
        EXPECT_GE(2, shown("{\\" + word + " " + s + "}", nMeasured));
        EXPECT_EQ(2, nMeasured);
        EXPECT_GE(2, shown("{\\*\\" + word + " " + s + "}", nMeasured));
        EXPECT_EQ(2, nMeasured);
        EXPECT_GE(3, shown("{x\\" + word + " " + s + "}", nMeasured));
        EXPECT_EQ(3, nMeasured);
    }
    for (const std::string& word : RtfUnknownDestinations()) {
        SCOPED_TRACE(word);
        EXPECT_EQ(2, shown("{\\*\\" + word + " " + s + "}", nMeasured));
        EXPECT_EQ(2, nMeasured);
        EXPECT_EQ(52, shown("{\\" + word + " " + s + "}", nMeasured));
        EXPECT_EQ(52, nMeasured);
    }
}

TEST(RtfForControlTest, LongStretchesThatDoNotLookLikeOneAreRefused)
{
    // Some 65 KB of text the control would lay out as one paragraph, or as stretches whose
    // squares add up beyond the bound.
    const size_t nBytes = 65 * 1024;
    auto repeat = [&](const std::string& piece, const std::string& strBefore = std::string()) {
        std::string text = strBefore;
        while (text.size() < nBytes)
            text += piece;
        return kShapeHead + text + "\\par}";
    };
    const std::string s = Letters(1000);
    const std::string strHex = "{\\*\\themedata " + std::string(nBytes, 'f') + "}";
    const struct
    {
        const char* pszName;
        std::string strText;
        bool bRefused;
    } cases[] = {
        { "cells outside a table", repeat(s + "\\cell "), true },
        { "rows outside a table", repeat(s + "\\row "), true },
        { "nested cells outside a table", repeat(s + "\\nestcell "), true },
        { "nested rows outside a table", repeat(s + "\\nestrow "), true },
        { "columns", repeat(s + "\\column "), true },
        { "paragraphs with eleven-digit numbers", repeat(s + "\\par12345678901 "), true },
        { "object results", repeat("{\\object{\\*\\objdata 01}{\\result " + s + "}}"), true },
        { "objects marked ignorable", repeat("{\\*\\object{\\*\\objdata 01}{\\result " + s + "}}"), true },
        { "shape properties", repeat("{\\sp{\\sn a}{\\sv " + s + "}}"), true },
        { "shape instructions", repeat("{\\shpinst " + s + "}"), true },
        { "theme data", repeat("{\\themedata " + s + "}"), true },
        { "data store", repeat("{\\datastore " + s + "}"), true },
        { "latent styles", repeat("{\\latentstyles " + s + "}"), true },
        { "revision table", repeat("{\\rsidtbl " + s + "}"), true },
        { "name space table", repeat("{\\xmlnstbl " + s + "}"), true },
        { "list table", repeat("{\\listtable " + s + "}"), true },
        { "colour scheme", repeat("{\\colorschememapping " + s + "}"), true },
        { "binary data", kShapeHead + "x\\bin66000 " + std::string(nBytes, 'x') + "\\par}", true },
        { "replacements ended by words", repeat("\\uc255 \\u8364\\b0 " + Letters(254)), true },
        { "characters of words", repeat("\\zwj"), true },
        { "cells after a row and its paragraph's end", repeat(s + "\\cell ", "\\intbl a\\cell\\row\\pard "), true },
        // What the control lays out in short stretches, or does not show, is read.
        { "short paragraphs", repeat(s + "\\par "), false },
        { "cells of a table", repeat("\\trowd\\cellx3000\\cellx6000\\intbl " + s + "\\cell " + s + "\\cell\\row\\pard "),
          false },
        { "theme data marked ignorable", kShapeHead + strHex + s + "\\par}", false },
        { "a field's instruction", kShapeHead + "{\\field{\\*\\fldinst " + std::string(nBytes, 'x') + "}{\\fldrslt x}}}",
          false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CString strWhy = ExceededRtfTextBound(c.strText.data(), static_cast<int>(c.strText.size()));
        EXPECT_EQ(c.bRefused, !strWhy.IsEmpty()) << static_cast<const char*>(strWhy);
    }
}
