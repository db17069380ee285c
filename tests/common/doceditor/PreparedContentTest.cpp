// Prepared content of the document editor without a window: the cells of the take-over log and
// of the database-value table, plain texts escaped for RTF, the variable entries of the context
// menu, the text-block library and text blocks written from the shipped template.
#include <gtest/gtest.h>

#include <afx.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CTRXParser.h"
#include "CTestFolder.h"
#include "DocEditorTestSupport.h"
#include "PreparedContent.h"
#include "SystemFolders.h"

namespace
{
class PreparedContentTest : public CVexaSubDataTest
{
};

// Copies the strings into a std::vector so whole arrays compare with one EXPECT_EQ and print their
// contents on failure.
std::vector<std::string> Cells(const CStringArray& cells)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < cells.GetSize(); ++i)
        out.push_back(static_cast<LPCSTR>(cells[i]));
    return out;
}

std::vector<std::string> Strings(const CStringArray& texts)
{
    return Cells(texts);
}

}

TEST_F(PreparedContentTest, PlainTextIsEscapedDeliberateRtfStays)
{
    struct Case
    {
        const char* pszText;
        const char* pszEscaped;     // EscapeRtfText
        const char* pszFragment;    // SafeRtfFragment
    };
    // EscapeRtfText makes every backslash and brace text; SafeRtfFragment keeps formatting words
    // such as \b, \sub, \super, \nosupersub and \'e4 and balanced braces, but escapes \pard, \par,
    // \cell, \* groups, a lone brace and a trailing backslash.
    const Case cases[] = {
        { "Länge", "Länge", "Länge" },
        { "a\\b", "a\\\\b", "a\\b" },
        { "a\\pard", "a\\\\pard", "a\\\\pard" },
        { "{x}", "\\{x\\}", "{x}" },
        { "I\\sub y\\nosupersub ", "I\\\\sub y\\\\nosupersub ", "I\\sub y\\nosupersub " },
        { "cm\\super 2\\nosupersub ", "cm\\\\super 2\\\\nosupersub ", "cm\\super 2\\nosupersub " },
        { "{\\b kN}/m", "\\{\\\\b kN\\}/m", "{\\b kN}/m" },
        // Whatever could end the cell or the table is text.
        { "kN}\\par{", "kN\\}\\\\par\\{", "kN\\}\\\\par\\{" },
        { "m\\cell x", "m\\\\cell x", "m\\\\cell x" },
        { "}", "\\}", "\\}" },
        { "{", "\\{", "\\{" },
        { "{\\*\\bkmkstart a}", "\\{\\\\*\\\\bkmkstart a\\}", "\\{\\\\*\\\\bkmkstart a\\}" },
        { "x\\", "x\\\\", "x\\\\" },
        { "\\'e4", "\\\\'e4", "\\'e4" },
        { "", "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.pszEscaped, EscapeRtfText(c.pszText)) << c.pszText;
        EXPECT_STREQ(c.pszFragment, SafeRtfFragment(c.pszText)) << c.pszText;
    }
}

TEST_F(PreparedContentTest, TakeOverLogRows)
{
    struct Case
    {
        const char* pszPath;
        const char* pszName;
        const char* pszUnit;
        BOOL bCommand;
        BOOL bHidden;
        const char* pszFirstCell;
        const char* pszNameCell;
        const char* pszUnitCell;
    };
    // Each row is five cells: the path with backslashes shown as " - ", the name in the formula
    // colour, "==", the mask "#.##" right-aligned, and the bracketed unit that closes the colour.
    const Case cases[] = {
        { "A\\B\\C", "A_M", "kNm", FALSE, FALSE, "A - B - C", "\\cf2 A_M", "\\qr [kNm]\\cf0 " },
        { "A\\B\\C", "A_M", "kNm", FALSE, TRUE, "A - B - C", "\\cf2 A_M", "\\qr [kNm]\\cf0 " },
        // The command hidden in the visible log, visible in the hidden one; backslashes doubled.
        { "A\\B\\C", "A_M", "kNm", TRUE, FALSE, "A - B - C\\v $C_LT(\"A\\\\B\\\\C\",\"A_M\")\\v0 ", "\\cf2 A_M",
          "\\qr [kNm]\\cf0 " },
        { "A\\B\\C", "A_M", "kNm", TRUE, TRUE, "A - B - C$C_LT(\"A\\\\B\\\\C\",\"A_M\")", "\\cf2 A_M",
          "\\qr [kNm]\\cf0 " },
        // Names, units and paths from other positions are text, whatever they hold.
        { "Pos{1}\\Lager}", "x", "kN/m{", TRUE, TRUE, "Pos\\{1\\} - Lager\\}$C_LT(\"Pos\\{1\\}\\\\Lager\\}\",\"x\")",
          "\\cf2 x", "\\qr [kN/m\\{]\\cf0 " },
        { "Stütze", "S\\v0", "m\\super 2", FALSE, FALSE, "Stütze", "\\cf2 S\\\\v0", "\\qr [m\\\\super 2]\\cf0 " },
        // A quote would end the command's argument: the row keeps its value, not the command.
        { "Pos \"1\"\\V", "V", "kN", TRUE, FALSE, "Pos \"1\" - V", "\\cf2 V", "\\qr [kN]\\cf0 " },
        { "", "", "", FALSE, FALSE, "", "\\cf2 ", "\\qr []\\cf0 " },
    };
    for (const Case& c : cases) {
        CStringArray cells;
        // bCommand adds the take-over command to the first cell; bHidden chooses whether it is
        // wrapped in \v and \v0 or written plainly.
        AppendTakeOverLogRow(cells, c.pszPath, c.pszName, c.pszUnit, c.bCommand, c.bHidden);
        // The fixed cells read "name == #.##", the form the recognition tests classify as
        // expression and result with two digits.
        const std::vector<std::string> expected = { c.pszFirstCell, c.pszNameCell, "==", "\\qr #.##", c.pszUnitCell };
        EXPECT_EQ(expected, Cells(cells)) << c.pszPath << " " << c.bCommand << c.bHidden;
    }

    // Rows are appended.
    CStringArray cells;
    AppendTakeOverLogRow(cells, "P1\\A", "P1_A", "m", FALSE, FALSE);
    AppendTakeOverLogRow(cells, "P2\\B", "P2_B", "kN", FALSE, FALSE);
    // The second row lands at indexes 5 to 9: each call appends five cells and leaves earlier ones
    // in place.
    ASSERT_EQ(10, cells.GetSize());
    EXPECT_STREQ("P2 - B", cells[5]);
    EXPECT_STREQ("\\cf2 P2_B", cells[6]);

    const int widths[kPreparedTableColumns] = { 4422, 2268, 397, 1134, 850 };
    EXPECT_EQ(std::vector<int>(widths, widths + 5), std::vector<int>(kTakeOverLogWidths, kTakeOverLogWidths + 5));
}

TEST_F(PreparedContentTest, TakeOverCommand)
{
    EXPECT_STREQ("$C_LT(\"Pos1\\\\Auflager\\\\A\",\"Pos1_A\")", MakeTakeOverCommand("Pos1\\Auflager\\A", "Pos1_A"));
    // A quote in the name or in the path gives an empty command; the log row with a quoted path
    // likewise carries none.
    EXPECT_STREQ("", MakeTakeOverCommand("Pos1\\A", "a\"b"));
    EXPECT_STREQ("", MakeTakeOverCommand("Pos\"1\\A", "A"));
}

TEST_F(PreparedContentTest, DatabaseValueTables)
{
    // Three values with description, name, value and unit; bActive is rewritten for each case
    // below.
    CArray<DatabaseValue> values;
    values.Add(DatabaseValue(FALSE, "Querschnittsfläche", "A", "28.50", "cm\\super 2\\nosupersub "));
    values.Add(DatabaseValue(TRUE, "Trägheitsmoment y", "I\\sub y\\nosupersub ", "1943.00", "cm\\super 4\\nosupersub "));
    values.Add(DatabaseValue(FALSE, "Höhe", "h", "200.0", "mm"));

    struct Case
    {
        std::vector<BOOL> active;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        // None active: nothing.
        { { FALSE, FALSE, FALSE }, {} },
        // One: heading and description in one cell, no heading row.
        { { FALSE, TRUE, FALSE },
          { "Querschnittswerte für IPE - IPE 200 - Trägheitsmoment y", "\\cf2 I\\sub y\\nosupersub ", "=",
            "\\qr 1943.00", "\\qr [cm\\super 4\\nosupersub ]\\cf0 " } },
        // Several: the bold heading row, then the active values in list order.
        { { TRUE, FALSE, TRUE },
          { "\\b Querschnittswerte für IPE - IPE 200\\b0", "", "", "", "",
            "Querschnittsfläche", "\\cf2 A", "=", "\\qr 28.50", "\\qr [cm\\super 2\\nosupersub ]\\cf0 ",
            "Höhe", "\\cf2 h", "=", "\\qr 200.0", "\\qr [mm]\\cf0 " } },
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            values[i].bActive = c.active[i];
        CStringArray cells;
        // The stale cell is gone afterwards, so building replaces the array's contents instead of
        // appending.
        cells.Add("old");
        const int nRows = BuildDatabaseValueTable("Querschnittswerte für IPE - IPE 200", values, cells);
        // The returned count is rows of five cells, heading row included: 0, 1 and 3 in these
        // cases.
        EXPECT_EQ(static_cast<int>(c.cells.size()) / kPreparedTableColumns, nRows);
        EXPECT_EQ(c.cells, Cells(cells));
    }

    const int widths[kPreparedTableColumns] = { 4535, 1701, 397, 1134, 1304 };
    EXPECT_EQ(std::vector<int>(widths, widths + 5), std::vector<int>(kDatabaseValueWidths, kDatabaseValueWidths + 5));
}

TEST_F(PreparedContentTest, DatabaseTextsThatWouldBreakTheTableAreText)
{
    CArray<DatabaseValue> values;
    // Heading and descriptions are escaped whole, even the balanced "{C30}", while names and units
    // keep formatting words but lose \par, lone braces and stray backslashes, as SafeRtfFragment
    // does.
    values.Add(DatabaseValue(TRUE, "Beton {C30}", "f\\par ck", "3\\0", "N/mm}"));
    values.Add(DatabaseValue(TRUE, "E\\Modul", "E", "33000", "N/mm\\super 2\\nosupersub "));
    CStringArray cells;
    // Two active values plus the heading row give 3.
    ASSERT_EQ(3, BuildDatabaseValueTable("Beton\\C30/37}", values, cells));
    const std::vector<std::string> expected = {
        "\\b Beton\\\\C30/37\\}\\b0", "", "", "", "",
        "Beton \\{C30\\}", "\\cf2 f\\\\par ck", "=", "\\qr 3\\\\0", "\\qr [N/mm\\}]\\cf0 ",
        "E\\\\Modul", "\\cf2 E", "=", "\\qr 33000", "\\qr [N/mm\\super 2\\nosupersub ]\\cf0 ",
    };
    EXPECT_EQ(expected, Cells(cells));
}

TEST_F(PreparedContentTest, VariableMenuEntries)
{
    CTRXParser parser;
    CStringArray paths, shortNames;
    CArray<UINT, UINT> ids;
    // No variables: no separator either.
    GetVariableMenuEntries(parser, paths, ids, shortNames);
    EXPECT_EQ(0, paths.GetSize());
    EXPECT_EQ(0, ids.GetSize());
    EXPECT_EQ(0, shortNames.GetSize());

    parser.SetVariable("Geometrie/Pfahl\\L", "Länge", "m", 12.0);
    parser.SetVariable("Lasten/Stütze/Kopf\\N", "Normalkraft", "kN", 250.0);
    parser.SetVariable("q", "Streckenlast", "kN/m", 5.0);
    GetVariableMenuEntries(parser, paths, ids, shortNames);

    CStringArray texts, names;
    parser.GetVariableMenu(texts, names);
    ASSERT_EQ(3, texts.GetSize());
    // The entries hold one item more than the parser's menu: a leading separator with id (UINT)-1,
    // then one entry per variable with ids from 410 in menu order; shortNames has no separator, so
    // shortNames[n] belongs to paths[n + 1].
    ASSERT_EQ(4, paths.GetSize());
    ASSERT_EQ(4, ids.GetSize());
    EXPECT_STREQ("Wertübernahme\\----", paths[0]);
    EXPECT_EQ(static_cast<UINT>(-1), ids[0]);
    EXPECT_EQ(Strings(names), Strings(shortNames));
    for (INT_PTR n = 0; n < texts.GetSize(); ++n) {
        EXPECT_EQ(410u + static_cast<UINT>(n), ids[n + 1]);
        // Only the first slash of the group path becomes a level; the unit's stays.
        CString strExpected = texts[n];
        if (shortNames[n] == "L")
            strExpected.Replace("Geometrie/Pfahl", "Geometrie\\Pfahl");
        else if (shortNames[n] == "N")
            strExpected.Replace("Lasten/Stütze/Kopf", "Lasten\\Stütze/Kopf");
        // Each path is the menu text below a "Wertübernahme" level, so the backslash that replaced
        // the first group slash opens a submenu.
        EXPECT_STREQ("Wertübernahme\\" + strExpected, paths[n + 1]);
    }
    // The ungrouped variable keeps the slash of its unit.
    for (INT_PTR n = 0; n < shortNames.GetSize(); ++n) {
        if (shortNames[n] == "q") {
            EXPECT_NE(-1, paths[n + 1].Find("kN/m"));
            EXPECT_EQ(-1, paths[n + 1].Find("kN\\m"));
        }
    }
}

TEST_F(PreparedContentTest, ShippedTextBlockLibrary)
{
    int hLibrary = 0;
    CStringArray list;
    // ListAutoTexts opens the library under the given folder, keeps its handle in hLibrary, and
    // lists one "Einfügen \AutoText\category\title" entry per item; closing the handle is the
    // caller's job.
    ListAutoTexts(hLibrary, GetInstallDir() + "\\", list);
    ASSERT_NE(0, hLibrary);
    EXPECT_EQ(std::vector<std::string>{ "Einfügen \\AutoText\\Allgemein\\Datum" }, Strings(list));
    EXPECT_STREQ("Datum: ", GetAutoText(hLibrary, list[0]));
    NORVIK_CloseDoc(hLibrary);
}

TEST_F(PreparedContentTest, TextBlockLibraryEntriesAndLookUp)
{
    CTestFolder folder;
    folder.WriteFile("Vorlagen\\autoText.dat",
                     "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root>"
                     "<cat sCat=\"Allgemein\"><item title=\"Datum\" text=\"Datum: \"/><item title=\"Ort\" text=\"Ort: \"/></cat>"
                     "<other sCat=\"Fremd\"/>"
                     "<cat sCat=\"Statik\"><item title=\"Datum\" text=\"{\\rtf1 Statik}\"/><item title=\"a\\b\" text=\"x\"/></cat>"
                     "<cat sCat=\"Pfad\\Teil\"><item title=\"T\" text=\"y\"/></cat>"
                     "</root>");
    int hLibrary = 0;
    CStringArray list;
    // The folder without its closing backslash gets one.
    ListAutoTexts(hLibrary, folder.Path().c_str(), list);
    ASSERT_NE(0, hLibrary);
    const std::vector<std::string> expected = { "Einfügen \\AutoText\\Allgemein\\Datum",
                                                "Einfügen \\AutoText\\Allgemein\\Ort",
                                                "Einfügen \\AutoText\\Statik\\Datum" };
    // Only <cat> elements count, and the category "Pfad\Teil" and the title "a\b", both holding a
    // backslash, are left out of the list.
    EXPECT_EQ(expected, Strings(list));

    // Kept open: a second listing reads the same document and appends.
    const int hFirst = hLibrary;
    // With a handle already set the folder is not read: the same three entries are appended again,
    // making six.
    ListAutoTexts(hLibrary, "C:\\nirgends", list);
    EXPECT_EQ(hFirst, hLibrary);
    EXPECT_EQ(6, list.GetSize());

    struct Case
    {
        const char* pszPath;
        const char* pszText;
    };
    // Look-up takes the full entry or just category\title, but not a title alone; unknown names
    // and the category of the non-<cat> element give an empty text.
    const Case cases[] = {
        { "Einfügen \\AutoText\\Allgemein\\Datum", "Datum: " },
        { "Einfügen \\AutoText\\Allgemein\\Ort", "Ort: " },
        { "Einfügen \\AutoText\\Statik\\Datum", "{\\rtf1 Statik}" },
        { "Statik\\Datum", "{\\rtf1 Statik}" },
        { "Einfügen \\AutoText\\Allgemein\\Fehlt", "" },
        { "Einfügen \\AutoText\\Fehlt\\Datum", "" },
        { "Einfügen \\AutoText\\Fremd\\Datum", "" },
        { "Datum", "" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.pszText, GetAutoText(hLibrary, c.pszPath)) << c.pszPath;
    // A null path and a zero handle both return an empty text.
    EXPECT_STREQ("", GetAutoText(hLibrary, NULL));
    EXPECT_STREQ("", GetAutoText(0, "Einfügen \\AutoText\\Allgemein\\Datum"));
    NORVIK_CloseDoc(hLibrary);

    // No library: no entries, the handle stays 0 to be tried again.
    int hNone = 0;
    CStringArray none;
    ListAutoTexts(hNone, folder.Path("fehlt").c_str(), none);
    EXPECT_EQ(0, hNone);
    EXPECT_EQ(0, none.GetSize());
}

TEST_F(PreparedContentTest, TextBlockIsAPositionHoldingTheSelection)
{
    EXPECT_STREQ(GetDataDir() + "\\Vorlagen\\TR-Vexa Vorbelegung.kvx", GetTextBlockTemplatePath());
    CTestFolder folder;
    const std::string strTarget = folder.Path("Baustein.kvx");
    const char kRtf[] = "{\\rtf1\\ansi Länge \\cf2 L = 12\\cf0\\par}";
    // The length excludes the closing zero; SaveTextBlock writes a copy of the template at the
    // target, with the RTF bytes in the rtfData of input/Vexa and isEmpty set to 0.
    ASSERT_EQ(TEXTBLOCK_SAVED, SaveTextBlock(GetTextBlockTemplatePath(), kRtf, sizeof(kRtf) - 1, strTarget.c_str()));

    const int hDoc = NORVIK_OpenDoc(strTarget.c_str());
    ASSERT_NE(0, hDoc);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    const int hVexa = NORVIK_FindFirstChild(hInput, "Vexa");
    ASSERT_NE(0, hVexa);
    ASSERT_EQ(static_cast<int>(sizeof(kRtf) - 1), NORVIK_GetBinDataLength(hVexa, "rtfData"));
    // The vector is one byte longer than the stored data and zero-filled, so the bytes read end in
    // a terminator for EXPECT_STREQ.
    std::vector<char> data(sizeof(kRtf), '\0');
    NORVIK_GetBinData(hVexa, "rtfData", data.data());
    EXPECT_STREQ(kRtf, data.data());
    EXPECT_EQ(0, NORVIK_GetInt(hVexa, "isEmpty"));
    NORVIK_CloseDoc(hDoc);

    // The template itself is not changed.
    const int hTemplate = NORVIK_OpenDoc(GetTextBlockTemplatePath());
    ASSERT_NE(0, hTemplate);
    const int hTemplateVexa = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hTemplate), "input"), "Vexa");
    // Empty rtfData and isEmpty 1 in the template show the text went only into the copy.
    EXPECT_EQ(0, NORVIK_GetBinDataLength(hTemplateVexa, "rtfData"));
    EXPECT_EQ(1, NORVIK_GetInt(hTemplateVexa, "isEmpty"));
    NORVIK_CloseDoc(hTemplate);
}

