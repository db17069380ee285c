// Formulas in the document text: found by their colour, read as plain text and classified, in
// documents as the editor writes them and as Wine's rich edit writes them back.
#include <gtest/gtest.h>

#include <afx.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "CRtfStreamBuffer.h"
#include "FormulaFixtures.h"
#include "FormulaRecognition.h"
#include "ScalingRatio.h"

namespace
{
typedef CVexaRichEditText::CFormula CFormula;

// Classifies a source given as plain text, so parsing is checked apart from finding formulas in
// RTF.
CFormula Parsed(const char* pszSource)
{
    CFormula f;
    f.m_strSource = pszSource;
    ParseFormula(f);
    return f;
}

// The formulas of the document, parsed.
void Find(const std::string& strRtf, CFormulaList& formulas)
{
    // Runs the same path for every document: the RTF goes into one buffer chunk, FindFormulas
    // collects the pieces in the formula colour, and each piece is then parsed in place through
    // the list's reference.
    CRtfStreamBuffer buffer;
    FillBuffer(buffer, strRtf);
    FindFormulas(buffer, formulas, kVexaFormulaColour);
    for (INT_PTR i = 0; i < formulas.GetSize(); ++i)
        ParseFormula(formulas[i]);
}

std::string Trim(const CString& str)
{
    CString s(str);
    s.Trim();
    return std::string(s);
}

// Both forms of a document body.
std::vector<std::pair<std::string, std::string>> BothForms(const std::string& strBody)
{
    const std::string strPart = PartFormDocument(strBody);
    const std::string strWine = WineFormDocument(strPart);
    // An empty round trip fails this expectation, but both pairs are still returned, so the later
    // checks show which form broke.
    EXPECT_NE(std::string(), strWine);
    return { { "Msftedit", strPart }, { "Wine", strWine } };
}
}

TEST(FormulaRecognitionTest, ParseFormulaClassifiesTheKinds)
{
    struct Case
    {
        const char* pszSource;
        int nKind;
        const char* pszName;
        const char* pszExpression;
        const char* pszResult;
        int nDigits;
        bool bShowsResult;
    };
    // In the expected values kind 0 is no formula, 1 a lone number, 2 name = expression, 3
    // expression = result and 4 name = expression = result; "x = y = z = 1" has one equals sign
    // too many and is kind 0, and "a * 2 == #.##" takes its digits from the hashes.
    const Case cases[] = {
        { "a = 2,50", 2, "a", "2,50", "", 2, true },
        { "b = a * 2", 2, "b", "a * 2", "", 2, false },
        { "a * 2 = 5.000", 3, "", "a * 2", "5.000", 3, true },
        { "a * 2 == #.##", 3, "", "a * 2", "#.##", 2, true },
        { "F = a * 2 = 0.0", 4, "F", "a * 2", "0.0", 1, true },
        { "12,5", 1, "", "", "12,5", 2, false },
        { "  7 ", 1, "", "", "7", 2, false },
        { "Wort", 0, "", "", "", 2, false },
        { "x = y = z = 1", 0, "", "", "", 2, false },
        { "L\xe4nge l = 3", 2, "l", "3", "", 0, true },
        { "Breite b = 3", 3, "", "Breite b", "3", 0, true },
        { "SUMME = 0.00", 3, "", "SUMME", "0.00", 2, true },
        { "SUMME(3) = 0", 3, "", "SUMME(3)", "0", 0, true },
        { "2a = 4", 3, "", "2a", "4", 0, true },
        { "@checkmax(1.02; 1) = 0.00", 3, "", "@checkmax(1.02; 1)", "0.00", 2, true },
        { "x = 5 kN", 2, "x", "5 kN", "", 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSource);
        const CFormula f = Parsed(c.pszSource);
        EXPECT_EQ(c.nKind, f.m_nKind);
        EXPECT_EQ(std::string(c.pszName), std::string(f.m_strName));
        EXPECT_EQ(std::string(c.pszExpression), std::string(f.m_strExpression));
        EXPECT_EQ(std::string(c.pszResult), std::string(f.m_strResult));
        // Digits are compared only for kinds 2 to 4; the 2 given for kinds 0 and 1 is not checked.
        if (c.nKind >= 2) {
            EXPECT_EQ(c.nDigits, f.m_nDigits);
        }
        // A result shows when the parser set a result position: "a = 2,50" shows its value, while
        // "b = a * 2" and "x = 5 kN" are kind 2 without one.
        EXPECT_EQ(c.bShowsResult, f.m_nResultPos >= 0);
    }
}

