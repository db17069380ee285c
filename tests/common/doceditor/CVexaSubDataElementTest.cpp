// The "Vexa" element whole: every child read and written again, values under "exports", the
// older layout's imported values, damaged elements, imported values in the formula parser.
#include <gtest/gtest.h>

#include <afx.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <norvik.h>

#include "CFingerPrint.h"
#include "CMessageBoxRecorder.h"
#include "CVexaSubData.h"
#include "CVarDef.h"
#include "DocEditorTestSupport.h"
#include "RtfForControl.h"
#include "RtfTestTexts.h"

namespace
{
// A text whose formulas assign the variables of the export values FillVexa writes.
const char kRtf[] = "{\\rtf1\\ansi{\\colortbl ;\\red7\\green13\\blue255;}Länge L = 12,5 m\\par "
                    "\\cf1 A = 12.5\\cf0\\par \\cf1 eta = 0.87\\cf0\\par}";
// A script with one function, stored as "VBScript" binary data and read back into m_strScript.
const char kScript[] = "Function Flaeche(b, h)\r\n  Flaeche = b * h\r\nEnd Function\r\n";

// A position document with an "input" element; the "Vexa" element below it.
class CPositionDoc
{
public:
    // "exports" is a sibling of "input" below the root, so the offered values lie outside the
    // "Vexa" element. The document closes with the object.
    explicit CPositionDoc(const char* pszName = "")
        : hDoc(NORVIK_CreateDoc(pszName)), hRoot(NORVIK_GetRootElement(hDoc)),
          hInput(NORVIK_AddChildElement(hRoot, "input")), hVexa(NORVIK_AddChildElement(hInput, "Vexa")),
          hExports(NORVIK_AddChildElement(hRoot, "exports"))
    {
    }
    ~CPositionDoc() { NORVIK_CloseDoc(hDoc); }
    const int hDoc;
    const int hRoot;
    const int hInput;
    const int hVexa;
    const int hExports;
};

void AddValue(int hParent, const char* pszList, const char* pszItem, const char* pszDesc, const char* pszName,
              double dVal, const char* pszUnit)
{
    // Reuses the first child named pszList or adds it, so repeated calls with one list name append
    // to a single list. FillVexa's two export values share one "exportValues".
    int hList = NORVIK_FindFirstChild(hParent, pszList);
    if (hList == 0)
        hList = NORVIK_AddChildElement(hParent, pszList);
    const int h = NORVIK_AddChildElement(hList, pszItem);
    NORVIK_SetString(h, "desc", pszDesc);
    NORVIK_SetString(h, "varName", pszName);
    NORVIK_SetDouble(h, "val", dVal);
    NORVIK_SetString(h, "unit", pszUnit);
}

// Every child the element may have, with values unlike the defaults.
void FillVexa(int hVexa)
{
    NORVIK_SetInt(hVexa, "iPage", 4);
    NORVIK_SetBinData(hVexa, "rtfData", static_cast<int>(strlen(kRtf)), kRtf, 1);
    NORVIK_SetBinData(hVexa, "VBScript", static_cast<int>(strlen(kScript)), kScript, 1);
    NORVIK_SetInt(hVexa, "isEmpty", 0);
    const int hTable = NORVIK_AddChildElement(hVexa, "tableProp");
    NORVIK_SetInt(hTable, "nCol", 2);
    NORVIK_SetInt(hTable, "nRow", 4);
    NORVIK_SetInt(hTable, "nWidth", 170);
    NORVIK_SetInt(hTable, "colWidth_0", 1000);
    NORVIK_SetInt(hTable, "colWidth_1", 2000);
    // One default text and non-default sizes, so the round trip shows that each table value is
    // read.
    NORVIK_SetInt(hTable, "numOfDefaultText", 1);
    NORVIK_SetString(hTable, "defaultText_0", "Größe");
    const int hSearch = NORVIK_AddChildElement(hVexa, "searchReplaceSettings");
    NORVIK_SetString(hSearch, "searchStr", "Last");
    NORVIK_SetString(hSearch, "replaceStr", "Einwirkung");
    NORVIK_SetInt(hSearch, "bWord", 1);
    NORVIK_SetInt(hSearch, "bCase", 1);
    NORVIK_SetInt(hSearch, "bDirection", 0);
    // Import settings with a path-check entry for the same path as lastPath.
    const int hImport = NORVIK_AddChildElement(hVexa, "matImportSettings");
    NORVIK_SetString(hImport, "lastPath", "C:\\DB\\stoffel.kvx");
    NORVIK_SetString(hImport, "lastObj", "C25/30");
    const int hCheck = NORVIK_AddChildElement(hImport, "pathCheck");
    NORVIK_SetString(hCheck, "path", "C:\\DB\\stoffel.kvx");
    NORVIK_SetInt(hCheck, "check", 1);
    AddValue(hVexa, "exportValues", "exportValue", "Auflagerkraft", "A", 12.5, "kN");
    // This export value has no description. In what is offered, its variable name eta stands in
    // its place, as the expected "eta=0.87 %" shows.
    AddValue(hVexa, "exportValues", "exportValue", "", "eta", 0.87, "%");
    AddValue(hVexa, "inputValues", "inputValue", "Breite", "b", 0.3, "m");
}

CFingerPrint FingerPrintOf(int hElement)
{
    // The fingerprint of an element's tree; two fingerprints are compared with == to tell whether
    // two elements match.
    CFingerPrint fp;
    fp.FromElement(hElement);
    return fp;
}

// The values offered under "exports": "description=value unit", in order.
std::vector<std::string> OfferedValues(int hExports)
{
    std::vector<std::string> values;
    // Walks every child of "exports" regardless of name and reads val as text, so a value without
    // val shows as "desc= unit".
    for (int h = NORVIK_GetFirstChild(hExports); h != 0; h = NORVIK_GetNextChild(h))
        values.push_back(std::string(NORVIK_GetString(h, "desc")) + "=" + NORVIK_GetString(h, "val") + " " +
                         NORVIK_GetString(h, "unit"));
    return values;
}

// An element that was not read is kept until Clear and written back as it was read: into an
// empty element and over one that holds another document; its export values are offered as
// it stored them (FillVexa's), whatever the exports held.
void ExpectKeptAsRead(CVexaSubData& subDoc, const CFingerPrint& read, const std::string& strMessage)
{
    // FillVexa's export list in offered form; it is expected whatever the target's exports held
    // before.
    const std::vector<std::string> kStored = { "Auflagerkraft=12.5 kN", "eta=0.87 %" };
    EXPECT_TRUE(subDoc.HoldsUnreadText());
    // The unread message is the text the box showed, and it says the values are not calculated
    // anew.
    EXPECT_EQ(strMessage, std::string(subDoc.GetUnreadMessage()));
    EXPECT_NE(std::string::npos, strMessage.find("Seine Werte werden nicht neu berechnet")) << strMessage;
    CPositionDoc empty;
    // WriteUnread returns 1 while a kept element exists, and writes it back identically into an
    // empty element.
    EXPECT_EQ(1, subDoc.WriteUnread(empty.hVexa, empty.hExports));
    EXPECT_TRUE(read == FingerPrintOf(empty.hVexa));
    EXPECT_EQ(kStored, OfferedValues(empty.hExports));
    CPositionDoc other;
    FillVexa(other.hVexa);
    // The other document holds a foreign attribute, a foreign child with a grandchild, and a stale
    // offered value of 99. After the write, its fingerprint equals the read one and only the
    // stored values are offered, so all three are gone.
    NORVIK_SetString(other.hVexa, "fremd", "1");
    NORVIK_AddChildElement(NORVIK_AddChildElement(other.hVexa, "fremd"), "tiefer");
    const int hStale = NORVIK_AddChildElement(other.hExports, "value");
    NORVIK_SetString(hStale, "desc", "Auflagerkraft");
    NORVIK_SetDouble(hStale, "val", 99.0);
    NORVIK_SetString(hStale, "unit", "kN");
    EXPECT_EQ(1, subDoc.WriteUnread(other.hVexa, other.hExports));
    EXPECT_TRUE(read == FingerPrintOf(other.hVexa));
    EXPECT_EQ(kStored, OfferedValues(other.hExports));
    subDoc.Clear();
    EXPECT_FALSE(subDoc.HoldsUnreadText());
    CPositionDoc after;
    // After Clear nothing is kept: WriteUnread returns 0 and offers nothing.
    EXPECT_EQ(0, subDoc.WriteUnread(after.hVexa, after.hExports));
    EXPECT_EQ(std::vector<std::string>(), OfferedValues(after.hExports));
}
}

