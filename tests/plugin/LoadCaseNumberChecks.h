#pragma once

#include <afxwin.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AfxHookScopes.h"
#include "CPileMainDlg.h"
#include "CPlauCtrlV2.h"
#include "CWindowPicture.h"
#include "PlauDialogProbe.h"

// Load-case numbers typed into the "Lf" cell of a shipped sample's loads grid (its loads have the
// load cases 1 and 2), as a user does: every number is taken without a message, the position's
// load cases follow the highest number but never beyond the 300 a calculation takes, and a
// number outside 1 to 300 is an error of the input check, shown when the results are entered,
// whose jump leads to the cell (one above 3 without an action of the table is one too, the
// combinations being generated). Also a million typed into the empty last row makes a load, and
// 0 there makes none. TFixture is a CInputDlgFixture of the module; the pictures of the loads
// page and of the check's dialog are named "<pszModule>-load-case-page.png" and "…-check.png".
template <class TFixture>
void ExpectLoadCaseNumbersTakenAndNamedByTheCheck(TFixture& f, const char* pszModule)
{
    auto& dlg = *f.m_pDlg;
    auto& data = dlg.m_data;
    CTRXGridCtrl& loads = dlg.m_last.m_gridLoads;
    CTRXGridCtrl& loadCases = dlg.m_last.m_gridLoadCases;
    const int kColLf = 1;
    ASSERT_EQ(2u, data.m_last.loads.size());

    std::vector<PlauDialogShown> shown;
    ModalHookScope hook([&](CDialog* pDlg) {
        shown.push_back(ReadPlauDialog(pDlg));
        CWindowPicture::SavePng(pDlg->GetSafeHwnd(), (std::string(pszModule) + "-load-case-check.png").c_str(), true);
        JumpFromPlauDialog(pDlg, 0);
    });
    // The check run by entering the results: its first message names the number (nMessages in
    // all: a load of nothing may follow), its jump shows the cell.
    const auto expectCheck = [&](const std::string& strMessage, int nRow, size_t nMessages) {
        shown.clear();
        f.ClickTab(CPileMainDlg::TabResults);
        ASSERT_EQ(1u, shown.size());
        ASSERT_EQ(nMessages, shown[0].messages.size());
        EXPECT_EQ(strMessage, shown[0].messages[0]);
        EXPECT_FALSE(shown[0].bStartShown) << "an error: no calculation";
        EXPECT_EQ(CPileMainDlg::TabLast, dlg.GetCurrentTab());
        EXPECT_EQ(loads.GetSafeHwnd(), ::GetFocus());
        EXPECT_EQ(nRow, loads.GetFocusRow());
        EXPECT_EQ(kColLf, loads.GetFocusColumn());
    };
    const auto expectLoadCases = [&](int nCount) {
        EXPECT_EQ(nCount, data.m_lkData.lastfaelle.GetSize());
        EXPECT_EQ(nCount + 1, loadCases.GetRowCount());
    };

    const struct
    {
        const char* pszTyped;
        int nLoadCases;     // of the position afterwards (the second load has 2)
        bool bError;
    } cases[] = {
        { "0", 2, true }, { "1", 2, false }, { "300", 300, false }, { "301", 300, true }, { "1000000", 300, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        f.ClickTab(CPileMainDlg::TabLast);
        f.m_boxes.Boxes().clear();
        f.Enter(loads, 1, kColLf, c.pszTyped);
        EXPECT_TRUE(f.m_boxes.Boxes().empty()) << f.m_boxes.Boxes()[0].text;
        ASSERT_EQ(2u, data.m_last.loads.size());
        EXPECT_EQ(std::atoi(c.pszTyped), data.m_last.loads[0].lf);
        EXPECT_EQ(c.pszTyped, std::string(static_cast<LPCSTR>(loads.GetItemText(1, kColLf))));
        EXPECT_EQ(4, loads.GetRowCount());
        expectLoadCases(c.nLoadCases);
        if (c.bError) {
            expectCheck(std::string("LAST Lastfallnummer der 1. Last = ") + c.pszTyped + ": erlaubt sind 1 bis 300", 1, 1);
        } else {
            // A number taken; with generated rules one beyond the simplified actions needs an
            // action of the table.
            CPlauCtrlV2 messages;
            const bool bBeyond = std::atoi(c.pszTyped) > 3;
            EXPECT_EQ(!bBeyond, data.CheckPlausibilityV2(&messages, 0));
            ASSERT_EQ(bBeyond ? 1 : 0, messages.GetMessageCount());
            if (bBeyond)
                EXPECT_EQ(std::string("LAST Lastfall ") + c.pszTyped + " hat keine Einwirkung (die vereinfachten "
                          "Kombinationsregeln haben die Einwirkungen 1 bis 3): ihm in der Lastfalltabelle eine zuordnen",
                          std::string(messages.GetMessage(0).text));
        }
    }

    // Back to 1: the load cases shrink again. A million in the empty row is a new load.
    f.ClickTab(CPileMainDlg::TabLast);
    f.Enter(loads, 1, kColLf, "1");
    expectLoadCases(2);
    f.m_boxes.Boxes().clear();
    f.Enter(loads, 3, kColLf, "1000000");
    ASSERT_EQ(3u, data.m_last.loads.size());
    EXPECT_EQ(1000000, data.m_last.loads[2].lf);
    EXPECT_EQ(5, loads.GetRowCount());
    expectLoadCases(300);
    // 0 in the empty row is its default: no load.
    f.Enter(loads, 4, kColLf, "0");
    EXPECT_EQ(3u, data.m_last.loads.size());
    EXPECT_EQ(5, loads.GetRowCount());
    EXPECT_TRUE(f.m_boxes.Boxes().empty()) << f.m_boxes.Boxes()[0].text;
    EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, (std::string(pszModule) + "-load-case-page.png").c_str()));
    // The new load has no force either.
    expectCheck("LAST Lastfallnummer der 3. Last = 1000000: erlaubt sind 1 bis 300", 3, 2);
}
