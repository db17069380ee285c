// The host entry skeleton with a test module: protocol checks, dialog checks, the data
// commands and the export policies.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CPlugInEntry.h"
#include "CPlugInInputDlg.h"
#include "CTestFolder.h"
#include "PositionDataSupport.h"

namespace
{
// A module's input dialog as the entry sees it.
class CEntryTestDlg : public CWnd, public CPlugInInputDlg
{
    // Runtime class information for the test dialog; the entry below is constructed with this
    // class's name.
    DECLARE_DYNAMIC(CEntryTestDlg)

public:
    // Registers each instance with the entry on construction and unregisters it on destruction, so
    // only live dialogs count as module windows.
    CEntryTestDlg() { CPlugInEntry::RegisterWindow(this); }
    ~CEntryTestDlg() override { CPlugInEntry::UnregisterWindow(this); }

    CBaseData& GetPositionData() override { return m_data; }
    // Each callback appends its name and ";" to m_log, so a test compares the order of calls as
    // one string.
    void RefillPages() override { m_log += "refill;"; }
    void ShowStartTab(int nTab) override { m_log += "tab " + std::to_string(nTab) + ";"; }
    void RefillFirstPage() override { m_log += "first;"; }
    void OnDataLinked() override { m_log += "linked;"; }
    void SavePages() override { m_log += "save;"; }
    // Tests set m_nTab to choose which tab's annotation is used and which start tab GetData
    // stores.
    int GetCurrentTab() override { return m_nTab; }
    void ShowInputCell(int, int, int, int) override {}

    // The position data the entry reads into and writes from.
    CTestPositionData m_data;
    std::string m_log;
    int m_nTab = 0;
};
IMPLEMENT_DYNAMIC(CEntryTestDlg, CWnd)

bool g_bThrowOnNewData = false;

class CEntryTestEntry : public CPlugInEntry
{
public:
    // Program PELKQ with two export codes: G1 with no module name of its own, and G2 with "G2". By
    // the export test, bExportForeignCodes decides whether an unlisted code is still written.
    explicit CEntryTestEntry(bool bExportForeignCodes)
        : CPlugInEntry("CEntryTestDlg", { { "PELKQ", "G1", NULL }, { "PELKQ", "G2", "G2" } }, bExportForeignCodes)
    {
    }

protected:
    // Each new data object is tagged PELKQ and G1, the names a new empty document is expected to
    // carry.
    CBaseData* NewData() override
    {
        if (g_bThrowOnNewData)
            AfxThrowMemoryException();
        CTestPositionData* pData = new CTestPositionData;
        pData->m_strProgName = "PELKQ";
        pData->m_strModuleName = "G1";
        return pData;
    }
};

class CWorkingEntry : public CEntryTestEntry
{
public:
    // An entry with no constructor arguments, the working counterpart to CUnmakeableEntry in the
    // DispatchWith test.
    CWorkingEntry() : CEntryTestEntry(true) {}
};

// Each parameter as its type name and its value, with pointers given as integers.
typedef std::vector<std::pair<const char*, INT_PTR>> Params;

// Sends one command; nCount other than -1 overrides "numOfParams".
INT_PTR Send(CPlugInEntry& entry, const char* pszAction, const Params& params, BOOL bWarn = FALSE,
             int nCount = -1)
{
    const int hCmd = CreateCommandDoc(pszAction, bWarn);
    for (const auto& p : params)
        AddCommandParam(hCmd, p.first, p.second);
    // Set after the parameters are added, so the stated count can differ from the parameters
    // actually present.
    if (nCount >= 0)
        NORVIK_SetInt(NORVIK_GetRootElement(hCmd), "numOfParams", nCount);
    const INT_PTR nResult = entry.Dispatch(hCmd);
    // The command document is closed whatever Dispatch answered.
    NORVIK_CloseDoc(hCmd);
    return nResult;
}

// A position document of the given program, unnamed; the caller closes it.
int MakePosition(const char* pszProgName, const char* pszModuleName, const char* pszPosDesc)
{
    // Only progname, modulename, an empty info element and posDesc under input are set, and the
    // document has no file name.
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", pszProgName);
    NORVIK_SetString(hRoot, "modulename", pszModuleName);
    NORVIK_AddChildElement(hRoot, "info");
    NORVIK_SetString(NORVIK_AddChildElement(hRoot, "input"), "posDesc", pszPosDesc);
    return hDoc;
}

INT_PTR AsValue(const void* p)
{
    return reinterpret_cast<INT_PTR>(p);
}

class CPlugInEntryTest : public CPositionDataTest
{
};
}

