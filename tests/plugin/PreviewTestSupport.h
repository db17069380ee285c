#pragma once

#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CMessageDriver.h"
#include "CPlugInInputDlg.h"
#include "CTestFolder.h"
#include "PlugInTestSupport.h"
#include "ShowRtfTip.h"
#include "vistrel.h"

// What the tests of a module's preview share: the input dialog's part recorded, and the calls
// and texts its controls show.

// The input dialog's part, recorded: what the preview asks of it. Owns the module data.
template <class TData>
class CInputDlgRecorder : public CWnd, public CPlugInInputDlg
{
public:
    CBaseData& GetPositionData() override { return m_data; }
    void RefillPages() override {}
    void ShowStartTab(int) override {}
    void RefillFirstPage() override {}
    void OnDataLinked() override {}
    void SavePages() override { m_log.push_back("save"); }
    int GetCurrentTab() override { return 0; }
    void ShowInputCell(int nTab, int nGridId, int nRow, int nColumn) override
    {
        m_log.push_back("cell " + std::to_string(nTab) + " " + std::to_string(nGridId) + " " +
                        std::to_string(nRow) + " " + std::to_string(nColumn));
    }

    TData m_data;
    std::vector<std::string> m_log;
};

// The call log of a recording graph control.
std::string GraphCalls(HWND hControl);
// A window of the id anywhere below the parent; NULL when there is none.
HWND FindDescendantById(HWND hParent, int nId);
// The text of the rich-text box of the result document.
std::string RichBoxText(HWND hBox);
// How often the part occurs in the text.
size_t CountOccurrences(const std::string& text, const std::string& part);
// Clicks the item of the result entry nId in the results page's tree, as a user does, and answers
// the calls the result graph received for it (or why there was no item to click).
std::string ClickResultEntry(HWND hTree, int nId, HWND hResultGraph);
// The texts of the tree's visible items whose text shows nothing but background on the screen,
// joined by commas; empty when every one is painted.
std::string UnpaintedTreeItems(HWND hTree);
// The share of the window's client area (its border left out) that shows something other than
// near white on the screen.
double PaintedShare(HWND hWnd);
// Whether the call log holds a number that is not finite ("nan", "inf", "-inf").
bool HasNonFiniteNumber(const std::string& calls);

// The tip files the preview sent since the last clear.
std::vector<std::string>& PreviewTips();

// A copy of the module's sample (in the installation's "Beispiele") in a test folder, read by
// the recorded input dialog's data; the module's preview (TPreview) made by its entry (TEntry)
// beside it in a host window. Tips are recorded.
template <class TEntry, class TData, class TPreview>
class CPreviewTest : public CPlugInTest
{
protected:
    class CTestEntry : public TEntry
    {
    public:
        using TEntry::CreatePreviewDlg;
    };

    void OpenSampleWithPreview(const char* pszSample)
    {
        ASSERT_TRUE(VistrelRegisterClasses());
        const int hSample = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + pszSample));
        ASSERT_NE(0, hSample);
        m_strPosition = m_folder.Path("pfahl.kvx").c_str();
        NORVIK_SaveDocAs(hSample, m_strPosition);
        NORVIK_CloseDoc(hSample);
        m_hDoc = NORVIK_OpenDoc(m_strPosition);
        ASSERT_NE(0, m_hDoc);
        m_input.m_data.m_hDoc = m_hDoc;
        m_input.m_data.ReadDocument(m_hDoc);

        ASSERT_TRUE(m_host.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                    CRect(0, 0, 760, 600), nullptr, 0));
        m_pfnOldTip = ShowRtfTipCallback;
        ShowRtfTipCallback = [](const char* pszTip) { PreviewTips().push_back(pszTip); };
        PreviewTips().clear();
        m_pPreview = reinterpret_cast<TPreview*>(m_entry.CreatePreviewDlg(&m_host, &m_input));
        ASSERT_NE(nullptr, m_pPreview);
        m_pPreview->MoveWindow(0, 0, 760, 600);
        CMessageDriver::PumpUntilIdle();
    }

    void TearDown() override
    {
        delete m_pPreview;
        ShowRtfTipCallback = m_pfnOldTip;
        m_host.DestroyWindow();
        if (m_hDoc != 0)
            NORVIK_CloseDoc(m_hDoc);
    }

    TData& Data() { return m_input.m_data; }

    CTestFolder m_folder;
    CString m_strPosition;
    int m_hDoc = 0;
    CInputDlgRecorder<TData> m_input;
    CWnd m_host;
    CTestEntry m_entry;
    TPreview* m_pPreview = nullptr;
    TYPE_SHOWRTFTIP m_pfnOldTip = nullptr;
};
