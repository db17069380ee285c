// Prepared content put into the document editor control on a real window: the take-over log
// (visible, hidden, with its commands), the database-value table, both calculated afterwards,
// and a selection saved as a text block and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CTRXParser.h"
#include "CTestFolder.h"
#include "CVexaRichEditCtrl.h"
#include "DocWindowsTestSupport.h"
#include "FormulaEvaluation.h"
#include "FormulaRecognition.h"
#include "PreparedContentInsertion.h"

namespace
{
// RTF prefix for every loaded document: Arial as font 0, a Symbol font, and a colour table with
// black as cf1 and a second colour as cf2, which the text-block test gives to its formula; each
// test appends its body and the closing brace.
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";

// The fixture drives a CVexaRichEditCtrl on a window; Load, Ctrl and Out used below come from it.
typedef CEditorTest<CVexaRichEditCtrl> PreparedContentInsertionTest;

// One take-over value: the position path with backslash-separated parts, the variable name, its
// unit and its value.
CImportData::ImpVal Imported(const char* pszPath, const char* pszName, const char* pszUnit, double dValue)
{
    CImportData::ImpVal value;
    value.varPath = pszPath;
    value.varName = pszName;
    value.unit = pszUnit;
    value.value = dValue;
    return value;
}

// Copies the control's command records into strings so that a whole list compares in one
// EXPECT_EQ; in these tests each record reads "LT|path|name".
std::vector<std::string> Commands(const CVexaRichEditCtrl& ctrl)
{
    std::vector<std::string> records;
    for (INT_PTR i = 0; i < ctrl.GetCommands().GetSize(); ++i)
        records.push_back(static_cast<LPCSTR>(ctrl.GetCommands()[i]));
    return records;
}
}

TEST_F(PreparedContentInsertionTest, TakeOverLogIsCalculatedAndCarriesItsCommands)
{
    // "Lasten:" is 7 characters long, so the caret set below sits right after it and the table
    // follows that text.
    Load(std::string(kHeader) + "Lasten:\\par}");
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
    values.Add(Imported("Pos1\\Auflager\\A", "Pos1_A", "kN", 12.5));
    // Braces in the path, one of them unmatched, show that RTF special characters in position
    // texts come through insertion and streaming.
    values.Add(Imported("Pos 2{x}\\M}", "Pos_2_M", "kNm", 3.0));
    Ctrl().SelectRange(7, 7);
    // With commands, not hidden.
    ASSERT_TRUE(InsertTakeOverLogTable(Ctrl(), values, TRUE, FALSE));
    // The texts of the other positions arrive as they are.
    const std::string inserted = PlainText(Ctrl());
    // Backslashes in the path show as " - " in the heading line, and each value row holds the
    // name, "==", the "#.##" placeholder and the bracketed unit, all tab-separated.
    EXPECT_EQ(0u, inserted.find("Lasten:\r\r\nPos1 - Auflager - A")) << inserted;
    EXPECT_NE(std::string::npos, inserted.find("\tPos1_A\t==\t#.##\t[kN]\t\r\n")) << inserted;
    EXPECT_NE(std::string::npos, inserted.find("\r\nPos 2{x} - M}")) << inserted;
    EXPECT_NE(std::string::npos, inserted.find("\tPos_2_M\t==\t#.##\t[kNm]\t\r\n")) << inserted;
    const std::string out = Out();
    // The RTF carries hidden text (\v), which the plain text does not show.
    EXPECT_NE(std::string::npos, out.find("\\v")) << out;

    // Read again, the document knows the commands that take the values over.
    RoundTrip(Ctrl(), out);
    // One record per value, in insertion order: "LT", the path and the variable name.
    EXPECT_EQ((std::vector<std::string>{ "LT|Pos1\\Auflager\\A|Pos1_A", "LT|Pos 2{x}\\M}|Pos_2_M" }), Commands(Ctrl()));

    // Calculated with the values defined, the placeholders show them.
    CRtfStreamBuffer buffer;
    // Calculation works on the streamed RTF: stream out, evaluate with a parser that knows both
    // variables, stream back in.
    Ctrl().StreamOut(buffer, FALSE);
    CTRXParser parser;
    parser.SetVariable("Pos1_A", "A", "kN", 12.5);
    parser.SetVariable("Pos_2_M", "M", "kNm", 3.0);
    CFormulaList formulas;
    EvaluateFormulas(buffer, Ctrl().GetFormulaColour(), formulas, 0, NULL, &parser, NULL);
    Ctrl().StreamIn(buffer, FALSE);
    const std::string text = PlainText(Ctrl());
    EXPECT_NE(std::string::npos, text.find("Pos1_A\t==\t12.50\t[kN]")) << text;
    EXPECT_NE(std::string::npos, text.find("Pos_2_M\t==\t3.00\t[kNm]")) << text;
    EXPECT_EQ(std::string::npos, text.find("#.##")) << text;
}