TEST_F(CPlugInEntryTest, ProtocolErrorsAnswerZeroWithTheirMessage)
{
    struct Case
    {
        const char* pszAction;
        Params params;
        BOOL bWarn;
        int nCount;
        const char* pszMessage;     // "" none
    };
    CWnd wnd;
    // Every case answers 0: a parameter count or type name that does not match, an action name in
    // another letter case, an unknown action, and dialog commands while no module window exists. A
    // message box appears only for mismatches or, with bWarn, for an action that is not
    // implemented.
    const std::vector<Case> cases = {
        { "CreateInputDlg", { { "CWnd*", 0 }, { "CWnd*", 0 } }, FALSE, -1, "Wrong number of parameters!" },
        { "CreateInputDlg", { { "CWnd", 0 } }, FALSE, -1, "Type mismatch!" },
        { "SetData", { { "CWnd*", 0 } }, FALSE, 2, "Type mismatch!" },   // second param missing
        { "Export", { { "int", 0 }, { "CString*", 0 }, { "CString", 0 }, { "CString*", 0 } }, FALSE, -1,
          "Type mismatch!" },
        { "createinputdlg", { { "CWnd*", 0 } }, FALSE, -1, "" },
        { "createinputdlg", { { "CWnd*", 0 } }, TRUE, -1, "Funktion 'createinputdlg' nicht implementiert!" },
        { "Unbekannt", {}, FALSE, -1, "" },
        { "Unbekannt", {}, TRUE, -1, "Funktion 'Unbekannt' nicht implementiert!" },
        // The module has no windows yet: the dialog commands answer as for a missing command.
        { "CreateInputDlg", { { "CWnd*", AsValue(&wnd) } }, TRUE, -1, "Funktion 'CreateInputDlg' nicht implementiert!" },
        { "CreatePreviewDlg", { { "CWnd*", 0 }, { "CWnd*", 0 }, { "BOOL", 1 } }, FALSE, -1, "" },
        { "PreTranslateMessage", { { "MSG*", 0 } }, FALSE, -1, "" },
    };
    CEntryTestEntry entry(true);
    for (const Case& c : cases) {
        // A new recorder per case, so Texts holds only the boxes of this case.
        CMessageBoxRecorder boxes;
        EXPECT_EQ(0, Send(entry, c.pszAction, c.params, c.bWarn, c.nCount)) << c.pszAction;
        const std::vector<std::string> expected =
            c.pszMessage[0] != '\0' ? std::vector<std::string>{ c.pszMessage } : std::vector<std::string>{};
        EXPECT_EQ(expected, CMessageBoxRecorder::Texts()) << c.pszAction;
    }
    // A parameter document without a root.
    CMessageBoxRecorder boxes;
    // A command handle of 0 is answered 0 without any message.
    EXPECT_EQ(0, entry.Dispatch(0));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CPlugInEntryTest, WindowsTheModuleDidNotMakeAreNeverTouched)
{
    CEntryTestEntry entry(true);
    CWnd foreign;       // a window object, but not the module's
    CString strText = "unverändert";
    const int hDoc = MakePosition("PELKQ", "G1", "Pos");
    // An address that points nowhere must not be dereferenced.
    const INT_PTR kBogus = 0x12345678;
    // A bogus address, a window object of another kind, and null. The data commands still answer 1
    // and CreateEmptyDoc answers 0, while the annotation text stays unchanged.
    for (const INT_PTR nWnd : { kBogus, AsValue(&foreign), INT_PTR(0) }) {
        EXPECT_EQ(1, Send(entry, "SetData", { { "CWnd*", nWnd }, { "int", hDoc } }));
        EXPECT_EQ(1, Send(entry, "GetData", { { "CWnd*", nWnd }, { "int", hDoc } }));
        EXPECT_EQ(0, Send(entry, "CreateEmptyDoc", { { "CWnd*", nWnd } }));
        EXPECT_EQ(1, Send(entry, "Annotation", { { "CWnd*", nWnd }, { "CString*", AsValue(&strText) }, { "BOOL", 0 } }));
        EXPECT_EQ(1, Send(entry, "PosAnnotation", { { "CWnd*", nWnd }, { "CString*", AsValue(&strText) }, { "BOOL", 0 } }));
    }
    EXPECT_EQ("unverändert", std::string(strText));
    // A dialog of the module's class that was deleted is forgotten with it.
    CEntryTestDlg* pDlg = new CEntryTestDlg;
    // Kept as an integer, so the address can still be asked about after the delete.
    const INT_PTR nDeleted = AsValue(static_cast<CWnd*>(pDlg));
    EXPECT_TRUE(CPlugInEntry::IsModuleWindow(pDlg));
    delete pDlg;
    EXPECT_FALSE(CPlugInEntry::IsModuleWindow(reinterpret_cast<CWnd*>(nDeleted)));
    // No dialog is left in this test, so the registry is empty again.
    EXPECT_EQ(0, CPlugInEntry::GetWindowCount());
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPlugInEntryTest, SetDataReadsANewDocumentOnceAndGetDataWritesOnlyItsOwn)
{
    CEntryTestEntry entry(true);
    CEntryTestDlg dlg;
    const INT_PTR nDlg = AsValue(static_cast<CWnd*>(&dlg));
    const int hDoc = MakePosition("PELKQ", "G1", "Erste Position");
    const int hOther = MakePosition("PELKQ", "G1", "Andere");

    EXPECT_EQ(1, Send(entry, "SetData", { { "CWnd*", nDlg }, { "int", hDoc } }));
    // A first SetData reads the document and refills the pages. It then shows start tab 2, refills
    // the first page and reports the link.
    EXPECT_EQ("refill;tab 2;first;linked;", dlg.m_log);
    EXPECT_EQ("Erste Position", std::string(dlg.m_data.m_strPosDesc));
    dlg.m_log.clear();
    dlg.m_data.m_strPosDesc = "geändert";
    // Same handle: the edit made just above survives, and every step after the refill still runs.
    EXPECT_EQ(1, Send(entry, "SetData", { { "CWnd*", nDlg }, { "int", hDoc } }));
    EXPECT_EQ("tab 2;first;linked;", dlg.m_log);    // not read again
    EXPECT_EQ("geändert", std::string(dlg.m_data.m_strPosDesc));

    // GetData for a document the dialog did not get saves no pages and leaves the tree exactly as
    // it was.
    const std::string otherBefore = DumpTree(NORVIK_GetRootElement(hOther));
    dlg.m_log.clear();
    EXPECT_EQ(1, Send(entry, "GetData", { { "CWnd*", nDlg }, { "int", hOther } }));
    EXPECT_EQ("", dlg.m_log);
    EXPECT_EQ(otherBefore, DumpTree(NORVIK_GetRootElement(hOther)));

    dlg.m_nTab = 4;
    // GetData for its own document saves the pages and writes the data back, here the edited
    // description.
    EXPECT_EQ(1, Send(entry, "GetData", { { "CWnd*", nDlg }, { "int", hDoc } }));
    EXPECT_EQ("save;", dlg.m_log);
    EXPECT_EQ(std::string("geändert"),
              NORVIK_GetString(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "posDesc"));
    EXPECT_EQ(4, dlg.m_data.GetStartTab(2));     // the tab remembered for this document

    // Handle 0: nothing read, the start tab chosen all the same.
    dlg.m_log.clear();
    EXPECT_EQ(1, Send(entry, "SetData", { { "CWnd*", nDlg }, { "int", 0 } }));
    EXPECT_EQ(0, dlg.m_data.m_hDoc);
    EXPECT_EQ("tab 2;first;linked;", dlg.m_log);
    NORVIK_CloseDoc(hDoc);
    NORVIK_CloseDoc(hOther);
}