TEST_F(CVexaSubDataTest, AFreshDocumentWritesTheDefaults)
{
    CPositionDoc doc;
    CVexaSubData subDoc;
    // One empty chunk gives the sub-document a text to write.
    subDoc.m_rtfText.AppendCopy("", 0);
    ASSERT_EQ(1, subDoc.WriteXml(doc.hVexa, doc.hExports));
    // Defaults: first page 1, marked empty, direction 1, seven table columns as in CTableProp, no
    // script, and no export values either in the list or under exports.
    EXPECT_EQ(1, NORVIK_GetInt(doc.hVexa, "iPage"));
    EXPECT_EQ(1, NORVIK_GetInt(doc.hVexa, "isEmpty"));
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_FindFirstChild(doc.hVexa, "searchReplaceSettings"), "bDirection"));
    EXPECT_EQ(7, NORVIK_GetInt(NORVIK_FindFirstChild(doc.hVexa, "tableProp"), "nCol"));
    EXPECT_EQ(0, NORVIK_GetBinDataLength(doc.hVexa, "VBScript"));
    EXPECT_EQ(0, NORVIK_GetFirstChild(NORVIK_FindFirstChild(doc.hVexa, "exportValues")));
    EXPECT_EQ(0, NORVIK_GetFirstChild(doc.hExports));
}

