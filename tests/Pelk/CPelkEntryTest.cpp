// The module's entry in this process, with a stand-in of its input dialog: the commands that
// need a dialog, and documents of another program.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>

#include <norvik.h>

#include "CLoadedPlugIn.h"
#include "CMessageBoxRecorder.h"
#include "CPelkData.h"
#include "CPelkEntry.h"
#include "CPlugInInputDlg.h"
#include "NorvikTreeDump.h"
#include "PlugInTestSupport.h"

namespace
{
// Stands in for the module's input dialog (class name "CPelkDlg") until the pages are built.
class CPelkDlgStandIn : public CWnd, public CPlugInInputDlg
{
public:
    CPelkDlgStandIn() { CPlugInEntry::RegisterWindow(this); }
    ~CPelkDlgStandIn() override { CPlugInEntry::UnregisterWindow(this); }

    CRuntimeClass* GetRuntimeClass() const override
    {
        static CRuntimeClass runtimeClass = { "CPelkDlg", static_cast<int>(sizeof(CPelkDlgStandIn)), 0xFFFF, NULL,
                                              &CWnd::GetThisClass };
        return &runtimeClass;
    }
    CBaseData& GetPositionData() override { return m_data; }
    void RefillPages() override {}
    void ShowStartTab(int) override {}
    void RefillFirstPage() override {}
    void OnDataLinked() override {}
    void SavePages() override {}
    int GetCurrentTab() override { return 0; }
    void ShowInputCell(int, int, int, int) override {}

    CPelkData m_data;
};

// Builds a command document for the action, adds the typed parameters in the given order,
// dispatches it and closes the command document before returning the dispatch result, so each call
// leaves no command document open.
INT_PTR Send(CPelkEntry& entry, const char* pszAction, const std::vector<std::pair<const char*, INT_PTR>>& params)
{
    const int hCmd = CreateCommandDoc(pszAction, TRUE);
    for (const auto& p : params)
        AddCommandParam(hCmd, p.first, p.second);
    const INT_PTR nResult = entry.Dispatch(hCmd);
    NORVIK_CloseDoc(hCmd);
    return nResult;
}

CString SamplePath()
{
    // Resolved relative to the installed program directory, so the sample must be installed
    // alongside the program.
    return InstalledProgDir() + "\\..\\Beispiele\\Pelk-Beispiel.kvx";
}

class CPelkEntryTest : public CPlugInTest
{
};
}

TEST_F(CPelkEntryTest, CreateEmptyDocMakesANewPositionAndLeavesTheDialogsAlone)
{
    CPelkEntry entry;
    CPelkDlgStandIn dlg;
    // The window pointer is passed as an INT_PTR value under the "CWnd*" parameter type.
    const INT_PTR nDlg = AsValue(static_cast<CWnd*>(&dlg));
    const int hSample = NORVIK_OpenDoc(SamplePath());
    ASSERT_NE(0, hSample);
    EXPECT_EQ(1, Send(entry, "SetData", { { "CWnd*", nDlg }, { "int", hSample } }));
    ASSERT_EQ(2u, dlg.m_data.m_bome.size());
    // Snapshot of the sample's input subtree, compared after CreateEmptyDoc to prove the sample
    // document was not touched.
    const std::string strSampleInput = DumpTree(NORVIK_FindFirstChild(NORVIK_GetRootElement(hSample), "input"));
    const int nOpen = NORVIK_GetOpenDocCount();

    // The dispatch result is the handle of the new document, which must add exactly one to the
    // open-document count.
    const int hNew = static_cast<int>(Send(entry, "CreateEmptyDoc", { { "CWnd*", nDlg } }));
    ASSERT_NE(0, hNew);
    EXPECT_EQ(nOpen + 1, NORVIK_GetOpenDocCount());
    const int hRoot = NORVIK_GetRootElement(hNew);
    EXPECT_EQ(std::string("PELK"), NORVIK_GetString(hRoot, "progname"));
    EXPECT_EQ(std::string("G1"), NORVIK_GetString(hRoot, "modulename"));
    EXPECT_EQ(2.0, NORVIK_GetDouble(hRoot, "version"));     // of the program entry
    // The module's defaults; nothing of the open position's input, combinations or text.
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    EXPECT_EQ(std::string(""), NORVIK_GetString(hInput, "posDesc"));
    EXPECT_EQ(0, NORVIK_GetFirstChild(NORVIK_FindFirstChild(hInput, "bome")));
    EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "last"), "lastgruppe"));
    const int hSteu = NORVIK_FindFirstChild(hInput, "steu");
    // Default switches of a fresh position: skizzeresult_geom on, bLastfall3 off.
    EXPECT_EQ(1, NORVIK_GetInt(hSteu, "skizzeresult_geom"));
    EXPECT_EQ(0, NORVIK_GetInt(hSteu, "bLastfall3"));
    const int hCombinations = NORVIK_FindFirstChild(hInput, "lastUeberlagerung");
    EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_FindFirstChild(hCombinations, "einwirkungen"), "einwirkung"));
    // The dialog keeps its position.
    EXPECT_EQ(hSample, dlg.m_data.m_hDoc);
    EXPECT_EQ(2u, dlg.m_data.m_bome.size());
    EXPECT_EQ("Bohrpfahl P1, axial belastet", std::string(dlg.m_data.m_strPosDesc));
    // The sample's input tree must equal the snapshot taken before CreateEmptyDoc.
    EXPECT_EQ(strSampleInput, DumpTree(NORVIK_FindFirstChild(NORVIK_GetRootElement(hSample), "input")));
    NORVIK_CloseDoc(hNew);

    // "GetData" writes the dialog's position back into its document.
    EXPECT_EQ(1, Send(entry, "GetData", { { "CWnd*", nDlg }, { "int", hSample } }));
    // Counts the bomegruppe elements under input/bome by walking siblings until the handle is 0;
    // the two groups match the two bome entries held by the dialog.
    EXPECT_EQ(2, [&] { int n = 0; for (int h = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(
                                             NORVIK_GetRootElement(hSample), "input"), "bome"), "bomegruppe");
                                     h != 0; h = NORVIK_FindNextChild(h, "bomegruppe")) ++n; return n; }());
    NORVIK_CloseDoc(hSample);
}