TEST_F(CPlugInEntryTest, AnnotationsOfTheCurrentTabAndOfThePosition)
{
    CEntryTestEntry entry(true);
    CEntryTestDlg dlg;
    // Annotations for tabs 0 and 3. With BOOL 1 the string is stored as the current tab's
    // annotation; with BOOL 0 the current tab's annotation is copied into it, which is empty for
    // tab 0.
    dlg.m_data.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", ""), CBaseData::MakeAnnotation(3, "bome", "") });
    const INT_PTR nDlg = AsValue(static_cast<CWnd*>(&dlg));
    dlg.m_nTab = 3;
    CString strText = "Schichten nach Gutachten";
    EXPECT_EQ(1, Send(entry, "Annotation", { { "CWnd*", nDlg }, { "CString*", AsValue(&strText) }, { "BOOL", 1 } }));
    CString strRead;
    dlg.m_data.GetAnnotation(3, &strRead);
    EXPECT_EQ("Schichten nach Gutachten", std::string(strRead));
    dlg.m_nTab = 0;
    strRead = "alt";
    EXPECT_EQ(1, Send(entry, "Annotation", { { "CWnd*", nDlg }, { "CString*", AsValue(&strRead) }, { "BOOL", 0 } }));
    EXPECT_EQ("", std::string(strRead));

    CString strPos = "Pfahl P1";
    // PosAnnotation does the same with the position's description.
    EXPECT_EQ(1, Send(entry, "PosAnnotation", { { "CWnd*", nDlg }, { "CString*", AsValue(&strPos) }, { "BOOL", 1 } }));
    EXPECT_EQ("Pfahl P1", std::string(dlg.m_data.m_strPosDesc));
    CString strBack;
    EXPECT_EQ(1, Send(entry, "PosAnnotation", { { "CWnd*", nDlg }, { "CString*", AsValue(&strBack) }, { "BOOL", 0 } }));
    EXPECT_EQ("Pfahl P1", std::string(strBack));
}

