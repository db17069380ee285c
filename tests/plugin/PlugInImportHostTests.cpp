// Imported values of the variable sheet in the host's window: a source position that is gone
// (the plug-in asks with its warning dialog whether to drop the references), a source not
// calculated for its input with the warning switched off, and the value import's dialog of a host
// started from another folder than the position's. Every module's test program runs them with
// its own case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CCurrentDirGuard.h"
#include "CHostSession.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "CTestFolder.h"
#include "CommonControlTexts.h"
#include "CVarDef.h"
#include "CWindowPicture.h"
#include "HostRun.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "SheetElement.h"

namespace
{
// The button "Wertübernahme" of both modules' loads page.
const int kImportButton = 19014;

// The sample with a variable sheet of one imported value from "Stütze 7.kvx", which is not in
// the position's folder.
CString CopySampleWithDeadImport(const PlugInModuleCase& module, const CTestFolder& folder)
{
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    WriteImportedValueSheet(hInput, "Stütze 7\\Auflager\\Az", "St_tze_7_Az", -812.5, "kN");
    const CString strPath = CString(folder.Path("Import.kvx").c_str());
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

// The setting "bLTWarning" (on by default) for the object's life.
class CImportWarningSetting
{
public:
    explicit CImportWarningSetting(int bWarn)
    {
        g_RegSettings.GetInt("", "bLTWarning", &m_bBefore, 1);
        g_RegSettings.SetInt("", "bLTWarning", bWarn);
    }
    ~CImportWarningSetting() { g_RegSettings.SetInt("", "bLTWarning", m_bBefore); }
    CImportWarningSetting(const CImportWarningSetting&) = delete;
    CImportWarningSetting& operator=(const CImportWarningSetting&) = delete;

private:
    int m_bBefore = 1;
};

// A position offering "Q" (10 kN) from its variable sheet, calculated.
CString WriteCalculatedSource(const PlugInModuleCase& module, const CTestFolder& folder, const char* pszName)
{
    const CString strPath = CopySample(module, folder, pszName, [](int hDoc) {
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        NORVIK_DeleteAllElements(hInput, "Vexa");
        WriteOneVariableSheet(hInput, "Q", "Q", 10.0, "kN");
        NORVIK_SetInt(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "vardef"), "entry"), "bExported", 1);
    });
    CMessageBoxRecorder boxes;
    CHostSession calc(g_ProgDB);
    EXPECT_NE(CHostSession::calcNoResult, calc.CalculatePosition(strPath));
    return strPath;
}

// The value of the first row of the position's variable sheet, and its path where it is an
// imported value.
std::pair<std::string, double> FirstSheetValue(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hEntry =
        NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "vardef"),
                              "entry");
    const std::pair<std::string, double> value(NORVIK_GetString(hEntry, "varPath"), NORVIK_GetDouble(hEntry, "value"));
    NORVIK_CloseDoc(hDoc);
    return value;
}

int CountImportRows(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hSheet = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "vardef");
    int nRows = 0;
    for (int h = NORVIK_FindFirstChild(hSheet, "entry"); h != 0; h = NORVIK_FindNextChild(h, "entry"))
        nRows += NORVIK_GetInt(h, "type") == CVarDef::TYPE_IMPVAL ? 1 : 0;
    NORVIK_CloseDoc(hDoc);
    return nRows;
}

}

TEST_P(CPlugInModuleTest, AnImportedValueWhoseSourceIsGoneIsOfferedForRemoval)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.AnImportedValueWhoseSource*"))
        return;
    // (answer of the dialog, rows kept in the saved position)
    const struct
    {
        UINT nButton;
        int nRowsKept;
    } cases[] = { { IDCANCEL, 1 }, { 11160 /* "Alle entfernen" */, 0 } };
    for (const auto& c : cases) {
        CTestFolder folder;
        const CString strPath = CopySampleWithDeadImport(module, folder);
        CMessageBoxRecorder boxes;
        std::string strTitle;
        std::string strClass;
        std::string strItems;
        int nShown = 0;
        {
            ModalHookScope hook([&](CDialog* pDlg) {
                ++nShown;
                strClass = pDlg->GetRuntimeClass()->m_lpszClassName;
                CString strText;
                pDlg->GetWindowText(strText);
                strTitle = strText;
                strItems = TreeItemTexts(::GetDlgItem(pDlg->m_hWnd, 11159));
                if (c.nButton == IDCANCEL)
                    EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, (std::string(module.pszName) + "-impvalwarning.png").c_str(), true));
                ::SendMessageA(pDlg->m_hWnd, WM_COMMAND, MAKEWPARAM(c.nButton, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(pDlg->m_hWnd, c.nButton)));
            });
            CHostSession session(g_ProgDB);
            ASSERT_TRUE(session.Open(strPath));
            session.PumpUntilIdle();
            ASSERT_TRUE(session.Close(TRUE));
        }
        EXPECT_EQ(1, nShown) << c.nButton;
        EXPECT_EQ("CDlgImpValWarning", strClass);
        EXPECT_EQ("Wertübernahme", strTitle);
        // The value's path in the tree, all of it open.
        EXPECT_EQ("Stütze 7\nAuflager\nAz [kN] = -812.50\n", strItems);
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
        EXPECT_EQ(c.nRowsKept, CountImportRows(strPath)) << c.nButton;
    }
}

