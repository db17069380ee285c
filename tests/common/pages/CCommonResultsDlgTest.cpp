// The common results page on real windows under Xvfb: the module's entries as a tree, the
// chosen entry's quantities, path and text, the position told which result is chosen.
#include "CCommonResultsDlg.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CVistrel2D.h"
#include "CWindowPicture.h"
#include "OutputDocuments.h"
#include "PagesTestResource.h"
#include "PagesTestSupport.h"
#include "ShowRtfTip.h"
#include "vistrel.h"

namespace
{
// Converts through the const char* conversion of CString, so expectations compare std::string
// values and gtest prints both sides readably.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// The list is a function-local static so the free function RecordTip can reach it. SetUp clears it
// before FillTree, so each test starts with only the tips its own page produced.
std::vector<std::string>& Tips()
{
    static std::vector<std::string> tips;
    return tips;
}

// Installed as ShowRtfTipCallback in SetUp. Every text the page hands on is appended in call
// order, so Tips()[0] is the first entry's text from SetUp and Tips()[1] the next one shown.
void RecordTip(const char* pszTip)
{
    Tips().push_back(pszTip);
}

// Each inner vector of rows is one list line and its strings are that line's cells, so { "M max",
// "812.50 kNm", "z = 3.20 m" } fills three columns. Backslashes in the path give the tree levels:
// "Ergebnisse\\Biegemoment" is an item "Biegemoment" below "Ergebnisse".
CResultEntry Entry(int nId, const char* pszPath, const char* pszText, std::vector<std::vector<CString>> rows)
{
    CResultEntry entry;
    entry.id = nId;
    entry.path = pszPath;
    entry.text = pszText;
    // Every entry built here carries this same icon id.
    entry.iconId = 519;
    entry.rows = rows;
    return entry;
}

// The graph on which the page shows that there are no results.
class CGraphDialog : public CDialog
{
public:
    // The dialog comes from the test resource and holds one graph control, which ShowNoResults is
    // given in the last test.
    CGraphDialog() : CDialog(IDD_PAGESTEST_GRAPH) {}
    CVistrel2D m_graph;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // Subclasses the resource's graph control as m_graph while Create exchanges data; without
        // this m_graph would have no window.
        DDX_Control(pDX, IDC_PAGESTEST_GRAPH, m_graph);
    }
};

// The page with the entries of a laterally loaded pile, filled as after a calculation.
class CCommonResultsDlgTest : public CPagesTest
{
protected:
    // Four entries: a top one with two-cell rows, one below it with three-cell rows and a text,
    // one with no rows, and one below "Nachweise", a level that no entry names, whose rows hold
    // one cell each.
    void SetUp() override
    {
        m_entries.push_back(Entry(1, "Ergebnisse", "", { { "Pfahllänge", "12.00 m" }, { "Kopfverschiebung", "0.42 cm" } }));
        m_entries.push_back(Entry(2, "Ergebnisse\\Biegemoment", "Maximales Moment\r\nbei z = 3,20 m{\\par \\pard}erfüllt",
                                  { { "M max", "812.50 kNm", "z = 3.20 m" }, { "M min", "-12.00 kNm", "z = 9.00 m" } }));
        m_entries.push_back(Entry(3, "Ergebnisse\\Querkraft", "", {}));
        m_entries.push_back(Entry(4, "Nachweise\\Bodenwiderstand", "", { { "Ausnutzung" }, { "Bettung" } }));
        // Starts at -1 so the first test can see FillTree choose the first entry and set the
        // selected result to its id, 1.
        m_position.m_nSelResult = -1;
        m_page.SetData(&m_position);
        m_page.m_pEntries = &m_entries;
        // The host creates the page window from IDD_COMMONRESULTS. FillTree needs that window's
        // tree and list, so it must come after this line.
        m_pHost = new CPageHost(m_page, IDD_COMMONRESULTS);
        // The callback is set before FillTree so the text of the entry FillTree chooses is
        // recorded too.
        ShowRtfTipCallback = &RecordTip;
        Tips().clear();
        m_page.FillTree(TRUE);
        // Lets the tree's queued notifications run, so the chosen entry's list, path line and text
        // pane are filled before a test reads them.
        CMessageDriver::PumpUntilIdle();
    }
    void TearDown() override
    {
        // Cleared before the host goes, so the global callback no longer points at this fixture's
        // recorder.
        ShowRtfTipCallback = nullptr;
        delete m_pHost;
    }