TEST_F(CPlugInEntryTest, CreateEmptyDocLeavesTheDialogsPositionAlone)
{
    CEntryTestEntry entry(true);
    CEntryTestDlg dlg;
    const int hDoc = MakePosition("PELKQ", "G1", "Offene Position");
    EXPECT_EQ(1, Send(entry, "SetData", { { "CWnd*", AsValue(static_cast<CWnd*>(&dlg)) }, { "int", hDoc } }));
    // Counted after SetData, so the difference below is only the document CreateEmptyDoc opens.
    const int nOpen = NORVIK_GetOpenDocCount();

    // The handle of the new document comes back as the command's result.
    const int hNew = static_cast<int>(Send(entry, "CreateEmptyDoc", { { "CWnd*", AsValue(static_cast<CWnd*>(&dlg)) } }));
    ASSERT_NE(0, hNew);
    EXPECT_EQ(nOpen + 1, NORVIK_GetOpenDocCount());
    const int hRoot = NORVIK_GetRootElement(hNew);
    EXPECT_EQ(std::string("PELKQ"), NORVIK_GetString(hRoot, "progname"));
    EXPECT_EQ(std::string("G1"), NORVIK_GetString(hRoot, "modulename"));
    EXPECT_EQ(2.5, NORVIK_GetDouble(hRoot, "version"));     // of the program entry
    EXPECT_EQ(std::string(""), NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "input"), "posDesc"));
    EXPECT_EQ(std::string(""), NORVIK_GetCompleteFileName(hNew));
    // The dialog keeps its document and what it shows.
    EXPECT_EQ(hDoc, dlg.m_data.m_hDoc);
    EXPECT_EQ("Offene Position", std::string(dlg.m_data.m_strPosDesc));
    NORVIK_CloseDoc(hNew);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPlugInEntryTest, CanExportToListsExactlyTheModulesCodes)
{
    CEntryTestEntry entry(true);
    vecExportToStruct targets = { MakeStringPair("A", "1"), MakeStringPair("B", "2"), MakeStringPair("C", "3") };
    CString strUnused;
    // The list is replaced by the module's own two codes; the second parameter's type name is not
    // checked.
    EXPECT_EQ(1, Send(entry, "CanExportTo", { { "vecExportToStruct*", AsValue(&targets) }, { "irgendwas", AsValue(&strUnused) } }));
    ASSERT_EQ(2u, targets.size());
    EXPECT_EQ("PELKQ", std::string(targets[0].first));
    EXPECT_EQ("G1", std::string(targets[0].second));
    EXPECT_EQ("G2", std::string(targets[1].second));
}

