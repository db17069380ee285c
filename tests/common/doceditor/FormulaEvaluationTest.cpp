// The calculation of a position's text document: formulas evaluated in the position's formula
// context, results written back in the document's own number format, warnings marked and
// removed again, sums, checks and script functions; documents as the editor writes them and as
// Wine's rich edit writes them back.
#include <gtest/gtest.h>

#include <afx.h>

#include <string>

#include "CRtfStreamBuffer.h"
#include "CVexaSubData.h"
#include "DocEditorTestSupport.h"
#include "FormulaEvaluation.h"
#include "FormulaFixtures.h"
#include "FormulaRecognition.h"
#include "SubDocumentOutput.h"
#include "UnitDefinitions.h"

namespace
{
class FormulaEvaluationTest : public CVexaSubDataTest
{
};

const char kScript[] =
    "Function Summe2(a, b)\r\n"
    "    Summe2 = a + b\r\n"
    "End Function\r\n"
    "Function Hinweis(a)\r\n"
    "    Hinweis = \"gepr\xfc" "ft \" & a\r\n"
    "End Function\r\n"
    "Function Kaputt(a)\r\n"
    "    Kaputt = 1 / 0\r\n"
    "End Function\r\n"
    "Function Texte(a)\r\n"
    "    If a = 1 Then\r\n"
    "        Texte = \"inf\"\r\n"
    "    ElseIf a = 2 Then\r\n"
    "        Texte = \"nan\"\r\n"
    "    ElseIf a = 3 Then\r\n"
    "        Texte = \"0x1p4\"\r\n"
    "    Else\r\n"
    "        Texte = \"2.5e1\"\r\n"
    "    End If\r\n"
    "End Function\r\n";

// Calculates the document as the position's output does; returns the calculated RTF.
std::string Calculate(CTestPosition& position, const std::string& strRtf)
{
    CRtfStreamBuffer& buffer = position.m_subDoc.m_rtfText;
    FillBuffer(buffer, strRtf);
    CalculateSubDocument(buffer, kVexaFormulaColour, &position.m_subDoc);
    return BufferText(buffer);
}

bool Contains(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

struct Case
{
    const char* pszBody;
    std::vector<std::string> shown;       // parts of the shown text after the calculation
    std::vector<std::string> notShown;
    bool bWarning;
};

// A document in both forms, calculated twice: the shown text has what the case says, and the
// second calculation gives the same text.
void CheckCase(const Case& c)
{
    for (const auto& form : { PartFormDocument(c.pszBody), WineFormDocument(PartFormDocument(c.pszBody)) }) {
        SCOPED_TRACE(form);
        CTestPosition position;
        position.m_subDoc.m_strScript = kScript;
        position.m_subDoc.AllowOwnScript();
        position.m_subDoc.LoadMacros(TRUE);
        const std::string strFirst = Calculate(position, form);
        const std::string strShown = ShownText(strFirst);
        SCOPED_TRACE(strShown);
        for (const std::string& strPart : c.shown)
            EXPECT_TRUE(Contains(strShown, strPart)) << strPart;
        for (const std::string& strPart : c.notShown)
            EXPECT_FALSE(Contains(strShown, strPart)) << strPart;
        EXPECT_EQ(c.bWarning, Contains(strFirst, "\\ulwave"));
        const std::string strSecond = Calculate(position, strFirst);
        EXPECT_EQ(strFirst, strSecond);
        // Through the control and back: the calculated document reads as the same formulas.
        const std::string strThird = Calculate(position, WineFormDocument(strFirst));
        EXPECT_EQ(strShown, ShownText(strThird));
    }
}
}

TEST_F(FormulaEvaluationTest, ResultsDefinitionsAndWarningsAreWrittenIntoTheText)
{
    const Case cases[] = {
        { "\\cf2 a = 2\\cf0 , \\cf2 b = a * 3 = 0.00\\cf0", { "a = 2, b = a * 3 = 6.00" }, { "[(" }, false },
        { "\\cf2 a = 2,50\\cf0  m", { "a = 2.50 m" }, {}, false },
        { "\\cf2 c = 10 / 4 = 0.0000 [kN]\\cf0", { "c = 10 / 4 = 2.5000 [kN]" }, {}, false },
        { "\\cf2 a * 2 == #.##\\cf0", { "a * 2 == 0.00[(" }, {}, true },
        { "\\cf2 x = 1/0 = 0\\cf0  Text", { "x = 1/0 = ", "[(", ")]", " Text" }, {}, true },
        { "\\cf2 F = 12,5 * 2 = 0.0\\cf0  und \\cf2 F * 2 = 0\\cf0", { "F = 12,5 * 2 = 25.0 und F * 2 = 50" }, {}, false },
        // A variable redefined with another value is marked.
        { "\\cf2 a = 1\\cf0  \\cf2 a = 2 = 0\\cf0", { "a = 1 a = 2 = 2[(" }, {}, true },
        // Greek letters typed in the Symbol font are names.
        { "\\cf2\\f1 s\\f0  = 3\\cf0  \\cf2 2 * \\f1 s\\f0  = 0\\cf0", { "2 * ", "= 6" }, { "[(" }, false },
        // Text of other colours that looks like formulas stays as it is.
        { "\\cf1 a = 1 = 0\\cf0", { "a = 1 = 0" }, { "1.00", "[(" }, false },
        // A definition without a result shows the warning of a name not defined: it is 0.
        { "\\cf2 s = s + 1\\cf0  fertig", { "s = s + 1[('s' nicht definiert)] fertig" }, {}, true },
        { "\\cf2 g = 10^300 * 10 = 0.00\\cf0", { "g = 10^300 * 10 = #.##[(" }, {}, true },
    };
    for (const Case& c : cases)
        CheckCase(c);
}

TEST_F(FormulaEvaluationTest, SumsChecksAndScriptFunctions)
{
    const Case cases[] = {
        { "\\cf2 1,5\\cf0  \\cf2 x = 2 = 2.0\\cf0  \\cf2 3 + 1 = 4\\cf0  \\cf2 SUMME(3) = 0.00\\cf0", { "= 7.50" }, {}, false },
        { "/*S+*/\\cf2 p = 2 = 2.0\\cf0  \\cf2 q = 3 = 3.0\\cf0 /*S-*/ \\cf2 r = 9 = 9\\cf0  \\cf2 SUMME = 0.0\\cf0",
          { "SUMME = 5.0" }, {}, false },
        { "\\cf2 @checkmax(1.004; 1) = 0.00\\cf0", { "= 1.00[<1.00]" }, { "Nicht" }, false },
        { "\\cf2 @checkmax(1.02; 1) = 0.00\\cf0", { "= 1.02[<1.00 Nicht erf\xfcllt!]" }, {}, false },
        { "\\cf2 @checkmin(0.5; 1) = 0.0\\cf0", { "= 0.5[>1.0 Nicht erf\xfcllt!]" }, {}, false },
        { "\\cf2 As = @druckeas(4; 16) = 0.00\\cf0", { "As = @druckeas(4; 16) = 8.04[gew\xe4hlt: 4 ", " 16]" }, {}, false },
        { "\\cf2 as = @druckeasb(2; 10; 20) = 0.00\\cf0", { "= 7.85[2-schnittig, ", " 10 alle 20.0 cm]" }, {}, false },
        { "\\cf2 m = @max(1; 7; 3) + @min(4; 2) = 0\\cf0", { "= 9" }, {}, false },
        { "\\cf2 y = @Summe2(1; 2) = 0.0\\cf0", { "y = @Summe2(1; 2) = 3.0" }, { "[(" }, false },
        { "\\cf2 z = @Hinweis(5) = 0\\cf0", { "= 0[gepr\xfc" "ft 5" }, {}, false },
        { "\\cf2 z = @Kaputt(5) = 0\\cf0  weiter \\cf2 w = 2 = 0\\cf0", { "= 0[(", "weiter w = 2 = 2" }, {}, true },
        { "\\cf2 z = @Fehlt(5) = 0\\cf0", { "[(" }, {}, true },
        // Missing arguments and an unclosed call are warnings, the calculation goes on.
        { "\\cf2 k = @checkmax() = 0\\cf0  \\cf2 j = 3 = 0\\cf0", { "[(Argument fehlt: @checkmax)]", "j = 3 = 3" }, {}, true },
        { "\\cf2 u = @max(1; 2 = 0\\cf0  \\cf2 v = 4 = 0\\cf0", { "v = 4 = 4" }, {}, false },
        { "\\cf2 u = @druckeasb(2; 10) = 0\\cf0", { "[(Argument fehlt: @druckeasb)]" }, {}, true },
        { "\\cf2 t = @1 + 1 = 0\\cf0", { "[(" }, {}, true },
        // An argument that is no number (or none a check text can print) gets a warning and no
        // check text.
        { "\\cf2 k = @checkmax(2; 10^300 * 10^300) = 0\\cf0", { "[(Argument ung\xfcltig: @checkmax)]" }, { "[<", "inf" }, true },
        { "\\cf2 k = @checkmax(2; 10^300 * 10) = 0\\cf0", { "[(Argument ung\xfcltig: @checkmax)]" }, { "[<", "00000" }, true },
        { "\\cf2 k = @checkmin(10^300 * 10^300; 1) = 0\\cf0", { "[(Argument ung\xfcltig: @checkmin)]" }, { "[>", "inf" }, true },
        { "\\cf2 a = @druckeasb(2; 10; 10^300 * 10^300) = 0\\cf0", { "[(Argument ung\xfcltig: @druckeasb)]" }, { "alle", "inf" }, true },
        { "\\cf2 a = @druckeas(10^12; 16) = 0\\cf0", { "[(Argument ung\xfcltig: @druckeas)]" }, { "gew\xe4hlt" }, true },
        { "\\cf2 y = @Summe2(1; 10^300 * 10^300) = 0\\cf0", { "[(Argument ung\xfcltig: @Summe2)]" }, { "inf" }, true },
        // Only decimal numbers are numeric script results; other texts are shown as texts.
        { "\\cf2 z = @Texte(1) = 0.0\\cf0", { "= 0.0[inf" }, {}, false },
        { "\\cf2 z = @Texte(2) = 0.0\\cf0", { "= 0.0[nan" }, {}, false },
        { "\\cf2 z = @Texte(3) = 0.0\\cf0", { "= 0.0[0x1p4" }, { "16.0" }, false },
        { "\\cf2 z = @Texte(4) = 0.0\\cf0", { "= 25.0" }, { "[2.5e1" }, false },
    };
    for (const Case& c : cases)
        CheckCase(c);
}

TEST_F(FormulaEvaluationTest, AFunctionOfADocumentScriptNotActivatedIsAWarningThoseOfTheMacroFilesAnswer)
{
    CTestPosition position;
    position.m_subDoc.m_strScript = kScript;
    position.m_subDoc.LoadMacros(TRUE);
    const std::string strShown = ShownText(Calculate(
        position, PartFormDocument("\\cf2 y = @Summe2(1; 2) = 0.0\\cf0  \\cf2 d = @Verdoppeln(2) = 0\\cf0")));
    EXPECT_TRUE(Contains(strShown, "y = @Summe2(1; 2) = 0.0[(Makros dieses Dokuments sind nicht aktiviert)]"))
        << strShown;
    EXPECT_TRUE(Contains(strShown, "d = @Verdoppeln(2) = 4")) << strShown;
    // The script stays as it was.
    EXPECT_EQ(CString(kScript), position.m_subDoc.m_strScript);
}

TEST_F(FormulaEvaluationTest, AWarningGoesAwayWhenItsCauseIsGone)
{
    CTestPosition position;
    const std::string strFirst = Calculate(position, PartFormDocument("\\cf2 b = q * 2 = 0\\cf0"));
    EXPECT_TRUE(Contains(ShownText(strFirst), "[("));
    EXPECT_TRUE(Contains(strFirst, "\\ulwave"));
    // The document now defines q before b.
    std::string strFixed = strFirst;
    strFixed.insert(strFixed.find("\\cf2\\ulwave"), "\\cf2 q = 4\\cf0  ");
    const std::string strSecond = Calculate(position, strFixed);
    EXPECT_TRUE(Contains(ShownText(strSecond), "q = 4 b = q * 2 = 8"));
    EXPECT_FALSE(Contains(strSecond, "[("));
    EXPECT_FALSE(Contains(strSecond, "\\ulwave"));
}

TEST_F(FormulaEvaluationTest, WarningMarksFollowTheSettings)
{
    const std::string strRtf = PartFormDocument("\\cf2 a = 1\\cf0  \\cf2 a = 2 = 0\\cf0  \\cf2 c = d = 0\\cf0");
    struct Setting
    {
        const char* pszName;
        bool bRedefinedMarked;
        bool bUnknownMarked;
    };
    const Setting settings[] = { { "bGenErrors", false, false },
                                 { "bVariableOverwritten", false, true },
                                 { "bUnknownVar", true, false } };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.pszName);
        CScopedVexaSetting off(s.pszName, "0");
        CTestPosition position;
        const std::string strShown = ShownText(Calculate(position, strRtf));
        EXPECT_EQ(s.bRedefinedMarked, Contains(strShown, "a = 2 = 2[("));
        EXPECT_EQ(s.bUnknownMarked, Contains(strShown, "c = d = 0[("));
    }
}