TEST_F(CVexaSubDataTest, EveryChildSurvivesARoundTrip)
{
    CPositionDoc source;
    FillVexa(source.hVexa);
    CVexaSubData subDoc;
    subDoc.ReadXml(source.hVexa);

    ASSERT_EQ(1, subDoc.m_rtfText.GetCount());
    EXPECT_STREQ(kRtf, subDoc.m_rtfText.GetChunk(0));
    EXPECT_EQ(CString(kScript), subDoc.m_strScript);
    EXPECT_EQ(4, subDoc.m_nFirstPage);
    EXPECT_EQ(0, subDoc.m_bEmpty);
    EXPECT_EQ(2, subDoc.m_tableProp.m_nCol);
    EXPECT_EQ(CString("Einwirkung"), subDoc.m_strReplace);
    EXPECT_EQ(0, subDoc.m_nDirection);
    EXPECT_EQ(CString("C25/30"), subDoc.m_strLastObj);
    void* pCheck = NULL;
    // Path checks are kept in a map from path to a pointer-sized integer holding the check flag.
    ASSERT_TRUE(subDoc.m_pathChecks.Lookup("C:\\DB\\stoffel.kvx", pCheck));
    EXPECT_EQ(1, static_cast<int>(reinterpret_cast<INT_PTR>(pCheck)));
    ASSERT_EQ(2, subDoc.m_exportValues.GetSize());
    EXPECT_EQ(CString("eta"), subDoc.m_exportValues[1].varName);
    ASSERT_EQ(1, subDoc.m_inputValues.GetSize());
    EXPECT_DOUBLE_EQ(0.3, subDoc.m_inputValues[0].val);

    // Written into an empty element it gives the same element again (the source has its
    // children in the order the writer uses).
    CPositionDoc target;
    ASSERT_EQ(1, subDoc.WriteXml(target.hVexa, target.hExports));
    EXPECT_TRUE(FingerPrintOf(source.hVexa) == FingerPrintOf(target.hVexa));

    // The export values under "exports", found again by their description.
    const int hA = NORVIK_FindFirstChildWithAttr(target.hExports, "desc", "Auflagerkraft");
    // The offered value is a "value" element found by its description; for eta, the variable name
    // serves as the description.
    EXPECT_STREQ("value", NORVIK_GetElementName(hA));
    EXPECT_DOUBLE_EQ(12.5, NORVIK_GetDouble(hA, "val"));
    const int hEta = NORVIK_FindFirstChildWithAttr(target.hExports, "desc", "eta");
    EXPECT_STREQ("%", NORVIK_GetString(hEta, "unit"));

    // Written again: nothing doubles.
    ASSERT_EQ(1, subDoc.WriteXml(target.hVexa, target.hExports));
    EXPECT_TRUE(FingerPrintOf(source.hVexa) == FingerPrintOf(target.hVexa));
    // Counts every child: the second write replaced the two offered values rather than adding two
    // more.
    int nValues = 0;
    for (int h = NORVIK_GetFirstChild(target.hExports); h != 0; h = NORVIK_GetNextChild(h))
        ++nValues;
    EXPECT_EQ(2, nValues);

    // Clear keeps the dialogs' settings.
    subDoc.Clear();
    EXPECT_EQ(0, subDoc.m_rtfText.GetCount());
    EXPECT_EQ(0, subDoc.m_exportValues.GetSize());
    EXPECT_TRUE(subDoc.m_strScript.IsEmpty());
    // Text, export values and script are gone, and the first page is back to 1, while the search
    // text and the table settings stay.
    EXPECT_EQ(1, subDoc.m_nFirstPage);
    EXPECT_EQ(CString("Last"), subDoc.m_strSearch);
    EXPECT_EQ(2, subDoc.m_tableProp.m_nCol);
}