    // Clicks the item's point as a user would, so the tree raises its own selection change.
    // EnsureVisible and the pump scroll first, so the point lies inside the client area.
    void ClickItem(const char* pszPath)
    {
        HTREEITEM hItem = FindItem(pszPath);
        // ASSERT in a void helper returns from ClickItem only; the calling test records the
        // failure and goes on.
        ASSERT_NE(nullptr, hItem) << pszPath;
        m_page.m_tree.EnsureVisible(hItem);
        CMessageDriver::PumpUntilIdle();
        const CPoint point = TreeItemPoint(m_page.m_tree, hItem);
        CMessageDriver::Click(m_page.m_tree.m_hWnd, point.x, point.y);
    }
    // Walks the path one backslash segment at a time. On each level, siblings are skipped until
    // one's text equals the head segment. If no segment remains, that item is the result;
    // otherwise the walk goes on with its first child and the rest of the path.
    // "Ergebnisse\\Biegemoment" matches the root "Ergebnisse", then its child "Biegemoment". The
    // result is nullptr once a level has no matching item. Nothing is expanded on the way.
    HTREEITEM FindItem(const char* pszPath)
    {
        CTreeCtrl& tree = m_page.m_tree;
        HTREEITEM hItem = tree.GetRootItem();
        std::string strPath(pszPath);
        while (hItem != nullptr) {
            const std::string strHead = strPath.substr(0, strPath.find('\\'));
            if (Str(tree.GetItemText(hItem)) != strHead) {
                hItem = tree.GetNextSiblingItem(hItem);
                continue;
            }
            if (strPath.find('\\') == std::string::npos)
                return hItem;
            strPath = strPath.substr(strPath.find('\\') + 1);
            hItem = tree.GetChildItem(hItem);
        }
        return nullptr;
    }
    // Reads each header item's text with the ANSI message and joins the texts with '|'. A third
    // column titled by a single space therefore shows as "Größe|Wert| ".
    std::string Columns()
    {
        std::string out;
        const HWND hHeader = reinterpret_cast<HWND>(m_page.m_list.SendMessage(LVM_GETHEADER));
        const int nCount = Header_GetItemCount(hHeader);
        for (int i = 0; i < nCount; ++i) {
            char szText[64] = "";
            HDITEMA item = {};
            item.mask = HDI_TEXT;
            item.pszText = szText;
            // sizeof a char array is its length, so at most 63 characters and the terminator are
            // copied.
            item.cchTextMax = sizeof(szText);
            ::SendMessageA(hHeader, HDM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            out += (i > 0 ? "|" : "") + std::string(szText);
        }
        return out;
    }
    std::string PaneText()
    {
        CString strText;
        m_page.GetDlgItemText(IDC_RESULTS_TEXT, strText);
        return Str(strText);
    }
    // The pane is hidden for an entry without text, so the tests check visibility, not only the
    // pane's content.
    bool PaneShown() { return ::IsWindowVisible(m_page.GetDlgItem(IDC_RESULTS_TEXT)->m_hWnd) != FALSE; }
    std::string PathLine()
    {
        CString strText;
        m_page.GetDlgItemText(IDC_RESULTS_PATH, strText);
        return Str(strText);
    }

    // Members are built in this order and destroyed in reverse. The page object outlives its
    // window, which TearDown destroys by deleting the host.
    CProgDBScope m_progDB;
    CMessageBoxRecorder m_boxes;
    CTestPosition m_position;
    std::vector<CResultEntry> m_entries;
    CCommonResultsDlg m_page;
    // Created in SetUp and deleted in TearDown.
    CPageHost* m_pHost = nullptr;
};
}  // namespace

