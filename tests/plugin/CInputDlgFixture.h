#pragma once

#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <norvik.h>

#include "CInPlaceList.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CommandDoc.h"
#include "CTRXGridCtrl.h"
#include "CRegSettings.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "PlugInTestSupport.h"
#include "ShowRtfTip.h"

// The tip files the dialogs sent since the last clear.
inline std::vector<std::string>& RecordedTips()
{
    static std::vector<std::string> tips;
    return tips;
}

// Opens the list of the grid's combo cell, chooses the item and confirms it, as a user does.
inline void ChooseInComboCell(CTRXGridCtrl& grid, int nRow, int nCol, int nItem)
{
    grid.GoToCell(nRow, nCol);
    ::SendMessageA(grid.m_hWnd, WM_KEYDOWN, VK_F2, 1);
    HWND hList = ::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr);
    ASSERT_NE(nullptr, hList);
    CInPlaceList* pList = dynamic_cast<CInPlaceList*>(CWnd::FromHandlePermanent(hList));
    ASSERT_NE(nullptr, pList);
    pList->SetCurSel(nItem);
    pList->ShowDropDown(FALSE);
    CMessageDriver::PumpUntilIdle();
    CMessageDriver::KeyPress(::GetFocus(), VK_RETURN);
    CMessageDriver::KeyPress(::GetFocus(), VK_ESCAPE);
    CMessageDriver::PumpUntilIdle();
}

// An integer option of the settings (section "") for the life of the object, then as before.
class CScopedOption
{
public:
    CScopedOption(const char* pszName, int nValue) : m_pszName(pszName)
    {
        g_RegSettings.GetInt("", pszName, &m_nBefore, 0);
        g_RegSettings.SetInt("", pszName, nValue);
    }
    ~CScopedOption() { g_RegSettings.SetInt("", m_pszName, m_nBefore); }
    CScopedOption(const CScopedOption&) = delete;
    CScopedOption& operator=(const CScopedOption&) = delete;

private:
    const char* m_pszName;
    int m_nBefore = 0;
};

// A copy of a shipped sample, opened, and a module's input dialog (TDlg, made by the module's
// entry TEntry as the host makes it) in a host window, given the document; tips are recorded.
// The helpers act as a user does: tab clicks, typing into grid cells, choosing in combo cells.
template <class TEntry, class TDlg>
class CInputDlgFixture
{
public:
    // The entry as the plug-in's export drives it.
    class CTestEntry : public TEntry
    {
    public:
        INT_PTR Send(const char* pszAction, const std::vector<std::pair<const char*, INT_PTR>>& params)
        {
            const int hCmd = CreateCommandDoc(pszAction, FALSE);
            for (const auto& p : params)
                AddCommandParam(hCmd, p.first, p.second);
            const INT_PTR nResult = this->Dispatch(hCmd);
            NORVIK_CloseDoc(hCmd);
            return nResult;
        }
    };

    // pszCalcMode: the calculation stand-in's "testCalcMode"; change edits the copy's "input".
    CInputDlgFixture(const char* pszSample, const char* pszCalcMode, const std::function<void(int hInput)>& change)
    {
        const CString strSample = InstalledProgDir() + "\\..\\Beispiele\\" + pszSample;
        m_strPath = m_folder.Path("Beispiel.kvx").c_str();
        CopyFileA(strSample, m_strPath, FALSE);
        m_hDoc = NORVIK_OpenDoc(m_strPath);
        NORVIK_SetInt(Root(), "testCalcCount", 0);
        if (pszCalcMode != NULL)
            NORVIK_SetString(Root(), "testCalcMode", pszCalcMode);
        if (change)
            change(NORVIK_FindFirstChild(Root(), "input"));
        RecordedTips().clear();
        m_previousTip = ShowRtfTipCallback;
        ShowRtfTipCallback = [](const char* pszTipFile) { RecordedTips().push_back(pszTipFile); };
        m_frame.CreateEx(0, "STATIC", "Kalvon", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 960, 640, NULL, 0);
        const INT_PTR nFrame = reinterpret_cast<INT_PTR>(&m_frame);
        m_pDlg = reinterpret_cast<TDlg*>(m_entry.Send("CreateInputDlg", { { "CWnd*", nFrame } }));
        EXPECT_NE(nullptr, m_pDlg);
        if (m_pDlg == NULL)
            return;
        CRect rect;
        m_frame.GetClientRect(&rect);
        m_pDlg->MoveWindow(&rect);
        m_pDlg->ShowWindow(SW_SHOW);
        m_frame.SetForegroundWindow();
        SetData();
        CMessageDriver::PumpUntilIdle();
    }
    ~CInputDlgFixture()
    {
        delete m_pDlg;
        ShowRtfTipCallback = m_previousTip;
        NORVIK_CloseDoc(m_hDoc);
        m_frame.DestroyWindow();
        CMessageDriver::PumpUntilIdle();
    }
    CInputDlgFixture(const CInputDlgFixture&) = delete;
    CInputDlgFixture& operator=(const CInputDlgFixture&) = delete;