TEST_F(PreparedContentInsertionTest, HiddenTakeOverLogIsFramedWithVisibleCommands)
{
    Load(std::string(kHeader) + "abc\\par}");
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
    values.Add(Imported("A\\B\\C", "A_C", "m", 1.0));
    Ctrl().SelectRange(3, 3);
    ASSERT_TRUE(InsertTakeOverLogTable(Ctrl(), values, TRUE, TRUE));
    EXPECT_EQ("abc/*\r\r\nA - B - C$C_LT(\"A\\B\\C\",\"A_C\")\tA_C\t==\t#.##\t[m]\t\r\n*/", PlainText(Ctrl()));
    RoundTrip(Ctrl(), Out());
    EXPECT_EQ(std::vector<std::string>{ "LT|A\\B\\C|A_C" }, Commands(Ctrl()));

    // Without commands the row has none.
    Load(std::string(kHeader) + "\\par}");
    // There is no SelectRange here, so the table goes into the freshly loaded, otherwise empty
    // document.
    ASSERT_TRUE(InsertTakeOverLogTable(Ctrl(), values, FALSE, TRUE));
    EXPECT_EQ("/*\r\r\nA - B - C\tA_C\t==\t#.##\t[m]\t\r\n*/", PlainText(Ctrl()));
}

TEST_F(PreparedContentInsertionTest, TakeOverLogRefusedWithoutValuesOrInsideATable)
{
    // Records the message boxes instead of showing them, so the refusals can be counted and read.
    CMessageBoxRecorder boxes;
    Load(std::string(kHeader) + "abc\\par}");
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
    Ctrl().SelectRange(1, 1);
    // An empty value list is refused with one message, and the text stays as loaded.
    EXPECT_FALSE(InsertTakeOverLogTable(Ctrl(), values, TRUE, TRUE));
    EXPECT_EQ(std::vector<std::string>{ "Es sind keine Lastübernahmen in der aktuellen Position vorhanden!" },
              boxes.Texts());
    EXPECT_EQ("abc", PlainText(Ctrl()));

    // Inside a table neither the table nor its frame.
    values.Add(Imported("A\\B", "A_B", "m", 1.0));
    // A plain table is inserted first so that there is a table to put the caret into.
    ASSERT_TRUE(InsertTakeOverLogTable(Ctrl(), values, FALSE, FALSE));
    const std::string before = PlainText(Ctrl());
    Ctrl().SelectRange(6, 6);
    ASSERT_TRUE(Ctrl().IsInTable(6));
    for (BOOL bHidden : { FALSE, TRUE }) {
        EXPECT_FALSE(InsertTakeOverLogTable(Ctrl(), values, TRUE, bHidden));
        EXPECT_EQ(before, PlainText(Ctrl()));
    }
    // One box for the empty list and one for each of the two refusals inside the table.
    EXPECT_EQ(3u, boxes.Boxes().size());
}

TEST_F(PreparedContentInsertionTest, DatabaseValuesAreCalculated)
{
    Load(std::string(kHeader) + "\\par}");
    CArray<DatabaseValue> values;
    // Arguments: active flag, description, name, value text and unit; the unit carries RTF
    // superscript control words.
    values.Add(DatabaseValue(TRUE, "Querschnittsfläche", "A", "28.48", "cm\\super 2\\nosupersub "));
    // Inactive, so this value is left out of the table.
    values.Add(DatabaseValue(FALSE, "Trägheitsmoment y", "I\\sub y\\nosupersub ", "1943.00", "cm\\super 4\\nosupersub "));
    values.Add(DatabaseValue(TRUE, "Höhe", "h", "200.0", "mm"));
    ASSERT_TRUE(InsertDatabaseValueTable(Ctrl(), "Querschnittswerte für IPE - IPE 200", values));
    // A heading row, then one row per active value; the superscript unit reads as "cm2" in the
    // plain text.
    EXPECT_EQ("\r\nQuerschnittswerte für IPE - IPE 200\t\t\t\t\t\r\n"
              "\r\nQuerschnittsfläche\tA\t=\t28.48\t[cm2]\t\r\n"
              "\r\nHöhe\th\t=\t200.0\t[mm]\t\r\n",
              PlainText(Ctrl()));

    CRtfStreamBuffer buffer;
    Ctrl().StreamOut(buffer, FALSE);
    CTRXParser parser;
    CFormulaList formulas;
    // Evaluating the document defines the table's variables in the parser, so A and h read back
    // with their table values.
    EvaluateFormulas(buffer, Ctrl().GetFormulaColour(), formulas, 0, NULL, &parser, NULL);
    double dA = 0.0, dH = 0.0;
    ASSERT_TRUE(parser.Evaluate("A", &dA));
    ASSERT_TRUE(parser.Evaluate("h", &dH));
    EXPECT_DOUBLE_EQ(28.48, dA);
    EXPECT_DOUBLE_EQ(200.0, dH);

    // Nothing active: nothing inserted.
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        values[i].bActive = FALSE;
    Load(std::string(kHeader) + "x\\par}");
    // With no active value the table is refused and the document keeps its text.
    EXPECT_FALSE(InsertDatabaseValueTable(Ctrl(), "Kopf", values));
    EXPECT_EQ("x", PlainText(Ctrl()));
}

