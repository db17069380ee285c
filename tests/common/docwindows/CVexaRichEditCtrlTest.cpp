// The document editor control: placeholders resolved after every stream-in, command records,
// hidden blocks, sum ranges and the formula colour, on a real window.
#include <gtest/gtest.h>

#include <string>

#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CWindowPicture.h"
#include "CVexaRichEditCtrl.h"
#include "DocWindowsTestSupport.h"
#include "FormulaRecognition.h"

namespace
{
// Shared by every case: font 0 is Arial and font 1 the Symbol font with charset 2. The colour
// table starts with an empty auto entry, so \cf1 is black and \cf2 is RGB(7, 13, 255), which is
// the colour GetFormulaColour is expected to report. The header leaves the outer group open, so
// each body appended to it ends with the closing brace.
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";

typedef CEditorTest<CVexaRichEditCtrl> CVexaRichEditCtrlTest;
}

TEST_F(CVexaRichEditCtrlTest, PlaceholdersAreResolvedAfterStreamIn)
{
    // Checked before any text is loaded: the control's formula colour is the \cf2 entry of the
    // header from the start.
    EXPECT_EQ(RGB(7, 13, 255), Ctrl().GetFormulaColour());
    // Four placeholders in one text: $SYMBOL_D$ gives one Symbol character, $FC2$ and $FC0$ colour
    // the stretch between them, $R$ marks a paragraph, and the last $FC2$ is never closed.
    Load(std::string(kHeader) + "Pfahl $SYMBOL_D$16 mm\\par $FC2$a = 2$FC0$ und b\\par Summe$R$\\par $FC2$offen\\par}");
    // The Symbol character is kept in the private area, which has no Windows-1252 form.
    EXPECT_EQ("Pfahl ?16 mm\ra = 2 und b\rSumme\roffen", PlainText(Ctrl()));
    // The control's stream-out after the placeholders were resolved; the searches below run on
    // this RTF, not on the plain text.
    const std::string out = Out();
    // The diameter sign in the Symbol font, then "16" in Arial.
    EXPECT_NE(std::string::npos, out.find("\\fcharset2 Symbol;"));
    EXPECT_NE(std::string::npos, out.find("\\'c6"));
    // No dollar sign is left, so the unclosed $FC2$ was taken out as well.
    EXPECT_EQ(std::string::npos, out.find("$"));
    // The formula colour around "a = 2" only: found as one formula.
    CRtfStreamBuffer buffer;
    // The streamed-out RTF goes through the same path as a saved document: a stream buffer
    // searched by FindFormulas with the control's colour.
    SetChunkText(buffer, out);
    CFormulaList formulas;
    FindFormulas(buffer, formulas, Ctrl().GetFormulaColour());
    // One formula only, so "offen" after the unclosed $FC2$ is not found as one.
    ASSERT_EQ(1, formulas.GetSize());
    EXPECT_STREQ("a = 2", formulas[0].m_strSource.Trim());
    // "$R$" right-aligns its paragraph and no other.
    EXPECT_EQ(PFA_RIGHT, ParaFormatAt(Ctrl(), 27).alignment);
    EXPECT_EQ(PFA_LEFT, ParaFormatAt(Ctrl(), 8).alignment);
}

TEST_F(CVexaRichEditCtrlTest, CommandRecordsAreCollected)
{
    // Names of 31 and 32 characters: the first still gives a record and the second none.
    const std::string name31(31, 'N'), name32(32, 'N');
    // Each case pairs a text with the records expected from it, in order: the name, then each
    // quoted argument, joined by '|'.
    const struct
    {
        std::string text;
        std::vector<std::string> records;
    } cases[] = {
        { "$C_LT(\"Pos 3\\Lasten\\G\"; \"g1\") und $C_IMP(\"x\")", { "LT|Pos 3\\Lasten\\G|g1", "IMP|x" } },
        { "$C_LEER() $C_" + name31 + "(\"a\")", { "LEER", name31 + "|a" } },
        { "$C_" + name32 + "(\"a\")", {} },
        { "$C_LT(\"offen", {} },
        { "$C_LT \"a\"", {} },
        { "$C_LT(\"a\"", {} },
        { "kein Befehl", {} },
    };
    // CollectCommands runs afresh for every case. The cases that expect no records show that the
    // records of the case before do not remain.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Ctrl().CollectCommands(c.text.c_str());
        std::vector<std::string> records;
        for (INT_PTR i = 0; i < Ctrl().GetCommands().GetSize(); ++i)
            records.push_back(static_cast<LPCSTR>(Ctrl().GetCommands()[i]));
        EXPECT_EQ(c.records, records);
    }
    // After a stream-in, from the control's text.
    Load(std::string(kHeader) + "Last $C_LT(\"Pos 3\\\\Lasten\\\\G\";\"g1\")\\par}");
    ASSERT_EQ(1, Ctrl().GetCommands().GetSize());
    EXPECT_STREQ("LT|Pos 3\\Lasten\\G|g1", Ctrl().GetCommands()[0]);
}