TEST_F(CCommonResultsDlgTest, TheTreeShowsTheEntriesAndTheFirstIsChosen)
{
    // DumpTreeItems puts '*' before a bold item and indents each level by two spaces. "Nachweise"
    // exists only because an entry's path names it.
    EXPECT_EQ("*Ergebnisse\n  Biegemoment\n  Querkraft\nNachweise\n  Bodenwiderstand\n", DumpTreeItems(m_page.m_tree))
        << "entries at the top are bold, levels made for a path are not";
    // The item data holds the entry's id; a level made only for a path holds 0.
    EXPECT_EQ(2, static_cast<int>(m_page.m_tree.GetItemData(FindItem("Ergebnisse\\Biegemoment"))));
    EXPECT_EQ(0, static_cast<int>(m_page.m_tree.GetItemData(FindItem("Nachweise")))) << "made for the path";
    EXPECT_EQ(FindItem("Ergebnisse"), m_page.m_tree.GetSelectedItem());
    // FillTree chooses the first entry and sets the selected result to its id.
    EXPECT_EQ(1, m_position.m_nSelResult);
    EXPECT_EQ("Größe|Wert", Columns());
    EXPECT_EQ("Pfahllänge|12.00 m\nKopfverschiebung|0.42 cm\n", DumpListItems(m_page.m_list));
    EXPECT_EQ("Ergebnisse", PathLine());
    EXPECT_FALSE(PaneShown()) << "an entry without text";
    // The first entry's empty text still goes to the host, once.
    EXPECT_EQ((std::vector<std::string>{ "" }), Tips()) << "the host is told the entry's text";
    // TakeEvents returns the calls recorded on the position and clears them. Nothing is recorded
    // while the owner's redraw is not enabled.
    EXPECT_EQ("", m_position.TakeEvents()) << "the owner is not redrawn until allowed";
    EXPECT_EQ("Ergebnisdokument erzeugen", [&] {
        CString strText;
        m_page.GetDlgItemText(IDC_RESULTS_DOCUMENT, strText);
        return Str(strText);
    }());
}