TEST_P(CPlugInModuleTest, AnUnattendedWindowSessionTellsTheLostImportAndEnds)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySampleWithDeadImport(module, folder);
    std::string output;
    // The host without a user answers boxes only: the warning comes as the lines on its error
    // output, and the reference stays.
    ASSERT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "\"" + std::string(strPath) + "\"", &output))
        << output;
    EXPECT_NE(std::string::npos, output.find("Die folgenden übernommenen Werte konnten nicht aktualisiert werden")) << output;
    EXPECT_NE(std::string::npos, output.find("Stütze 7\\Auflager\\Az [kN] = -812.50")) << output;
    EXPECT_EQ(1, CountImportRows(strPath));
}

// With the warning setting "bLTWarning" off, a value whose source is not calculated for its input
// (edited by hand since) is kept without a box, in a window session and without a user; the
// calculation's warning names it (exit status 4, 3 where a proof is not met as well). With the
// setting on, the window asks with the warning dialog and the host without a user writes its lines.
TEST_P(CPlugInModuleTest, WithTheImportWarningOffAValueKeptIsNamedByTheResultAlone)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheImportWarningOff*"))
        return;
    const std::string strKept = "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx' ist für ihre Eingabe "
                                "nicht berechnet: die Eingabe wurde nach der Berechnung geändert";
    const std::string strLines = "Die folgenden übernommenen Werte konnten nicht aktualisiert werden";
    for (const int bWarn : { 0, 1 }) {
        SCOPED_TRACE(bWarn ? "the warning on" : "the warning off");
        CTestFolder folder;
        const CString strSource = WriteCalculatedSource(module, folder, "Quelle.kvx");
        // Its sheet's value edited by hand since its calculation.
        const int hSource = NORVIK_OpenDoc(strSource);
        NORVIK_SetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hSource),
                                                                                           "input"),
                                                                     "vardef"),
                                               "entry"),
                         "value", 11.0);
        ASSERT_EQ(1, NORVIK_SaveDoc(hSource));
        NORVIK_CloseDoc(hSource);
        const CString strTarget = CopySample(module, folder, "Ziel.kvx", [](int hDoc) {
            WriteImportedValueSheet(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Quelle\\Q", "Quelle_Q",
                                    3.0, "kN", "Q");
        });
        const CString strTargetToo = CString(folder.Path("Ziel2.kvx").c_str());
        ASSERT_TRUE(CopyFileA(strTarget, strTargetToo, FALSE));
        CImportWarningSetting setting(bWarn);
        // The window: opened, calculated on the results tab, closed.
        int nDialogs = 0;
        {
            CMessageBoxRecorder boxes;
            {
                ModalHookScope hook([&](CDialog* pDlg) {
                    ++nDialogs;
                    pDlg->EndDialog(IDCANCEL);
                });
                CHostSession session(g_ProgDB);
                ASSERT_TRUE(session.Open(strTarget));
                session.GetFrame().SetForegroundWindow();
                session.PumpUntilIdle();
                const HWND hTabs = FindChildOfClass(session.GetInputDlg()->m_hWnd, "SysTabControl32");
                ASSERT_NE(nullptr, hTabs);
                ClickTab(hTabs, static_cast<int>(::SendMessageA(hTabs, TCM_GETITEMCOUNT, 0, 0)) - 1);
                ASSERT_TRUE(session.Close(TRUE));
            }
            EXPECT_EQ(bWarn, nDialogs) << "the warning dialog";
            EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0];
        }
        EXPECT_EQ(3.0, FirstSheetValue(strTarget).second) << "the value kept";
        const int hDoc = NORVIK_OpenDoc(strTarget);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        EXPECT_EQ(1, NORVIK_GetInt(hResult, "warnung"));
        EXPECT_NE(std::string::npos, std::string(NORVIK_GetString(hResult, "message")).find(strKept))
            << NORVIK_GetString(hResult, "message");
        NORVIK_CloseDoc(hDoc);
        // Without a user.
        std::string output;
        const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strTargetToo) + "\"",
                                               &output);
        EXPECT_TRUE(dwExit == 3u || dwExit == 4u) << output;
        EXPECT_NE(std::string::npos, output.find(strKept)) << output;
        EXPECT_EQ(bWarn != 0, output.find(strLines) != std::string::npos) << output;
        EXPECT_EQ(3.0, FirstSheetValue(strTargetToo).second) << "the value kept";
    }
}

