// The README's picture of the axially loaded pile: the sample as shipped, opened in the host's
// window on the geometry page it starts on, with the 2D sketch beside it. The page shows the
// sample's own values; scripts/readme-pictures.sh copies the picture into docs/.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include <norvik.h>

#include "CHostSession.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CPelkDlg.h"
#include "CPlugInInputDlg.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "PlugInTestSupport.h"

namespace
{
class PelkReadmePictureTest : public CPlugInTest
{
};

// A length of the sample's geometry as the geometry grids show it ("10.000 m").
std::string SampleLength(const CString& strSample, const char* pszName)
{
    const int hDoc = NORVIK_OpenDoc(strSample);
    const int hGeom = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "geom");
    char szText[64];
    std::snprintf(szText, sizeof szText, "%.3f m", NORVIK_GetDouble(hGeom, pszName));
    NORVIK_CloseDoc(hDoc);
    return szText;
}
}

TEST_F(PelkReadmePictureTest, TheShippedSampleInTheHostsWindow)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkReadmePictureTest.*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strSample = InstalledProgDir() + "\\..\\Beispiele\\Pelk-Beispiel.kvx";
    const CString strPath = folder.Path("Pelk-Beispiel.kvx").c_str();
    ASSERT_TRUE(CopyFileA(strSample, strPath, FALSE));
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        CProgDB::CProgEntry* pEntry = session.GetEntry();
        const CMessageDriver::PreTranslate previous = CMessageDriver::SetPreTranslate(
            [pEntry](MSG* pMsg) { return pEntry->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE; });
        session.GetFrame().SetForegroundWindow();
        CMessageDriver::PumpUntilIdle();
        CPelkDlg* pDlg = static_cast<CPelkDlg*>(session.GetInputDlg());
        ASSERT_NE(nullptr, pDlg);
        EXPECT_EQ(2, pDlg->GetCurrentTab()) << "a loaded position starts on the geometry";
        EXPECT_EQ(SampleLength(strSample, "durchmesser"), std::string(pDlg->m_geom.m_grid01.GetItemText(2, 3)));
        EXPECT_EQ(SampleLength(strSample, "laenge"), std::string(pDlg->m_geom.m_grid02.GetItemText(1, 3)));
        EXPECT_EQ("Bohrpfahl P1, axial belastet", WindowText(session.GetFrame().GetDescriptionField()));
        ASSERT_NE(nullptr, session.GetPreviewDlg());
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd, "readme-pelk-host-window.png"));
        CMessageDriver::SetPreTranslate(previous);
        session.Close(FALSE);
    }
    // Shown as shipped: the session did not change the sample's copy.
    EXPECT_TRUE(CTestFolder::ReadFile(std::string(strSample)) == CTestFolder::ReadFile(std::string(strPath)));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}