TEST(FormulaRecognitionTest, ASourceOverTheFormulaLengthIsNoFormula)
{
    // This source has 4 + 241 + 11 = 256 characters and is rejected; the one below has 255 and
    // parses as kind 4, so 255 is the longest accepted source.
    const std::string strLong = "a = " + std::string(241, '1') + " + 1 = 0.00";
    EXPECT_EQ(0, Parsed(strLong.c_str()).m_nKind);
    const std::string strFits = "a = " + std::string(240, '1') + " + 1 = 0.00";
    EXPECT_EQ(4, Parsed(strFits.c_str()).m_nKind);
}

TEST(FormulaRecognitionTest, CharacterRunsAndDigits)
{
    struct Case
    {
        const char* pszText;
        FormulaCharClass nClass;
        BOOL bFromEnd;
        const char* pszRun;
    };
    // TakeCharRun reduces the string to the run of the class, read from the start or the end, and
    // returns TRUE even for an empty run: leading blanks are skipped, "  a * 2 = 3" stops before
    // the equals sign, and "-1,5 kN" keeps only the signed number.
    const Case runs[] = {
        { "  a * 2 = 3", CHARS_EXPRESSION, FALSE, "a * 2 " },
        { "L\xe4nge l  ", CHARS_NAME, TRUE, "l" },
        { "   ", CHARS_NAME, FALSE, "" },
        { "", CHARS_NUMBER, TRUE, "" },
        { "-1,5 kN", CHARS_NUMBER, FALSE, "-1,5" },
    };
    for (const Case& c : runs) {
        CString s(c.pszText);
        EXPECT_TRUE(TakeCharRun(s, c.nClass, c.bFromEnd));
        EXPECT_EQ(std::string(c.pszRun), std::string(s)) << c.pszText;
    }
    // Digits after the decimal comma or point; 0 for an integer, the hashes after "#." for a mask,
    // and 2 for text that is not one number, such as "-" or two numbers.
    EXPECT_EQ(3, CountResultDigits("5,000"));
    EXPECT_EQ(0, CountResultDigits(" 12 "));
    EXPECT_EQ(4, CountResultDigits("#.####"));
    EXPECT_EQ(2, CountResultDigits("-"));
    EXPECT_EQ(2, CountResultDigits("1.5 2.5"));
}

// The digits of a result text as the number reader finds them, for every text of a few signs:
// a plain number is counted without the reader, and counts as the reader counts it.
TEST(FormulaRecognitionTest, ResultDigitsOfPlainNumbersAreThoseTheNumberReaderCounts)
{
    // ReaderCount is the reference: commas become points and sscanf must convert exactly one
    // number followed only by blanks; "1.2.3" converts 1.2, then finds the second dot, so it is no
    // plain number.
    const auto ReaderCount = [](const std::string& strText) {
        std::string str(strText);
        for (char& c : str)
            c = c == ',' ? '.' : c;
        double d = 0.0;
        char chRest = '\0';
        if (sscanf(str.c_str(), " %lf %c", &d, &chRest) == 1) {
            const size_t nPoint = str.find('.');
            // Without a point, as in "7" or "1e3", the count is 0; otherwise it is the digits
            // right after the first point, so "3." gives 0 and "00.010" gives 3.
            if (nPoint == std::string::npos || nPoint >= strlen(str.c_str()))
                return 0;
            int n = 0;
            while (nPoint + 1 + n < str.size() && str[nPoint + 1 + n] >= '0' && str[nPoint + 1 + n] <= '9')
                ++n;
            return n;
        }
        // Text that is no number falls back to the mask rule: "#.##" gives 2, and text without
        // "#." such as "" or "  -" gives 2.
        const size_t nHash = str.find("#.");
        if (nHash == std::string::npos)
            return 2;
        int n = 0;
        while (nHash + 2 + n < str.size() && str[nHash + 2 + n] == '#')
            ++n;
        return n;
    };
    std::vector<std::string> texts = { "3.", "-0.50", "\t7\t", "12ab", "1e3", "  -", ".5", "+2.25", "1.2.3", "-.5",
                                       "0,125 ", "- 1", "5 .", "#.##", "", " ", "00.010" };
    // Random texts of 0 to 6 signs from these characters, the closing zero byte left out by the
    // size minus one; the fixed seed repeats any failing text on every run.
    const char kSigns[] = "0123456789.,- \t#e+";
    std::mt19937 random(20261216);
    for (int i = 0; i < 3000; ++i) {
        std::string str;
        for (int n = static_cast<int>(random() % 7); n > 0; --n)
            str += kSigns[random() % (sizeof kSigns - 1)];
        texts.push_back(str);
    }
    // ASSERT stops at the first mismatch, so one bad text is reported instead of thousands.
    for (const std::string& str : texts)
        ASSERT_EQ(ReaderCount(str), CountResultDigits(str.c_str())) << "\"" << str << "\"";
}