TEST_F(PreparedContentInsertionTest, SelectionSavedAsTextBlockReadsBack)
{
    // Three paragraphs; the middle one holds "b = 2" in colour cf2.
    Load(std::string(kHeader) + "Erster\\par Zweiter \\cf2 b = 2\\cf1\\par Dritter\\par}");
    CTestFolder folder;
    const std::string strTarget = folder.Path("Baustein.kvx");
    // The selection starts at "Zweiter", after "Erster" and its paragraph mark, and ends before
    // "Dritter".
    Ctrl().SelectRange(7, 21);
    ASSERT_EQ(TEXTBLOCK_SAVED, SaveSelectionAsTextBlock(Ctrl(), strTarget.c_str()));

    // The saved file is read back through the norvik API: the root's "input" child, its "Vexa"
    // child, and that element's binary "rtfData".
    const int hDoc = NORVIK_OpenDoc(strTarget.c_str());
    ASSERT_NE(0, hDoc);
    const int hVexa = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
    const int nLength = NORVIK_GetBinDataLength(hVexa, "rtfData");
    ASSERT_GT(nLength, 0);
    // The buffer is sized from the reported length before GetBinData fills it.
    std::string rtf(static_cast<size_t>(nLength), '\0');
    NORVIK_GetBinData(hVexa, "rtfData", &rtf[0]);
    NORVIK_CloseDoc(hDoc);

    Load(rtf);
    EXPECT_EQ("Zweiter b = 2", PlainText(Ctrl()).substr(0, 13));
    EXPECT_EQ(std::string::npos, PlainText(Ctrl()).find("Erster"));
    EXPECT_EQ(std::string::npos, PlainText(Ctrl()).find("Dritter"));
    // The formula keeps its colour.
    CRtfStreamBuffer buffer;
    Ctrl().StreamOut(buffer, FALSE);
    CFormulaList formulas;
    // FindFormulas picks formulas by the control's formula colour, so finding exactly one shows
    // that the colour was saved with the text.
    FindFormulas(buffer, formulas, Ctrl().GetFormulaColour());
    ASSERT_EQ(1, formulas.GetSize());
}

TEST_F(PreparedContentInsertionTest, TextBlockLibraryEntriesReplaceTheSelection)
{
    CTestFolder folder;
    // A library with one category and three entries: plain text, an RTF group, and an RTF fragment
    // with unbalanced braces and stray table words.
    folder.WriteFile("Vorlagen\\autoText.dat",
                     "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root><cat sCat=\"Allgemein\">"
                     "<item title=\"Datum\" text=\"Datum: \"/>"
                     "<item title=\"Fett\" text=\"{\\rtf1\\ansi {\\b Fett}}\"/>"
                     "<item title=\"Kaputt\" text=\"{\\rtf1\\ansi Rest}}}}\\row\\cell{{{\\par \\trowd\\cellx-5\"/>"
                     "</cat></root>");
    int hLibrary = 0;
    CStringArray list;
    // Opens the library into hLibrary, which is closed at the end of the test, and lists its
    // entries.
    ListAutoTexts(hLibrary, folder.Path().c_str(), list);
    ASSERT_EQ(3, list.GetSize());

    const struct
    {
        const char* pszPath;
        BOOL bInserted;
        const char* pszText;
    } cases[] = {
        { "Einfügen \\AutoText\\Allgemein\\Datum", TRUE, "vor Datum:  nach" },
        { "Einfügen \\AutoText\\Allgemein\\Fett", TRUE, "vor Fett nach" },
        { "Einfügen \\AutoText\\Allgemein\\Fehlt", FALSE, "vor XY nach" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszPath);
        Load(std::string(kHeader) + "vor XY nach\\par}");
        // Positions 4 to 6 select "XY".
        Ctrl().SelectRange(4, 6);
        EXPECT_EQ(c.bInserted, InsertAutoTextEntry(Ctrl(), hLibrary, c.pszPath));
        EXPECT_EQ(c.pszText, PlainText(Ctrl()));
    }

    // A damaged entry: the text around the caret stays, the document still streams.
    Load(std::string(kHeader) + "vor XY nach\\par}");
    Ctrl().SelectRange(4, 6);
    // The return value is not checked here; only the surrounding text and the stream round trip
    // are.
    InsertAutoTextEntry(Ctrl(), hLibrary, "Einfügen \\AutoText\\Allgemein\\Kaputt");
    const std::string text = PlainText(Ctrl());
    EXPECT_EQ(0u, text.find("vor ")) << text;
    EXPECT_NE(std::string::npos, text.find("nach")) << text;
    RoundTrip(Ctrl(), Out());
    EXPECT_EQ(text, PlainText(Ctrl()));
    NORVIK_CloseDoc(hLibrary);
}