// The host started in another folder than the position's (as from the shell): the value import
// lists the positions beside the position, where its imported values are read from, not those of
// the current folder, and a value chosen there is taken, by the dialog and by the calculations
// after it.
TEST_P(CPlugInModuleTest, TheValueImportListsThePositionsBesideThePosition)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.TheValueImportListsThePositions*"))
        return;
    CTestFolder folder;
    folder.MakeFolder("Projekt");
    folder.MakeFolder("Anderswo");
    WriteCalculatedSource(module, folder, "Projekt\\Quelle.kvx");
    CopySample(module, folder, "Anderswo\\Fremd.kvx", [](int) {});
    const CString strTarget = CopySample(module, folder, "Projekt\\Ziel.kvx", [](int) {});
    CCurrentDirGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path("Anderswo").c_str()));
    std::string strListed;
    std::string strTree;
    int nDialogs = 0;
    CMessageBoxRecorder boxes;
    {
        ModalHookScope hook([&](CDialog* pDlg) {
            ++nDialogs;
            bool bChosen = false;
            // Whatever fails on the way, the dialog ends: Cancel where nothing was chosen.
            [&] {
                const HWND hList = FindChildOfClass(pDlg->m_hWnd, "SysListView32");
                const HWND hTree = FindChildOfClass(pDlg->m_hWnd, "SysTreeView32");
                ASSERT_NE(nullptr, hList);
                ASSERT_NE(nullptr, hTree);
                int nSource = -1;
                const int nItems = static_cast<int>(::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
                for (int i = 0; i < nItems; ++i) {
                    strListed += ListViewItemText(hList, i) + "\n";
                    if (ListViewItemText(hList, i) == "Quelle")
                        nSource = i;
                }
                ASSERT_GE(nSource, 0) << strListed;
                // The source clicked as the user does, and its sheet's value double-clicked.
                RECT rc = { LVIR_LABEL, 0, 0, 0 };
                ::SendMessageA(hList, LVM_GETITEMRECT, static_cast<WPARAM>(nSource), reinterpret_cast<LPARAM>(&rc));
                CMessageDriver::Click(hList, rc.left + 4, (rc.top + rc.bottom) / 2);
                strTree = TreeItemTexts(hTree);
                HTREEITEM hValue = NULL;
                for (HTREEITEM h = TreeView_GetRoot(hTree); h != NULL && hValue == NULL; h = TreeView_GetNextSibling(hTree, h)) {
                    if (TreeViewItemText(hTree, h).find("Q [kN] =") == 0)
                        hValue = h;
                }
                ASSERT_NE(nullptr, hValue) << strTree;
                ASSERT_TRUE(CMessageDriver::ClickTreeItem(hTree, hValue));
                RECT rcItem = {};
                TreeView_GetItemRect(hTree, hValue, &rcItem, TRUE);
                CMessageDriver::DoubleClick(hTree, rcItem.left + 4, (rcItem.top + rcItem.bottom) / 2);
                bChosen = true;
            }();
            EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, (std::string(module.pszName) + "-importval-beside.png").c_str(), true));
            if (bChosen)
                ::SendMessageA(pDlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(pDlg->m_hWnd, IDOK)));
            else
                pDlg->EndDialog(IDCANCEL);
        });
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strTarget));
        session.GetFrame().SetForegroundWindow();
        session.PumpUntilIdle();
        // The loads' page and its button "Wertübernahme".
        const HWND hInput = session.GetInputDlg()->m_hWnd;
        const HWND hTabs = FindChildOfClass(hInput, "SysTabControl32");
        ASSERT_NE(nullptr, hTabs);
        HWND hButton = NULL;
        const int nTabs = static_cast<int>(::SendMessageA(hTabs, TCM_GETITEMCOUNT, 0, 0));
        for (int nTab = 0; nTab < nTabs && hButton == NULL; ++nTab) {
            ClickTab(hTabs, nTab);
            hButton = FindChildWhere(hInput, [](HWND h) { return ::GetDlgCtrlID(h) == kImportButton && ::IsWindowVisible(h); });
        }
        ASSERT_NE(nullptr, hButton);
        ::SendMessageA(::GetParent(hButton), WM_COMMAND, MAKEWPARAM(kImportButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(hButton));
        session.PumpUntilIdle();
        ASSERT_TRUE(session.Close(TRUE));
    }
    EXPECT_EQ(1, nDialogs);
    EXPECT_EQ("Quelle\nZiel\n", strListed) << "the positions beside the position, not those of the current folder";
    EXPECT_NE(std::string::npos, strTree.find("Q [kN] =")) << strTree;
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0];
    const std::pair<std::string, double> taken = FirstSheetValue(strTarget);
    EXPECT_EQ("Quelle\\Q", taken.first);
    EXPECT_EQ(10.0, taken.second);
    // Calculated again without a window, from still another folder: the value is read from
    // beside the position, and nothing is kept.
    std::string output;
    EXPECT_NE(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strTarget) + "\"", &output))
        << output;
    EXPECT_EQ(std::string::npos, output.find("Quelle.kvx")) << output;
    EXPECT_EQ(10.0, FirstSheetValue(strTarget).second);
}
