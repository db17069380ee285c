// The control page and the output control on real windows.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CShownWindowDriver.h"
#include "CWindowPicture.h"
#include "CPelkQSteuAusgabesteuerungDlg.h"
#include "CPelkQSteuDlg.h"
#include "PelkQPageHost.h"
#include "PlugInTestSupport.h"

namespace
{
// Str turns the CString caption into a std::string, so it compares directly with the expected
// literals.
std::string ItemText(CWnd& page, int nId)
{
    CString str;
    page.GetDlgItemText(nId, str);
    return Str(str);
}

// The click lands 4 pixels in from the left edge at mid-height, the place where a radio button or
// check box draws its box.
void Click(CWnd& page, int nId)
{
    CWnd* pItem = page.GetDlgItem(nId);
    CRect rect;
    pItem->GetClientRect(&rect);
    CMessageDriver::Click(pItem->m_hWnd, 4, rect.Height() / 2);
}
}

class CPelkQSteuDlgTest : public CPlugInTest
{
};

TEST_F(CPelkQSteuDlgTest, TheStandardSetsCodesCaptionsPictureAndAnnex)
{
    // Standards that do not know the position's grades name them in a message.
    CMessageBoxRecorder boxes;
    // Code 0 is the one the EC radio stands for (see the cases below); showing the page also
    // writes load case code 3.
    CCountingPelkQData data;
    data.m_nNorm = 0;
    CPelkQPageHost host;
    CPelkQSteuDlg page;
    page.SetData(&data);
    ASSERT_TRUE(host.Show(page, CPelkQSteuDlg::IDD));
    EXPECT_EQ(3, data.m_nLkNorm) << "showing the page saves it";
    EXPECT_TRUE(page.GetDlgItem(IDC_STEU_PICTURE_EC)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_STEU_NORM_SIA)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_STEU_ANNEX)->IsWindowEnabled());

    // Each row is one standard's radio button with the code and load case code it stores, its only
    // visible picture, the situation texts it sets and whether it enables the annex. For example,
    // EC NA stores 30 and 3 and enables the annex.
    const struct
    {
        int nRadio;
        int nNorm;
        int nLkNorm;
        int nPicture;
        const char* pszGroup;
        const char* pszFirst;
        bool bAnnex;
    } cases[] = {
        { IDC_STEU_NORM_DIN, 1, 0, IDC_STEU_PICTURE_DIN, "Einwirkungsart", "(LF1) Ständig/vorübergeh.", false },
        { IDC_STEU_NORM_ECNA, 30, 3, IDC_STEU_PICTURE_ECNA, "Bemessungssituation", "(BS-P) Ständig/vorübergeh.", true },
        { IDC_STEU_NORM_EC, 0, 3, IDC_STEU_PICTURE_EC, "Bemessungssituation", "(BS-P) Ständig/vorübergeh.", false },
    };
    // DIN comes first, so every click changes the standard; EC last brings the page back to its
    // starting state.
    for (const auto& c : cases) {
        Click(page, c.nRadio);
        EXPECT_EQ(c.nNorm, data.m_nNorm);
        EXPECT_EQ(c.nLkNorm, data.m_nLkNorm);
        for (int nPicture : { IDC_STEU_PICTURE_DIN, IDC_STEU_PICTURE_EC, IDC_STEU_PICTURE_SIA, IDC_STEU_PICTURE_ECNA })
            EXPECT_EQ(nPicture == c.nPicture, page.GetDlgItem(nPicture)->IsWindowVisible() != FALSE) << c.nNorm;
        EXPECT_EQ(c.pszGroup, ItemText(page, IDC_STEU_SITUATION_GROUP));
        EXPECT_EQ(c.pszFirst, ItemText(page, IDC_STEU_SITUATION_1));
        EXPECT_EQ(c.bAnnex, page.GetDlgItem(IDC_STEU_ANNEX)->IsWindowEnabled() != FALSE);
    }

    // The second situation is stored as lastfall 1 as soon as it is clicked.
    Click(page, IDC_STEU_SITUATION_2);
    EXPECT_EQ(1, data.m_view.lastfall);
    Click(page, IDC_STEU_LKMANUELL);
    // The manual load case box reaches the data only through this save, unlike the radios above,
    // which write when clicked.
    page.UpdateData(TRUE);
    EXPECT_EQ(1, data.m_steu.lkmanuell);

    // A standard the page does not know shows the first and becomes it on the next save.
    data.m_nNorm = 7;
    // Loading code 7 checks the EC radio, and the next check expects m_nNorm back at 0 straight
    // away, without a save.
    page.UpdateData(FALSE);
    EXPECT_EQ(BST_CHECKED, page.IsDlgButtonChecked(IDC_STEU_NORM_EC));
    EXPECT_EQ(0, data.m_nNorm);
}