TEST_F(FormulaEvaluationTest, BrokenDocumentsAreLeftAsTheyAre)
{
    const char* const documents[] = {
        "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}\\cf1 a = 1 = 0",
        "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}}}}\\cf1 a = [(1 = 0\\cf1",
        "\\cf1 a = 1",
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1{\\*\\panose Symbol;}{\\colortbl;\\red7\\green13\\blue255;}\\f1\\cf1 = \\f",
        "",
    };
    for (const char* pszDocument : documents) {
        SCOPED_TRACE(pszDocument);
        CTestPosition position;
        const std::string strResult = Calculate(position, pszDocument);
        EXPECT_FALSE(strResult.empty() && *pszDocument != '\0');
        EXPECT_EQ(strResult, Calculate(position, strResult));
    }
}

TEST_F(FormulaEvaluationTest, ExportValuesTakeTheCalculatedValuesOrAreDropped)
{
    CTestPosition position;
    CVexaSubData::CVariableDef value;
    value.varName = "b";
    value.desc = "Breite";
    position.m_subDoc.m_exportValues.Add(value);
    value.varName = "fehlt";
    position.m_subDoc.m_exportValues.Add(value);
    value.varName = "c";
    position.m_subDoc.m_exportValues.Add(value);
    Calculate(position, PartFormDocument("\\cf2 b = 2 * 3 = 0\\cf0  \\cf2 c = b + 1\\cf0"));
    ASSERT_EQ(2, position.m_subDoc.m_exportValues.GetSize());
    EXPECT_EQ(CString("b"), position.m_subDoc.m_exportValues[0].varName);
    EXPECT_DOUBLE_EQ(6.0, position.m_subDoc.m_exportValues[0].val);
    EXPECT_EQ(CString("c"), position.m_subDoc.m_exportValues[1].varName);
    EXPECT_DOUBLE_EQ(7.0, position.m_subDoc.m_exportValues[1].val);
    EXPECT_DOUBLE_EQ(7.0, Evaluate(position.m_parser, "c"));
}

