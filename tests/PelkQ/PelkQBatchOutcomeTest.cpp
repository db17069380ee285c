// What a calculation does not prove stays visible: the host's batch run tells a position whose
// proofs are all met, one with a proof not met and one with a proof not shown apart, and such a
// position, opened again, shows its marks on the results page and in the result sketch from the
// stored results.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include <norvik.h>

#include "CCommonResultsDlg.h"
#include "CHostSession.h"
#include "CPelkQData.h"
#include "PagesResource.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "HostRun.h"
#include "DrawingTestSupport.h"
#include "PelkQPageHost.h"
#include "PlugInTestSupport.h"

namespace
{
// A copy of the shipped sample (LF 1 permanent, LF 2 wind at the head) with the wind's force and
// nExtra variable actions more at the head; with extra actions the position holds no rules, so
// that the program forms its own.
CString MakePosition(const CTestFolder& folder, const char* pszName, double dWind, int nExtra, double dExtra)
{
    const CString strPath = folder.Path(pszName).c_str();
    const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx");
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    const int hLast = NORVIK_FindFirstChild(hInput, "last");
    NORVIK_SetDouble(NORVIK_FindFirstChildWithAttr(hLast, "lf", "2"), "h", dWind);
    const int hCombinations = NORVIK_FindFirstChild(hInput, "lastUeberlagerung");
    for (int lf = 3; lf < 3 + nExtra; ++lf) {
        const int hLoad = NORVIK_AddChildElement(hLast, "lastgruppe");
        NORVIK_SetInt(hLoad, "lf", lf);
        for (const char* pszName0 : { "art", "knoten", "p", "m", "abstand", "pl", "pr", "b" })
            NORVIK_SetInt(hLoad, pszName0, 0);
        NORVIK_SetDouble(hLoad, "h", dExtra);
        const int hCase = NORVIK_AddChildElement(NORVIK_FindFirstChild(hCombinations, "lastfaelle"), "lastfall");
        NORVIK_SetInt(hCase, "lf", lf);
        NORVIK_SetInt(hCase, "einw", lf);
        const int hAction = NORVIK_AddChildElement(NORVIK_FindFirstChild(hCombinations, "einwirkungen"), "einwirkung");
        NORVIK_SetInt(hAction, "einw", lf);
        NORVIK_SetString(hAction, "lastfaelle", (std::to_string(lf) + " ").c_str());
        NORVIK_SetInt(hAction, "indexGruppe", 1);
        NORVIK_SetInt(hAction, "indexGruppeHHHH", 1);
        NORVIK_SetInt(hAction, "indexKategorie", 11);
    }
    if (nExtra > 0)
        NORVIK_DeleteAllElements(NORVIK_FindFirstChild(hCombinations, "results"), "result");
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

std::string ResultAttr(const CString& strPath, const char* pszName)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const std::string str = NORVIK_GetString(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), pszName);
    NORVIK_CloseDoc(hDoc);
    return str;
}

// The list's rows as they show, read in Unicode ("≥" has no Windows-1252 sign), UTF-8.
std::vector<std::string> ListRows(CListCtrl& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        std::string row;
        for (int c = 0; c < 2; ++c) {
            wchar_t szText[256] = L"";
            LVITEMW item = {};
            item.iSubItem = c;
            item.pszText = szText;
            item.cchTextMax = 256;
            ::SendMessageW(list.m_hWnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            char szUtf8[1024] = "";
            ::WideCharToMultiByte(CP_UTF8, 0, szText, -1, szUtf8, sizeof(szUtf8), NULL, NULL);
            row += (c == 0 ? "" : "|") + std::string(szUtf8);
        }
        rows.push_back(row);
    }
    return rows;
}


// The item of an entry id, opened or not.
HTREEITEM FindItem(CTreeCtrl& tree, HTREEITEM hFirst, int nId)
{
    for (HTREEITEM h = hFirst; h != NULL; h = tree.GetNextSiblingItem(h)) {
        if (static_cast<int>(tree.GetItemData(h)) == nId)
            return h;
        if (HTREEITEM hFound = FindItem(tree, tree.GetChildItem(h), nId))
            return hFound;
    }
    return NULL;
}


class PelkQBatchOutcomeTest : public CPlugInTest
{
};

// Runs of the host as shipped, in this process's installation (not in a copy of the tests').
class PelkQShippedBatchTest : public CPlugInTest
{
};
}  // namespace

