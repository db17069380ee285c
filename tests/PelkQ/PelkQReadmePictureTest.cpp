// The README's pictures of the laterally loaded pile: the sample as shipped, opened in the host's
// window on the soil page with the 2D sketch beside it, and with the setting "bVexa" on the
// document editor's first tab. The pages show the sample's own values; scripts/readme-pictures.sh
// copies the pictures into docs/.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include <norvik.h>

#include "CHostSession.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CPelkQDlg.h"
#include "CPelkQPreviewDlg.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "PelkQResource.h"
#include "PlugInTestSupport.h"

namespace
{
class PelkQReadmePictureTest : public CPlugInTest
{
};

// The shipped sample's soil layer thicknesses as the soil grid shows them ("3.000 m").
std::vector<std::string> SampleThicknesses(const CString& strSample)
{
    // The expected texts come from the sample file itself, read through NORVIK rather than the
    // plug-in: each "bomegruppe" under input/bome gives its "d" with three decimals and " m", so d
    // = 3 becomes "3.000 m", in document order.
    std::vector<std::string> thicknesses;
    const int hDoc = NORVIK_OpenDoc(strSample);
    const int hBome = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "bome");
    for (int h = NORVIK_FindFirstChild(hBome, "bomegruppe"); h != 0; h = NORVIK_FindNextChild(h, "bomegruppe")) {
        char szText[64];
        std::snprintf(szText, sizeof szText, "%.3f m", NORVIK_GetDouble(h, "d"));
        thicknesses.push_back(szText);
    }
    NORVIK_CloseDoc(hDoc);
    return thicknesses;
}

// The sample opened in the host's window, the plug-in seeing every message first.
class CSampleSession
{
public:
    // If Open fails, m_bOpen stays false and no hook is installed, but the destructor still calls
    // Close(FALSE).
    explicit CSampleSession(const CString& strPath) : m_session(g_ProgDB)
    {
        m_bOpen = m_session.Open(strPath) != FALSE;
        if (!m_bOpen)
            return;
        CProgDB::CProgEntry* pEntry = m_session.GetEntry();
        // Routes each pumped message to the plug-in's PreTranslateMessage first. The previous hook
        // is kept so that the destructor can restore it. The lambda holds the entry pointer, so
        // the entry must live as long as the session.
        m_previous = CMessageDriver::SetPreTranslate(
            [pEntry](MSG* pMsg) { return pEntry->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE; });
        // Brings the frame to the front and pumps until idle, so queries and pictures see a
        // settled window.
        m_session.GetFrame().SetForegroundWindow();
        CMessageDriver::PumpUntilIdle();
    }
    ~CSampleSession()
    {
        // Restores the hook before closing, and only if this session installed it.
        if (m_bOpen)
            CMessageDriver::SetPreTranslate(m_previous);
        m_session.Close(FALSE);
    }
    // A copy would restore the hook and close the session a second time.
    CSampleSession(const CSampleSession&) = delete;
    CSampleSession& operator=(const CSampleSession&) = delete;

    CPelkQDlg* Dlg() { return static_cast<CPelkQDlg*>(m_session.GetInputDlg()); }
    void ClickTab(int nTab)
    {
        ::ClickTab(::GetDlgItem(Dlg()->m_hWnd, IDC_PELKQ_TAB), nTab);
        CMessageDriver::PumpUntilIdle();
    }

    CHostSession m_session;
    bool m_bOpen = false;
    CMessageDriver::PreTranslate m_previous;
};
}

TEST_F(PelkQReadmePictureTest, TheShippedSampleInTheHostsWindow)
{
    // Outside the installation copy, the test reruns itself there and passes only if that run
    // exits with 0. The sample's path is relative to the installed program directory.
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQReadmePictureTest.*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strSample = InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx";
    // The sessions work on a copy, so the shipped sample stays untouched; the final comparison
    // checks the copy against it.
    const CString strPath = folder.Path("PelkQ-Beispiel.kvx").c_str();
    ASSERT_TRUE(CopyFileA(strSample, strPath, FALSE));
    const std::vector<std::string> thicknesses = SampleThicknesses(strSample);
    ASSERT_EQ(3u, thicknesses.size());
    {
        // Each session lives in its own block, so it closes before the next opens and before the
        // files are compared.
        CSampleSession s(strPath);
        ASSERT_TRUE(s.m_bOpen);
        s.ClickTab(CPelkQDlg::TabBome);
        ASSERT_EQ(CPelkQDlg::TabBome, s.Dlg()->GetCurrentTab());
        CTRXGridCtrl& bome = s.Dlg()->m_bome.m_grid;
        for (size_t i = 0; i < thicknesses.size(); ++i) {
            SCOPED_TRACE(i);
            // Grid row i + 1, column 3 must show layer i's thickness.
            EXPECT_EQ(thicknesses[i], std::string(bome.GetItemText(static_cast<int>(i) + 1, 3)));
        }
        EXPECT_EQ("Bohrpfahl P1, horizontal belastet", WindowText(s.m_session.GetFrame().GetDescriptionField()));
        ASSERT_NE(nullptr, s.m_session.GetPreviewDlg());
        // Takes the first tab control among the preview's children.
        const HWND hPreviewTabs = ::FindWindowExA(s.m_session.GetPreviewDlg()->m_hWnd, NULL, WC_TABCONTROLA, NULL);
        EXPECT_EQ(CPelkQPreviewDlg::PAGE_2D, TabCtrl_GetCurSel(hPreviewTabs)) << "the 2D sketch beside the input";
        EXPECT_NE(-1, s.m_session.GetFrame().GetTipText().Find("Bodenmechanik")) << "the soil page's tip below";
        EXPECT_TRUE(CWindowPicture::SavePng(s.m_session.GetFrame().m_hWnd, "readme-pelkq-host-window.png"));
    }
    {
        // Declared before the session, so the option is still set while the session closes.
        CScopedOption vexa("bVexa", 1);
        CSampleSession s(strPath);
        ASSERT_TRUE(s.m_bOpen);
        s.ClickTab(0);
        ASSERT_EQ(0, s.Dlg()->GetCurrentTab());
        const HWND hTabs = ::GetDlgItem(s.Dlg()->m_hWnd, IDC_PELKQ_TAB);
        // Reads the first tab's caption into a 64-byte buffer through TCM_GETITEMA.
        char szTitle[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szTitle;
        item.cchTextMax = sizeof szTitle;
        ::SendMessageA(hTabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ("Vexa Vortext", szTitle);
        EXPECT_NE(nullptr, FindChildOfClass(s.Dlg()->m_hWnd, "RICHEDIT", true)) << "the document editor";
        EXPECT_TRUE(CWindowPicture::SavePng(s.m_session.GetFrame().m_hWnd, "readme-pelkq-host-editor.png"));
    }
    // Shown as shipped: neither session changed the sample's copy.
    EXPECT_TRUE(CTestFolder::ReadFile(std::string(strSample)) == CTestFolder::ReadFile(std::string(strPath)));
    // Neither session may have raised a message box.
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}
