// A window session of the host stand-in with DlgPelk.dll: the sample opened in the host's frame
// with the input dialog and the preview beside it, a value typed through the dialog's own jump to
// its cell (its dimension highlighted in the 2D sketch), a pick in the sketch going to its cell,
// the results entered, and the position saved through "GetData".
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <string>

#include <norvik.h>

#include "CCommonResultsDlg.h"
#include "CHostSession.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CPelkBomeGrid.h"
#include "CPelkLastGrid01.h"
#include "CPelkDlg.h"
#include "CPilePreview.h"
#include "CPlugInInputDlg.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "CWindowStack.h"
#include "PelkResource.h"
#include "PilePreviewResource.h"
#include "PlugInTestSupport.h"
#include "PreviewTestSupport.h"
#include "vistrel.h"

namespace
{
void Press(UINT vk)
{
    CMessageDriver::KeyPress(::GetFocus(), vk);
}

class PelkHostSessionTest : public CPlugInTest
{
};
}

TEST_F(PelkHostSessionTest, ThePositionOpensInTheHostsWindowIsCalculatedAndSaved)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkHostSessionTest.*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = folder.Path("Beispiel.kvx").c_str();
    {
        const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\Pelk-Beispiel.kvx");
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
        NORVIK_SaveDocAs(hDoc, strPath);
        NORVIK_CloseDoc(hDoc);
    }
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        session.GetFrame().SetForegroundWindow();
        CMessageDriver::PumpUntilIdle();
        ASSERT_NE(nullptr, session.GetInputDlg());
        CPlugInInputDlg* pInput = dynamic_cast<CPlugInInputDlg*>(session.GetInputDlg());
        ASSERT_NE(nullptr, pInput);
        EXPECT_EQ(2, pInput->GetCurrentTab()) << "a loaded position starts on the geometry";

        // The preview beside the input dialog, in the host's frame, on its 2D page.
        ASSERT_NE(nullptr, session.GetPreviewDlg());
        const HWND hPreview = session.GetPreviewDlg()->m_hWnd;
        EXPECT_EQ(session.GetFrame().m_hWnd, ::GetParent(hPreview));
        RECT rcInput = {};
        RECT rcPreview = {};
        ::GetWindowRect(session.GetInputDlg()->m_hWnd, &rcInput);
        ::GetWindowRect(hPreview, &rcPreview);
        EXPECT_LE(rcInput.right, rcPreview.left + 1);
        const HWND hGraph = FindDescendantById(hPreview, IDC_PILE_PREVIEW_GRAPH2D);
        ASSERT_NE(nullptr, hGraph);
        ASSERT_TRUE(::IsWindowVisible(hGraph));

        // A pick on the first layer's dimension goes to its row on the soil page.
        CPelkData& data = static_cast<CPelkDlg*>(session.GetInputDlg())->m_data;
        PelkDraftData draft;
        data.ComputeDraftData(draft);
        PelkDraftGeometry g;
        data.ComputeDraftGeometry(g, draft);
        ASSERT_FALSE(draft.layerBottoms.empty());
        POINT pt = {};
        ASSERT_TRUE(VistrelWorldToClient(hGraph, g.soilTopRight.x + draft.dimSpacing - 0.001,
                                         -0.01 - draft.layerBottoms[0] / 2.0, &pt));
        CMessageDriver::Click(hGraph, pt.x, pt.y);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(3, pInput->GetCurrentTab());
        const HWND hSoilGrid = FindDescendantById(session.GetInputDlg()->m_hWnd, IDC_BOME_GRID);
        EXPECT_EQ(hSoilGrid, ::GetFocus());

        // The soil kind opens its list at a click, on the cell's text and again on its arrow;
        // the kind chosen from it is the layer's.
        CPelkBomeGrid& soil = static_cast<CPelkDlg*>(session.GetInputDlg())->m_bome.m_grid;
        ASSERT_FALSE(data.m_bome.empty());
        const int nKind = data.m_bome[0].art;
        for (int nStep : { 1, -1 }) {
            CRect rcKind;
            soil.GetCellRect(1, CPelkBomeGrid::ColKind, rcKind);
            const int x = nStep > 0 ? rcKind.left + 6 : rcKind.right - ::GetSystemMetrics(SM_CXVSCROLL) / 2;
            CMessageDriver::Click(soil.m_hWnd, x, rcKind.CenterPoint().y);
            const HWND hList = ::FindWindowExA(soil.m_hWnd, NULL, "ComboBox", NULL);
            ASSERT_NE(nullptr, hList) << "no list after the click " << nStep;
            EXPECT_TRUE(::SendMessageA(hList, CB_GETDROPPEDSTATE, 0, 0)) << "the list is open " << nStep;
            // In front of the frame, where the user sees it.
            const HWND hDrop = CWindowStack::ListOf(hList);
            EXPECT_TRUE(CWindowStack::IsAbove(hDrop, session.GetFrame().m_hWnd)) << nStep;
            EXPECT_GT(CWindowPicture::ShareShownOnScreen(hDrop), 0.95) << "the screen shows the list " << nStep;
            if (nStep > 0) {
                EXPECT_TRUE(CWindowPicture::SaveScreenPng(session.GetInputDlg()->m_hWnd, "pelk-host-soil-kind-list.png"));
            }
            Press(nStep > 0 ? VK_DOWN : VK_UP);
            Press(VK_RETURN);
            EXPECT_EQ(nKind + (nStep > 0 ? 1 : 0), data.m_bome[0].art);
        }

        // The length, typed where the dialog's jump puts the focus; the geometry page highlights
        // the length's dimension in the sketch.
        VistrelClearCalls(hGraph);
        pInput->ShowInputCell(2, IDC_GEOM_GRID02, 1, 3);
        CMessageDriver::PumpUntilIdle();
        EXPECT_NE(std::string::npos, GraphCalls(hGraph).find("SetObjectColor(1,"));
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd, "pelk-host-window.png"));
        CMessageDriver::TypeText(::GetFocus(), "12");
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        // The results tab calculates.
        const HWND hTabs = ::GetDlgItem(session.GetInputDlg()->m_hWnd, IDC_PELK_TAB);
        RECT rect = {};
        ::SendMessageA(hTabs, TCM_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&rect));
        CMessageDriver::Click(hTabs, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(5, pInput->GetCurrentTab());

        // Each proof chosen in the results tree is drawn on the preview's "Ergebnis Ausgabe".
        CCommonResultsDlg& results = static_cast<CPelkDlg*>(session.GetInputDlg())->m_results;
        EXPECT_EQ(2u, results.m_tree.GetCount()) << "the sample's compression and serviceability";
        EXPECT_EQ("", UnpaintedTreeItems(results.m_tree.m_hWnd)) << "every item shows before any is clicked";
        EXPECT_TRUE(CWindowPicture::SavePng(results.m_hWnd, "pelk-host-results-page.png"));
        const HWND hResultGraph = FindDescendantById(hPreview, IDC_PILE_PREVIEW_RESULT_GRAPH);
        ASSERT_NE(nullptr, hResultGraph);
        EXPECT_TRUE(::IsWindowVisible(hResultGraph)) << "the preview shows the result sketch";
        const struct
        {
            int nId;
            const char* pszTitle;
        } proofs[] = { { CPelkData::RESULT_SERVICEABILITY, "Gebrauchstauglichkeit" },
                       { CPelkData::RESULT_COMPRESSION, "Druck" } };
        for (const auto& proof : proofs) {
            const std::string calls = ClickResultEntry(results.m_tree.m_hWnd, proof.nId, hResultGraph);
            EXPECT_NE(std::string::npos, calls.find(std::string("SetTitle(\"") + proof.pszTitle + "\"")) << calls;
            EXPECT_NE(std::string::npos, calls.find("Ausnutzung")) << proof.pszTitle;
            EXPECT_EQ(std::string::npos, calls.find("liegen keine")) << proof.pszTitle;
            CMessageDriver::PumpUntilIdle();
            EXPECT_GT(PaintedShare(hResultGraph), 0.01) << "the bars show on the screen: " << proof.pszTitle;
        }
        EXPECT_TRUE(CWindowPicture::SavePng(hPreview, "pelk-host-result-sketch.png"));

        // The result document's page: "bearbeiten" and "drucken" beside the tabs, within the
        // preview the host gives.
        const HWND hPreviewTabs = FindDescendantById(hPreview, IDC_PILE_PREVIEW_TAB);
        RECT rcTab = {};
        ::SendMessageA(hPreviewTabs, TCM_GETITEMRECT, CPilePreview::PAGE_OUTPUT, reinterpret_cast<LPARAM>(&rcTab));
        CMessageDriver::Click(hPreviewTabs, (rcTab.left + rcTab.right) / 2, (rcTab.top + rcTab.bottom) / 2);
        RECT rcLastTab = {};
        ::SendMessageA(hPreviewTabs, TCM_GETITEMRECT, CPilePreview::PAGE_COUNT - 1, reinterpret_cast<LPARAM>(&rcLastTab));
        ::MapWindowPoints(hPreviewTabs, NULL, reinterpret_cast<POINT*>(&rcLastTab), 2);
        RECT rcShown = {};
        ::GetWindowRect(hPreview, &rcShown);
        for (int nId : { IDC_PILE_PREVIEW_EDIT, IDC_PILE_PREVIEW_PRINT }) {
            const HWND hButton = FindDescendantById(hPreview, nId);
            RECT rcButton = {};
            ::GetWindowRect(hButton, &rcButton);
            EXPECT_TRUE(::IsWindowVisible(hButton)) << nId;
            EXPECT_GE(rcButton.left, rcLastTab.right) << nId << " beside the tabs";
            EXPECT_LE(rcButton.right, rcShown.right) << nId << " within the preview";
        }
        EXPECT_TRUE(CWindowPicture::SavePng(hPreview, "pelk-host-output-page.png"));

        // The loads page: each load's description fits its column.
        CPelkLastGrid01& loads = static_cast<CPelkDlg*>(session.GetInputDlg())->m_last.m_gridLoads;
        pInput->ShowInputCell(4, 0, 0, 0);
        CMessageDriver::PumpUntilIdle();
        CClientDC dc(&loads);
        CFont* pOld = dc.SelectObject(loads.GetFont());
        for (int r = 1; r < loads.GetRowCount(); ++r) {
            const CString strText = loads.GetItemText(r, 2);
            EXPECT_LE(dc.GetTextExtent(strText).cx + 6, static_cast<int>(loads.GetColumnWidth(2))) << strText;
        }
        dc.SelectObject(pOld);
        EXPECT_TRUE(CWindowPicture::SavePng(static_cast<CPelkDlg*>(session.GetInputDlg())->m_last.m_hWnd,
                                            "pelk-host-loads-page.png"));
        ASSERT_TRUE(session.Close(TRUE));
    }
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    EXPECT_EQ(1, NORVIK_GetInt(hRoot, "testCalcCount"));
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    EXPECT_EQ(12.0, NORVIK_GetDouble(NORVIK_FindFirstChild(hInput, "geom"), "laenge"));
    EXPECT_EQ(2.0, NORVIK_GetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe"), "d"));
    EXPECT_NE(0, NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "result"), "druck"));
    NORVIK_CloseDoc(hDoc);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}
