/*
 * Tests the variable sheet CVarDef. Helpers build sheets from header, variable, formula, sum,
 * text, imported-value, picture and sketch rows, then check export values, the XML round trip,
 * reading of malformed elements, recalculation, RTF output recorded through CQuarnelCalls, notes
 * for pictures left out, and refreshing of imported values. Expected values such as 31.25 and
 * 46.25 exist only after Recalculate, so each sheet is recalculated before it is written. Two
 * pieces of global state are shared between tests: the "bLTWarning" setting in g_RegSettings,
 * which is set back to 1 after each change, and the static import warning handler, which is set
 * back to NULL.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CRegSettings.h"
#include "CRichEditProbe.h"
#include "CTestFolder.h"
#include "CVarDef.h"
#include "CVexaSubData.h"
#include "CWindowPicture.h"
#include "NorvikTreeDump.h"
#include "PagesTestSupport.h"
#include "PictureEncodings.h"
#include "PictureFiles.h"
#include "RtfPictureTexts.h"

namespace
{
// The children of the element as "name attr=value ..." lines.
std::string Dump(int hElement)
{
    std::string out;
    // Only direct children are listed, in document order. A value element nested inside a folder
    // never appears in the dump of its parent.
    for (int h = NORVIK_GetFirstChild(hElement); h != 0; h = NORVIK_GetNextChild(h)) {
        out += NORVIK_GetElementName(h);
        // Attributes are printed in their stored order, so the expected strings also fix the order
        // in which WriteExportValue sets them.
        for (int a = NORVIK_GetFirstAttrHandle(h); a != 0; a = NORVIK_GetNextAttrHandle(a)) {
            out += std::string(" ") + NORVIK_GetAttrNameByHandle(a) + "=" + NORVIK_GetStringByHandle(a);
        }
        out += "\n";
    }
    return out;
}

// Row builders; each returns the row it appended.
CVarDef::CVarDefVariable* AddVariable(CVarDef& sheet, const char* pszDesc, const char* pszName, const char* pszValue,
                                      const char* pszUnit)
{
    // The row goes into m_entries as a raw pointer. The returned pointer lets the test adjust the
    // row after it is added.
    CVarDef::CVarDefVariable* pRow = new CVarDef::CVarDefVariable;
    pRow->desc = pszDesc;
    pRow->varName = pszName;
    // The text may be a number or an expression such as "L/5". Only Recalculate turns it into a
    // value.
    pRow->val.SetFromString(pszValue);
    pRow->unit = pszUnit;
    sheet.m_entries.Add(pRow);
    return pRow;
}

// Description "Summe" and unit "m" are fixed for every sum, as the expected outputs show.
CVarDef::CVarDefTableSum* AddSum(CVarDef& sheet, const char* pszName)
{
    CVarDef::CVarDefTableSum* pRow = new CVarDef::CVarDefTableSum;
    pRow->desc = "Summe";
    pRow->varName = pszName;
    pRow->unit = "m";
    sheet.m_entries.Add(pRow);
    return pRow;
}

void AddHeader(CVarDef& sheet, const char* pszTitle, int nFormat)
{
    CVarDef::CVarDefHeader* pRow = new CVarDef::CVarDefHeader;
    pRow->title = pszTitle;
    pRow->format = nFormat;
    sheet.m_entries.Add(pRow);
}

CVarDef::CVarDefImpVal* AddImported(CVarDef& sheet, const char* pszPath, const char* pszName, double dValue)
{
    // Every imported row gets description "Länge" and unit "m". Only the path, the name and the
    // stored value vary.
    CVarDef::CVarDefImpVal* pRow = new CVarDef::CVarDefImpVal;
    pRow->impVal.varPath = pszPath;
    pRow->impVal.desc = "Länge";
    pRow->impVal.varName = pszName;
    pRow->impVal.value = dValue;
    pRow->impVal.unit = "m";
    sheet.m_entries.Add(pRow);
    return pRow;
}

// The bytes of a small enhanced metafile: one rectangle.
std::vector<BYTE> MakeMetafileBytes()
{
    // A NULL file name keeps the metafile in memory, so no file is created.
    HDC hdc = CreateEnhMetaFileA(NULL, NULL, NULL, NULL);
    Rectangle(hdc, 0, 0, 40, 30);
    HENHMETAFILE hEmf = CloseEnhMetaFile(hdc);
    // The first call with size 0 returns the byte count. The second call fills the buffer of that
    // size.
    std::vector<BYTE> bytes(GetEnhMetaFileBits(hEmf, 0, NULL));
    GetEnhMetaFileBits(hEmf, static_cast<UINT>(bytes.size()), bytes.data());
    DeleteEnhMetaFile(hEmf);
    return bytes;
}

// Every kind of row, with an empty slot between the formula rows.
void FillSheet(CVarDef& sheet)
{
    // The sheet gets ten slots: header 0, L 1, b 2, an empty slot 3, formula 4, sum 5, text 6,
    // imported 7, picture 8, sketch 9. This matches numOfEntries="10" and the missing idx 3 in the
    // expected XML.
    AddHeader(sheet, "Vorwerte", CVarDef::FORMAT_BOLD);
    CVarDef::CVarDefVariable* pLength = AddVariable(sheet, "Länge", "L", "12.5", "m");
    pLength->bExported = TRUE;
    // Three digits are why b is shown as "2.500" while the other rows show two.
    AddVariable(sheet, "Breite", "b", "L/5", "m")->digits = 3;
    // The empty slot writes no entry element, and reading the sheet back gives NULL in its place.
    sheet.m_entries.Add(NULL);
    CVarDef::CVarDefFormula* pArea = new CVarDef::CVarDefFormula;
    pArea->desc = "Fläche";
    pArea->val.SetFromString("L*b");
    pArea->unit = "m²";
    sheet.m_entries.Add(pArea);
    // After Recalculate, S = 12.5 + 2.5 + 31.25 = 46.25, the variables and the formula above it.
    AddSum(sheet, "S")->bExported = TRUE;
    CVarDef::CVarDefText* pText = new CVarDef::CVarDefText;
    pText->text = "Hinweis";
    // Italic together with center is written as format="10" in the XML and shown as "\qc \i" in
    // the document.
    pText->format = CVarDef::FORMAT_ITALIC | CVarDef::FORMAT_CENTER;
    sheet.m_entries.Add(pText);
    AddImported(sheet, "Quelle\\Länge", "Lq", 12.5);
    CVarDef::CVarDefPicture* pPicture = new CVarDef::CVarDefPicture;
    pPicture->fileName = "C:\\Bilder\\bild.emf";
    pPicture->buffer = MakeMetafileBytes();
    pPicture->dWidth = 4.0;
    pPicture->dHeight = 3.0;
    sheet.m_entries.Add(pPicture);
    CVarDef::CVarDefSkizze* pSketch = new CVarDef::CVarDefSkizze;
    pSketch->buffer = MakeMetafileBytes();
    pSketch->dWidth = 8.0;
    pSketch->dHeight = 6.0;
    sheet.m_entries.Add(pSketch);
    // Writes bPageBreak="1" and ends the result document with an AppendRtf of a page break.
    sheet.bPageBreak = TRUE;
}

// The recorded calls with the temporary picture files named by their extension only.
std::string CallsWithoutTempNames(const CQuarnelCalls& calls)
{
    // Temporary picture names change with every run, so only the lowercase extension is kept to
    // make the expected call text stable.
    return std::regex_replace(calls.Text(), std::regex("InsertPicture\\(\"[^\"]*(\\.[a-z]+)\""),
                              "InsertPicture(\"temp$1\"");
}
}

TEST(CVarDefTest, ExportValuesDoNotPileUp)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hExports = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "exports");
    const int hFolder = NORVIK_AddChildElement(hExports, "folder");
    // A value with the same varName inside a folder checks that WriteExportValue only matches
    // values that are direct children.
    NORVIK_SetString(NORVIK_AddChildElement(hFolder, "value"), "varName", "L");

    // Three writes of the same two values must still leave one element per name.
    for (int nWrite = 0; nWrite < 3; ++nWrite) {
        CVarDef::WriteExportValue(hExports, "Länge", "L", 12.5, "m");
        CVarDef::WriteExportValue(hExports, "Breite", "b", 0.8, "m");
    }
    EXPECT_EQ("folder\nvalue desc=Länge varName=L val=12.5 unit=m\nvalue desc=Breite varName=b val=0.8 unit=m\n",
              Dump(hExports));

    // A new value replaces the old one in its place; copies an older write left behind go.
    NORVIK_SetString(NORVIK_AddChildElement(hExports, "value"), "varName", "L");
    // The old L in first place takes the new value 13, and the duplicate appended after Breite is
    // removed.
    CVarDef::WriteExportValue(hExports, "Länge", "L", 13.0, "m");
    EXPECT_EQ("folder\nvalue desc=Länge varName=L val=13 unit=m\nvalue desc=Breite varName=b val=0.8 unit=m\n",
              Dump(hExports));
    // The value inside the folder is not the sheet's.
    EXPECT_EQ("value varName=L\n", Dump(hFolder));
    // A zero handle is passed; the test only requires that the call returns.
    CVarDef::WriteExportValue(0, "x", "x", 1.0, "");
    NORVIK_CloseDoc(hDoc);
}

TEST(CVarDefTest, DocumentFormRoundTrips)
{
    CVarDef sheet;
    FillSheet(sheet);
    // Fills b = 2.5, the area 31.25 and the sum 46.25 that the expected XML holds.
    sheet.Recalculate();
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    // A stale vardef with an extra attribute: the output shows a single vardef without it, so
    // WriteXml replaces the old element.
    NORVIK_SetString(NORVIK_AddChildElement(hInput, "vardef"), "alt", "weg");
    sheet.WriteXml(hInput);
    const std::string strWritten = DumpTree(hInput);
    const std::string strExpected =
        "input\n"
        "  vardef version=\"1.1\" numOfEntries=\"10\" bPageBreak=\"1\"\n"
        "    entry idx=\"0\" type=\"1\" format=\"1\" textHeight=\"0\" digits=\"2\" title=\"Vorwerte\"\n"
        "    entry idx=\"1\" type=\"0\" format=\"0\" textHeight=\"0\" digits=\"2\" desc=\"Länge\" varName=\"L\" "
        "val=\"12.5\" unit=\"m\" bExported=\"1\"\n"
        "    entry idx=\"2\" type=\"0\" format=\"0\" textHeight=\"0\" digits=\"3\" desc=\"Breite\" varName=\"b\" "
        "val=\"2.5\" unit=\"m\" bExported=\"0\"\n"
        "      val exp=\"L/5\"\n"
        "    entry idx=\"4\" type=\"2\" format=\"0\" textHeight=\"0\" digits=\"2\" desc=\"Fläche\" val=\"31.25\" "
        "unit=\"m²\"\n"
        "      val exp=\"L*b\"\n"
        "    entry idx=\"5\" type=\"7\" format=\"0\" textHeight=\"0\" digits=\"2\" desc=\"Summe\" varName=\"S\" "
        "unit=\"m\" val=\"46.25\" bExported=\"1\"\n"
        "    entry idx=\"6\" type=\"3\" format=\"10\" textHeight=\"0\" digits=\"2\" text=\"Hinweis\"\n"
        "    entry idx=\"7\" type=\"6\" format=\"0\" textHeight=\"0\" digits=\"2\" varPath=\"Quelle\\Länge\" "
        "desc=\"Länge\" varName=\"Lq\" value=\"12.5\" unit=\"m\"\n";
    // Only the prefix up to the imported row is compared, because the picture and sketch entries
    // after it carry their bytes.
    EXPECT_EQ(strExpected, strWritten.substr(0, strExpected.size()));

    // Read into a new sheet and written again: the same element, bytes of the pictures included.
    CVarDef read;
    read.ReadXml(hInput);
    ASSERT_EQ(10, read.GetEntryCount());
    // The empty slot 3 survives the round trip as NULL.
    EXPECT_EQ(NULL, read.m_entries[3]);
    EXPECT_TRUE(read.bPageBreak);
    // The picture's bytes read back equal those written.
    EXPECT_EQ(static_cast<CVarDef::CVarDefPicture*>(sheet.m_entries[8])->buffer,
              static_cast<CVarDef::CVarDefPicture*>(read.m_entries[8])->buffer);
    EXPECT_STREQ("C:\\Bilder\\bild.emf", static_cast<CVarDef::CVarDefPicture*>(read.m_entries[8])->fileName);
    const int hOther = NORVIK_CreateDoc("");
    const int hOtherInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hOther), "input");
    read.WriteXml(hOtherInput);
    // Writing the sheet that was read back gives the same tree as the first write.
    EXPECT_EQ(strWritten, DumpTree(hOtherInput));

    // An empty sheet removes the element.
    CVarDef empty;
    // A sheet with no entries removes the vardef element rather than writing an empty one.
    empty.WriteXml(hInput);
    EXPECT_EQ("input\n", DumpTree(hInput));
    NORVIK_CloseDoc(hOther);
    NORVIK_CloseDoc(hDoc);
}

TEST(CVarDefTest, HostileElementsStayInsideTheList)
{
    // slots is the expected GetEntryCount. kinds lists the type of each of the first eight slots,
    // with "-" for an empty slot.
    struct Case { const char* xml; int slots; const char* kinds; const char* why; };
    const Case kCases[] = {
        { "<vardef version='1.1' numOfEntries='3'><entry idx='5' type='3'/><entry idx='-1' type='3'/>"
          "<entry idx='1' type='9'/><entry idx='0' type='3' text='a'/></vardef>",
          3, "3--", "indexes outside the list are dropped, an unknown kind leaves its slot empty" },
        { "<vardef version='1.1' numOfEntries='2000000000'><entry idx='0' type='1'/></vardef>",
          10001, "1-------", "a count far beyond the rows is not believed" },
        { "<vardef version='1.1' numOfEntries='-4'><entry idx='0' type='1'/></vardef>", 0, "", "negative count" },
        { "<vardef version='1.1' numOfEntries='1'/><vardef version='1.1' numOfEntries='1'/>", 0, "",
          "two sheets: none is read" },
        { "<vardef numOfVars='2'><var idx='1' name='Laenge' shortName='L' val='3' unit='m'/>"
          "<var idx='0' bHeader='1' name='Kopf'/></vardef>",
          2, "10", "the form before version 1.1" },
        { "<vardef version='1.1' numOfEntries='1'><entry idx='0' type='4' fileBuffer='kein Binaerwert'/></vardef>",
          1, "4", "a picture without binary bytes" },
    };
    // Each case is XML text, so it is written to a file in a temporary folder and opened as a
    // document.
    CTestFolder folder;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        folder.WriteFile("sheet.kvx", std::string("<?xml version='1.0' encoding='UTF-8'?><root><input>") + c.xml +
                                          "</input></root>");
        const int hDoc = NORVIK_OpenDoc(folder.Path("sheet.kvx").c_str());
        ASSERT_NE(0, hDoc);
        CVarDef sheet;
        sheet.ReadXml(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"));
        EXPECT_EQ(c.slots, sheet.GetEntryCount());
        std::string strKinds;
        // At most eight slots are listed, which keeps the case with 10001 slots readable.
        for (int i = 0; i < sheet.GetEntryCount() && i < 8; ++i)
            strKinds += sheet.m_entries[i] ? std::to_string(sheet.m_entries[i]->type) : "-";
        EXPECT_EQ(c.kinds, strKinds);
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CVarDefTest, LegacyRowsAndWrongKindMessage)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hEntry = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "entry");
    // Type 0 does not match a header. A message box is shown, but reading still goes on and takes
    // the title.
    NORVIK_SetInt(hEntry, "type", 0);
    NORVIK_SetString(hEntry, "title", "Kopf");
    // Records message boxes instead of showing them, so their text can be checked.
    CMessageBoxRecorder boxes;
    CVarDef::CVarDefHeader header;
    header.ReadData(hEntry);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Wrong class type in CVarDefEntry::ReadData", boxes.Boxes()[0].text);
    EXPECT_STREQ("Kopf", header.title);
    // Missing text height and digits read as 0 and 2.
    EXPECT_EQ(0, header.textHeight);
    // Missing textHeight reads as 0 and missing digits as 2, the same values the written XML shows
    // for untouched rows.
    EXPECT_EQ(2, header.digits);
    NORVIK_CloseDoc(hDoc);
}

TEST(CVarDefTest, RecalculationChainsTheRowsParsers)
{
    {
        CVarDef sheet;
        AddVariable(sheet, "A", "a", "2", "m");
        AddVariable(sheet, "B", "b", "3", "m");
        // s1 = 2 + 3 = 5.
        CVarDef::CVarDefTableSum* pFirst = AddSum(sheet, "s1");
        AddVariable(sheet, "C", "c", "4", "m");
        CVarDef::CVarDefTableSum* pSecond = AddSum(sheet, "s2");
        sheet.Recalculate();
        EXPECT_DOUBLE_EQ(5.0, pFirst->val);
        EXPECT_DOUBLE_EQ(9.0, pSecond->val);    // the first sum is not counted again
    }
    {
        CVarDef sheet;
        AddVariable(sheet, "A", "a", "2", "m");
        AddVariable(sheet, "B", "b", "3", "m");
        AddSum(sheet, "s1");
        // A header between the sums starts a new sum, so s2 counts only c = 4.
        AddHeader(sheet, "Neu", 0);
        AddVariable(sheet, "C", "c", "4", "m");
        CVarDef::CVarDefTableSum* pSecond = AddSum(sheet, "s2");
        sheet.Recalculate();
        EXPECT_DOUBLE_EQ(4.0, pSecond->val);
    }

    // A formula sees the rows above it, the imported values and the sums; a name from below is
    // unknown.
    CVarDef sheet;
    // The imported value is visible to every formula, even one above it.
    AddImported(sheet, "Quelle\\Länge", "Lq", 10.0);
    AddVariable(sheet, "A", "a", "Lq+1", "m");
    // "later" is defined only in the last row, so b has no number, and neither do s, a2 and c,
    // which depend on it.
    CVarDef::CVarDefVariable* pEarly = AddVariable(sheet, "B", "b", "later*2", "m");
    AddSum(sheet, "s");
    AddVariable(sheet, "A2", "a2", "s+a", "m");
    AddVariable(sheet, "C", "c", "a2*10", "m");
    AddVariable(sheet, "D", "later", "7", "m");
    CStringArray names, descriptions, units;
    CArray<double, double> values;
    // FALSE lists every row. An imported value is named by the folder part of its path plus its
    // name, as in "Quelle\Lq".
    sheet.GetVariables(names, descriptions, units, values, FALSE);
    std::string strLines;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CString strLine;
        // %g prints a missing value as "nan".
        strLine.Format("%s=%g %s|", (LPCSTR)names[i], values[i], (LPCSTR)units[i]);
        strLines += strLine;
    }
    // Lq 10; a = 11; b cannot see "later": it has no value, nor have the sum and the rows
    // resting on it.
    EXPECT_EQ("Quelle\\Lq=10 m|a=11 m|b=nan m|s=nan m|a2=nan m|c=nan m|later=7 m|", strLines);
    EXPECT_FALSE(pEarly->val.m_bIsNumber);

    // Only the exported ones, and every imported value.
    static_cast<CVarDef::CVarDefVariable*>(sheet.m_entries[5])->bExported = TRUE;
    // The same arrays are reused and hold exactly two names afterwards, so GetVariables replaces
    // their contents instead of appending.
    sheet.GetVariables(names, descriptions, units, values, TRUE);
    ASSERT_EQ(2, names.GetSize());
    EXPECT_STREQ("Quelle\\Lq", names[0]);
    EXPECT_STREQ("c", names[1]);
}

TEST(CVarDefTest, ExportsTheExportedVariablesAndSums)
{
    CVarDef sheet;
    FillSheet(sheet);
    sheet.Recalculate();
    const int hDoc = NORVIK_CreateDoc("");
    const int hExports = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "exports");
    sheet.WriteExports(hExports);
    // The second call must leave L and S once each. Only rows with bExported set are written, here
    // the variable L and the sum S.
    sheet.WriteExports(hExports);
    EXPECT_EQ("value desc=Länge varName=L val=12.5 unit=m\nvalue desc=Summe varName=S val=46.25 unit=m\n",
              Dump(hExports));
    NORVIK_CloseDoc(hDoc);
}

TEST(CVarDefTest, FormatsPutTheirControlWordsInFront)
{
    struct Case { const char* text; int format; int height; const char* expected; };
    // Whatever the flag order, the control words come out in the fixed order justify, right,
    // center, underline, italic, bold. Case 63 shows all six. Height 12 becomes \fs24, because RTF
    // font sizes are given in half points.
    const Case kCases[] = {
        { "T", 0, 0, "T" },
        { "T", CVarDef::FORMAT_BOLD | CVarDef::FORMAT_ITALIC, 0, "\\i \\b T" },
        { "T", CVarDef::FORMAT_UNDERLINE | CVarDef::FORMAT_RIGHT, 0, "\\qr \\ul T" },
        { "T", CVarDef::FORMAT_CENTER | CVarDef::FORMAT_JUSTIFY, 12, "\\fs24 \\qj \\qc T" },
        { "T", 63, 0, "\\qj \\qr \\qc \\ul \\i \\b T" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_STREQ(c.expected, CVarDef::ApplyFormat(c.text, c.format, c.height));
    }
}

TEST(CVarDefTest, WritesTheResultDocumentsForm)
{
    CVarDef sheet;
    FillSheet(sheet);
    sheet.Recalculate();
    CTestFolder folder;
    const std::string strPath = folder.Path("blatt.rtf");
    {
        // The recorder catches the calls made while it is in scope, so each block gets its own
        // record.
        CQuarnelCalls calls;
        EXPECT_TRUE(sheet.WriteRtf(strPath.c_str(), FALSE));
        // In the result form, consecutive variable, formula and sum rows share one table with
        // widths 6 and 10, and the empty slot does not split it. An imported row gets its own
        // table with widths 10 and 6. Headers go to paragraph style -2, texts to style 0, and the
        // pictures follow.
        EXPECT_EQ("Open(\"" + strPath + "\", 0, 1, 0, {\"nologo\"})\n"
                  "AddParagraph(-2, \"\\b Vorwerte\")\n"
                  "BeginTable(2, 6.00, 10.00)\n"
                  "SetTableOption(0)\n"
                  "AddCell(\"\\ql Länge\")\n"
                  "AddCell(\"\\ql L = 12.50 m\")\n"
                  "AddCell(\"\\ql Breite\")\n"
                  "AddCell(\"\\ql b = L/5 = 2.500 m\")\n"
                  "AddCell(\"\\ql Fläche\")\n"
                  "AddCell(\"\\ql L*b = 31.25 m²\")\n"
                  "AddCell(\"\\ql Summe\")\n"
                  "AddCell(\"\\ql S = 46.25 m\")\n"
                  "EndTable()\n"
                  "AddParagraph(0, \"\\qc \\i Hinweis\")\n"
                  "BeginTable(2, 10.00, 6.00)\n"
                  "SetTableOption(0)\n"
                  "AddCell(\"\\ql Quelle - Länge\")\n"
                  "AddCell(\"\\ql Lq = 12.50 m\")\n"
                  "EndTable()\n"
                  "InsertPicture(\"temp.emf\", 0, 4.00, 3.00)\n"
                  "InsertPicture(\"temp.emf\", 0, 8.00, 6.00)\n"
                  "EndTable()\n"
                  "AppendRtf(\"{\\page}\")\n"
                  "Close(0)\n",
                  CallsWithoutTempNames(calls));
        // The temporary picture files are gone.
        for (const std::string& call : calls.Calls()) {
            std::smatch match;
            // Each temporary picture file must already be deleted once writing is done.
            if (std::regex_search(call, match, std::regex("InsertPicture\\(\"([^\"]*)\""))) {
                EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(match[1].str().c_str())) << match[1].str();
            }
        }
    }
    // What the program's viewer shows; the picture lands beside the test program.
    const std::string strRtf = CTestFolder::ReadFile(strPath);
    EXPECT_FALSE(CRichEditProbe::HasParAfterRow(strRtf));
    // A rich edit window of 700 by 420 loads the RTF the way the program's viewer does. The test
    // then checks the visible text and the two embedded objects, the picture and the sketch.
    CRichEditProbe probe(700, 420);
    ASSERT_TRUE(probe.LoadRtf(strRtf));
    const std::string strText = probe.Text();
    for (const char* pszShown : { "Vorwerte", "Länge", "L = 12.50 m", "b = L/5 = 2.500 m", "L*b = 31.25 m²",
                                  "S = 46.25 m", "Hinweis", "Quelle - Länge", "Lq = 12.50 m" })
        EXPECT_NE(std::string::npos, strText.find(pszShown)) << pszShown;
    EXPECT_EQ(2, probe.ObjectCount());
    // Writes a screenshot of the window next to the test program.
    CWindowPicture::SavePng(probe.Window(), "vardef_output.png");
}

TEST(CVarDefTest, PictureRowsNeedBytesAndASafeExtension)
{
    struct Case { const char* fileName; bool withBytes; const char* expected; };
    // A PNG with bytes keeps ".png". A row without bytes produces no picture call at all. An
    // unknown extension, a path-like name or a name without an extension gets ".bmp".
    const Case kCases[] = {
        { "bild.png", true, "InsertPicture(\"temp.png\", 0, 0.00, 0.00)\n" },
        { "bild.JPEG5", false, "" },
        { "C:\\x\\..\\..\\boot.ini\\a", true, "InsertPicture(\"temp.bmp\", 0, 0.00, 0.00)\n" },
        { "bild.tiff01", true, "InsertPicture(\"temp.bmp\", 0, 0.00, 0.00)\n" },
        { "bild", true, "InsertPicture(\"temp.bmp\", 0, 0.00, 0.00)\n" },
        { "ordner.d\\bild", true, "InsertPicture(\"temp.bmp\", 0, 0.00, 0.00)\n" },
    };
    CTestFolder folder;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fileName);
        CVarDef sheet;
        CVarDef::CVarDefPicture* pPicture = new CVarDef::CVarDefPicture;
        pPicture->fileName = c.fileName;
        // Bytes of the kind the name gives (every name but a PNG's gives a BMP).
        const std::string bytes = strstr(c.fileName, ".png") != nullptr ? PngFile(4, 4) : BmpFile(4, 4);
        if (c.withBytes)
            pPicture->buffer.assign(bytes.begin(), bytes.end());
        sheet.m_entries.Add(pPicture);
        CQuarnelCalls calls;
        sheet.WriteRtf(folder.Path("bild.rtf").c_str(), FALSE);
        std::string strCalls = CallsWithoutTempNames(calls);
        // Drops the first line, the Open call, whose path is the same in every case.
        strCalls = strCalls.substr(strCalls.find('\n') + 1);
        EXPECT_EQ(std::string(c.expected) + "EndTable()\nClose(0)\n", strCalls);
    }
}

namespace
{
size_t CountOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // Counts occurrences that do not overlap, because each search restarts after the end of the
    // last match.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

CVarDef::CVarDefPicture* AddPicture(CVarDef& sheet, const char* pszFileName, const std::string& bytes)
{
    CVarDef::CVarDefPicture* pPicture = new CVarDef::CVarDefPicture;
    pPicture->fileName = pszFileName;
    pPicture->buffer.assign(bytes.begin(), bytes.end());
    // Only the width is set, so the height is written as 0.00.
    pPicture->dWidth = 4.0;
    sheet.m_entries.Add(pPicture);
    return pPicture;
}
}

TEST(CVarDefTest, APictureTheDocumentDoesNotTakeIsSaidInItsPlaceAndNamedForTheSummary)
{
    // Each kind the document's pictures do not take, the data of another kind than the name's,
    // a header claiming 16000 x 16000 pixels, a sketch that is no metafile, and, of four PNGs of
    // 3000 x 3000 pixels, the one beyond what the pictures may take together. Before, each went
    // to the system's picture loader, and what it could not read was left out without a word.
    CVarDef sheet;
    AddPicture(sheet, "C:\\Bilder\\logo.gif", GifFile(16, 16));
    AddPicture(sheet, "foto.png", JpegFile(16, 16));
    AddPicture(sheet, "riesig.jpg", ClaimingJpegFile(16000, 16000));
    CVarDef::CVarDefSkizze* pSketch = new CVarDef::CVarDefSkizze;
    const std::string png = PngFile(8, 8);
    pSketch->buffer.assign(png.begin(), png.end());
    sheet.m_entries.Add(pSketch);
    AddPicture(sheet, "bild.png", png);
    // Rows are numbered from 1: rows 6 to 10 are the five tall PNGs, and only row 10 is noted as
    // being past the combined pixel limit.
    const std::string tall = PictureGroupData(RtfClaimingPngPicture(3000, 3000));
    for (int i = 0; i < 5; ++i)
        AddPicture(sheet, "gross.png", tall);
    // A JPEG of more scans than its decoder is given: said so, not as data that is no JPEG.
    AddPicture(sheet, "scans.jpg", JpegOfShape(SJpegShape{ 64, 64, 3, EJpegCoding::Progressive, 101, false, false }));
    AddPicture(sheet, "hundert.jpg", JpegOfShape(SJpegShape{ 64, 64, 3, EJpegCoding::Progressive, 100, false, false }));
    CStringArray notes;
    sheet.GetPicturesLeftOut(notes);
    std::string strNotes;
    for (INT_PTR i = 0; i < notes.GetSize(); ++i)
        strNotes += std::string(notes[i]) + "\n";
    EXPECT_EQ("Das Ergebnisdokument enthält das Bild „logo.gif“ der Variablenliste (Zeile 1) nicht: Bilder im Format GIF "
              "werden nicht übernommen, nur PNG, JPEG, BMP und EMF.\n"
              "Das Ergebnisdokument enthält das Bild „foto.png“ der Variablenliste (Zeile 2) nicht: die Daten sind kein "
              "lesbares Bild im Format PNG.\n"
              "Das Ergebnisdokument enthält das Bild „riesig.jpg“ der Variablenliste (Zeile 3) nicht: zu viele Bildpunkte "
              "für ein Dokument.\n"
              "Das Ergebnisdokument enthält die Skizze der Variablenliste (Zeile 4) nicht: die Daten sind kein lesbares Bild "
              "im Format EMF.\n"
              "Das Ergebnisdokument enthält das Bild „gross.png“ der Variablenliste (Zeile 10) nicht: mit den Bildern davor "
              "zu viele Bildpunkte für ein Dokument.\n"
              "Das Ergebnisdokument enthält das Bild „scans.jpg“ der Variablenliste (Zeile 11) nicht: das Bild ist in mehr "
              "als 100 Durchgängen (Scans) gespeichert.\n",
              strNotes);

    // The document: the same pictures left out, each said in its place.
    CTestFolder folder;
    CQuarnelCalls calls;
    ASSERT_TRUE(sheet.WriteRtf(folder.Path("blatt.rtf").c_str(), FALSE));
    const std::string strCalls = CallsWithoutTempNames(calls);
    // One bracketed paragraph for each of the six notes, put where the left-out row stands.
    EXPECT_EQ(6, static_cast<int>(std::count(strCalls.begin(), strCalls.end(), '[')));
    EXPECT_NE(std::string::npos, strCalls.find("AddParagraph(0, \"\\i [Bild „logo.gif“ der Variablenliste nicht übernommen: "
                                              "Bilder im Format GIF werden nicht übernommen, nur PNG, JPEG, BMP und EMF]\")"))
        << strCalls;
    EXPECT_NE(std::string::npos, strCalls.find("AddParagraph(0, \"\\i [Skizze der Variablenliste nicht übernommen: "))
        << strCalls;
    // Five PNG pictures are inserted: bild.png and the first four tall PNGs. The JPEG with 100
    // scans is inserted with another extension.
    EXPECT_EQ(5u, CountOf(strCalls, "InsertPicture(\"temp.png\", 0, 4.00, 0.00)"));
    const std::string strRtf = CTestFolder::ReadFile(folder.Path("blatt.rtf"));
    // The written file holds a PNG picture group for each of the five.
    EXPECT_EQ(5u, CountOf(strRtf, "{\\pict\\pngblip"));
}

// A picture file beyond what a document's picture is read from is left out for its data, not
// for pixels: this PNG of 4 x 4 pixels carries 64 MB behind them.
TEST(CVarDefTest, APictureFileBeyondTheBoundIsLeftOutForItsData)
{
    CVarDef sheet;
    std::string bytes = PngFile(4, 4);
    // Pads the 4 x 4 PNG with zeros to one byte past 64 MiB, so the note names the amount of data,
    // not the number of pixels.
    bytes.resize(64u * 1024 * 1024 + 1, '\0');
    AddPicture(sheet, "klein.png", bytes);
    CStringArray notes;
    sheet.GetPicturesLeftOut(notes);
    ASSERT_EQ(1, notes.GetSize());
    EXPECT_EQ("Das Ergebnisdokument enthält das Bild „klein.png“ der Variablenliste (Zeile 1) nicht: zu viele Bilddaten "
              "für ein Dokument.",
              std::string(notes[0]));
}

TEST(CVarDefTest, WritesTheEditorsFormAndConvertsOnce)
{
    CVarDef sheet;
    FillSheet(sheet);
    sheet.Recalculate();
    CTestFolder folder;
    const std::string strPath = folder.Path("editor.rtf");
    {
        CQuarnelCalls calls;
        EXPECT_TRUE(sheet.WriteRtf(strPath.c_str(), TRUE));
        // In the editor form each row gets its own table. The value is coloured with \cf2 and the
        // unit is set back to \cf1, an imported row shows "==", and neither pictures nor a page
        // break are written.
        EXPECT_EQ("Open(\"" + strPath + "\", 0, 1, 0, {\"nologo\"})\n"
                  "AddParagraph(-2, \"\\b Vorwerte\")\n"
                  "BeginTable(2, 6.00, 10.00)\nSetTableOption(0)\n"
                  "AddCell(\"\\ql Länge\")\nAddCell(\"\\ql\\cf2 L = 12.50\\cf1  m\")\nEndTable()\n"
                  "BeginTable(2, 6.00, 10.00)\nSetTableOption(0)\n"
                  "AddCell(\"\\ql Breite\")\nAddCell(\"\\ql\\cf2 b = L/5 = 2.500\\cf1  m\")\nEndTable()\n"
                  "BeginTable(2, 6.00, 10.00)\nSetTableOption(0)\n"
                  "AddCell(\"\\ql Fläche\")\nAddCell(\"\\ql\\cf2 L*b = 31.25\\cf1  m²\")\nEndTable()\n"
                  "BeginTable(2, 6.00, 10.00)\nSetTableOption(0)\n"
                  "AddCell(\"\\ql Summe\")\nAddCell(\"\\ql\\cf2 S = 46.25\\cf1  m\")\nEndTable()\n"
                  "AddParagraph(0, \"\\qc \\i Hinweis\")\n"
                  "BeginTable(2, 10.00, 6.00)\nSetTableOption(0)\n"
                  "AddCell(\"\\ql Quelle - Länge\")\nAddCell(\"\\ql\\cf2 Lq == 12.50\\cf1  m\")\nEndTable()\n"
                  "EndTable()\n"
                  "Close(0)\n",
                  calls.Text());
    }
    // The written file's colour table contains pure blue.
    EXPECT_NE(std::string::npos, CTestFolder::ReadFile(strPath).find("\\red0\\green0\\blue255"));

    CVexaSubData subDoc;
    // The sub-document holds one chunk of full RTF in which that blue is replaced by another
    // colour. The sheet's ten entries stay as they were.
    sheet.ConvertToSubDocument(subDoc);
    ASSERT_EQ(1, subDoc.m_rtfText.GetCount());
    const std::string strText(subDoc.m_rtfText.GetChunk(0), subDoc.m_rtfText.GetChunkSize(0));
    EXPECT_EQ(0u, strText.find("{\\rtf"));
    EXPECT_EQ(std::string::npos, strText.find("\\red0\\green0\\blue255"));
    EXPECT_NE(std::string::npos, strText.find("\\red7\\green13\\blue255"));
    EXPECT_NE(std::string::npos, strText.find("Lq == 12.50"));
    EXPECT_EQ(0, subDoc.m_bEmpty);
    EXPECT_EQ(1, subDoc.m_bConverted);
    EXPECT_EQ(10, sheet.GetEntryCount());
}

TEST(CVarDefTest, SheetTextsCannotBreakTheDocument)
{
    CVarDef sheet;
    // Braces and backslashes in descriptions and units are escaped, so they stay text inside the
    // RTF.
    AddVariable(sheet, "Wert {a} \\par", "x", "1", "k\\N");
    AddHeader(sheet, "}{", 0);
    CTestFolder folder;
    CQuarnelCalls calls;
    sheet.WriteRtf(folder.Path("x.rtf").c_str(), FALSE);
    EXPECT_NE(std::string::npos, calls.Text().find("AddCell(\"\\ql Wert \\{a\\} \\\\par\")"));
    EXPECT_NE(std::string::npos, calls.Text().find("AddCell(\"\\ql x = 1.00 k\\\\N\")"));
    // A header made only of braces is escaped as well.
    EXPECT_NE(std::string::npos, calls.Text().find("AddParagraph(-2, \"\\}\\{\")"));
}

TEST_F(CPagesTest, ImportedValuesAreRefreshedAndFailuresShownOnce)
{
    CVarDef sheet;
    // The fixture folder supplies the source documents that the imported paths name.
    sheet.m_strProjectFolder = PagesFixtureFolder().c_str();
    AddImported(sheet, "Quelle\\Länge", "L", 1.0);
    AddImported(sheet, "Fehlt\\x", "x", 2.0);
    AddVariable(sheet, "Doppelt", "d", "L*2", "m");
    AddImported(sheet, "Quelle\\Fehlt", "y", 3.0);

    CMessageBoxRecorder boxes;
    sheet.RefreshImportedValues();
    // The refreshed source value 12.5 replaces the stored 1.0, and d is recalculated from it to
    // 25.
    EXPECT_DOUBLE_EQ(12.5, static_cast<CVarDef::CVarDefImpVal*>(sheet.m_entries[0])->impVal.value);
    EXPECT_DOUBLE_EQ(25.0, static_cast<CVarDef::CVarDefVariable*>(sheet.m_entries[2])->val.GetValue());
    EXPECT_STREQ("Datei 'Fehlt.kvx' nicht gefunden (alter Wert x=2.00 m).", sheet.m_entries[1]->GetImportMessage());
    // Both failed rows appear in one box, each shown with its old value.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Die folgenden übernommenen Werte konnten nicht aktualisiert werden;\n"
              "es wird mit den alten Werten weitergerechnet:\n\n"
              "Fehlt\\x [m] = 2.00\nQuelle\\Fehlt [m] = 3.00\n",
              boxes.Boxes()[0].text);
    // Without a handler no row is removed.
    EXPECT_EQ(4, sheet.GetEntryCount());

    // Once per position.
    sheet.RefreshImportedValues();
    // A second refresh shows no further box.
    EXPECT_EQ(1u, boxes.Boxes().size());
}

// A source value that is no number is told with what it says, also where nobody is asked (a
// calculation without a window), while the setting "bLTWarning" is on; with it off nothing is
// shown on either route (the calculation's warning names the value kept). The stored value
// stays in use either way.
TEST_F(CPagesTest, ASourceValueThatIsNoNumberIsToldInEveryRouteWhileTheSettingIsOn)
{
    CTestFolder folder;
    // A decimal comma in "val" makes the source value no number.
    folder.WriteFile("Quelle.kvx", "<root><exports><value desc=\"H\" val=\"12,5\" unit=\"m\"/></exports></root>");
    for (int bWarn : { 1, 0 }) {
        // The outer loop switches the setting; it is set back to 1 after the loop.
        g_RegSettings.SetInt("", "bLTWarning", bWarn);
        for (BOOL bAsk : { TRUE, FALSE }) {
            SCOPED_TRACE(std::string(bWarn ? "setting on" : "setting off") + (bAsk ? ", a window" : ", no window"));
            CVarDef sheet;
            sheet.m_strProjectFolder = folder.Path().c_str();
            AddImported(sheet, "Quelle\\H", "h", 120.0);
            AddVariable(sheet, "Doppelt", "d", "h*2", "m");
            CMessageBoxRecorder boxes;
            sheet.RefreshImportedValues(bAsk);
            ASSERT_EQ(bWarn ? 1u : 0u, boxes.Boxes().size());
            if (bWarn)
                EXPECT_EQ("Die folgenden übernommenen Werte konnten nicht aktualisiert werden;\n"
                          "es wird mit den alten Werten weitergerechnet:\n\n"
                          "Quelle\\H [m] = 120.00: Datei 'Quelle.kvx': im Element \"root/exports/value\" ist das Attribut "
                          "\"val\" mit dem Text \"12,5\" keine Zahl (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"12.5\") (alter Wert h=120.00 m).\n",
                          boxes.Boxes()[0].text);
            // The stored 120 stays in use, and d = 2 * 120 = 240.
            EXPECT_DOUBLE_EQ(120.0, static_cast<CVarDef::CVarDefImpVal*>(sheet.m_entries[0])->impVal.value);
            EXPECT_DOUBLE_EQ(240.0, static_cast<CVarDef::CVarDefVariable*>(sheet.m_entries[1])->val.GetValue());
            // The message is kept for the calculation's warning even when no box is shown.
            EXPECT_FALSE(sheet.m_entries[0]->GetImportMessage().IsEmpty()) << "the message for the calculation's warning";
            EXPECT_EQ(2, sheet.GetEntryCount());
            // Once per position.
            sheet.RefreshImportedValues(bAsk);
            EXPECT_EQ(bWarn ? 1u : 0u, boxes.Boxes().size());
        }
    }
    g_RegSettings.SetInt("", "bLTWarning", 1);
    // Without a window a source that is gone is still not told: nobody can drop its reference.
    CVarDef silent;
    silent.m_strProjectFolder = folder.Path().c_str();
    AddImported(silent, "Fehlt\\x", "x", 2.0);
    CMessageBoxRecorder boxes;
    // A missing source with no window shows nothing, whatever the setting.
    silent.RefreshImportedValues(FALSE);
    EXPECT_TRUE(boxes.Boxes().empty());
}

namespace
{
// The warning dialog's answer: the user removes the first failed row.
BOOL RemoveFirstFailure(CStringArray& lines)
{
    // Emptying the line of a failed row is the answer that removes that row; returning TRUE
    // accepts the list.
    lines[0].Empty();
    return TRUE;
}
}

TEST_F(CPagesTest, RowsTheUserDropsAreRemovedAndTheSettingSilencesTheWarning)
{
    CVarDef sheet;
    sheet.m_strProjectFolder = PagesFixtureFolder().c_str();
    AddImported(sheet, "Fehlt\\x", "x", 2.0);
    AddImported(sheet, "Quelle\\Länge", "L", 1.0);
    AddImported(sheet, "Quelle\\Fehlt", "y", 3.0);
    // The handler is static, so it is cleared right after the refresh to leave later tests with
    // the default.
    CVarDef::SetImportWarningHandler(&RemoveFirstFailure);
    sheet.RefreshImportedValues();
    CVarDef::SetImportWarningHandler(NULL);
    // Only Fehlt\x, whose line was emptied, is removed. Quelle\Fehlt fails as well but stays.
    ASSERT_EQ(2, sheet.GetEntryCount());
    EXPECT_STREQ("Quelle\\Länge", static_cast<CVarDef::CVarDefImpVal*>(sheet.m_entries[0])->impVal.varPath);
    EXPECT_STREQ("Quelle\\Fehlt", static_cast<CVarDef::CVarDefImpVal*>(sheet.m_entries[1])->impVal.varPath);

    // With the setting off, no box is shown, the row stays and bImportWarningShown remains FALSE.
    g_RegSettings.SetInt("", "bLTWarning", 0);
    CVarDef silent;
    silent.m_strProjectFolder = PagesFixtureFolder().c_str();
    AddImported(silent, "Fehlt\\x", "x", 2.0);
    CMessageBoxRecorder boxes;
    silent.RefreshImportedValues();
    g_RegSettings.SetInt("", "bLTWarning", 1);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(1, silent.GetEntryCount());
    EXPECT_FALSE(silent.bImportWarningShown);
}

TEST_F(CPagesTest, ReadingAnImportedValueRefreshesItFromTheDocumentsFolder)
{
    // The document is given a path inside the fixture folder, and ReadXml takes the project folder
    // from that path.
    const int hDoc = NORVIK_CreateDoc((PagesFixtureFolder() + "\\Ziel.kvx").c_str());
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    CVarDef sheet;
    AddImported(sheet, "Quelle\\Pfahl\\Kopfverschiebung", "w", 0.0);
    sheet.WriteXml(hInput);
    CVarDef read;
    read.ReadXml(hInput);
    ASSERT_EQ(1, read.GetEntryCount());
    // Reading refreshes the stored 0.0 from the source document to 0.42.
    EXPECT_DOUBLE_EQ(0.42, static_cast<CVarDef::CVarDefImpVal*>(read.m_entries[0])->impVal.value);
    EXPECT_STREQ(PagesFixtureFolder().c_str(), read.m_strProjectFolder);
    NORVIK_CloseDoc(hDoc);
}