TEST_F(CVexaSubDataTest, OlderImportedValuesGoIntoTheVariableSheetAndAreNotWrittenBack)
{
    CPositionDoc doc;
    FillVexa(doc.hVexa);
    // An "importValues" list in the older layout, with path, description, name, value and unit.
    const int hImport = NORVIK_AddChildElement(NORVIK_AddChildElement(doc.hVexa, "importValues"), "importValue");
    NORVIK_SetString(hImport, "varPath", "Pos2\\Auflager\\A");
    NORVIK_SetString(hImport, "desc", "Auflagerkraft");
    NORVIK_SetString(hImport, "varName", "Av");
    NORVIK_SetDouble(hImport, "value", 42.5);
    NORVIK_SetString(hImport, "unit", "kN");

    CTestPosition position;
    position.m_subDoc.ReadXml(doc.hVexa);
    // Reading turns the list into one variable-sheet entry of type TYPE_IMPVAL with 2 digits and
    // format 0, holding the path and the value.
    ASSERT_EQ(1, position.m_varDef.GetEntryCount());
    const CVarDef::CVarDefEntry* pEntry = position.m_varDef.m_entries[0];
    ASSERT_EQ(CVarDef::TYPE_IMPVAL, pEntry->type);
    EXPECT_EQ(2, pEntry->digits);
    EXPECT_EQ(0, pEntry->format);
    const CImportData::ImpVal& value = static_cast<const CVarDef::CVarDefImpVal*>(pEntry)->impVal;
    EXPECT_EQ(CString("Pos2\\Auflager\\A"), value.varPath);
    EXPECT_DOUBLE_EQ(42.5, value.value);

    // Defined in the position's formula parser under the source's group.
    position.m_subDoc.ApplyImportedValues(TRUE);
    // After ApplyImportedValues the name evaluates in the parser: Av gives 42.5 and 2*Av gives 85.
    EXPECT_DOUBLE_EQ(42.5, Evaluate(position.m_parser, "Av"));
    EXPECT_DOUBLE_EQ(85.0, Evaluate(position.m_parser, "2*Av"));

    ASSERT_EQ(1, position.m_subDoc.WriteXml(doc.hVexa, doc.hExports));
    // The older list is left out when writing; the values now live only in the variable sheet.
    EXPECT_EQ(0, NORVIK_FindFirstChild(doc.hVexa, "importValues"));

    // Without an owner they are skipped.
    CPositionDoc other;
    NORVIK_AddChildElement(NORVIK_AddChildElement(other.hVexa, "importValues"), "importValue");
    CVexaSubData preview;
    preview.ReadXml(other.hVexa);
    // The rest of the element is still read, and the text gives one chunk.
    EXPECT_EQ(1, preview.m_rtfText.GetCount());
}