TEST_F(CVexaRichEditCtrlTest, DollarSignsWrittenAsEscapesStillMarkPlaceholdersAndCommands)
{
    const struct
    {
        const char* body;
        const char* text;
        int nCommands;
    } cases[] = {
        { "Last \\'24C_LT(\"a\";\"b\")\\par}", "Last $C_LT(\"a\";\"b\")", 1 },
        { "Last \\u36?C_LT(\"a\";\"b\")\\par}", "Last $C_LT(\"a\";\"b\")", 1 },
        { "\\'24FC2\\'24a = 2\\u36?FC0\\'24 m\\par}", "a = 2 m", 0 },
        // A text without a dollar sign holds no command: those of the text before are gone.
        { "Last ohne Befehl\\par}", "Last ohne Befehl", 0 },
        { "Zeichen \\u360?\\par}", "Zeichen U", 0 },
    };
    // Two commands are loaded first, so the case without a dollar sign shows that a later load
    // clears them.
    Load(std::string(kHeader) + "$C_LT(\"x\";\"y\") $C_IMP(\"z\")\\par}");
    ASSERT_EQ(2, Ctrl().GetCommands().GetSize());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Load(std::string(kHeader) + c.body);
        EXPECT_EQ(c.text, PlainText(Ctrl()));
        EXPECT_EQ(c.nCommands, Ctrl().GetCommands().GetSize());
    }
}

TEST_F(CVexaRichEditCtrlTest, HiddenBlocksAndSumRanges)
{
    CMessageBoxRecorder boxes;
    Load(std::string(kHeader) + "x abc y\\par}");
    // Characters 2 to 5 are "abc" in "x abc y".
    Ctrl().SelectRange(2, 5);
    Ctrl().InsertHiddenBlock();
    EXPECT_EQ("x /*abc*/ y", PlainText(Ctrl()));
    long s = 0, e = 0;
    Ctrl().HasSelection(s, e);
    EXPECT_EQ(2, s);
    EXPECT_EQ(9, e);

    Load(std::string(kHeader) + "x abc y\\par}");
    Ctrl().SelectRange(2, 5);
    // Reloaded first, so the sum range is tried on the plain text rather than on the hidden block.
    Ctrl().InsertSumRange();
    EXPECT_EQ("x /*S+*/abc/*S-*/ y", PlainText(Ctrl()));
    Ctrl().HasSelection(s, e);
    EXPECT_EQ(15, e - s);

    // An empty selection: each insert shows its own message and leaves the text alone.
    Ctrl().SelectRange(1, 1);
    Ctrl().InsertHiddenBlock();
    Ctrl().InsertSumRange();
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ("Bitte markieren Sie zun\xe4" "chst den zu verbergenden Text", boxes.Boxes()[0].text);
    EXPECT_EQ("Bitte markieren Sie zun\xe4" "chst den Bereich, der aufsummiert werden soll", boxes.Boxes()[1].text);
    EXPECT_EQ("x /*S+*/abc/*S-*/ y", PlainText(Ctrl()));
}

TEST_F(CVexaRichEditCtrlTest, FormulaColourAndLineEnd)
{
    Load(std::string(kHeader) + "Text\\par h = 2,5\\par}");
    // "Text\r" is 5 characters, so characters 5 to 12 are "h = 2,5". The space after \par only
    // ends the control word.
    Ctrl().SelectRange(5, 12);
    Ctrl().SetFormulaColour(TRUE);
    CRtfStreamBuffer buffer;
    // The formula mark is judged from the streamed-out RTF, as a saved document would carry it.
    Ctrl().StreamOut(buffer, FALSE);
    CFormulaList formulas;
    FindFormulas(buffer, formulas, Ctrl().GetFormulaColour());
    ASSERT_EQ(1, formulas.GetSize());
    EXPECT_STREQ("h = 2,5", formulas[0].m_strSource.Trim());
    Ctrl().SelectRange(5, 12);
    Ctrl().SetFormulaColour(FALSE);
    // The list is emptied so the second search counts only what the new stream-out holds.
    formulas.RemoveAll();
    Ctrl().StreamOut(buffer, FALSE);
    FindFormulas(buffer, formulas, Ctrl().GetFormulaColour());
    EXPECT_EQ(0, formulas.GetSize());

    // From the first "=" after the selection to the end of its line, in characters.
    Ctrl().SelectRange(0, 2);
    Ctrl().SelectToLineEnd();
    long s = 0, e = 0;
    Ctrl().HasSelection(s, e);
    EXPECT_EQ("= 2,5", std::string(Ctrl().GetTextRange(s, e)));
}

TEST_F(CVexaRichEditCtrlTest, PictureOfAPreparedText)
{
    // One text with every feature the other tests check one at a time: a bold heading, a Symbol
    // placeholder, formula colours, a sum range, a command and a right-aligned paragraph.
    Load(std::string(kHeader) + "{\\b\\fs24 Pfahlbemessung}\\par Bohrpfahl $SYMBOL_D$90 cm, L\\'e4nge $FC2$L = 12,0$FC0$ m\\par "
         "/*S+*/$FC2$G = 1250,0$FC0$ kN\\par $FC2$Q = 400,0$FC0$ kN/*S-*/\\par "
         "Last aus $C_LT(\"Pos 3\\\\Lasten\\\\G\";\"g1\")\\par Datum: 14.12.2026$R$\\par}");
    // The selection is collapsed and the queue pumped so the picture shows no highlight and a
    // finished paint.
    Ctrl().SelectRange(0, 0);
    CMessageDriver::PumpUntilIdle();
    // The one record comes from the C_LT command.
    EXPECT_EQ(1, Ctrl().GetCommands().GetSize());
    EXPECT_TRUE(CWindowPicture::SavePng(m_host.m_parent.GetSafeHwnd(), "docwindows_editor.png"));
}