// Loading the page (shown, refreshed after "SetData", filled again) marks nothing: a session
// that changes nothing leaves the input's fingerprint as the calculation stored it. Choosing a
// code marks the input to be calculated again.
TEST_F(CPelkQSteuDlgTest, LoadingThePageKeepsTheInputsFingerprintAndChoosingACodeClearsIt)
{
    CMessageBoxRecorder boxes;
    CCountingPelkQData data;
    data.m_nNorm = 0;
    data.m_nLkNorm = 3;
    // A fresh document gets an "info" element with a 16-byte fingerprint; the aggregate
    // initialiser sets 4 bytes and zero-fills the other 12.
    data.m_hDoc = NORVIK_CreateDoc("");
    const int hInfo = NORVIK_AddChildElement(NORVIK_GetRootElement(data.m_hDoc), "info");
    const BYTE calculated[16] = { 7, 1, 2, 3 };
    NORVIK_SetBinData(hInfo, "input_fingerprint", 16, calculated, 1);
    // Reads the 16 stored bytes back as a std::string, so embedded zero bytes still compare byte
    // for byte.
    const auto stored = [&]() {
        BYTE bytes[16] = {};
        NORVIK_GetBinDataN(hInfo, "input_fingerprint", bytes, 16);
        return std::string(reinterpret_cast<const char*>(bytes), 16);
    };
    const std::string strCalculated(reinterpret_cast<const char*>(calculated), 16);
    CPelkQPageHost host;
    CPelkQSteuDlg page;
    page.SetData(&data);
    ASSERT_TRUE(host.Show(page, CPelkQSteuDlg::IDD));
    EXPECT_EQ(strCalculated, stored()) << "shown";
    page.RefreshState();
    EXPECT_EQ(strCalculated, stored()) << "refreshed";
    page.UpdateData(FALSE);
    page.UpdateData(TRUE);
    EXPECT_EQ(strCalculated, stored()) << "filled and saved";
    Click(page, IDC_STEU_NORM_DIN);
    // Choosing a code leaves the fingerprint as 16 zero bytes.
    EXPECT_EQ(std::string(16, '\0'), stored()) << "a code chosen";
    NORVIK_CloseDoc(data.m_hDoc);
    // Setting the handle to 0 after closing means the data holds no handle to a closed document.
    data.m_hDoc = 0;
}

namespace
{
// Runs the output control on the data; user acts once it is shown.
INT_PTR RunOutputControl(CPelkQData& data, const std::function<void(CPelkQSteuAusgabesteuerungDlg&)>& user)
{
    // The cast holds because dlg is the only dialog run modally while this hook is in place.
    ModalHookScope hook([&](CDialog* pDlg) { user(*static_cast<CPelkQSteuAusgabesteuerungDlg*>(pDlg)); });
    CPelkQSteuAusgabesteuerungDlg dlg;
    dlg.SetData(&data);
    // The result is the ID that the user callback passes to Finish, IDOK or IDCANCEL.
    return dlg.DoModal();
}

void ChoosePreset(CPelkQSteuAusgabesteuerungDlg& dlg, int nIndex)
{
    CComboBox* pCombo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_AUSGABE_PRESET));
    pCombo->SetCurSel(nIndex);
    // SetCurSel sends no CBN_SELCHANGE, so the notification is sent by hand, with the combo's
    // handle, as the control itself would send it. Pumping then lets any follow-up messages run
    // before the caller checks the grids.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AUSGABE_PRESET, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pCombo->m_hWnd));
    CMessageDriver::PumpUntilIdle();
}

