/*
 * Tests reading and writing a position's data against a NORVIK document tree. Each test opens the
 * fixture document or creates an empty one and passes its handle to ReadDocument of a
 * CTestPositionData. It then checks the members that were filled in, and often calls WriteDocument
 * on the same handle and compares the tree with DumpTree or CFingerPrint. CMessageBoxRecorder
 * captures the message boxes shown while it lives, so a test can require none or exactly one. Each
 * test closes the document handle it opened.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <string.h>

#include <string>

#include <norvik.h>

#include "CBaseData.h"
#include "CFingerPrint.h"
#include "CMessageBoxRecorder.h"
#include "PositionDataSupport.h"

namespace
{
// The annotations the fixture's module keeps; the document holds one more.
void SetFixtureAnnotations(CBaseData& data)
{
    // Used before ReadDocument in the round-trip tests, so that writing the data back produces the
    // annotations the fixture already has.
    data.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", ""), CBaseData::MakeAnnotation(2, "geom", "") });
}

// Returned by value so a caller can keep the state from before a write and later compare it with
// ==, which shows whether WriteDocument touched the element.
CFingerPrint FingerPrintOf(int hElement)
{
    CFingerPrint fp;
    fp.FromElement(hElement);
    return fp;
}

// Walks the same-named children until the handle is 0, so a parent without such children gives 0;
// used to show that a write adds no second element of a name.
int CountChildren(int hParent, const char* pszName)
{
    int n = 0;
    for (int h = NORVIK_FindFirstChild(hParent, pszName); h != 0; h = NORVIK_FindNextChild(h, pszName))
        ++n;
    return n;
}

// A document holding the fixture with one root attribute changed.
int OpenFixtureWith(const char* pszAttr, const char* pszValue)
{
    // Returns the open handle with only that root attribute changed; the caller must close it.
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    NORVIK_SetString(NORVIK_GetRootElement(hDoc), pszAttr, pszValue);
    return hDoc;
}
}

TEST_F(CPositionDataTest, ReadsFixtureDocument)
{
    // Created before ReadDocument so every box raised while reading is captured; reading the
    // fixture must raise none.
    CMessageBoxRecorder boxes;
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    ASSERT_NE(0, hDoc);
    CTestPositionData data;
    // The third entry, tag 5 with "alt", is read back as an empty string, not as its given text.
    data.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", ""), CBaseData::MakeAnnotation(2, "geom", ""),
                             CBaseData::MakeAnnotation(5, "resu", "alt") });
    data.m_hDoc = hDoc;
    data.ReadDocument(hDoc);

    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(CString("PELKQ"), data.m_strProgName);
    EXPECT_EQ(CString("G1"), data.m_strModuleName);
    EXPECT_DOUBLE_EQ(2.5, data.m_dVersion);
    EXPECT_EQ(CString("Pfahl Achse 3"), data.m_strComment);
    EXPECT_EQ(CString("Ing.-Büro Müller"), data.m_strOwner);
    EXPECT_EQ(CString("12.03.2024"), data.m_strCreationDate);
    EXPECT_EQ(CString("mm"), data.m_strLastUser);
    EXPECT_EQ(2, data.m_nErrors);
    EXPECT_EQ(1, data.m_nMaterialGroup);
    EXPECT_EQ(3, data.m_nNorm);
    EXPECT_EQ(1, data.m_nLaenderCode);
    EXPECT_EQ(3, data.m_nLkNorm);
    EXPECT_EQ(0, data.m_bIsTemplate);
    EXPECT_FALSE(data.m_bWendrix);
    EXPECT_EQ(4, data.m_nPage);
    EXPECT_EQ(CString("Projekt Süd, Bauteil B"), data.m_freeText);
    EXPECT_EQ(CString("Bohrpfahl P1"), data.m_strPosDesc);
    EXPECT_TRUE(data.m_bDickeLinie);
    // The load combinations take the position's code.
    EXPECT_EQ(3, data.m_lkData.lknorm);
    EXPECT_EQ(1, data.m_lkData.bLKActive);
    // Reading points the load transfers' owner back at this data object.
    EXPECT_EQ(&data, data.m_loadTransfers.m_pOwner);
    // The sub-document holds its text as one chunk.
    ASSERT_EQ(1, data.m_subDoc.m_rtfText.GetCount());
    EXPECT_STREQ("{\\rtf1\\ansi Vortext zur Position}", data.m_subDoc.m_rtfText.GetChunk(0));
    EXPECT_EQ(0, data.m_subDoc.m_bEmpty);
    EXPECT_EQ(CString("Vorwerte geprüft"), data.m_annotations[0].m_strText);
    EXPECT_EQ(CString("Länge nach Bodengutachten"), data.m_annotations[1].m_strText);
    EXPECT_EQ(CString(""), data.m_annotations[2].m_strText);
    EXPECT_EQ(CString("Berechnung fehlerfrei beendet."), data.m_strMessage);
    // Four results are read from the document.
    EXPECT_EQ(4, data.m_results.GetSize());
    // The document's colours replace six slots of the table.
    EXPECT_EQ(static_cast<COLORREF>(255), DrawColorTable[10]);
    EXPECT_EQ(static_cast<COLORREF>(65280), DrawColorTable[8]);
    EXPECT_EQ(static_cast<COLORREF>(16711680), DrawColorTable[1]);
    EXPECT_EQ(static_cast<COLORREF>(8421504), DrawColorTable[5]);
    EXPECT_EQ(static_cast<COLORREF>(4210752), DrawColorTable[11]);
    EXPECT_EQ(static_cast<COLORREF>(12632256), DrawColorTable[7]);
    // Slot 2 is not one of the six replaced and must equal entry 2 of the data's own colours.
    EXPECT_EQ(data.m_drawColors.m_colors[2], DrawColorTable[2]);
    NORVIK_CloseDoc(hDoc);
}

// A read followed by a write must reproduce both the text dump and the root fingerprint exactly.
TEST_F(CPositionDataTest, WritesFixtureBackInPlaceWithNothingLost)
{
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    ASSERT_NE(0, hDoc);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // The dump and fingerprints are taken before reading, so they capture the fixture as loaded.
    const std::string strBefore = DumpTree(hRoot);
    const CFingerPrint rootBefore = FingerPrintOf(hRoot);
    const CFingerPrint inputBefore = FingerPrintOf(NORVIK_FindFirstChild(hRoot, "input"));

    CTestPositionData data;
    SetFixtureAnnotations(data);
    data.m_hDoc = hDoc;
    data.ReadDocument(hDoc);
    data.WriteDocument(hDoc);
    EXPECT_EQ(strBefore, DumpTree(hRoot));
    EXPECT_TRUE(rootBefore == FingerPrintOf(hRoot));

    // A second write of the same data changes nothing either.
    data.WriteDocument(hDoc);
    EXPECT_EQ(strBefore, DumpTree(hRoot));
    // Besides the dump, the input element's fingerprint must match the one taken before anything
    // was read.
    EXPECT_TRUE(inputBefore == FingerPrintOf(NORVIK_FindFirstChild(hRoot, "input")));
    NORVIK_CloseDoc(hDoc);
}

// What the position offers under "exports" is what its sheet and its text offer when it is
// written: a value of an earlier write that neither offers any more goes, even one offered
// twice; the values kept stay where they are, and the calculation's folders and whatever else
// stands there stay as they are.
TEST_F(CPositionDataTest, AValueNoLongerOfferedLeavesTheExportsWhenWritten)
{
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    ASSERT_NE(0, hDoc);
    const int hExports = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports");
    // Two stale "value" entries with the same varName are added, so a duplicate must go as well;
    // the hand-added "notiz" element must survive.
    for (const char* pszName : { "X", "X" }) {
        const int hStale = NORVIK_AddChildElement(hExports, "value");
        NORVIK_SetString(hStale, "desc", "Entfallen");
        NORVIK_SetString(hStale, "varName", pszName);
        NORVIK_SetDouble(hStale, "val", 3.0);
    }
    NORVIK_SetString(NORVIK_AddChildElement(hExports, "notiz"), "text", "von Hand");
    // Lists each child of "exports" as name:desc in document order, so both removals and order
    // show; "notiz" has no desc and shows as empty.
    const auto dump = [&]() {
        std::string strDump;
        for (int h = NORVIK_GetFirstChild(hExports); h != 0; h = NORVIK_GetNextChild(h))
            strDump += std::string(NORVIK_GetElementName(h)) + ":" + NORVIK_GetString(h, "desc") + ";";
        return strDump;
    };
    CTestPositionData data;
    SetFixtureAnnotations(data);
    data.m_hDoc = hDoc;
    data.ReadDocument(hDoc);
    data.WriteDocument(hDoc);
    // After the first write only the sheet's "Länge" value, the calculation folder and the
    // hand-made note are left; both "X" entries are gone.
    EXPECT_EQ("value:Länge;folder:Pfahl;notiz:;", dump());
    // The row unticked: its value goes too.
    for (int i = 0; i < data.m_varDef.GetEntryCount(); ++i) {
        CVarDef::CVarDefEntry* pEntry = data.m_varDef.m_entries[i];
        if (pEntry != NULL && pEntry->type == CVarDef::TYPE_VARIABLE)
            static_cast<CVarDef::CVarDefVariable*>(pEntry)->bExported = FALSE;
    }
    data.WriteDocument(hDoc);
    EXPECT_EQ("folder:Pfahl;notiz:;", dump());
    // The value inside the folder keeps 0.42, so the folder's content is left alone.
    EXPECT_DOUBLE_EQ(0.42, NORVIK_GetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hExports, "folder"), "value"), "val"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, ChangedInputChangesOnlyItsAttributes)
{
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    // Fingerprints of input and result taken before the write show that only the input element
    // changes.
    const CFingerPrint inputBefore = FingerPrintOf(hInput);
    const CFingerPrint resultBefore = FingerPrintOf(NORVIK_FindFirstChild(hRoot, "result"));

    CTestPositionData data;
    SetFixtureAnnotations(data);
    data.ReadDocument(hDoc);
    data.m_freeText = "Projekt Nord";
    // The first two texts are given values and a third tag, "resu", is added.
    data.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", "Vorwerte geprüft"),
                             CBaseData::MakeAnnotation(2, "geom", "Länge nach Bodengutachten"),
                             CBaseData::MakeAnnotation(5, "resu", "Ergebnis geprüft") });
    data.WriteDocument(hDoc);

    EXPECT_FALSE(inputBefore == FingerPrintOf(hInput));
    EXPECT_TRUE(resultBefore == FingerPrintOf(NORVIK_FindFirstChild(hRoot, "result")));
    EXPECT_STREQ("Projekt Nord", NORVIK_GetString(hInput, "freeText"));
    // The attribute "other", which no list entry names, stays, and the new "resu" follows it.
    EXPECT_EQ("annotations var=\"Vorwerte geprüft\" geom=\"Länge nach Bodengutachten\" other=\"bleibt\" "
              "resu=\"Ergebnis geprüft\"\n",
              DumpTree(NORVIK_FindFirstChild(hInput, "annotations")));
    // The texts go into the existing annotations element rather than a new one.
    EXPECT_EQ(1, CountChildren(hInput, "annotations"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, EmptyDocumentKeepsDefaultsAndWriteCreatesFrame)
{
    // The empty document has a root and no children, so reading finds no "info".
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    CTestPositionData data;
    // Preset to 9 to show whether reading touches it.
    data.m_nPage = 9;
    data.ReadDocument(hDoc);
    // Without "info" nothing is read past the root attributes.
    EXPECT_EQ(9, data.m_nPage);
    EXPECT_EQ(CString(""), data.m_strProgName);

    data.m_strProgName = "PELKQ";
    data.m_strModuleName = "G1";
    data.m_nPage = 1;
    data.WriteDocument(hDoc);
    // The second write must reuse the frame the first one created; the expected dump shows each
    // element only once.
    data.WriteDocument(hDoc);
    // The version is written as "2.50" although m_dVersion was never set, and progDesc is filled
    // because the program name is known.
    EXPECT_EQ("root progname=\"PELKQ\" modulename=\"G1\" version=\"2.50\"\n"
              "  info comment=\"\" owner=\"\" creationdate=\"\" lastuser=\"\" errors=\"0\" materialgroup=\"0\" "
              "norm=\"0\" laendercode=\"0\" lknorm=\"0\" bModularisieren=\"1\" bIsTemplate=\"0\" Wendrix=\"0\" "
              "progDesc=\"Bohrpfahl horizontal\"\n"
              "  input nPage=\"1\" freeText=\"\" posDesc=\"\" dickeLinie=\"0\"\n"
              "  exports\n",
              DumpTree(hRoot));
    EXPECT_DOUBLE_EQ(2.5, data.m_dVersion);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, NewerFileIsReportedOnceAndReadCompletely)
{
    CMessageBoxRecorder boxes;
    // The root claims version 3.00, newer than the program's 2.50.
    const int hDoc = OpenFixtureWith("version", "3.00");
    CTestPositionData data;
    data.ReadDocument(hDoc);
    // Exactly one box is raised, and reading still goes on to the end.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Die einzulesende Datei ist mit der Version 3.00\ndes Programms TR-PELKQ erstellt worden.\n"
              "Das Programm liegt jedoch in Version 2.50 vor.\n\n"
              "Es wird versucht, die Datei einzulesen, Sie sollten jedoch alle\n"
              "anderen geöffneten Positionen sichern und die Eingaben dieser\nPosition überprüfen!",
              boxes.Boxes()[0].text);
    // Masking with 0xF keeps only the button bits of the box type, which must be MB_OK.
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes.Boxes()[0].type & 0xF);
    EXPECT_EQ(CString("Pfahl Achse 3"), data.m_strComment);
    EXPECT_EQ(4, data.m_results.GetSize());
    // Written back with the installed program's version.
    data.WriteDocument(hDoc);
    // The newer version read from the file is not written back.
    EXPECT_STREQ("2.50", NORVIK_GetString(NORVIK_GetRootElement(hDoc), "version"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, VersionRulesOfUnknownPrograms)
{
    struct Case
    {
        const char* pszProgName;
        const char* pszVersion;
        double dRead;
        const char* pszWritten;
        const char* why;
    };
    // Each case gives the root attributes, the version expected after reading, the text expected
    // after writing, and a reason shown on failure.
    const Case kCases[] = {
        { "XAMU", "12", 7.0, "7.00", "staircase files of version 12.0 are of version 7.0" },
        { "XAMU", "12.5", 12.5, "12.50", "only exactly 12.0 is mapped" },
        { "ABCD", "12", 12.0, "12.00", "other programs keep their version" },
        { "ABCD", "1.237", 1.237, "1.24", "written with two decimals" },
    };
    // Each case gets its own document and recorder, so boxes or attributes of one case cannot
    // affect the next.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CMessageBoxRecorder boxes;
        const int hDoc = NORVIK_CreateDoc("");
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetString(hRoot, "progname", c.pszProgName);
        NORVIK_SetString(hRoot, "modulename", "Z");
        NORVIK_SetString(hRoot, "version", c.pszVersion);
        CTestPositionData data;
        data.ReadDocument(hDoc);
        EXPECT_DOUBLE_EQ(c.dRead, data.m_dVersion);
        data.WriteDocument(hDoc);
        // For example, "1.237" is read unchanged and written with two decimals as "1.24".
        EXPECT_STREQ(c.pszWritten, NORVIK_GetString(hRoot, "version"));
        // Not in the program database: no description, no message.
        EXPECT_STREQ("", NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "info"), "progDesc"));
        EXPECT_TRUE(boxes.Boxes().empty());
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CPositionDataTest, TemplateAndWendrixAreReadButWrittenAsZero)
{
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    const int hInfo = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "info");
    NORVIK_SetInt(hInfo, "bIsTemplate", 1);
    // Any non-zero value, here 5, reads as true.
    NORVIK_SetInt(hInfo, "Wendrix", 5);
    CTestPositionData data;
    data.ReadDocument(hDoc);
    EXPECT_EQ(1, data.m_bIsTemplate);
    EXPECT_TRUE(data.m_bWendrix);
    data.WriteDocument(hDoc);
    // Both flags are written as zero; writing also clears m_bWendrix, while m_bIsTemplate stays 1.
    EXPECT_EQ(0, NORVIK_GetInt(hInfo, "bIsTemplate"));
    EXPECT_EQ(0, NORVIK_GetInt(hInfo, "Wendrix"));
    EXPECT_FALSE(data.m_bWendrix);
    EXPECT_EQ(1, data.m_bIsTemplate);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, DocumentWithoutRootIsNeitherReadNorWritten)
{
    // A handle already closed, together with 0, covers both a missing document and a stale one.
    const int hClosed = NORVIK_CreateDoc("");
    NORVIK_CloseDoc(hClosed);
    for (int hDoc : { 0, hClosed }) {
        SCOPED_TRACE(hDoc);
        CTestPositionData data;
        data.m_strProgName = "Wächter";
        data.m_nPage = 17;
        // These marker values must survive both ReadDocument and WriteDocument unchanged.
        data.m_results.SetSize(2);
        data.ReadDocument(hDoc);
        data.WriteDocument(hDoc);
        EXPECT_EQ(CString("Wächter"), data.m_strProgName);
        EXPECT_EQ(17, data.m_nPage);
        EXPECT_EQ(2, data.m_results.GetSize());
    }
}

TEST_F(CPositionDataTest, SubDocumentIsWrittenOnlyWithLoadedText)
{
    struct Case
    {
        int nChunks;
        bool bWritten;
        const char* why;
    };
    const Case kCases[] = {
        { 0, false, "no text: no element" },
        { 1, true, "loaded text" },
        { 2, false, "two pieces are no stored document" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        CTestPositionData data;
        for (int i = 0; i < c.nChunks; ++i)
            memcpy(data.m_subDoc.m_rtfText.AddChunk(5), "{\\rtf", 5);
        // m_bEmpty is cleared in every case, so only the chunk count decides whether "Vexa" is
        // written.
        data.m_subDoc.m_bEmpty = 0;
        data.WriteDocument(hDoc);
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        const int hVexa = NORVIK_FindFirstChild(hInput, "Vexa");
        EXPECT_EQ(c.bWritten, hVexa != 0);
        if (c.bWritten) {
            // The stored rtfData is exactly as long as the single 5-byte chunk.
            EXPECT_EQ(5, NORVIK_GetBinDataLength(hVexa, "rtfData"));
            EXPECT_EQ(0, NORVIK_GetInt(hVexa, "isEmpty"));
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CPositionDataTest, LoadCombinationsFollowTheirSwitch)
{
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    CTestPositionData data;
    // With m_bWithLk off, reading leaves lknorm at 1 instead of the position's 3 and keeps the
    // combinations inactive.
    data.m_bWithLk = 0;
    data.ReadDocument(hDoc);
    EXPECT_EQ(1, data.m_lkData.lknorm);
    EXPECT_EQ(0, data.m_lkData.bLKActive);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, DocumentWithoutColorsKeepsTable)
{
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    // Removes every "colors" element below the root.
    NORVIK_DeleteAllElements(NORVIK_GetRootElement(hDoc), "colors");
    CTestPositionData data;
    // A marker colour goes into slot 10, one of the slots the fixture's colours would replace; it
    // must still be there after reading.
    DrawColorTable[10] = RGB(9, 8, 7);
    data.ReadDocument(hDoc);
    EXPECT_EQ(RGB(9, 8, 7), DrawColorTable[10]);
    NORVIK_CloseDoc(hDoc);
}