TEST_F(CPelkEntryTest, DocumentsOfAnotherProgramAreRefusedSilentlyAndLeftAsTheyAre)
{
    CPelkEntry entry;
    const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx");
    ASSERT_NE(0, hDoc);
    const std::string strBefore = DumpTree(NORVIK_GetRootElement(hDoc));
    CString strProg = "PELK";
    CString strModule = "G1";
    CString strPath = "C:\\nirgends\\x.kvx";
    // Both actions run against the same foreign document, each with a fresh recorder, so a box or
    // a change from one action is attributed to it.
    for (const char* pszAction : { "SilentCalc", "Export" }) {
        CMessageBoxRecorder boxes;
        const bool bSilentCalc = std::string(pszAction) == "SilentCalc";
        const INT_PTR nResult = bSilentCalc
            ? Send(entry, pszAction, { { "int", hDoc } })
            : Send(entry, pszAction, { { "int", hDoc }, { "CString*", AsValue(&strProg) }, { "CString*", AsValue(&strModule) },
                                       { "CString*", AsValue(&strPath) } });
        // The refusal shows in the return value differently: SilentCalc still returns 1, while
        // Export returns 0.
        EXPECT_EQ(bSilentCalc ? 1 : 0, nResult) << pszAction;
        // No window is open to answer a box: an unattended host would hang on it.
        EXPECT_TRUE(CMessageBoxRecorder::Texts().empty()) << pszAction;
        // The whole tree, not just the input, must be unchanged after each action.
        EXPECT_EQ(strBefore, DumpTree(NORVIK_GetRootElement(hDoc))) << pszAction;
    }
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPelkEntryTest, APositionWithoutLoadsIsCalculatedWithoutActions)
{
    CPelkEntry entry;
    const int hDoc = NORVIK_OpenDoc(SamplePath());
    ASSERT_NE(0, hDoc);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // Removing every lastgruppe leaves a position with no loads at all.
    NORVIK_DeleteAllElements(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "last"), "lastgruppe");
    CMessageBoxRecorder boxes;
    EXPECT_EQ(1, Send(entry, "SilentCalc", { { "int", hDoc } }));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    ASSERT_NE(0, hResult);
    // abbruch must be 0; on failure the result's message is printed to explain it.
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
    // Nothing acts on the pile: no tension, no compression beyond 0.
    EXPECT_EQ(0, NORVIK_FindFirstChild(hResult, "zug"));
    // The compression entry exists but its action value is exactly 0.0.
    EXPECT_EQ(0.0, NORVIK_GetDouble(NORVIK_FindFirstChild(hResult, "druck"), "einwirkung"));
    // The input stays the host's, without loads.
    EXPECT_EQ(2, [&] { int n = 0; for (int h = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"),
                                                                                        "bome"), "bomegruppe");
                                     h != 0; h = NORVIK_FindNextChild(h, "bomegruppe")) ++n; return n; }());
    EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "last"), "lastgruppe"));
    // Reading the document back through CPelkData checks that the written result also parses to a
    // zero action and no tension entry.
    CPelkData data;
    data.ReadDocument(hDoc);
    EXPECT_EQ(0.0, data.m_resu.druck.einwirkung);
    // No result entry may carry the tension id.
    for (const CResultEntry& e : data.m_resu.entries)
        EXPECT_NE(CPelkData::RESULT_TENSION, e.id);
    NORVIK_CloseDoc(hDoc);
}