TEST(FormulaRecognitionTest, FindsTheColouredPiecesWithUnitsAndGreekLetters)
{
    struct Case
    {
        const char* pszBody;
        std::vector<std::string> sources;   // trimmed
        std::vector<std::string> units;
    };
    // Colour 2 is the formula colour of PartFormDocument; a letter in font 1 reads as its Greek
    // name (a as alpha, D as DELTA), a bracket such as [kN] becomes the unit while a bracket
    // holding a parenthesis is dropped, and a paragraph inside one coloured run splits it into two
    // formulas.
    const Case cases[] = {
        { "L\\'e4nge \\cf2 a = 2,50 [kN]\\cf0  und mehr", { "a = 2,50" }, { "kN" } },
        { "Winkel \\cf2\\f1 a\\f0  = 3\\cf0  Grad", { "alpha = 3" }, { "" } },
        // A font switch ending exactly where the formula starts.
        { "Winkel \\f1\\cf2 b\\f0  = 4\\cf0", { "beta = 4" }, { "" } },
        { "\\cf2\\f1 D\\f0 F = 1\\cf0", { "DELTAF = 1" }, { "" } },
        { "\\cf2 a = 1\\par\r\nb = 2 [m]\\cf0  Text", { "a = 1", "b = 2" }, { "", "m" } },
        { "\\cf2 a * 2 = 4.00 [(Division durch 0)] [kN]\\cf0", { "a * 2 = 4.00" }, { "kN" } },
        { "\\cf2 Wort\\cf0  \\cf2 x = 1\\cf0", { "Wort", "x = 1" }, { "", "" } },
        { "kein \\cf1 x = 1\\cf0  Formel", {}, {} },
    };
    for (const Case& c : cases) {
        for (const auto& form : BothForms(c.pszBody)) {
            SCOPED_TRACE(form.first + ": " + c.pszBody);
            CFormulaList formulas;
    Find(form.second, formulas);
            ASSERT_EQ(c.sources.size(), static_cast<size_t>(formulas.GetSize()));
            for (size_t i = 0; i < c.sources.size(); ++i) {
                const CFormula& f = formulas[static_cast<INT_PTR>(i)];
                EXPECT_EQ(c.sources[i], Trim(f.m_strSource));
                EXPECT_EQ(c.units[i], std::string(f.m_strUnit));
                // m_nStart and m_nEnd are offsets into the searched RTF, and m_strText holds
                // exactly the RTF between them, control words included.
                EXPECT_EQ(std::string(form.second.substr(static_cast<size_t>(f.m_nStart),
                                                         static_cast<size_t>(f.m_nEnd - f.m_nStart))),
                          std::string(f.m_strText));
                // Wine keeps only the fonts the text uses, numbered by first use.
                if (form.first != "Wine") {
                    EXPECT_EQ(1, f.m_nSymbolFont);
                    EXPECT_EQ(0, f.m_nArialFont);
                }
            }
        }
    }
}