TEST_F(CPlugInEntryTest, ExportWritesSavesAndClosesItsTarget)
{
    CTestFolder folder;
    const int hSource = MakePosition("PELKQ", "G1", "Quelle");
    struct Case
    {
        bool bForeign;
        const char* pszProg;
        const char* pszModule;
        INT_PTR nResult;
        bool bWritten;
        const char* pszModuleWritten;
    };
    const Case cases[] = {
        { true, "pelkq", "g1", 1, true, "G1" },       // compared after upper-casing
        { true, "PELKQ", "G2", 1, true, "G2" },       // this code writes its module name
        { true, "PELKQ", "G3", 0, true, "G1" },       // written all the same, answered 0
        { false, "PELKQ", "G3", 0, false, "" },       // nothing written
    };
    // Numbers the target files, so each case writes its own.
    int n = 0;
    for (const Case& c : cases) {
        CEntryTestEntry entry(c.bForeign);
        CString strProg = c.pszProg;
        CString strModule = c.pszModule;
        CString strPath;
        strPath.Format("%s\\export%d.kvx", folder.Path().c_str(), n++);
        const int nOpen = NORVIK_GetOpenDocCount();
        EXPECT_EQ(c.nResult, Send(entry, "Export", { { "int", hSource }, { "CString*", AsValue(&strProg) },
                                                     { "CString*", AsValue(&strModule) }, { "CString*", AsValue(&strPath) } }))
            << c.pszModule;
        // The export closes every document it opens.
        EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount()) << c.pszModule;
        const bool bExists = GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES;
        EXPECT_EQ(c.bWritten, bExists) << c.pszModule;
        if (bExists) {
            const int hTarget = NORVIK_OpenDoc(strPath);
            const int hRoot = NORVIK_GetRootElement(hTarget);
            EXPECT_EQ(std::string(c.pszModuleWritten), NORVIK_GetString(hRoot, "modulename"));
            EXPECT_EQ(std::string("Quelle"), NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "input"), "posDesc"));
            NORVIK_CloseDoc(hTarget);
        }
    }

    // A target that cannot be saved is no export, and says why: the host may take 0 for a code
    // that is not the module's.
    CEntryTestEntry entry(true);
    CString strProg = "PELKQ";
    CString strModule = "G1";
    // The folder does not exist, so saving fails: the answer is 0, the box names the path, and no
    // document stays open.
    CString strPath = CString(folder.Path().c_str()) + "\\fehlt\\export.kvx";
    const int nOpen = NORVIK_GetOpenDocCount();
    CMessageBoxRecorder boxes;
    EXPECT_EQ(0, Send(entry, "Export", { { "int", hSource }, { "CString*", AsValue(&strProg) },
                                         { "CString*", AsValue(&strModule) }, { "CString*", AsValue(&strPath) } }));
    EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
    EXPECT_EQ(std::vector<std::string>{ "Die Position " + std::string(strPath) +
                                        " kann nicht gespeichert werden (den Ordner gibt es nicht)." },
              CMessageBoxRecorder::Texts());
    NORVIK_CloseDoc(hSource);
}

TEST_F(CPlugInEntryTest, DocumentsOfAnotherProgramAreNeitherCalculatedNorExported)
{
    CTestFolder folder;
    CEntryTestEntry entry(true);
    // Program PELK, not PELKQ. SilentCalc answers 1 without a message and changes nothing, while
    // Export answers 0, writes no file and says nothing.
    const int hForeign = MakePosition("PELK", "G1", "Axial");
    const std::string before = DumpTree(NORVIK_GetRootElement(hForeign));
    {
        CMessageBoxRecorder boxes;
        EXPECT_EQ(1, Send(entry, "SilentCalc", { { "int", hForeign } }));
        EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
    }
    EXPECT_EQ(before, DumpTree(NORVIK_GetRootElement(hForeign)));

    CString strProg = "PELKQ";
    CString strModule = "G1";
    CString strPath = CString(folder.Path().c_str()) + "\\export.kvx";
    CMessageBoxRecorder boxes;
    EXPECT_EQ(0, Send(entry, "Export", { { "int", hForeign }, { "CString*", AsValue(&strProg) },
                                         { "CString*", AsValue(&strModule) }, { "CString*", AsValue(&strPath) } }));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strPath));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
    NORVIK_CloseDoc(hForeign);
}