TEST_F(FormulaEvaluationTest, ImportedValuesAreSeenAndRecalculated)
{
    CTestPosition position;
    CVarDef::CVarDefImpVal* pEntry = new CVarDef::CVarDefImpVal;
    pEntry->impVal.varPath = "Pos2\\Auflager\\A";
    pEntry->impVal.varName = "Av";
    pEntry->impVal.value = 42.5;
    position.m_varDef.m_entries.Add(pEntry);
    FillBuffer(position.m_subDoc.m_rtfText, PartFormDocument("\\cf2 N = Av * 2 = 0.0\\cf0"));
    position.m_subDoc.ApplyImportedValues(FALSE);
    EXPECT_TRUE(Contains(ShownText(BufferText(position.m_subDoc.m_rtfText)), "N = Av * 2 = 85.0"));
    EXPECT_DOUBLE_EQ(85.0, Evaluate(position.m_parser, "N"));
}

TEST_F(FormulaEvaluationTest, NamesGetThePrefixAndALinkedParserIsSeen)
{
    CTRXParser linked;
    linked.SetVariable("L", "", "", 3.0);
    CTRXParser parser;
    CRtfStreamBuffer buffer;
    FillBuffer(buffer, PartFormDocument("\\cf2 n = L * 2\\cf0"));
    CFormulaList formulas;
    EvaluateFormulas(buffer, kVexaFormulaColour, formulas, 0, &linked, &parser, "Block");
    ASSERT_EQ(1, formulas.GetSize());
    CStringArray paths, descriptions, units;
    CArray<double, double> values;
    parser.AppendVariables(paths, descriptions, units, values);
    bool bFound = false;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        bFound = bFound || (paths[i] == "Block\\n" && values[i] == 6.0);
    EXPECT_TRUE(bFound);
}