TEST_F(CVexaSubDataTest, ImportedValuesAreDefinedOnlyForALoadedText)
{
    CTestPosition position;
    // Added directly to the variable sheet instead of being read from a document.
    CVarDef::CVarDefImpVal* pEntry = new CVarDef::CVarDefImpVal;
    pEntry->impVal.varPath = "Decke";      // no group
    pEntry->impVal.varName = "q";
    pEntry->impVal.value = 7.5;
    position.m_varDef.m_entries.Add(pEntry);

    position.m_subDoc.ApplyImportedValues(TRUE);
    // With no text loaded the value is not defined, so q does not evaluate to 7.5. After one chunk
    // is appended, the same call defines it.
    EXPECT_NE(7.5, Evaluate(position.m_parser, "q"));
    position.m_subDoc.m_rtfText.AppendCopy("{\\rtf1 }", 8);
    position.m_subDoc.ApplyImportedValues(TRUE);
    EXPECT_DOUBLE_EQ(7.5, Evaluate(position.m_parser, "q"));
}

TEST_F(CVexaSubDataTest, StoredValuesThatAreNotNumbersAreRefusedAndNeverWritten)
{
    // None of these texts is a usable number: 1e999 overflows a double, and the others name
    // infinities or NaN.
    const char* const kStored[] = { "nan", "-inf", "inf", "1e999", "-nan(ind)" };
    for (const char* pszStored : kStored) {
        SCOPED_TRACE(pszStored);
        CMessageBoxRecorder boxes;
        CPositionDoc doc;
        FillVexa(doc.hVexa);
        // The second export value, eta, gets the stored text; so does the only input value, b.
        const int hExport = NORVIK_FindNextChild(
            NORVIK_FindFirstChild(NORVIK_FindFirstChild(doc.hVexa, "exportValues"), "exportValue"), "exportValue");
        NORVIK_SetString(hExport, "val", pszStored);
        NORVIK_SetString(NORVIK_FindFirstChild(NORVIK_FindFirstChild(doc.hVexa, "inputValues"), "inputValue"), "val",
                         pszStored);
        CVexaSubData subDoc;
        subDoc.ReadXml(doc.hVexa);
        // The valid 12.5 is taken, the refused export and input values keep 0.0, and one message
        // box names both refused variables, eta and b.
        ASSERT_EQ(2, subDoc.m_exportValues.GetSize());
        EXPECT_DOUBLE_EQ(12.5, subDoc.m_exportValues[0].val);
        EXPECT_EQ(0.0, subDoc.m_exportValues[1].val) << "refused: the value keeps what it held";
        ASSERT_EQ(1, subDoc.m_inputValues.GetSize());
        EXPECT_EQ(0.0, subDoc.m_inputValues[0].val);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("nicht übernommen: eta, b")) << boxes.Boxes()[0].text;

        // A value that became one all the same is written without its number and offered
        // without one, so that a position taking it over is told it has none.
        subDoc.m_exportValues[1].val = std::nan("");
        // NaN and minus infinity set in memory are written with an empty val in the list. Both are
        // still offered, but without a readable number: NORVIK_ReadDouble returns 0 for each.
        subDoc.m_exportValues[0].val = -HUGE_VAL;
        CPositionDoc target;
        ASSERT_EQ(1, subDoc.WriteXml(target.hVexa, target.hExports));
        const int hWritten = NORVIK_FindFirstChild(NORVIK_FindFirstChild(target.hVexa, "exportValues"), "exportValue");
        EXPECT_EQ("", std::string(NORVIK_GetString(hWritten, "val")));
        EXPECT_EQ("", std::string(NORVIK_GetString(NORVIK_FindNextChild(hWritten, "exportValue"), "val")));
        int nOffered = 0;
        for (int h = NORVIK_FindFirstChild(target.hExports, "value"); h != 0; h = NORVIK_FindNextChild(h, "value")) {
            double dOffered = 0.0;
            EXPECT_EQ(0, NORVIK_ReadDouble(h, "val", &dOffered)) << "no number offered: " << NORVIK_GetString(h, "val");
            ++nOffered;
        }
        EXPECT_EQ(2, nOffered);
    }
}