TEST_F(CCommonResultsDlgTest, AChosenEntryShowsItsValuesAndBecomesTheSelectedResult)
{
    ClickItem("Ergebnisse\\Biegemoment");
    EXPECT_EQ(2, m_position.m_nSelResult);
    // Rows with three cells add a third column whose header is a space.
    EXPECT_EQ("Größe|Wert| ", Columns());
    EXPECT_EQ("M max|812.50 kNm|z = 3.20 m\nM min|-12.00 kNm|z = 9.00 m\n", DumpListItems(m_page.m_list));
    EXPECT_TRUE(PaneShown());
    // The pane turns the RTF group "{\par \pard}" into a line break. The tip checked below gets
    // the text unchanged.
    EXPECT_EQ("Maximales Moment\r\nbei z = 3,20 m\r\nerfüllt", PaneText());
    EXPECT_EQ("Ergebnisse\\Biegemoment", PathLine());
    // Two tips: the first entry's from SetUp and this entry's.
    ASSERT_EQ(2u, Tips().size());
    EXPECT_EQ("Maximales Moment\r\nbei z = 3,20 m{\\par \\pard}erfüllt", Tips()[1]);
    EXPECT_EQ("", m_position.TakeEvents());
    // Saves a picture of the host frame for inspection; the test only checks that saving succeeds.
    EXPECT_TRUE(CWindowPicture::SavePng(m_pHost->Frame().m_hWnd, "pages_results.png"));

    // With the owner's redraw allowed, the sketches follow the choice.
    m_page.EnableOwnerUpdate(TRUE);
    // With the owner's redraw enabled, each choice calls RefreshPreview, Draw2D and Draw3D on the
    // position, in that order.
    ClickItem("Ergebnisse\\Querkraft");
    EXPECT_EQ(3, m_position.m_nSelResult);
    EXPECT_EQ("RefreshPreview Draw2D Draw3D", m_position.TakeEvents());
    // An entry without rows leaves a single column and an empty list.
    EXPECT_EQ("Größe", Columns()) << "an entry without rows";
    EXPECT_EQ("", DumpListItems(m_page.m_list));
    EXPECT_FALSE(PaneShown());

    ClickItem("Nachweise\\Bodenwiderstand");
    // Rows of one cell each also give a single column.
    EXPECT_EQ("Größe", Columns()) << "one text per row";
    EXPECT_EQ("Ausnutzung\nBettung\n", DumpListItems(m_page.m_list));

    // A level made for a path (no entry's id) leaves list, text and path line as they were,
    // and is the selected result all the same.
    ClickItem("Ergebnisse\\Biegemoment");
    // Drops the events of the click above, so only those of the "Nachweise" click are checked.
    m_position.TakeEvents();
    // Snapshot of the list, to show that choosing a level made for a path leaves it as it was.
    const std::string strList = DumpListItems(m_page.m_list);
    const size_t nTips = Tips().size();
    ClickItem("Nachweise");
    EXPECT_EQ(FindItem("Nachweise"), m_page.m_tree.GetSelectedItem());
    // The level's item data, 0, becomes the selected result, and the owner is still redrawn.
    EXPECT_EQ(0, m_position.m_nSelResult) << "the level's id";
    EXPECT_EQ("RefreshPreview Draw2D Draw3D", m_position.TakeEvents());
    EXPECT_EQ("Größe|Wert| ", Columns());
    EXPECT_EQ(strList, DumpListItems(m_page.m_list));
    EXPECT_TRUE(PaneShown());
    EXPECT_EQ("Maximales Moment\r\nbei z = 3,20 m\r\nerfüllt", PaneText());
    EXPECT_EQ("Ergebnisse\\Biegemoment", PathLine());
    // No tip is sent, because no entry was chosen.
    EXPECT_EQ(nTips, Tips().size()) << "no entry, no tip";
}