void Finish(CDialog& dlg, int nId)
{
    // Sends the button's BN_CLICKED to the dialog, so its own OK or Cancel handler runs and ends
    // DoModal.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(nId)->m_hWnd));
}
}

TEST_F(CPelkQSteuDlgTest, OutputPresetsSetTheSwitchesAndTheSketches)
{
    CPelkQData data;
    // Both sketches start on, so the test can see preset 1 switch them off.
    data.m_view.skizze2d = data.m_view.skizze3d = 1;
    EXPECT_EQ(IDOK, RunOutputControl(data, [](CPelkQSteuAusgabesteuerungDlg& dlg) {
        // The text grid has 10 rows and the graphics grid 6, each with a header row; row 0 of the
        // text grid reads "Textausgabe".
        EXPECT_EQ(10, dlg.m_textGrid.GetRowCount());
        EXPECT_EQ(6, dlg.m_graphicsGrid.GetRowCount());
        EXPECT_EQ("Textausgabe", Str(dlg.m_textGrid.GetItemText(0, 0)));
        ChoosePreset(dlg, 1);
        Finish(dlg, IDOK);
    }));
    EXPECT_EQ(0, data.m_view.skizze2d);
    EXPECT_EQ(0, data.m_view.skizze3d);
    EXPECT_EQ(1, data.m_ausg.vorgabe);
    EXPECT_EQ(1, data.m_ausg.eingabe);
    EXPECT_EQ(0, data.m_ausg.widerlager);

    RunOutputControl(data, [](CPelkQSteuAusgabesteuerungDlg& dlg) {
        ChoosePreset(dlg, 3);
        // In the graphics grid, row 2, column 1 is the 2D sketch switch, which reaches
        // m_view.skizze2d after OK.
        EXPECT_EQ(1, dlg.m_graphicsGrid.GetCheck(2, 1)) << "maximal shows the 2D sketch on";
        Finish(dlg, IDOK);
    });
    EXPECT_EQ(3, data.m_ausg.vorgabe);
    EXPECT_EQ(1, data.m_ausg.allelk);
    EXPECT_EQ(0, data.m_ausg.svur);
    EXPECT_EQ(0, data.m_ausg.svred);
    EXPECT_EQ(0, data.m_ausg.bemessung);
    EXPECT_EQ(1, data.m_view.skizze2d);
}

TEST_F(CPelkQSteuDlgTest, TickedBoxesBecomeTheUsersPresetAndCancelKeepsTheData)
{
    CPelkQData data;
    // Starting from preset 2 with svur off lets the click below show both the switch turning on
    // and the preset becoming user-defined.
    data.m_ausg.vorgabe = 2;
    data.m_ausg.svur = 0;
    RunOutputControl(data, [](CPelkQSteuAusgabesteuerungDlg& dlg) {
        CRect rect;
        dlg.m_textGrid.GetCellRect(2, 1, rect);
        // A click in the middle of the cell at row 2, column 1 ticks svur; the preset combo then
        // falls back to index 0.
        CMessageDriver::Click(dlg.m_textGrid.m_hWnd, rect.CenterPoint().x, rect.CenterPoint().y);
        EXPECT_EQ(0, static_cast<CComboBox*>(dlg.GetDlgItem(IDC_AUSGABE_PRESET))->GetCurSel()) << "benutzerdef.";
        Finish(dlg, IDOK);
    });
    EXPECT_EQ(0, data.m_ausg.vorgabe);
    EXPECT_EQ(1, data.m_ausg.svur);
    // After OK, m_user keeps the hand-ticked switches as the user's own preset.
    EXPECT_EQ(1, data.m_user.svur) << "stored as the user's preset";

    RunOutputControl(data, [](CPelkQSteuAusgabesteuerungDlg& dlg) {
        EXPECT_EQ(1, dlg.m_textGrid.GetCheck(2, 1)) << "shown again";
        ChoosePreset(dlg, 1);
        // Cancel drops the preset chosen in this run, so vorgabe stays 0 and svur stays 1.
        Finish(dlg, IDCANCEL);
    });
    EXPECT_EQ(0, data.m_ausg.vorgabe);
    EXPECT_EQ(1, data.m_ausg.svur);
}

