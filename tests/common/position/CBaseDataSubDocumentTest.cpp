// The position's text document beside its variable sheet: the sheet converted into the document
// when a position is read with the editor switched on, and both kept whatever the setting.
#include "CMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <afx.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <norvik.h>

#include "CBaseData.h"
#include "CTestFolder.h"
#include "NorvikTreeDump.h"
#include "PositionDataSupport.h"

namespace
{
int InputOf(int hDoc)
{
    return NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
}

std::string Dump(int hDoc, const char* pszChild)
{
    return DumpTree(NORVIK_FindFirstChild(InputOf(hDoc), pszChild));
}

std::string TextOf(const CVexaSubData& subDoc)
{
    if (subDoc.m_rtfText.GetCount() != 1)
        return std::string();
    return std::string(subDoc.m_rtfText.GetChunk(0), subDoc.m_rtfText.GetChunkSize(0));
}

// The lines of a dump in order of their text: every element with its attributes, whatever the
// order of the children.
std::vector<std::string> Lines(const std::string& strDump)
{
    std::vector<std::string> lines;
    size_t nStart = 0;
    for (size_t nEnd = strDump.find('\n'); nEnd != std::string::npos; nEnd = strDump.find('\n', nStart)) {
        lines.push_back(strDump.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Position data read as the input dialog reads it: its variable sheet page may show the
// document editor, and the data only asks whether one is bound.
class CBoundPositionData : public CTestPositionData
{
public:
    explicit CBoundPositionData(bool bEditorPage)
    {
        if (bEditorPage)
            m_subDoc.m_pEditorPage = reinterpret_cast<CVexaSubDlg*>(&m_editorStandIn);
    }
    ~CBoundPositionData() override { m_subDoc.m_pEditorPage = NULL; }

private:
    int m_editorStandIn = 0;
};

// The fixture position with its variable sheet and no text document.
int OpenSheetOnly()
{
    const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
    NORVIK_DeleteAllElements(InputOf(hDoc), "Vexa");
    return hDoc;
}
}

TEST_F(CPositionDataTest, ASheetIsConvertedIntoTheDocumentOnlyWithTheEditorOnAndShown)
{
    struct Case
    {
        int bVexa;
        bool bEditorPage;
        const char* pszProgName;
        bool bConverted;
        const char* why;
    };
    const Case cases[] = {
        { 1, true, "PELKQ", true, "editor on and shown: the sheet becomes the document" },
        { 0, true, "PELKQ", false, "editor off" },
        { 1, false, "PELKQ", false, "no editor page to show it" },
        { 1, true, "Vexa", false, "the editor's own positions" },
        { 1, true, "EBZU", false, "positions of the program that keeps its sheet" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CScopedSetting vexa("bVexa", c.bVexa);
        const int hDoc = OpenSheetOnly();
        NORVIK_SetString(NORVIK_GetRootElement(hDoc), "progname", c.pszProgName);
        const std::string strSheet = Dump(hDoc, "vardef");
        CBoundPositionData data(c.bEditorPage);
        data.ReadDocument(hDoc);
        EXPECT_EQ(2, data.m_varDef.GetEntryCount());
        EXPECT_EQ(c.bConverted, !data.m_subDoc.m_bEmpty);
        EXPECT_EQ(c.bConverted, data.m_subDoc.m_bConverted != 0);
        EXPECT_EQ(c.bConverted, TextOf(data.m_subDoc).find("L = 12.50") != std::string::npos);
        // The sheet stays and is written back as it was; the document made of it is stored only
        // once it is edited (the editor page clears the mark then), beside the sheet.
        data.WriteDocument(hDoc);
        EXPECT_EQ(strSheet, Dump(hDoc, "vardef"));
        EXPECT_EQ(0, NORVIK_FindFirstChild(InputOf(hDoc), "Vexa"));
        if (c.bConverted) {
            data.m_subDoc.m_bFromSheet = 0;
            data.WriteDocument(hDoc);
            EXPECT_EQ(strSheet, Dump(hDoc, "vardef"));
            EXPECT_NE(0, NORVIK_FindFirstChild(InputOf(hDoc), "Vexa"));
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CPositionDataTest, AFailedConversionLeavesSheetAndDocumentAsTheyWere)
{
    CScopedSetting vexa("bVexa", 1);
    const int hDoc = OpenSheetOnly();
    const std::string strSheet = Dump(hDoc, "vardef");
    // No folder for the temporary file of the conversion.
    char szTemp[MAX_PATH] = "";
    GetEnvironmentVariableA("TMP", szTemp, MAX_PATH);
    CTestFolder folder;
    const std::string strMissing = folder.Path("fehlt\\nirgends");
    SetEnvironmentVariableA("TMP", strMissing.c_str());
    SetEnvironmentVariableA("TEMP", strMissing.c_str());
    CBoundPositionData data(true);
    data.ReadDocument(hDoc);
    SetEnvironmentVariableA("TMP", szTemp);
    SetEnvironmentVariableA("TEMP", szTemp);

    EXPECT_EQ(2, data.m_varDef.GetEntryCount());
    EXPECT_TRUE(data.m_subDoc.m_bEmpty != 0);
    EXPECT_EQ(0, data.m_subDoc.m_rtfText.GetCount());
    EXPECT_EQ(0, data.m_subDoc.m_bConverted);
    data.WriteDocument(hDoc);
    EXPECT_EQ(strSheet, Dump(hDoc, "vardef"));
    EXPECT_EQ(0, NORVIK_FindFirstChild(InputOf(hDoc), "Vexa"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, SwitchingTheEditorBetweenReadsLosesNeitherSheetNorDocument)
{
    const int hDoc = OpenSheetOnly();
    const std::string strSheet = Dump(hDoc, "vardef");
    std::string strDocument;
    std::string strText;
    // On: converted, edited and saved; off: the sheet is shown again and the document kept; on
    // again: the document as saved, not converted anew.
    for (int bVexa : { 1, 0, 1, 0 }) {
        SCOPED_TRACE(bVexa);
        CScopedSetting vexa("bVexa", bVexa);
        CBoundPositionData data(true);
        data.ReadDocument(hDoc);
        EXPECT_EQ(2, data.m_varDef.GetEntryCount());
        ASSERT_EQ(1, data.m_subDoc.m_rtfText.GetCount());
        EXPECT_EQ(strText.empty(), data.m_subDoc.m_bFromSheet != 0);
        if (strText.empty()) {
            strText = TextOf(data.m_subDoc);
            data.m_subDoc.m_bFromSheet = 0;   // edited on the page
        }
        EXPECT_EQ(strText, TextOf(data.m_subDoc));
        data.WriteDocument(hDoc);
        EXPECT_EQ(strSheet, Dump(hDoc, "vardef"));
        if (strDocument.empty())
            strDocument = Dump(hDoc, "Vexa");
        EXPECT_EQ(strDocument, Dump(hDoc, "Vexa"));
    }
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, ThePageConvertsTheSheetWhenTheEditorIsSwitchedOnAfterReading)
{
    const int hDoc = OpenSheetOnly();
    CBoundPositionData data(true);
    {
        CScopedSetting vexa("bVexa", 0);
        data.ReadDocument(hDoc);
        EXPECT_FALSE(data.ConvertVarDefToSubDocument());
        EXPECT_TRUE(data.m_subDoc.m_bEmpty != 0);
    }
    CScopedSetting vexa("bVexa", 1);
    EXPECT_TRUE(data.ConvertVarDefToSubDocument());
    EXPECT_NE(std::string::npos, TextOf(data.m_subDoc).find("L = 12.50"));
    // Once there, the document is the user's: it is not made again.
    EXPECT_FALSE(data.ConvertVarDefToSubDocument());
    EXPECT_EQ(2, data.m_varDef.GetEntryCount());
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, ADocumentIsWrittenBackUnchangedWithTheEditorOff)
{
    CScopedSetting vexa("bVexa", 0);
    CMessageBoxRecorder boxes;   // the huge text is refused with a message, and kept in the file
    struct Case
    {
        const char* why;
        void (*change)(int hVexa);
    };
    const Case cases[] = {
        { "as stored", [](int) {} },
        { "with what a later editor adds",
          [](int hVexa) {
              NORVIK_SetString(hVexa, "neueOption", "1");
              NORVIK_SetInt(NORVIK_AddChildElement(hVexa, "neuesElement"), "wert", 3);
          } },
        { "a huge text",
          [](int hVexa) {
              std::string strText = "{\\rtf1\\ansi ";
              while (strText.size() < 8u * 1024u * 1024u)
                  strText += "Pfahl P1 mit L = 12.50 m und weiterem Text. ";
              strText += "}";
              NORVIK_SetBinData(hVexa, "rtfData", static_cast<int>(strText.size()), strText.data(), 1);
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_OpenDoc(FixtureDocumentPath().c_str());
        c.change(NORVIK_FindFirstChild(InputOf(hDoc), "Vexa"));
        const std::vector<std::string> before = Lines(Dump(hDoc, "Vexa"));
        const int nBytes = NORVIK_GetBinDataLength(NORVIK_FindFirstChild(InputOf(hDoc), "Vexa"), "rtfData");
        CBoundPositionData data(false);
        data.ReadDocument(hDoc);
        data.WriteDocument(hDoc);
        EXPECT_EQ(nBytes, NORVIK_GetBinDataLength(NORVIK_FindFirstChild(InputOf(hDoc), "Vexa"), "rtfData"));
        EXPECT_TRUE(before == Lines(Dump(hDoc, "Vexa")));
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CPositionDataTest, ATextNotReadIsWrittenBackAsItWasAndNoOtherTextTakesItsPlace)
{
    for (const int bVexa : { 0, 1 }) {
        SCOPED_TRACE(bVexa);
        CScopedSetting vexa("bVexa", bVexa);
        CMessageBoxRecorder boxes;
        const int hDoc = OpenSheetOnly();
        const int hVexa = NORVIK_AddChildElement(InputOf(hDoc), "Vexa");
        NORVIK_SetString(hVexa, "rtfData", "kein%base64!");
        const char kScript[] = "Sub OnInitDocument(t, o)\r\nEnd Sub\r\n";
        NORVIK_SetBinData(hVexa, "VBScript", static_cast<int>(strlen(kScript)), kScript, 1);
        const int hValue = NORVIK_AddChildElement(NORVIK_AddChildElement(hVexa, "exportValues"), "exportValue");
        NORVIK_SetString(hValue, "varName", "A");
        NORVIK_SetDouble(hValue, "val", 12.5);
        const std::string strRead = Dump(hDoc, "Vexa");

        // With the editor shown, a sheet would be converted into a document of its own.
        CBoundPositionData data(true);
        data.ReadDocument(hDoc);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_TRUE(data.m_subDoc.HoldsUnreadText());
        EXPECT_EQ(0, data.m_subDoc.m_rtfText.GetCount());
        EXPECT_EQ(0, data.m_subDoc.m_bConverted);

        data.WriteDocument(hDoc);
        EXPECT_EQ(strRead, Dump(hDoc, "Vexa"));
        EXPECT_EQ(0, NORVIK_FindNextChild(NORVIK_FindFirstChild(InputOf(hDoc), "Vexa"), "Vexa"));
        // Into a document of its own (an export, a document written anew) as well.
        const int hOther = NORVIK_CreateDoc("");
        data.WriteDocument(hOther);
        EXPECT_EQ(strRead, Dump(hOther, "Vexa"));
        NORVIK_CloseDoc(hOther);
        NORVIK_CloseDoc(hDoc);

        // The next position read (reset first, as a module reads) is itself again.
        const int hSheetOnly = OpenSheetOnly();
        data.ResetInput();
        data.ReadDocument(hSheetOnly);
        EXPECT_FALSE(data.m_subDoc.HoldsUnreadText());
        EXPECT_EQ(bVexa != 0, data.m_subDoc.m_bConverted != 0);
        NORVIK_CloseDoc(hSheetOnly);
    }
}
