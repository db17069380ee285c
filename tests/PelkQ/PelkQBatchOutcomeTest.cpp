// What a calculation does not prove stays visible: the host's batch run tells a position whose
// proofs are all met, one with a proof not met and one with a proof not shown apart, and such a
// position, opened again, shows its marks on the results page and in the result sketch from the
// stored results.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <functional>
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

    // The shear forces and the stirrups they need are the least they are as well.
    const HTREEITEM hShear = FindItem(tree, tree.GetRootItem(), CPelkQData::RESULT_SHEAR);
    ASSERT_NE(nullptr, hShear);
    tree.SelectItem(hShear);
    CMessageDriver::PumpUntilIdle();
    const std::vector<std::string> shear = ListRows(results.m_list);
    std::string strShear;
    for (const std::string& r : shear)
        strShear += r + "\n";
    for (const char* pszLabel : { "Querkraft|", "Gr\xC3\xB6\xC3\x9Fte Querkraft VEd,max|", "asw erforderlich|" }) {
        const auto it = std::find_if(shear.begin(), shear.end(),
                                     [&](const std::string& r) { return r.compare(0, strlen(pszLabel), pszLabel) == 0; });
        ASSERT_NE(shear.end(), it) << pszLabel << "\n" << strShear;
        EXPECT_EQ(strlen(pszLabel), it->find("\xE2\x89\xA5 ")) << *it;
    }
    EXPECT_TRUE(CWindowPicture::SavePng(results.m_hWnd, "pelkq-results-not-shown-shear.png"));

    Graph2D graph;
    data.m_pGraphResult = &graph.graph;
    data.SelectResultDiagram(CPelkQData::RESULT_EARTH_SUPPORT);
    const std::vector<DrawnText> texts = DrawnTexts(graph.fake);
    bool bAtLeast = false;
    int nAtLeast = 0;
    for (const DrawnText& text : texts) {
        bAtLeast = bAtLeast || text.text.compare(0, 5, ">= 0.") == 0;
        nAtLeast += text.text.compare(0, 3, ">= ") == 0 ? 1 : 0;
    }
    EXPECT_TRUE(bAtLeast) << "the utilisation's bar";
    EXPECT_EQ(2, nAtLeast) << "the action and the utilisation, not the resistance";
    const std::vector<std::string> colours = BarColours(graph.fake);
    ASSERT_EQ(4u, colours.size());
    EXPECT_EQ("0x004040C0", colours[0]) << "the action";
    EXPECT_EQ("0x0040C040", colours[1]) << "the resistance";
    EXPECT_EQ("0x004040C0", colours[3]) << "the utilisation";
    data.m_pGraphResult = NULL;
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