TEST_F(CVexaSubDataTest, ADamagedElementIsNotTakenAndStaysInTheFile)
{
    struct Case
    {
        const char* pszAttr;
        const char* pszValue;
    };
    // Data in either binary attribute that is not valid base64.
    const Case kCases[] = {
        { "rtfData", "kein%base64!" },
        { "VBScript", "@@@" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszAttr);
        CMessageBoxRecorder boxes;
        CPositionDoc doc;
        FillVexa(doc.hVexa);
        NORVIK_SetString(doc.hVexa, c.pszAttr, c.pszValue);
        const CFingerPrint before = FingerPrintOf(doc.hVexa);
        CTestPosition position;
        position.m_subDoc.ReadXml(doc.hVexa);
        // Neither the text nor the export values are taken, and one message says the element is
        // damaged. The element itself is unchanged, and it is kept as read so it can be written
        // back.
        EXPECT_EQ(0, position.m_subDoc.m_rtfText.GetCount());
        EXPECT_EQ(0, position.m_subDoc.m_exportValues.GetSize());
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("beschädigt"));
        EXPECT_TRUE(before == FingerPrintOf(doc.hVexa));
        ExpectKeptAsRead(position.m_subDoc, before, boxes.Boxes()[0].text);
    }
}

TEST_F(CVexaSubDataTest, ATextBeyondItsBoundsIsNotTakenAndStaysInTheFile)
{
    struct Case
    {
        std::string strText;
        const char* pszWhy;
    };
    // Each case passes one bound. One byte over kMaxRtfTextMegabytes MB, and one formula over
    // kMaxRtfTextFormulas. RtfWithGroups at kMaxRtfTextGroups is refused, while kMaxRtfTextGroups
    // - 2 is read further down. A paragraph is one character over kMaxRtfTextStretch.
    const Case kCases[] = {
        { std::string(static_cast<size_t>(kMaxRtfTextMegabytes) * 1024 * 1024 + 1, 'x'), "größer als 8 MB" },
        { RtfWithFormulas(kMaxRtfTextFormulas + 1), "mehr als 10000 Formeln" },
        { RtfWithGroups(kMaxRtfTextGroups), "mehr als 50000 Gruppen" },
        { "{\\rtf1 " + std::string(kMaxRtfTextStretch + 1, 'x') + "}", "mehr als 10000 Zeichen ohne Absatz" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        CMessageBoxRecorder boxes;
        CPositionDoc doc;
        FillVexa(doc.hVexa);
        // The oversized text replaces FillVexa's rtfData. The fingerprint is taken before reading
        // to show that reading leaves the element unchanged.
        NORVIK_SetBinData(doc.hVexa, "rtfData", static_cast<int>(c.strText.size()), c.strText.data(), 1);
        const CFingerPrint before = FingerPrintOf(doc.hVexa);
        CTestPosition position;
        position.m_subDoc.ReadXml(doc.hVexa);
        EXPECT_EQ(0, position.m_subDoc.m_rtfText.GetCount());
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(c.pszWhy)) << boxes.Boxes()[0].text;
        // The message also says the position goes on without its text.
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("ohne ihren Text"));
        EXPECT_TRUE(before == FingerPrintOf(doc.hVexa));
        ExpectKeptAsRead(position.m_subDoc, before, boxes.Boxes()[0].text);
    }
    // More groups the editor's control loses than its page makes box pictures for: the
    // position reads the text (the page does not show it).
    {
        std::string strHeld = "{\\rtf1 ";
        // kMaxRtfTextHeldGroups + 1 footnote groups, one per paragraph. This is more than the
        // editor's control holds, yet it passes none of the reader's bounds.
        for (int i = 0; i <= kMaxRtfTextHeldGroups; ++i)
            strHeld += "a{\\footnote x}\\par ";
        strHeld += "}";
        CMessageBoxRecorder boxes;
        CPositionDoc doc;
        FillVexa(doc.hVexa);
        NORVIK_SetBinData(doc.hVexa, "rtfData", static_cast<int>(strHeld.size()), strHeld.data(), 1);
        CTestPosition position;
        position.m_subDoc.ReadXml(doc.hVexa);
        // Read as one chunk, with nothing kept and no message box.
        EXPECT_EQ(1, position.m_subDoc.m_rtfText.GetCount());
        EXPECT_FALSE(position.m_subDoc.HoldsUnreadText());
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    }
    // At the bounds a text is read, and nothing is kept of an element read before.
    CMessageBoxRecorder boxes;
    CPositionDoc doc;
    FillVexa(doc.hVexa);
    const std::string strAtBound = RtfWithGroups(kMaxRtfTextGroups - 2);
    NORVIK_SetBinData(doc.hVexa, "rtfData", static_cast<int>(strAtBound.size()), strAtBound.data(), 1);
    CTestPosition position;
    // The damaged script alone makes the element kept, even though the text is within its bound.
    NORVIK_SetString(doc.hVexa, "VBScript", "@@@");
    position.m_subDoc.ReadXml(doc.hVexa);
    EXPECT_TRUE(position.m_subDoc.HoldsUnreadText());
    // Clear drops what was kept. Read again without the script, the text is taken, nothing is kept
    // and the unread message is empty.
    position.m_subDoc.Clear();
    NORVIK_DeleteAttr(doc.hVexa, "VBScript");
    position.m_subDoc.ReadXml(doc.hVexa);
    EXPECT_EQ(1, position.m_subDoc.m_rtfText.GetCount());
    EXPECT_FALSE(position.m_subDoc.HoldsUnreadText());
    EXPECT_EQ("", std::string(position.m_subDoc.GetUnreadMessage()));
    // The only box comes from the first read, and WriteUnread now writes nothing.
    EXPECT_EQ(1u, boxes.Boxes().size());
    CPositionDoc target;
    EXPECT_EQ(0, position.m_subDoc.WriteUnread(target.hVexa, target.hExports));
}