TEST_F(PreparedContentTest, TemplateWithoutTextElementWritesNothing)
{
    CTestFolder folder;
    folder.WriteFile("ohneVexa.kvx", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root><input/></root>");
    folder.WriteFile("ohneInput.kvx", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root><Vexa/></root>");
    folder.WriteFile("kaputt.kvx", "kein XML");
    // Each template lacks something: Vexa under input, input itself, valid XML, or the file; all
    // four give TEXTBLOCK_NO_TEMPLATE and create no target, so the same target name serves every
    // case.
    const char* const templates[] = { "ohneVexa.kvx", "ohneInput.kvx", "kaputt.kvx", "fehlt.kvx" };
    const int nOpen = NORVIK_GetOpenDocCount();
    for (const char* pszTemplate : templates) {
        const std::string strTarget = folder.Path("Baustein.kvx");
        EXPECT_EQ(TEXTBLOCK_NO_TEMPLATE, SaveTextBlock(folder.Path(pszTemplate).c_str(), "{\\rtf1 x}", 9, strTarget.c_str()))
            << pszTemplate;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(strTarget.c_str())) << pszTemplate;
    }
    // A target that cannot be written is told apart from a bad template.
    EXPECT_EQ(TEXTBLOCK_NOT_WRITTEN,
              SaveTextBlock(GetTextBlockTemplatePath(), "{\\rtf1 x}", 9, folder.Path("fehlt\\Baustein.kvx").c_str()));
    // The open-document count is unchanged, so each failing path closes every document it opened.
    EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
}