TEST_F(CPelkQSteuDlgTest, AnotherStandardPutsItsFirstGradeInPlaceOfOneItLacksAndSaysSo)
{
    // A grade the chosen standard's databases hold stays; one they lack (and whose values the
    // position does not carry) becomes their first grade, and a message names both: a change
    // of every result is never made unseen.
    CMessageBoxRecorder boxes;
    CCountingPelkQData data;
    // The position starts on DIN 1045-1 with C100/115 and BSt 500 S, which that standard's
    // databases both hold, so no message is shown.
    data.m_nNorm = 1;
    data.betonGruppe = "Normalbeton";
    data.beton = "C100/115";
    data.betonstahl = "BSt 500 S";
    CPelkQPageHost host;
    CPelkQSteuDlg page;
    page.SetData(&data);
    ASSERT_TRUE(host.Show(page, CPelkQSteuDlg::IDD));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty()) << "DIN 1045-1 holds both";
    const struct
    {
        int nRadio;
        const char* pszNorm;
        const char* pszConcrete;
        const char* pszSteel;
        std::vector<std::string> named;     // "old|new" per message
    } cases[] = {
        { IDC_STEU_NORM_EC, "EC2", "C12/15", "B500A",
          { "Beton / Normalbeton / EC2 / C100/115|Beton / Normalbeton / EC2 / C12/15",
            "Stahl / Betonstahl / EC2 / BSt 500 S|Stahl / Betonstahl / EC2 / B500A" } },
        { IDC_STEU_NORM_ECNA, "EC2 NA (DE)", "C12/15", "B500A", {} },
        { IDC_STEU_NORM_DIN, "DIN 1045-1", "C12/15", "BSt 500 S",
          { "Stahl / Betonstahl / DIN 1045-1 / B500A|Stahl / Betonstahl / DIN 1045-1 / BSt 500 S" } },
        { IDC_STEU_NORM_DIN, "DIN 1045-1", "C12/15", "BSt 500 S", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszNorm);
        // Clearing the recorded boxes means texts holds only the messages from this click.
        CMessageBoxRecorder::Boxes().clear();
        Click(page, c.nRadio);
        EXPECT_EQ(c.pszConcrete, Str(data.beton));
        EXPECT_EQ(c.pszSteel, Str(data.betonstahl));
        const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
        ASSERT_EQ(c.named.size(), texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string& strNamed = c.named[i];
            // Each expected pair is split at '|'. The old grade must appear in the message before
            // the new one, e.g. "... C100/115" before "... C12/15", along with the phrase "An
            // seine Stelle tritt".
            const size_t nBar = strNamed.find('|');
            const size_t nOld = texts[i].find(strNamed.substr(0, nBar));
            const size_t nNew = texts[i].find(strNamed.substr(nBar + 1));
            EXPECT_NE(std::string::npos, nOld) << texts[i];
            EXPECT_NE(std::string::npos, nNew) << texts[i];
            EXPECT_LT(nOld, nNew) << "the old grade first";
            EXPECT_NE(std::string::npos, texts[i].find("An seine Stelle tritt")) << texts[i];
        }
        if (c.nRadio == IDC_STEU_NORM_EC) {
            // The message as the user sees it.
            ASSERT_FALSE(texts.empty());
            // The callback is registered before MessageBoxA because that call blocks until the box
            // closes. The callback is matched by the caption passed below, saves the picture and
            // posts IDOK to close the box.
            CShownWindowDriver::WhenShown("Kalvon", [](HWND hBox) {
                EXPECT_TRUE(CWindowPicture::SavePng(hBox, "pelkq-steu-material-replaced.png"));
                PostMessageA(hBox, WM_COMMAND, IDOK, 0);
            });
            MessageBoxA(NULL, texts[0].c_str(), "Kalvon", MB_OK | MB_ICONWARNING);
            // HasRun confirms the callback fired, so the picture was taken on the box that was
            // really shown.
            EXPECT_TRUE(CShownWindowDriver::HasRun());
        }
    }
}