// A kept text offers the values its last write offered: one stored without a number is offered
// without one, one stored with a text that is no number is not offered.
TEST_F(CVexaSubDataTest, AKeptTextOffersTheValuesItsLastWriteOffered)
{
    CMessageBoxRecorder boxes;
    CPositionDoc doc;
    // The damaged text makes the element kept. Its three export values: A with 12.5, B without
    // val, and C with the text nan.
    NORVIK_SetString(doc.hVexa, "rtfData", "kein%base64!");
    AddValue(doc.hVexa, "exportValues", "exportValue", "Auflagerkraft", "A", 12.5, "kN");
    AddValue(doc.hVexa, "exportValues", "exportValue", "Ohne Zahl", "B", 1.0, "m");
    AddValue(doc.hVexa, "exportValues", "exportValue", "Keine Zahl", "C", 1.0, "m");
    const int hList = NORVIK_FindFirstChild(doc.hVexa, "exportValues");
    const int hB = NORVIK_FindNextChild(NORVIK_FindFirstChild(hList, "exportValue"), "exportValue");
    NORVIK_DeleteAttr(hB, "val");
    NORVIK_SetString(NORVIK_FindNextChild(hB, "exportValue"), "val", "nan");
    CTestPosition position;
    position.m_subDoc.ReadXml(doc.hVexa);
    ASSERT_TRUE(position.m_subDoc.HoldsUnreadText());

    CPositionDoc target;
    EXPECT_EQ(1, position.m_subDoc.WriteUnread(target.hVexa, target.hExports));
    // A is offered with its number, B without one, and C not at all.
    EXPECT_EQ((std::vector<std::string>{ "Auflagerkraft=12.5 kN", "Ohne Zahl= m" }), OfferedValues(target.hExports));
}