TEST(FormulaRecognitionTest, TheResultIsLocatedInTheTextNeverInAControlWordOrAnOldWarning)
{
    // Each body puts a trap near the result: a font-size word before the value, an older bracketed
    // text that itself holds "= 2", and bold words around the value.
    const char* const bodies[] = {
        "\\cf2 x = 2 * 1 = \\fs24 2\\cf0",
        "\\cf2 y = 2 = 2.00 [(x = 2)]\\cf0",
        "\\cf2 z = 1 + 1 =\\b  2\\b0  [kN]\\cf0",
    };
    for (const char* pszBody : bodies) {
        for (const auto& form : BothForms(pszBody)) {
            SCOPED_TRACE(form.first + ": " + pszBody);
            CFormulaList formulas;
    Find(form.second, formulas);
            ASSERT_EQ(1, formulas.GetSize());
            const CFormula& f = formulas[0];
            ASSERT_GE(f.m_nResultPos, 0);
            // m_nResultPos and m_nResultLength index the raw RTF slice; for kind 2 the shown value
            // is the expression, otherwise the result text.
            const CString strShown = f.m_strText.Mid(f.m_nResultPos, f.m_nResultLength);
            EXPECT_EQ(std::string(f.m_nKind == 2 ? f.m_strExpression : f.m_strResult), std::string(strShown));
        }
    }
}

TEST(FormulaRecognitionTest, SumRangesAndTheirMarks)
{
    const std::string strBalanced =
        "/*S+*/ \\cf2 a = 1 = 1.00\\cf0  \\cf2 b = 2 = 2.00\\cf0  /*S-*/ \\cf2 c = 3\\cf0";
    for (const auto& form : BothForms(strBalanced)) {
        SCOPED_TRACE(form.first);
        CFormulaList formulas;
    Find(form.second, formulas);
        ASSERT_EQ(3, formulas.GetSize());
        EXPECT_TRUE(formulas[0].m_bInSumRange);
        EXPECT_TRUE(formulas[1].m_bInSumRange);
        EXPECT_FALSE(formulas[2].m_bInSumRange);
    }
    CFormulaList unbalanced;
    // Two openings before one close put no formula in a range; this case is checked on the editor
    // form only.
    Find(PartFormDocument("/*S+*/ \\cf2 a = 1\\cf0  /*S+*/ \\cf2 b = 1\\cf0  /*S-*/"), unbalanced);
    ASSERT_EQ(2, unbalanced.GetSize());
    EXPECT_FALSE(unbalanced[0].m_bInSumRange);
    EXPECT_FALSE(unbalanced[1].m_bInSumRange);
}

TEST(FormulaRecognitionTest, FindingFormulasGrowsLinearlyWithTheDocument)
{
    // Formulas line by line, every second pair of them in a sum range, and no table below
    // them: the search for the next row end finds none.
    auto document = [](int nFormulas) {
        std::string strBody;
        for (int i = 0; i < nFormulas; ++i) {
            const std::string strFormula = "\\cf2 a" + std::to_string(i) + " = " + std::to_string(i) + " = 0.00\\cf0";
            // The pattern repeats every four formulas: 0 opens a range, 1 closes it, 2 and 3 stand
            // outside, so formulas 0, 1, 4 and 5 are in ranges, matching the check on i % 4 < 2.
            if (i % 4 == 0)
                strBody += "/*S+*/ " + strFormula + " \\par\r\n";
            else if (i % 4 == 1)
                strBody += strFormula + " /*S-*/\\par\r\n";
            else
                strBody += "Text " + strFormula + " m\\par\r\n";
        }
        return PartFormDocument(strBody);
    };
    CFormulaList formulas;
    Find(document(8), formulas);
    ASSERT_EQ(8, formulas.GetSize());
    for (INT_PTR i = 0; i < formulas.GetSize(); ++i)
        EXPECT_EQ(i % 4 < 2, formulas[i].m_bInSumRange != FALSE) << i;

    // The documents are built beforehand so only FindFormulas runs inside the callback; it picks
    // the small document for n equal to the base count and the large one otherwise.
    const int nFormulas = 3000;
    std::vector<std::string> documents;
    for (int n : { nFormulas, 4 * nFormulas })
        documents.push_back(document(n));
    const double dRatio = ScalingRatio(
        [&](int n) {
            CRtfStreamBuffer buffer;
            FillBuffer(buffer, documents[n == nFormulas ? 0 : 1]);
            CFormulaList found;
            FindFormulas(buffer, found, kVexaFormulaColour);
            // The assertion also confirms that each run finds every formula, 3000 or 12000.
            ASSERT_EQ(n, found.GetSize());
        },
        nFormulas);
    // Linear finding measures 9 to 10 here (every formula is a record of many small texts, and
    // the heap grows with them); searching to the end of the text for each formula gives 16
    // and more.
    EXPECT_LT(dRatio, 12.0) << "4 times the formulas took " << dRatio << " times as long";
}