TEST_F(CCommonResultsDlgTest, AFailedProofIsRedAndSoIsEveryGroupThatHoldsIt)
{
    // As the laterally loaded pile lists its proofs: the sections below a level of their own,
    // which stays shut; one of them fails.
    const struct
    {
        int nId;
        const char* pszPath;
        double dUtilisation;
    } proofs[] = {
        { 0x100, "Erdwiderlager", 0.62 },
        { 0x300, "Gebrauchstauglichkeit", 0.35 },
        { 0x201, "Nachweis je Schicht\\Abschnitt 1", 1.40 },
        { 0x202, "Nachweis je Schicht\\Abschnitt 2", 0.51 },
        { 0x400, "Biegebemessung", -1.0 },
    };
    // Replaces SetUp's entries; the FillTree call below rebuilds the tree from these alone.
    m_entries.clear();
    for (const auto& proof : proofs) {
        CString strValue;
        // Two decimals, so 1.40 gives "1.40" and -1.0 gives "-1.00".
        strValue.Format("%.2f", proof.dUtilisation);
        m_entries.push_back(Entry(proof.nId, proof.pszPath, "", { { "Ausnutzungsgrad", strValue } }));
        // Only the section with 1.40 is above 1, and it is the one the list later names as not
        // met.
        m_entries.back().utilisation = proof.dUtilisation;
        // False only for ids 0x201 and 0x202, which lie in [0x200, 0x300): the two sections below
        // "Nachweis je Schicht". The level made for their path then stays shut.
        m_entries.back().expanded = proof.nId < 0x200 || proof.nId >= 0x300;
    }
    m_page.FillTree(TRUE);
    CMessageDriver::PumpUntilIdle();
    CTreeCtrl& tree = m_page.m_tree;
    const HTREEITEM hGroup = FindItem("Nachweis je Schicht");
    ASSERT_NE(nullptr, hGroup);
    // The group must stay collapsed, so its red colour can only come from the failed section it
    // hides.
    EXPECT_FALSE(tree.GetItemState(hGroup, TVIS_EXPANDED) & TVIS_EXPANDED) << "the group stays shut";
    EXPECT_TRUE(CWindowPicture::SavePng(m_page.m_hWnd, "pages_results_failed_group.png"));
    // RedPixelsOfTreeItem counts red pixels in the item's painted row; more than 5 counts as drawn
    // red.
    EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, hGroup), 5) << "the group that holds the failed section";
    // Utilisations of 0.62 and 0.35, and the entry with -1.00, are not red.
    for (const char* pszPath : { "Erdwiderlager", "Gebrauchstauglichkeit", "Biegebemessung" })
        EXPECT_EQ(0, CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, FindItem(pszPath))) << pszPath;

    // Opened: the failed section red, the other not; choosing it says it failed.
    tree.Expand(hGroup, TVE_EXPAND);
    CMessageDriver::PumpUntilIdle();
    ClickItem("Nachweis je Schicht\\Abschnitt 1");
    // Choosing a failed section adds a row naming the failure, with "Ausnutzungsgrad > 1" as its
    // reason.
    EXPECT_EQ("Ausnutzungsgrad|1.40\nNachweis nicht erfüllt|Ausnutzungsgrad > 1\n", DumpListItems(m_page.m_list));
    // Another item is chosen, so the section's red is counted without the selection highlight.
    ClickItem("Erdwiderlager");
    EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, FindItem("Nachweis je Schicht\\Abschnitt 1")), 5);
    EXPECT_EQ(0, CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, FindItem("Nachweis je Schicht\\Abschnitt 2")));
    EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, hGroup), 5);
    EXPECT_TRUE(CWindowPicture::SavePng(m_page.m_hWnd, "pages_results_failed.png"));

    // Met by a new calculation: nothing red.
    m_entries[2].utilisation = 0.98;
    // Entry index 2 is section 0x201. With it below 1, refilling removes the red from the group as
    // well.
    m_page.FillTree(TRUE);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ(0, CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, FindItem("Nachweis je Schicht")));
}

// A proof the result names as not met without a utilisation that says it (a section that
// cannot be designed, a strut beyond its resistance): red, and its list says why.
TEST_F(CCommonResultsDlgTest, AProofNamedAsNotMetIsRedAndSaysWhy)
{
    m_entries.clear();
    // Named as not met only by failed = true, with no utilisation above 1.
    m_entries.push_back(Entry(0x100, "Erdwiderlager", "", { { "Ausnutzungsgrad", "0.62" } }));
    m_entries.back().utilisation = 0.62;
    m_entries.push_back(Entry(0x400, "Biegebemessung", "", { { "erforderlich_as", "> 452.39 cm²" }, { "gewaehlt_as", "keine" } }));
    m_entries.back().failed = true;
    // The failure row takes this text as its value.
    m_entries.back().failedValue = "Querschnitt nicht bemessbar";
    // Also failed, but without a failedValue, so its failure row has an empty value.
    m_entries.push_back(Entry(0x500, "Schubbemessung", "", { { "vrdmax", "2189.43 kN" } }));
    m_entries.back().failed = true;
    m_page.FillTree(TRUE);
    CMessageDriver::PumpUntilIdle();
    CTreeCtrl& tree = m_page.m_tree;
    // 0.62 and no failed flag: not red.
    EXPECT_EQ(0, CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, FindItem("Erdwiderlager")));
    for (const char* pszPath : { "Biegebemessung", "Schubbemessung" })
        EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(tree.m_hWnd, FindItem(pszPath)), 5) << pszPath;
    ClickItem("Biegebemessung");
    EXPECT_EQ("erforderlich_as|> 452.39 cm²\ngewaehlt_as|keine\nNachweis nicht erfüllt|Querschnitt nicht bemessbar\n",
              DumpListItems(m_page.m_list));
    EXPECT_TRUE(CWindowPicture::SavePng(m_page.m_hWnd, "pages_results_named_not_met.png"));
    ClickItem("Schubbemessung");
    EXPECT_EQ("vrdmax|2189.43 kN\nNachweis nicht erfüllt|\n", DumpListItems(m_page.m_list))
        << "no reason given, and no utilisation beyond 1 to give it";
}