// A text offers only the values a formula of it assigns: one whose formula was removed since
// the text was calculated is not offered, and what an earlier write offered of it goes; it stays
// in the text's list until a calculation of the text drops it.
TEST_F(CVexaSubDataTest, AValueWhoseFormulaIsGoneIsNotOffered)
{
    // The cases differ in which assignments stand inside \cf1 … \cf0 runs. Only a value whose name
    // is assigned in such a run is offered. In the first case eta is offered with its stored 0.87,
    // although the text shows 6.
    const std::string strHead = "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}";
    const struct
    {
        const char* pszWhy;
        std::string strText;
        std::vector<std::string> offered;
    } cases[] = {
        { "both formulas", strHead + "\\cf1 A = 12.5\\cf0\\par \\cf1 eta = 2 * 3 = 6\\cf0\\par}",
          { "Auflagerkraft=12.5 kN", "eta=0.87 %" } },
        { "one removed", strHead + "\\cf1 A = 12.5\\cf0\\par}", { "Auflagerkraft=12.5 kN" } },
        { "one left as text", strHead + "\\cf1 A = 12.5\\cf0\\par eta = 0.87\\par}", { "Auflagerkraft=12.5 kN" } },
        { "a result without a name", strHead + "\\cf1 A = 12.5\\cf0\\par \\cf1 2 * 3 = 6\\cf0\\par}",
          { "Auflagerkraft=12.5 kN" } },
        { "no formulas", "{\\rtf1 A = 12.5\\par}", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CPositionDoc source;
        FillVexa(source.hVexa);
        NORVIK_SetBinData(source.hVexa, "rtfData", static_cast<int>(c.strText.size()), c.strText.data(), 1);
        CVexaSubData subDoc;
        subDoc.ReadXml(source.hVexa);
        CPositionDoc target;
        // What an earlier write offered.
        AddValue(target.hRoot, "exports", "value", "Auflagerkraft", "A", 12.5, "kN");
        AddValue(target.hRoot, "exports", "value", "eta", "eta", 0.87, "%");
        std::vector<int> offered;
        // offered receives one entry per value offered, and its size is checked against the
        // expected list.
        ASSERT_EQ(1, subDoc.WriteXml(target.hVexa, target.hExports, &offered));
        EXPECT_EQ(c.offered, OfferedValues(target.hExports));
        EXPECT_EQ(c.offered.size(), offered.size());
        // In every case, both the sub-document and the written list keep both export values; only
        // the offers change.
        EXPECT_EQ(2, subDoc.m_exportValues.GetSize());
        int nListed = 0;
        for (int h = NORVIK_FindFirstChild(NORVIK_FindFirstChild(target.hVexa, "exportValues"), "exportValue"); h != 0;
             h = NORVIK_FindNextChild(h, "exportValue"))
            ++nListed;
        EXPECT_EQ(2, nListed);
    }
}