TEST_F(CPlugInEntryTest, NoExceptionLeavesTheEntry)
{
    CTestFolder folder;
    CEntryTestEntry entry(true);
    const int hSource = MakePosition("PELKQ", "G1", "Quelle");
    CString strProg = "PELKQ";
    CString strModule = "G1";
    CString strPath = CString(folder.Path().c_str()) + "\\export.kvx";
    const int nOpen = NORVIK_GetOpenDocCount();
    // NewData now throws, so Export and SilentCalc both answer 0 and leave no document open. The
    // flag is cleared before the count is compared.
    g_bThrowOnNewData = true;
    EXPECT_EQ(0, Send(entry, "Export", { { "int", hSource }, { "CString*", AsValue(&strProg) },
                                         { "CString*", AsValue(&strModule) }, { "CString*", AsValue(&strPath) } }));
    EXPECT_EQ(0, Send(entry, "SilentCalc", { { "int", hSource } }));
    g_bThrowOnNewData = false;
    EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
    NORVIK_CloseDoc(hSource);
}

// The module's entry object cannot even be made: the host gets 0, not an exception.
class CUnmakeableEntry : public CEntryTestEntry
{
public:
    // Throws from its constructor, so DispatchWith fails while making the entry.
    CUnmakeableEntry() : CEntryTestEntry(true) { throw std::bad_alloc(); }
};

TEST_F(CPlugInEntryTest, AnEntryThatCannotBeMadeAnswersZero)
{
    vecExportToStruct targets = { MakeStringPair("A", "1") };
    CString strUnused;
    const int hCmd = CreateCommandDoc("CanExportTo", FALSE);
    AddCommandParam(hCmd, "vecExportToStruct*", AsValue(&targets));
    AddCommandParam(hCmd, "irgendwas", AsValue(&strUnused));
    INT_PTR nResult = -1;
    bool bThrown = false;
    try {
        // The exception is caught inside DispatchWith: nothing is thrown to this point and the
        // answer is 0.
        nResult = CPlugInEntry::DispatchWith<CUnmakeableEntry>(hCmd);
    } catch (...) {
        bThrown = true;
    }
    EXPECT_FALSE(bThrown);
    EXPECT_EQ(0, nResult);
    // A module whose entry can be made runs the command.
    EXPECT_EQ(1, CPlugInEntry::DispatchWith<CWorkingEntry>(hCmd));
    EXPECT_EQ(2u, targets.size());
    NORVIK_CloseDoc(hCmd);
}

TEST_F(CPlugInEntryTest, TheRegisteredTipRoutineIsCalled)
{
    // Static, so the capture-free lambda below can reach it, since only such a lambda converts to
    // the function pointer; cleared for repeated runs.
    static std::vector<std::string> s_tips;
    s_tips.clear();
    const TYPE_SHOWRTFTIP pfnTip = [](const char* pszName) { s_tips.push_back(pszName); };
    CPlugInEntry::ShowRtfTip("vorher.rtf");     // none registered yet: nothing
    CEntryTestEntry entry(true);
    EXPECT_EQ(1, Send(entry, "RegisterShowRtfTip",
                      { { "TYPE_SHOWRTFTIP", reinterpret_cast<INT_PTR>(reinterpret_cast<void*>(pfnTip)) } }));
    CPlugInEntry::ShowRtfTip("PelkQGeomDlg.rtf");
    // Only the call made after registering reaches the routine.
    EXPECT_EQ(std::vector<std::string>{ "PelkQGeomDlg.rtf" }, s_tips);
}