TEST(FormulaRecognitionTest, TableRowsGiveOnePiecePerRow)
{
    // The coloured run spans two table rows; each row becomes one piece whose cells read as
    // blank-separated text, so cells "a" and "= 1" give "a = 1".
    const std::string strRtf = PartFormDocument(
        "\\trowd\\cellx2000\\cellx4000\\pard\\intbl\\cf2 a\\cell = 1\\cell\\row\r\n"
        "\\trowd\\cellx2000\\cellx4000\\pard\\intbl b\\cell = 2\\cell\\row\\cf0\r\n\\pard ");
    CFormulaList formulas;
    Find(strRtf, formulas);
    ASSERT_EQ(2, formulas.GetSize());
    EXPECT_EQ("a = 1", Trim(formulas[0].m_strSource));
    EXPECT_EQ(2, formulas[0].m_nKind);
    EXPECT_EQ(2, formulas[1].m_nKind);
    EXPECT_EQ("b", std::string(formulas[1].m_strName));
}

TEST(FormulaRecognitionTest, OnlyTheFormulaColourIsAFormula)
{
    // The formula colour at index 1: colour 12 is no formula.
    std::string strTable = "{\\colortbl ;\\red7\\green13\\blue255;";
    for (int i = 2; i <= 12; ++i)
        strTable += "\\red" + std::to_string(i) + "\\green0\\blue0;";
    // Recognition goes by the colour's red, green and blue values, not its index: colour 1 here
    // has the values of colour 2 in PartFormDocument, and colour 12 is one of the other entries.
    const std::string strRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + strTable +
                               "}\\pard \\cf12 a = 1\\cf0  \\cf1 b = 2\\cf0\\par}";
    CFormulaList formulas;
    Find(strRtf, formulas);
    ASSERT_EQ(1, formulas.GetSize());
    EXPECT_EQ("b", std::string(formulas[0].m_strName));

    // No formula colour in the table: nothing is a formula, not even colour 1.
    CFormulaList none;
    // The same \cf1 that was a formula above is none here, so the index alone decides nothing.
    Find("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}"
                                   "\\pard \\cf1 a = 1\\cf0\\par}", none);
    EXPECT_EQ(0, none.GetSize());
    // No colour table at all.
    CFormulaList noTable;
    Find("{\\rtf1 \\cf1 a = 1\\par}", noTable);
    EXPECT_EQ(0, noTable.GetSize());
}

TEST(FormulaRecognitionTest, PlainTextOfFragments)
{
    struct Case
    {
        const char* pszFragment;
        const char* pszPlain;
    };
    const Case cases[] = {
        { "\\cf2 a\\cell b\\cell", "a b " },
        { "x \\{1\\} \\\\ y", "x {1} \\ y" },
        { "/*S+*/a", "S+a" },
        { "L\\'e4nge [m] l", "L\xe4nge  l" },
        { "a [offen", "a " },
        { "\\b\r\n fett\\b0", " fett" },
    };
    for (const Case& c : cases) {
        CString strPlain;
        RtfToPlainText(strPlain, c.pszFragment, 0, NULL);
        EXPECT_EQ(std::string(c.pszPlain), std::string(strPlain)) << c.pszFragment;
    }
    CString strBlanked;
    // The length is kept: "\cf2 " becomes five blanks and " [kN] " six, so an offset found in the
    // blanked text is an offset into the RTF.
    BlankControlWords(strBlanked, "\\cf2 a [kN] b");
    EXPECT_EQ("     a      b", std::string(strBlanked));
}