TEST_F(PelkQBatchOutcomeTest, BatchRunsTellTheOutcomeAndAProofNotShownStaysMarkedWhenReopened)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQBatchOutcomeTest.*", output)) << output;
        return;
    }
    CTestFolder folder;
    // The sample as shipped; the wind raised until soil section 1 fails (eta 1.07); eleven
    // variable actions, whose own ultimate combinations are more than are solved one by one
    // with reduced bedding, so that no ultimate proof is shown.
    const struct
    {
        const char* pszName;
        double dWind;
        int nExtra;
        DWORD dwExit;
        std::vector<std::string> printed;
        std::vector<std::string> notPrinted;
        const char* pszNotMet;
        const char* pszWarning;
    } cases[] = {
        { "Erfüllt.kvx", 120.0, 0, CHostSession::calcAllMet, {}, { "nicht erfüllt", "Nicht nachgewiesen" }, "", "" },
        { "Abschnitt.kvx", 150.0, 0, CHostSession::calcNotMet, { "Abschnitt.kvx: nicht erfüllt: Abschnitt 1" },
          { "Nicht nachgewiesen" }, "Abschnitt 1", "" },
        { "Nicht gezeigt.kvx", 120.0, 10, CHostSession::calcNotShown,
          { "Nicht gezeigt.kvx: Berechnung mit Warnung beendet. Nicht nachgewiesen: Erdwiderlager, Abschnitt 1, Abschnitt 2, "
            "Abschnitt 3, Biegung mit Längskraft, Querkraft (" },
          { "nicht erfüllt" }, "", "1" },
    };
    CString strNotShown;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CString strPath = MakePosition(folder, c.pszName, c.dWind, c.nExtra, 0.1);
        std::string output;
        EXPECT_EQ(c.dwExit, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
            << output;
        for (const std::string& str : c.printed)
            EXPECT_NE(std::string::npos, output.find(str)) << output;
        for (const std::string& str : c.notPrinted)
            EXPECT_EQ(std::string::npos, output.find(str)) << output;
        EXPECT_EQ("0", ResultAttr(strPath, "abbruch"));
        EXPECT_EQ(c.pszNotMet, ResultAttr(strPath, "nicht_erfuellt"));
        EXPECT_EQ(c.pszWarning, ResultAttr(strPath, "warnung"));
        if (c.dwExit == CHostSession::calcNotShown)
            strNotShown = strPath;
    }

    // Read again, as opening it reads it: the stored results are shown, nothing is calculated;
    // the earth support's entry and the group of the sections are red, the values that are the
    // least are marked, and so is the bar of the result sketch.
    CMessageBoxRecorder boxes;
    CPelkQData data;
    const int hDoc = NORVIK_OpenDoc(strNotShown);
    data.ReadDocument(hDoc);
    NORVIK_CloseDoc(hDoc);
    ASSERT_FALSE(data.m_summary.entries.empty());
    CPelkQPageHost host;
    CCommonResultsDlg results;
    results.SetData(&data);
    results.m_pEntries = &data.m_summary.entries;
    ASSERT_TRUE(host.Show(results, IDD_COMMONRESULTS));
    results.FillTree(TRUE);
    CMessageDriver::PumpUntilIdle();
    CTreeCtrl& tree = results.m_tree;
    const HTREEITEM hEarth = FindItem(tree, tree.GetRootItem(), CPelkQData::RESULT_EARTH_SUPPORT);
    ASSERT_NE(nullptr, hEarth);
    const HTREEITEM hSection = FindItem(tree, tree.GetRootItem(), CPelkQData::ResultIdOfSection(1));
    ASSERT_NE(nullptr, hSection);
    const HTREEITEM hSections = tree.GetParentItem(hSection);
    ASSERT_NE(nullptr, hSections);
    tree.Expand(hSections, TVE_COLLAPSE);
    tree.SelectItem(hEarth);
    CMessageDriver::PumpUntilIdle();
    const std::vector<std::string> rows = ListRows(results.m_list);
    auto Row = [&](const std::string& strStart) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const std::string& r) { return r.compare(0, strStart.size(), strStart) == 0; });
        return it != rows.end() ? *it : std::string();
    };
    std::string strRows;
    for (const std::string& r : rows)
        strRows += r + "\n";
    EXPECT_EQ(0u, Row("Ausnutzungsgrad|").find("Ausnutzungsgrad|\xE2\x89\xA5 0.")) << strRows;
    EXPECT_EQ(2u, std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.find("\xE2\x89\xA5") != std::string::npos; }))
        << "the action and the utilisation, not the resistance\n" << strRows;
    EXPECT_EQ("nicht nachgewiesen|ma\xC3\x9F" "gebende Kombination nicht gezeigt", Row("nicht nachgewiesen|")) << strRows;
    EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, hEarth), 5) << "the entry in the colour of a proof not met";
    EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, hSections), 5) << "its group, shut";
    EXPECT_TRUE(CWindowPicture::SavePng(results.m_hWnd, "pelkq-results-not-shown.png"));

    Graph2D graph;
    data.m_pGraphResult = &graph.graph;
    data.SelectResultDiagram(CPelkQData::RESULT_EARTH_SUPPORT);
    bool bAtLeast = false;
    for (const DrawnText& text : DrawnTexts(graph.fake))
        bAtLeast = bAtLeast || text.text.compare(0, 5, ">= 0.") == 0;
    EXPECT_TRUE(bAtLeast) << "the utilisation's bar";
    data.m_pGraphResult = NULL;
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

TEST_F(PelkQShippedBatchTest, AFailingPileStoredByAnEarlierVersionIsCalculatedAgainAndFails)
{
    // Soil section 1 fails (the wind raised); the result as the version before the form's number
    // stored it: without its number and without the proofs not met or any warning, its message
    // that of a complete calculation. The input is unchanged, its fingerprint matches.
    CTestFolder folder;
    const CString strPath = MakePosition(folder, "Frueher.kvx", 150.0, 0, 0.1);
    std::string output;
    ASSERT_EQ(static_cast<DWORD>(CHostSession::calcNotMet),
              RunHostUnattended(std::string(ShippedProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
        << output;
    int hDoc = NORVIK_OpenDoc(strPath);
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    for (const char* pszAttr : { "ergebnisform", "nicht_erfuellt", "warnung" })
        NORVIK_DeleteAttr(hResult, pszAttr);
    NORVIK_SetString(hResult, "message", "Berechnung fehlerfrei beendet.");
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);

    output.clear();
    EXPECT_EQ(static_cast<DWORD>(CHostSession::calcNotMet),
              RunHostUnattended(std::string(ShippedProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
        << output;
    EXPECT_NE(std::string::npos, output.find("Frueher.kvx: nicht erfüllt: Abschnitt 1")) << output;
    EXPECT_EQ("Abschnitt 1", ResultAttr(strPath, "nicht_erfuellt"));
    EXPECT_EQ("1", ResultAttr(strPath, "ergebnisform"));
}
