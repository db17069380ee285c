// A plug-in library as the host sees it: loaded by path, driven through interfaceFunc, and
// unloaded again without leaving anything behind. Every module's test program runs these with
// its own case.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CLoadedPlugIn.h"
#include "CMessageBoxRecorder.h"
#include "CTestFolder.h"
#include "PlugInModuleCase.h"

std::string PlugInModuleCaseName(const testing::TestParamInfo<PlugInModuleCase>& info)
{
    // Google Test takes this string as the suffix of each instantiated test's name, so every
    // module case needs a unique pszName made only of letters, digits and underscores.
    return info.param.pszName;
}

// Decides whether a window test's body goes on: false for a module without an input dialog, true
// inside the installation copy, and otherwise false after the tests matching pszFilter have been
// run there and their exit code checked to be 0.
bool RunsHere(const PlugInModuleCase& module, const char* pszFilter)
{
    if (!module.bHasInputDlg)
        return false;
    if (InInstallationCopy())
        return true;
    std::string output;
    EXPECT_EQ(0u, RunInInstallationCopy(pszFilter, output)) << output;
    // The tests have already run in the installation copy, so the caller returns without running
    // its body here as well.
    return false;
}

CString CopySample(const PlugInModuleCase& module, const CTestFolder& folder, const char* pszName,
                   const std::function<void(int)>& change)
{
    // Opens the module's sample from the Beispiele folder beside the installed program folder,
    // lets change edit it through its handle, and saves the result as pszName in the test folder.
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    change(hDoc);
    const CString strPath = CString(folder.Path().c_str()) + "\\" + pszName;
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

CString CopySampleWithText(const PlugInModuleCase& module, const CTestFolder& folder, const std::string& text,
                           const char* pszName, bool bWithoutSheet)
{
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    // Every existing Vexa element goes first, so the document holds exactly one, carrying text as
    // rtfData; with bWithoutSheet the vardef elements are dropped too.
    NORVIK_DeleteAllElements(hInput, "Vexa");
    if (bWithoutSheet)
        NORVIK_DeleteAllElements(hInput, "vardef");
    const int hVexa = NORVIK_AddChildElement(hInput, "Vexa");
    NORVIK_SetBinData(hVexa, "rtfData", static_cast<int>(text.size()), text.data(), 1);
    NORVIK_SetInt(hVexa, "isEmpty", 0);
    const CString strPath = CString(folder.Path(pszName).c_str());
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

namespace
{
int CountChildren(int hParent, const char* pszName)
{
    int n = 0;
    // Walks the siblings of one name until the next-child call returns the handle 0; a parent with
    // no such child gives 0.
    for (int h = NORVIK_FindFirstChild(hParent, pszName); h != 0; h = NORVIK_FindNextChild(h, pszName))
        ++n;
    return n;
}
}

TEST_P(CPlugInModuleTest, CommandProtocolOfTheLibrary)
{
    const PlugInModuleCase& module = GetParam();
    CLoadedPlugIn plugIn(module.pszLibrary);
    ASSERT_TRUE(plugIn.IsLoaded());
    CWnd parent;
    CString strText;
    // One call to the plug-in: the action, its parameters as pairs of type name and value, the
    // warn flag passed to Send, the expected return and the one expected box text ("" means no
    // box).
    struct Case
    {
        const char* pszAction;
        std::vector<std::pair<const char*, INT_PTR>> params;
        BOOL bWarn;
        INT_PTR nResult;
        const char* pszMessage;
    };
    // Action names are matched case by case: "setdata" with bWarn TRUE gets the not-implemented
    // box, while "SetData" returns 1. An unknown action ("Gibtsnicht") returns 0 without a box.
    const std::vector<Case> cases = {
        { "CreateInputDlg", { { "CWnd*", AsValue(&parent) }, { "BOOL", 0 } }, FALSE, 0, "Wrong number of parameters!" },
        { "CreateInputDlg", { { "CWnd", AsValue(&parent) } }, FALSE, 0, "Type mismatch!" },
        // A parent without window.
        { "CreateInputDlg", { { "CWnd*", AsValue(&parent) } }, TRUE, 0,
          module.bHasInputDlg ? "" : "Funktion 'CreateInputDlg' nicht implementiert!" },
        { "CreatePreviewDlg", { { "CWnd*", 0 }, { "CWnd*", 0 }, { "BOOL", 1 } }, FALSE, 0, "" },
        { "setdata", { { "CWnd*", 0 }, { "int", 0 } }, TRUE, 0, "Funktion 'setdata' nicht implementiert!" },
        { "SetData", { { "CWnd*", 0x1234 }, { "int", 0 } }, FALSE, 1, "" },
        { "GetData", { { "CWnd*", 0x1234 }, { "int", 0 } }, FALSE, 1, "" },
        { "CreateEmptyDoc", { { "CWnd*", AsValue(&parent) } }, FALSE, 0, "" },
        { "Annotation", { { "CWnd*", AsValue(&parent) }, { "CString*", AsValue(&strText) }, { "BOOL", 1 } }, FALSE, 1, "" },
        { "PosAnnotation", { { "CWnd*", AsValue(&parent) }, { "CString*", AsValue(&strText) } }, FALSE, 0,
          "Wrong number of parameters!" },
        { "SilentCalc", { { "BOOL", 0 } }, FALSE, 0, "Type mismatch!" },
        { "RegisterShowRtfTip", { { "TYPE_SHOWRTFTIP", 0 } }, FALSE, 1, "" },
        { "Export", { { "int", 0 }, { "CString*", 0 }, { "CString*", 0 } }, FALSE, 0, "Wrong number of parameters!" },
        { "Gibtsnicht", {}, FALSE, 0, "" },
    };
    for (const Case& c : cases) {
        // The recorder is made anew in each pass, so each case's boxes are checked on their own.
        CMessageBoxRecorder boxes;
        EXPECT_EQ(c.nResult, plugIn.Send(c.pszAction, c.params, c.bWarn)) << c.pszAction;
        const std::vector<std::string> expected =
            c.pszMessage[0] != '\0' ? std::vector<std::string>{ c.pszMessage } : std::vector<std::string>{};
        EXPECT_EQ(expected, CMessageBoxRecorder::Texts()) << c.pszAction;
    }
}

TEST_P(CPlugInModuleTest, CanExportToAndExport)
{
    const PlugInModuleCase& module = GetParam();
    CLoadedPlugIn plugIn(module.pszLibrary);
    ASSERT_TRUE(plugIn.IsLoaded());
    // The three pairs put in beforehand must not survive: the check below wants exactly
    // module.codes, so CanExportTo replaces the vector's content instead of appending to it.
    vecExportToStruct targets = { MakeStringPair("X", "Y"), MakeStringPair("Z", "W"), MakeStringPair("U", "V") };
    CString strUnused;
    EXPECT_EQ(1, plugIn.Send("CanExportTo", { { "vecExportToStruct*", AsValue(&targets) }, { "CString*", AsValue(&strUnused) } }));
    std::vector<std::pair<std::string, std::string>> listed;
    for (const StringPair& target : targets)
        listed.emplace_back(std::string(target.first), std::string(target.second));
    EXPECT_EQ(module.codes, listed);

    CTestFolder folder;
    const int hSource = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    ASSERT_NE(0, hSource);
    int n = 0;
    for (const PlugInModuleCase::ExportCase& c : module.exports) {
        CString strProg = c.pszProgName;
        CString strModule = c.pszModuleName;
        CString strPath;
        // Each export case gets its own target, export0.kvx, export1.kvx and so on, so a case that
        // must write nothing cannot find a file left by an earlier case.
        strPath.Format("%s\\export%d.kvx", folder.Path().c_str(), n++);
        // Taken before the call, so a target the plug-in opens and leaves open shows up as one
        // more open document.
        const int nOpen = NORVIK_GetOpenDocCount();
        CMessageBoxRecorder boxes;
        EXPECT_EQ(c.nResult, plugIn.Send("Export", { { "int", hSource }, { "CString*", AsValue(&strProg) },
                                                     { "CString*", AsValue(&strModule) }, { "CString*", AsValue(&strPath) } }))
            << c.pszProgName << c.pszModuleName;
        // The target is closed in every case.
        EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
        EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
        const int hTarget = NORVIK_OpenDoc(strPath);
        // For a refused export, opening the target path must fail; if a document is found anyway,
        // it is closed so it does not stay open into the next cases.
        if (!c.bWritten) {
            EXPECT_EQ(0, hTarget) << c.pszProgName << c.pszModuleName;
            if (hTarget != 0)
                NORVIK_CloseDoc(hTarget);
            continue;
        }
        ASSERT_NE(0, hTarget) << c.pszProgName << c.pszModuleName;
        // The source's input, under the module's program.
        const int hRoot = NORVIK_GetRootElement(hTarget);
        const int hInput = NORVIK_FindFirstChild(hRoot, "input");
        // The written target must keep the sample's input (layer count and posDesc), carry the
        // module's own progname and the case's pszWrittenModule as modulename.
        EXPECT_EQ(module.nSampleLayers, CountChildren(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe"));
        EXPECT_EQ(std::string(module.pszSamplePosDesc), NORVIK_GetString(hInput, "posDesc"));
        EXPECT_EQ(std::string(module.pszProgName), NORVIK_GetString(hRoot, "progname"));
        EXPECT_EQ(std::string(c.pszWrittenModule), NORVIK_GetString(hRoot, "modulename"));
        NORVIK_CloseDoc(hTarget);
    }
    NORVIK_CloseDoc(hSource);
}

TEST_P(CPlugInModuleTest, CommandsWithoutWindowRefuseNoOrAForeignDocumentSilently)
{
    // An unattended host has nobody to close a box: no document, a position of another program
    // or of no program are refused without one, and nothing is written.
    const PlugInModuleCase& module = GetParam();
    CLoadedPlugIn plugIn(module.pszLibrary);
    ASSERT_TRUE(plugIn.IsLoaded());
    CTestFolder folder;
    // Three kinds of document: handle 0, one whose progname XYZ and modulename A1 belong to no
    // module of this plug-in, and an empty one with no progname.
    const int hForeign = NORVIK_CreateDoc("");
    NORVIK_SetString(NORVIK_GetRootElement(hForeign), "progname", "XYZ");
    NORVIK_SetString(NORVIK_GetRootElement(hForeign), "modulename", "A1");
    const int hNoProgram = NORVIK_CreateDoc("");
    const std::pair<const char*, int> documents[] = { { "none", 0 }, { "foreign", hForeign }, { "no program", hNoProgram } };
    // The module's first export code serves as the target for every document, so a refusal cannot
    // come from a bad target.
    CString strProg = module.codes.front().first.c_str();
    CString strModule = module.codes.front().second.c_str();
    for (const auto& doc : documents) {
        CMessageBoxRecorder boxes;
        // SilentCalc reports 1 even for a document it refuses; a refusal shows only as the missing
        // result element and the missing box.
        EXPECT_EQ(1, plugIn.Send("SilentCalc", { { "int", doc.second } })) << doc.first;
        CString strPath = CString(folder.Path().c_str()) + "\\export.kvx";
        EXPECT_EQ(0, plugIn.Send("Export", { { "int", doc.second }, { "CString*", AsValue(&strProg) },
                                             { "CString*", AsValue(&strModule) }, { "CString*", AsValue(&strPath) } }))
            << doc.first;
        EXPECT_TRUE(CMessageBoxRecorder::Texts().empty()) << doc.first;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strPath)) << doc.first;
        // Handle 0 has no root to look into, so only the two created documents are searched for a
        // result element.
        if (doc.second != 0)
            EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(doc.second), "result")) << doc.first;
    }
    NORVIK_CloseDoc(hForeign);
    NORVIK_CloseDoc(hNoProgram);
}