TEST_F(FormulaEvaluationTest, AFormulaEndingInEqualsSaysThatItsResultIsMissing)
{
    const std::string kHint = "[(Ergebnis fehlt: nach dem letzten \x84=\x93 z. B. 0.00 oder #.## schreiben)]";
    const Case cases[] = {
        { "\\cf2 F = 12 * 2 =\\cf0  kN", { "F = 12 * 2 =" + kHint + " kN" }, {}, true },
        { "\\cf2 12 * 2 = \\cf0", { "12 * 2 = " + kHint }, {}, true },
        { "\\cf2 a * 2 == \\cf0", { "a * 2 == " + kHint }, {}, true },
        { "\\cf2 F = 12 * 2 = [kN]\\cf0", { "F = 12 * 2 = [kN]" + kHint }, {}, true },
        // Nothing that a result would make a formula.
        { "\\cf2 a =\\cf0", { "a =" }, { "[(" }, false },
        { "\\cf2 x = y = z =\\cf0", { "x = y = z =" }, { "[(" }, false },
        { "\\cf2 Text\\cf0", { "Text" }, { "[(" }, false },
        // Text of another colour is no formula.
        { "\\cf1 F = 12 * 2 =\\cf0", { "F = 12 * 2 =" }, { "[(" }, false },
        // An author's own "[(...)]" in a text that is no formula is no hint of the calculation.
        { "\\cf2 Text [(siehe Anlage)] Ende\\cf0", { "Text [(siehe Anlage)] Ende" }, {}, false },
        { "\\cf2 a = [(Annahme)]\\cf0", { "a = [(Annahme)]" }, {}, false },
    };
    for (const Case& c : cases)
        CheckCase(c);

    // The result written after the hint: calculated, the hint gone.
    CTestPosition position;
    const std::string strFirst = Calculate(position, PartFormDocument("\\cf2 F = 12 * 2 =\\cf0  kN"));
    std::string strFixed = strFirst;
    const size_t nHintEnd = strFixed.find(")]");
    ASSERT_NE(std::string::npos, nHintEnd);
    strFixed.insert(nHintEnd + 2, " 0.00");
    const std::string strSecond = Calculate(position, strFixed);
    EXPECT_TRUE(Contains(ShownText(strSecond), "24.00 kN")) << ShownText(strSecond);
    EXPECT_FALSE(Contains(strSecond, "[("));
    EXPECT_FALSE(Contains(strSecond, "\\ulwave"));
}