    INT_PTR SetData() { return m_entry.Send("SetData", { { "CWnd*", Dlg() }, { "int", m_hDoc } }); }
    INT_PTR GetData() { return m_entry.Send("GetData", { { "CWnd*", Dlg() }, { "int", m_hDoc } }); }
    INT_PTR Dlg() const { return reinterpret_cast<INT_PTR>(static_cast<CWnd*>(m_pDlg)); }
    int Root() const { return NORVIK_GetRootElement(m_hDoc); }
    int Input(const char* pszName) const
    {
        return NORVIK_FindFirstChild(NORVIK_FindFirstChild(Root(), "input"), pszName);
    }
    int CalcCount() const { return NORVIK_GetInt(Root(), "testCalcCount"); }

    static void Press(UINT vk) { CMessageDriver::KeyPress(::GetFocus(), vk); }
    // A click on the tab, as the user makes it.
    void ClickTab(int nTab)
    {
        CRect rect;
        m_pDlg->m_tab.GetItemRect(nTab, &rect);
        CMessageDriver::Click(m_pDlg->m_tab.m_hWnd, rect.CenterPoint().x, rect.CenterPoint().y);
        CMessageDriver::PumpUntilIdle();
    }
    // The title of a tab as the user reads it.
    std::string TabTitle(int nTab) const
    {
        char szText[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof szText;
        m_pDlg->m_tab.GetItem(nTab, &item);
        return szText;
    }
    // A click on a control of a page, near its left edge (where a check box or radio is).
    static void ClickItem(CWnd& page, UINT nId)
    {
        CWnd* pItem = page.GetDlgItem(nId);
        CRect rect;
        pItem->GetClientRect(&rect);
        CMessageDriver::Click(pItem->m_hWnd, 6, rect.Height() / 2);
        CMessageDriver::PumpUntilIdle();
    }
    // Types the text into the cell and confirms it.
    static void Enter(CTRXGridCtrl& grid, int nRow, int nCol, const char* pszText)
    {
        grid.SetFocus();
        grid.GoToCell(nRow, nCol);
        CMessageDriver::TypeText(::GetFocus(), pszText);
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        CMessageDriver::PumpUntilIdle();
    }
    // Opens the combo cell's list, chooses the item and confirms it.
    static void Choose(CTRXGridCtrl& grid, int nRow, int nCol, int nItem)
    {
        grid.SetFocus();
        ChooseInComboCell(grid, nRow, nCol, nItem);
    }

    CMessageBoxRecorder m_boxes;
    CTestFolder m_folder;
    CString m_strPath;
    int m_hDoc = 0;
    CWnd m_frame;
    CTestEntry m_entry;
    TDlg* m_pDlg = NULL;
    TYPE_SHOWRTFTIP m_previousTip = NULL;
};

// Tab 0 is titled after the document editor setting: in a dialog made with it on, and in one
// loaded again after it was switched; the picture shows the dialog made with it on.
template <class TFixture>
void ExpectVarDefTabTitleFollowsTheSetting(const char* pszPicture)
{
    TFixture f;
    EXPECT_EQ("Vortexttabelle", f.TabTitle(0));
    {
        CScopedOption vexa("bVexa", 1);
        f.SetData();
        EXPECT_EQ("Vexa Vortext", f.TabTitle(0)) << "loaded again after the switch";
        TFixture opened;
        EXPECT_EQ("Vexa Vortext", opened.TabTitle(0)) << "made with the setting on";
        EXPECT_TRUE(CWindowPicture::SavePng(opened.m_pDlg->m_hWnd, pszPicture));
    }
    f.SetData();
    EXPECT_EQ("Vortexttabelle", f.TabTitle(0));
}