TEST_P(CPlugInModuleTest, LoadingAndUnloadingLeavesNothingBehind)
{
    const PlugInModuleCase& module = GetParam();
    {
        // The first load brings the libraries the plug-in imports; they may stay.
        CLoadedPlugIn warmUp(module.pszLibrary);
        ASSERT_TRUE(warmUp.IsLoaded());
    }
    const ProcessCounts before = ProcessCounts::Now();
    // Twenty rounds of loading, one CanExportTo call and unloading, so a leak of one object per
    // load shows as a difference of at least twenty.
    for (int i = 0; i < 20; ++i) {
        CLoadedPlugIn plugIn(module.pszLibrary);
        ASSERT_TRUE(plugIn.IsLoaded());
        vecExportToStruct targets;
        CString strUnused;
        plugIn.Send("CanExportTo", { { "vecExportToStruct*", AsValue(&targets) }, { "CString*", AsValue(&strUnused) } });
    }
    const ProcessCounts after = ProcessCounts::Now();
    EXPECT_EQ(before.windows, after.windows);
    EXPECT_EQ(before.documents, after.documents);
    EXPECT_EQ(before.gdiObjects, after.gdiObjects);
    EXPECT_EQ(before.userObjects, after.userObjects);
    // A handle or two may come and go with Wine's own bookkeeping, never one per load.
    EXPECT_LE(after.handles, before.handles + 2);
    // After the last unload the library must no longer be mapped in the process, that is, no load
    // was left unpaired.
    EXPECT_EQ(NULL, GetModuleHandleA(module.pszLibrary));
}