// A definition written with its unit inside the formula colour, as engineers write it, is its
// number: each later formula, check and export value uses it, as a stored text always read.
TEST_F(FormulaEvaluationTest, ADefinitionWithItsUnitIsItsNumber)
{
    for (const UnitDefinition& c : UnitDefinitions()) {
        SCOPED_TRACE(c.pszFormula);
        CTestPosition position;
        CVexaSubData::CVariableDef value;
        value.varName = c.pszName;
        position.m_subDoc.m_exportValues.Add(value);
        std::string strBody = std::string("\\cf2 ") + c.pszFormula + "\\cf0";
        if (c.pszDefinition != nullptr)
            strBody = std::string("\\cf2 ") + c.pszDefinition + "\\cf0 \\par " + strBody;
        const std::string strShown = ShownText(Calculate(position, PartFormDocument(strBody)));
        EXPECT_TRUE(Contains(strShown, c.pszShown)) << strShown;
        if (c.pszDefinition == nullptr)
            EXPECT_TRUE(Contains(strShown, "Nicht erf\xfcllt")) << strShown;
        else if (c.pszTaken == nullptr)
            EXPECT_FALSE(Contains(strShown, std::string(c.pszDefinition) + "[(")) << strShown;
        else
            EXPECT_TRUE(Contains(strShown, std::string(c.pszDefinition) + "[(Nur die Zahl am Anfang gilt: " +
                                               c.pszTaken + "; "))
                << strShown;
        EXPECT_DOUBLE_EQ(c.dValue, Evaluate(position.m_parser, c.pszName));
        ASSERT_EQ(1, position.m_subDoc.m_exportValues.GetSize());
        EXPECT_DOUBLE_EQ(c.dValue, position.m_subDoc.m_exportValues[0].val);
    }
}

