// Imported values of the variable sheet whose source position is gone, opened in the host's
// window: the plug-in asks with its warning dialog whether to drop the references. Every
// module's test program runs it with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <string>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CHostSession.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CVarDef.h"
#include "CWindowPicture.h"
#include "HostRun.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"

namespace
{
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