TEST_F(PelkQShippedBatchTest, AFailingPileWhoseResultThisVersionDidNotStoreIsCalculatedAgainAndFails)
{
    // Soil section 1 fails (the wind raised); its result then changed without a calculation: as
    // the version before the form's number stored it (without its number, the proofs not met or
    // any warning, its message that of a complete calculation), or of this version's form with
    // its marks removed by hand or by a tool. The input is unchanged, its fingerprint matches.
    struct Case { bool bForm; const char* pszSaid; const char* pszWhy; };
    const Case cases[] = {
        { false, "Das gespeicherte Ergebnis stammt von einer früheren Programmversion und wird neu berechnet.",
          "an earlier version's" },
        { true, "Das gespeicherte Ergebnis wurde nach seiner Berechnung geändert und wird neu berechnet.",
          "this version's form, its marks removed" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CTestFolder folder;
        const CString strPath = MakePosition(folder, "Frueher.kvx", 150.0, 0, 0.1);
        std::string output;
        ASSERT_EQ(static_cast<DWORD>(CHostSession::calcNotMet),
                  RunHostUnattended(std::string(ShippedProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
            << output;
        EXPECT_EQ(std::string::npos, output.find("Das gespeicherte Ergebnis")) << output;
        int hDoc = NORVIK_OpenDoc(strPath);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        for (const char* pszAttr : { "ergebnisform", "nicht_erfuellt", "warnung" }) {
            if (!c.bForm || std::string(pszAttr) != "ergebnisform")
                NORVIK_DeleteAttr(hResult, pszAttr);
        }
        for (int h = NORVIK_GetFirstChild(hResult); h != 0; h = NORVIK_GetNextChild(h))
            NORVIK_DeleteAttr(h, "nicht_erfuellt");
        NORVIK_SetString(hResult, "message", "Berechnung fehlerfrei beendet.");
        ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
        NORVIK_CloseDoc(hDoc);

        output.clear();
        EXPECT_EQ(static_cast<DWORD>(CHostSession::calcNotMet),
                  RunHostUnattended(std::string(ShippedProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
            << output;
        EXPECT_NE(std::string::npos, output.find("Frueher.kvx: nicht erfüllt: Abschnitt 1")) << output;
        EXPECT_NE(std::string::npos, output.find(std::string("Frueher.kvx: ") + c.pszSaid)) << output;
        EXPECT_EQ("Abschnitt 1", ResultAttr(strPath, "nicht_erfuellt"));
        EXPECT_EQ("2", ResultAttr(strPath, "ergebnisform"));
    }
}

namespace
{
// A copy of the shipped sample as the edit leaves it.
CString EditSample(const CTestFolder& folder, const char* pszName, const std::function<void(int hRoot)>& edit)
{
    const CString strPath = folder.Path(pszName).c_str();
    const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx");
    edit(NORVIK_GetRootElement(hDoc));
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

int Input(int hRoot, const char* pszName)
{
    return NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), pszName);
}

// The wind of load case 2, as the sample holds it.
int Wind(int hRoot)
{
    return NORVIK_FindFirstChildWithAttr(Input(hRoot, "last"), "lf", "2");
}

// A head force of load case lf at the depth.
void AddHeadForce(int hRoot, int lf, double dH, double dDepth)
{
    const int hLoad = NORVIK_AddChildElement(Input(hRoot, "last"), "lastgruppe");
    NORVIK_SetInt(hLoad, "lf", lf);
    for (const char* pszName : { "art", "knoten", "p", "m", "pl", "pr", "b" })
        NORVIK_SetInt(hLoad, pszName, 0);
    NORVIK_SetDouble(hLoad, "h", dH);
    NORVIK_SetDouble(hLoad, "abstand", dDepth);
}

// Every item of the tree below (and with) the first, opened or not.
std::vector<HTREEITEM> AllItems(CTreeCtrl& tree, HTREEITEM hFirst)
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM h = hFirst; h != NULL; h = tree.GetNextSiblingItem(h)) {
        items.push_back(h);
        const std::vector<HTREEITEM> below = AllItems(tree, tree.GetChildItem(h));
        items.insert(items.end(), below.begin(), below.end());
    }
    return items;
}

// The results page of a position as opening it reads its stored results.
struct ReadPosition
{
    explicit ReadPosition(const CString& strPath)
    {
        const int hDoc = NORVIK_OpenDoc(strPath);
        data.ReadDocument(hDoc);
        NORVIK_CloseDoc(hDoc);
        results.SetData(&data);
        results.m_pEntries = &data.m_summary.entries;
        bShown = host.Show(results, IDD_COMMONRESULTS);
        results.FillTree(TRUE);
        CMessageDriver::PumpUntilIdle();
    }
    // The rows of an entry as the list shows it when it is chosen.
    std::vector<std::string> Rows(int nId)
    {
        const HTREEITEM hItem = FindItem(results.m_tree, results.m_tree.GetRootItem(), nId);
        if (hItem == NULL)
            return {};
        results.m_tree.EnsureVisible(hItem);
        results.m_tree.SelectItem(hItem);
        CMessageDriver::PumpUntilIdle();
        return ListRows(results.m_list);
    }
    bool Red(int nId)
    {
        const HTREEITEM hItem = FindItem(results.m_tree, results.m_tree.GetRootItem(), nId);
        return hItem != NULL && CWindowPicture::RedPixelsOfTreeItem(results.m_tree.m_hWnd, hItem) > 5;
    }

    CPelkQData data;
    CPelkQPageHost host;
    CCommonResultsDlg results;
    bool bShown = false;
};

// A text of the sources (Windows-1252) in UTF-8, as ListRows reads the list.
std::string Utf8(const std::string& str)
{
    std::wstring strWide(str.size() + 1, L'\0');
    const int nWide = ::MultiByteToWideChar(1252, 0, str.c_str(), -1, &strWide[0], static_cast<int>(strWide.size()));
    std::string strOut(4 * str.size() + 1, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, strWide.c_str(), nWide, &strOut[0], static_cast<int>(strOut.size()), NULL, NULL);
    return strOut.c_str();
}

bool HasRow(const std::vector<std::string>& rows, const std::string& strRow)
{
    return std::find(rows.begin(), rows.end(), Utf8(strRow)) != rows.end();
}

std::string Joined(const std::vector<std::string>& rows)
{
    std::string str;
    for (const std::string& r : rows)
        str += r + "\n";
    return str;
}
}  // namespace

// A proof the result names as not met, and every proof resting on loads that no combination
// holds, is red on the results page, with its group, and says why; no row of a section that
// cannot be designed reads as a designed reinforcement; the sketch of a proof resting on a
// warning draws its utilisation red. Calculated by the host's batch run, read as opening reads
// the stored results.
TEST_F(PelkQBatchOutcomeTest, ProofsNotMetOrRestingOnAWarningAreMarkedOnTheResultsPageAndInTheSketch)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQBatchOutcomeTest.ProofsNotMet*", output)) << output;
        return;
    }
    CTestFolder folder;
    const std::string kNotCombined = "Lastfall 3 ist in keiner berechneten Lastkombination angesetzt: seine Lasten gehen in keinen "
                                     "Nachweis ein.";
    const std::string kOnBars = "V_Rd,ct setzt die gewählte Längsbewehrung voraus, die der Querschnitt nicht aufnehmen kann: "
                                "Biegung mit Längskraft ist nicht erfüllt.";
    CMessageBoxRecorder boxes;

    // D 0.8 m with the wind raised to 560 kN: the section cannot be designed (it would need more
    // than its 9 %, 452.39 cm²).
    {
        SCOPED_TRACE("bending");
        const CString strPath = EditSample(folder, "Biegung.kvx", [](int hRoot) {
            NORVIK_SetDouble(Input(hRoot, "geom"), "durchmesser", 0.8);
            NORVIK_SetDouble(Wind(hRoot), "h", 560.0);
        });
        std::string output;
        EXPECT_EQ(DWORD(CHostSession::calcNotMet), RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
            << output;
        ReadPosition page(strPath);
        ASSERT_TRUE(page.bShown);
        const std::vector<std::string> bending = page.Rows(CPelkQData::RESULT_BENDING);
        EXPECT_TRUE(HasRow(bending, "As erforderlich|> 452.39 cm²")) << Joined(bending);
        EXPECT_TRUE(HasRow(bending, "As gewählt|keine (Querschnitt nicht bemessbar)")) << Joined(bending);
        EXPECT_TRUE(HasRow(bending, "Nachweis nicht erfüllt|Querschnitt nicht bemessbar")) << Joined(bending);
        for (const std::string& r : bending)
            EXPECT_EQ(std::string::npos, r.find("|452.39")) << "reads as designed: " << r;
        EXPECT_TRUE(page.Red(CPelkQData::RESULT_BENDING));
        EXPECT_TRUE(CWindowPicture::SavePng(page.results.m_hWnd, "pelkq-results-undesignable.png"));
        const std::vector<std::string> shear = page.Rows(CPelkQData::RESULT_SHEAR);
        EXPECT_TRUE(HasRow(shear, "Warnung|" + kOnBars)) << Joined(shear);
        EXPECT_TRUE(page.Red(CPelkQData::RESULT_SHEAR));
    }

    // Two opposite head forces of 3,500 kN 0.25 m apart in load case 2: 1.5 x 3,500 kN of shear
    // against V_Rd,max = 4,926.87 kN, the bending designed.
    {
        SCOPED_TRACE("strut");
        const CString strPath = EditSample(folder, "Druckstrebe.kvx", [](int hRoot) {
            NORVIK_SetDouble(Wind(hRoot), "h", 3500.0);
            AddHeadForce(hRoot, 2, -3500.0, 0.25);
        });
        std::string output;
        EXPECT_EQ(DWORD(CHostSession::calcNotMet), RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
            << output;
        EXPECT_EQ("Querkraft (Druckstrebe)", ResultAttr(strPath, "nicht_erfuellt"));
        ReadPosition page(strPath);
        ASSERT_TRUE(page.bShown);
        const std::vector<std::string> shear = page.Rows(CPelkQData::RESULT_SHEAR);
        EXPECT_TRUE(HasRow(shear, "Nachweis nicht erfüllt|VEd,max > VRd,max")) << Joined(shear);
        EXPECT_TRUE(page.Red(CPelkQData::RESULT_SHEAR));
        EXPECT_FALSE(page.Red(CPelkQData::RESULT_BENDING));
        EXPECT_FALSE(HasRow(page.Rows(CPelkQData::RESULT_BENDING), "As gewählt|keine (Querschnitt nicht bemessbar)"));
        EXPECT_TRUE(CWindowPicture::SavePng(page.results.m_hWnd, "pelkq-results-strut.png"));
    }

    // An impact (accidental, load case 3) that the position's own rules leave out: every proof
    // rests on it.
    {
        SCOPED_TRACE("a load case in no combination");
        const CString strPath = EditSample(folder, "Anprall.kvx", [](int hRoot) {
            AddHeadForce(hRoot, 3, 300.0, 0.0);
            NORVIK_SetInt(Input(hRoot, "steu"), "lkmanuell", 1);
            const int hCombinations = Input(hRoot, "lastUeberlagerung");
            const int hCase = NORVIK_AddChildElement(NORVIK_FindFirstChild(hCombinations, "lastfaelle"), "lastfall");
            NORVIK_SetInt(hCase, "lf", 3);
            NORVIK_SetInt(hCase, "einw", 3);
            const int hAction = NORVIK_AddChildElement(NORVIK_FindFirstChild(hCombinations, "einwirkungen"), "einwirkung");
            NORVIK_SetInt(hAction, "einw", 3);
            NORVIK_SetString(hAction, "lastfaelle", "3 ");
            NORVIK_SetInt(hAction, "indexGruppe", 3);
            NORVIK_SetInt(hAction, "indexGruppeHHHH", 3);
            NORVIK_SetInt(hAction, "indexKategorie", 0);
            int hRules = NORVIK_FindFirstChild(hCombinations, "results");
            if (hRules == 0)
                hRules = NORVIK_AddChildElement(hCombinations, "results");
            NORVIK_DeleteAllElements(hRules, "result");
            for (const auto& rule : { std::make_pair("GZT GEO BS-P", "1.35*(1) + 1.50*(2)"),
                                      std::make_pair("GZG charakteristisch", "1.00*(1) + 1.00*(2)") }) {
                const int hRule = NORVIK_AddChildElement(hRules, "result");
                NORVIK_SetString(hRule, "art", rule.first);
                NORVIK_SetString(hRule, "regel", rule.second);
                NORVIK_SetString(hRule, "regelUser", rule.second);
            }
        });
        std::string output;
        EXPECT_EQ(DWORD(CHostSession::calcNotShown), RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
            << output;
        ReadPosition page(strPath);
        ASSERT_TRUE(page.bShown);
        CTreeCtrl& tree = page.results.m_tree;
        const HTREEITEM hSection = FindItem(tree, tree.GetRootItem(), CPelkQData::ResultIdOfSection(1));
        ASSERT_NE(nullptr, hSection);
        const HTREEITEM hSections = tree.GetParentItem(hSection);
        tree.Expand(hSections, TVE_COLLAPSE);
        CMessageDriver::PumpUntilIdle();
        EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, hSections), 5) << "the sections' group, shut";
        std::vector<int> proofs = { CPelkQData::RESULT_EARTH_SUPPORT, CPelkQData::RESULT_SERVICEABILITY, CPelkQData::RESULT_BENDING,
                                    CPelkQData::RESULT_SHEAR };
        for (size_t i = 1; i <= page.data.m_summary.sections.size(); ++i)
            proofs.push_back(CPelkQData::ResultIdOfSection(static_cast<int>(i)));
        for (int nId : proofs) {
            SCOPED_TRACE(nId);
            const std::vector<std::string> rows = page.Rows(nId);
            EXPECT_TRUE(HasRow(rows, "Warnung|" + kNotCombined)) << Joined(rows);
            EXPECT_TRUE(page.Red(nId));
        }
        // Every item, groups too.
        for (HTREEITEM hItem : AllItems(tree, tree.GetRootItem())) {
            tree.EnsureVisible(hItem);
            CMessageDriver::PumpUntilIdle();
            EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, hItem), 5) << std::string(tree.GetItemText(hItem));
        }
        page.Rows(CPelkQData::RESULT_EARTH_SUPPORT);
        EXPECT_TRUE(CWindowPicture::SavePng(page.results.m_hWnd, "pelkq-results-not-combined.png"));

        // The utilisation's bar red, the action a value as it is.
        Graph2D graph;
        page.data.m_pGraphResult = &graph.graph;
        page.data.m_nShownDiagram = -1;
        page.data.SelectResultDiagram(CPelkQData::RESULT_EARTH_SUPPORT);
        const std::vector<std::string> colours = BarColours(graph.fake);
        ASSERT_EQ(4u, colours.size());
        EXPECT_EQ("0x0040C040", colours[0]) << "the action";
        EXPECT_EQ("0x004040C0", colours[3]) << "the utilisation";
        for (const DrawnText& text : DrawnTexts(graph.fake))
            EXPECT_NE(0u, text.text.find(">=")) << text.text;
        page.data.m_pGraphResult = NULL;
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

// The result sketch of every proof draws what its result says: a proof not met its action and
// its utilisation red, one not shown both red with ">= " before their values, one resting on a
// warning its utilisation red; the resistance green. Calculated by the host's batch run: the
// sample with the wind raised until a soil section fails, and until the earth support fails.
TEST_F(PelkQBatchOutcomeTest, TheSketchOfEveryProofDrawsItsMarks)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQBatchOutcomeTest.TheSketchOfEveryProof*", output)) << output;
        return;
    }
    const std::string red = "0x004040C0";
    const std::string green = "0x0040C040";
    CTestFolder folder;
    CMessageBoxRecorder boxes;
    const struct
    {
        const char* pszName;
        double dWind;
        int nExtra;
        int nNotMet;        // an entry the result marks not met, 0 for none
    } cases[] = {
        { "Abschnitt.kvx", 150.0, 0, CPelkQData::ResultIdOfSection(1) },
        { "Erdwiderlager.kvx", 900.0, 0, CPelkQData::RESULT_EARTH_SUPPORT },
        { "Nicht gezeigt.kvx", 120.0, 10, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CString strPath = MakePosition(folder, c.pszName, c.dWind, c.nExtra, 0.1);
        std::string output;
        RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
        CPelkQData data;
        const int hDoc = NORVIK_OpenDoc(strPath);
        data.ReadDocument(hDoc);
        NORVIK_CloseDoc(hDoc);
        std::vector<std::pair<int, CPelkQData::CNachweis>> proofs = {
            { CPelkQData::RESULT_EARTH_SUPPORT, data.m_summary.erdwiderlager },
            { CPelkQData::RESULT_SERVICEABILITY, data.m_summary.gebrauch },
        };
        for (size_t i = 0; i < data.m_summary.sections.size(); ++i)
            proofs.push_back({ CPelkQData::ResultIdOfSection(static_cast<int>(i) + 1), data.m_summary.sections[i] });
        bool bNotMetSeen = false;
        for (const auto& proof : proofs) {
            SCOPED_TRACE(proof.first);
            const CPelkQData::CNachweis& n = proof.second;
            bNotMetSeen = bNotMetSeen || (proof.first == c.nNotMet && n.notMet);
            Graph2D graph;
            data.m_pGraphResult = &graph.graph;
            data.m_nShownDiagram = -1;
            data.SelectResultDiagram(proof.first);
            data.m_pGraphResult = NULL;
            // Action (with a red part beyond the reference), resistance, the gap of no height,
            // the utilisation (with its part beyond 1).
            const std::vector<std::string> colours = BarColours(graph.fake);
            const std::vector<double> heights = BarHeights(graph.fake);
            ASSERT_EQ(colours.size(), heights.size());
            size_t nGap = 1;
            while (nGap < heights.size() && heights[nGap] != 0.0)
                ++nGap;
            ASSERT_LT(nGap + 1, colours.size());
            int nAtLeast = 0;
            for (const DrawnText& text : DrawnTexts(graph.fake))
                nAtLeast += text.text.compare(0, 3, ">= ") == 0 ? 1 : 0;
            const std::string strAction = n.notShown || n.notMet ? red : green;
            for (size_t i = 0; i + 1 < nGap; ++i)
                EXPECT_EQ(i == 0 || colours[i] != green ? strAction : green, colours[i]) << "the action, part " << i;
            EXPECT_EQ(green, colours[nGap - 1]) << "the resistance";
            EXPECT_EQ(n.notShown || n.notMet || n.warned ? red : green, colours[nGap + 1]) << "the utilisation";
            EXPECT_EQ(n.notShown ? 2 : 0, nAtLeast);
        }
        EXPECT_EQ(c.nNotMet != 0, bNotMetSeen);
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}