// A definition whose text holds more than a unit after its number (an operator, a further
// number) is that number, as always, and says so in the text, where Wine's control keeps it: the
// wavy underline alone is lost there. A unit after the number, however written, says nothing.
// (A definition of numbers alone, "x = 10.9.2", shows its value in place of the text.)
TEST_F(FormulaEvaluationTest, ADefinitionThatIsOnlyItsLeadingNumberSaysSo)
{
    const std::string kHint = "[(Nur die Zahl am Anfang gilt: ";
    const struct
    {
        const char* pszDefinition;
        const char* pszName;
        double dValue;
        const char* pszHint;   // as shown after the definition; nullptr for none
        const char* pszWhy;
    } cases[] = {
        { "h = 1.20 m", "h", 1.2, nullptr, "a length with its unit" },
        { "q = 12 kN/m2", "q", 12.0, nullptr, "a unit divided, its exponent a digit" },
        { "M = 5 kN*m", "M", 5.0, nullptr, "a unit multiplied" },
        { "Md = 5 kN\\'b7m", "Md", 5.0, nullptr, "a unit joined by the middle dot" },
        { "Mk = 5 kN m", "Mk", 5.0, nullptr, "a unit set apart by a blank" },
        { "p = 10 kN/m\\'b2", "p", 10.0, nullptr, "a superscript exponent" },
        { "Af = 4 m^2", "Af", 4.0, nullptr, "an exponent after a caret" },
        { "al = 30\\'b0", "al", 30.0, nullptr, "degrees" },
        { "hb = 1.20 [m]", "hb", 1.2, nullptr, "a unit in brackets" },
        { "e = 2,5 %", "e", 2.5, nullptr, "per cent and a decimal comma" },
        { "w = 3 mm.", "w", 3.0, nullptr, "a full stop at the end" },
        { "k = 3*1", "k", 3.0, nullptr, "a formula that gives the number it starts with" },
        { "n = 2*60", "n", 120.0, nullptr, "a formula" },
        { "H2 = 2*60 kN", "H2", 2.0, "H2 = 2; \x84*60 kN\x93 wird nicht gerechnet)]", "an operator and a number" },
        { "gk = 25*0.3 kN/m2", "gk", 25.0, "gk = 25; \x84*0.3 kN/m2\x93 wird nicht gerechnet)]", "a load per area" },
        { "z = 2 kN + 3 kN", "z", 2.0, "z = 2; \x84kN + 3 kN\x93 wird nicht gerechnet)]", "an operator after the unit" },
        { "u = 2 m 3", "u", 2.0, "u = 2; \x84m 3\x93 wird nicht gerechnet)]", "a number after the unit" },
        { "t = 2 kN/", "t", 2.0, "t = 2; \x84kN/\x93 wird nicht gerechnet)]", "an operator without its unit" },
        { "v = 2 \\'b7 60", "v", 2.0, "v = 2; \x84\xb7 60\x93 wird nicht gerechnet)]", "text the formula ends before" },
        { "r = 1.5 m (gew\\'e4hlt)", "r", 1.5, "r = 1.5; \x84m (gew\xe4hlt)\x93 wird nicht gerechnet)]",
          "brackets are the formula's, not a unit's" },
        { "d = 1/0", "d", 1.0, "d = 1; \x84/0\x93 wird nicht gerechnet)]", "a division by zero" },
        { "s = 1 kN + 22222222222222222222222222222222222222222222222222", "s", 1.0,
          "s = 1; \x84kN + 22222222222222222222222222222222222\x85\x93 wird nicht gerechnet)]", "a long text, cut" },
    };
    // A definition worth 0 because a name is not defined says that too, in its own words.
    const struct
    {
        const char* pszDefinition;
        const char* pszShown;
        const char* pszWhy;
    } others[] = {
        { "b = a*3", "b = a*3[('a' nicht definiert)] Text", "a name not defined: b is 0" },
        { "e = a*2", "e = a*2[('a' nicht definiert)] Text", "a name not defined, times a number" },
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.pszDefinition);
        SCOPED_TRACE(c.pszWhy);
        CTestPosition position;
        const std::string strFirst = Calculate(position, PartFormDocument(std::string("\\cf2 ") + c.pszDefinition + "\\cf0  Text"));
        EXPECT_TRUE(Contains(ShownText(strFirst), c.pszShown)) << ShownText(strFirst);
        EXPECT_EQ(strFirst, Calculate(position, strFirst));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszDefinition);
        SCOPED_TRACE(c.pszWhy);
        CTestPosition position;
        const std::string strBody = std::string("\\cf2 ") + c.pszDefinition + "\\cf0  Text";
        const std::string strFirst = Calculate(position, PartFormDocument(strBody));
        const std::string strShown = ShownText(strFirst);
        EXPECT_DOUBLE_EQ(c.dValue, Evaluate(position.m_parser, c.pszName));
        if (c.pszHint == nullptr) {
            EXPECT_FALSE(Contains(strShown, "[(")) << strShown;
        } else {
            EXPECT_TRUE(Contains(strShown, kHint + c.pszHint + " Text")) << strShown;
            EXPECT_TRUE(Contains(strFirst, "\\ulwave"));
        }
        // Calculated again, also after a round trip through the control: the same text.
        EXPECT_EQ(strFirst, Calculate(position, strFirst));
        EXPECT_EQ(strShown, ShownText(Calculate(position, WineFormDocument(strFirst))));
    }
    // Switched off with the marks of every other warning.
    CScopedVexaSetting off("bGenErrors", "0");
    CTestPosition position;
    const std::string strShown = ShownText(Calculate(position, PartFormDocument("\\cf2 H2 = 2*60 kN\\cf0")));
    EXPECT_FALSE(Contains(strShown, "[(")) << strShown;
    EXPECT_DOUBLE_EQ(2.0, Evaluate(position.m_parser, "H2"));
}