TEST_F(CCommonResultsDlgTest, TheDocumentButtonOpensTheOutputAndKeepsTheChoice)
{
    // Chosen before the owner's redraw is enabled, so this click records no events.
    ClickItem("Ergebnisse\\Biegemoment");
    m_page.EnableOwnerUpdate(TRUE);
    // A shown diagram is set so the test can see the button reset it to -1.
    m_position.m_nShownDiagram = 4;
    CRect rc;
    CWnd* pButton = m_page.GetDlgItem(IDC_RESULTS_DOCUMENT);
    pButton->GetClientRect(&rc);
    CMessageDriver::Click(pButton->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
    // The button prepares and opens the output with the selected result, 2, then chooses it again,
    // which redraws the owner.
    EXPECT_EQ("PrepareOutput OpenOutput 2 RefreshPreview Draw2D Draw3D", m_position.TakeEvents());
    EXPECT_EQ(2, m_position.m_nSelResult);
    EXPECT_EQ(-1, m_position.m_nShownDiagram);

    // With no result selected, OpenOutput gets -1 and no redraw follows.
    m_position.m_nSelResult = -1;
    CMessageDriver::Click(pButton->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
    EXPECT_EQ("PrepareOutput OpenOutput -1", m_position.TakeEvents()) << "nothing to choose again";
}

namespace
{
// A function-local static, so RecordOpened can reach it; the test clears it before use.
std::vector<std::string>& OpenedFiles()
{
    static std::vector<std::string> files;
    return files;
}

void RecordOpened(const char* pszVerb, const char* pszFile, int nShowCommand)
{
    // Records "verb file", plus " shown" when the show command is SW_SHOWNORMAL.
    OpenedFiles().push_back(std::string(pszVerb) + " " + pszFile + (nShowCommand == SW_SHOWNORMAL ? " shown" : ""));
}
}

TEST_F(CCommonResultsDlgTest, TheSinglePointProofButtonShowsWhenAskedAndOpensItsDocuments)
{
    CWnd* pButton = m_page.GetDlgItem(IDC_RESULTS_TEGY);
    EXPECT_FALSE(pButton->IsWindowVisible()) << "hidden until asked for";
    CStringArray documents;
    documents.Add("C:\\Projekt\\Stütze 1.rtf");
    documents.Add("C:\\Projekt\\Stütze 2.rtf");
    // The array is emptied right after this call; the click below still opens both files, so the
    // page keeps its own list.
    m_page.SetDocumentButton(TRUE, documents);
    documents.RemoveAll();
    EXPECT_TRUE(pButton->IsWindowVisible());
    CString strText;
    pButton->GetWindowText(strText);
    EXPECT_EQ("Einzelpunktnachweise mit TR-TEGY", Str(strText));
    EXPECT_TRUE(CWindowPicture::SavePng(m_pHost->Frame().m_hWnd, "pages_results_singlepoint.png"));

    OpenedFiles().clear();
    // The hook stands in for the shell only around this one click and is removed straight after.
    SetOutputShellHook(&RecordOpened);
    CRect rc;
    pButton->GetClientRect(&rc);
    CMessageDriver::Click(pButton->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
    SetOutputShellHook(nullptr);
    // One open per document, in the order they were added, both shown.
    EXPECT_EQ((std::vector<std::string>{ "open C:\\Projekt\\Stütze 1.rtf shown", "open C:\\Projekt\\Stütze 2.rtf shown" }),
              OpenedFiles());

    // FALSE hides the button; the array passed is empty by now.
    m_page.SetDocumentButton(FALSE, documents);
    EXPECT_FALSE(pButton->IsWindowVisible());
}

TEST_F(CCommonResultsDlgTest, WithoutResultsTheTreeSaysSo)
{
    // Without m_pNoResultsGraph set, ShowNoResults leaves the tree as it was.
    m_page.ShowNoResults();
    EXPECT_EQ("*Ergebnisse\n  Biegemoment\n  Querkraft\nNachweise\n  Bodenwiderstand\n", DumpTreeItems(m_page.m_tree))
        << "nothing without the module's graph";

    // The graph's window class must be registered before the dialog that holds it is created.
    ASSERT_TRUE(VistrelRegisterClasses());
    CGraphDialog graph;
    ASSERT_TRUE(graph.Create(IDD_PAGESTEST_GRAPH));
    m_page.m_pNoResultsGraph = &graph.m_graph;
    m_page.ShowNoResults();
    // With the graph set, the tree holds only the one message item, and the list and path line are
    // emptied.
    EXPECT_EQ("Keine Rechenergebnisse\n", DumpTreeItems(m_page.m_tree));
    EXPECT_EQ("", DumpListItems(m_page.m_list)) << "no values of an earlier calculation stay";
    EXPECT_EQ("", PathLine());
    graph.DestroyWindow();

    // The next calculation's entries fill the tree again.
    m_entries.resize(1);
    // After the resize only the first entry remains; refilling shows it and chooses it, so its
    // rows are back in the list.
    m_page.FillTree(FALSE);
    EXPECT_EQ("*Ergebnisse\n", DumpTreeItems(m_page.m_tree));
    EXPECT_EQ("Pfahllänge|12.00 m\nKopfverschiebung|0.42 cm\n", DumpListItems(m_page.m_list));
}

// A proof that rests on what is not met (the axially loaded pile's soil below the foot): red
// like a failed one, its warning a row of its own, in full.
TEST_F(CCommonResultsDlgTest, AProofRestingOnAWarningIsRedAndListsTheWarning)
{
    // Long enough to test that the list column widens to show it whole.
    const char* const pszWarning = "Schicht 3 am Pfahlfuß: tragfähiger Boden unter dem Pfahlfuß 2.00 m nach der Eingabe; "
                                   "die Erfahrungswerte setzen mindestens 3 D_b = 2.70 m voraus.";
    m_entries.clear();
    m_entries.push_back(Entry(0x100, "Druck", "", { { "Ausnutzungsgrad", "0.87" } }));
    m_entries.back().utilisation = 0.87;
    // A utilisation of 0.87 alone would not be red; the warning makes the entry red and adds a
    // "Warnung" row after its own rows.
    m_entries.back().warnings.push_back(pszWarning);
    m_entries.push_back(Entry(0x300, "Gebrauchstauglichkeit", "", { { "Ausnutzungsgrad", "0.60" } }));
    m_entries.back().utilisation = 0.60;
    m_page.FillTree(TRUE);
    CMessageDriver::PumpUntilIdle();
    ClickItem("Druck");
    EXPECT_EQ("Ausnutzungsgrad|0.87\nWarnung|" + std::string(pszWarning) + "\n", DumpListItems(m_page.m_list));
    EXPECT_GT(CWindowPicture::RedPixelsOfTreeItem(m_page.m_tree.m_hWnd, FindItem("Druck")), 5);
    EXPECT_EQ(0, CWindowPicture::RedPixelsOfTreeItem(m_page.m_tree.m_hWnd, FindItem("Gebrauchstauglichkeit")));
    // LVM_GETSTRINGWIDTHA gives the text's width in pixels in the list's font, which column 1 must
    // reach.
    const int nTextWidth = static_cast<int>(
        m_page.m_list.SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(pszWarning)));
    EXPECT_GE(m_page.m_list.GetColumnWidth(1), nTextWidth) << "the warning is not cut";
    EXPECT_TRUE(CWindowPicture::SavePng(m_page.m_hWnd, "pages_results_warned.png"));
}
