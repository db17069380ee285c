// The load-combination dialogs and the load-case grid on real windows under Xvfb: actions are
// defined with real input, combinations generated and shown, OK keeps and Cancel restores the
// position's data.
#include "CLKDlg.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AfxHookScopes.h"
#include "CCombinationRule.h"
#include "CLKResultDlg.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CWindowPicture.h"
#include "CWindowStack.h"
#include "GridTestInput.h"
#include "PagesTestResource.h"
#include "PagesTestSupport.h"

namespace
{
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

void ClickControl(CWnd* pDlg, UINT nId)
{
    CWnd* pCtrl = pDlg->GetDlgItem(nId);
    ASSERT_NE(nullptr, pCtrl);
    CRect rc;
    pCtrl->GetClientRect(&rc);
    CMessageDriver::Click(pCtrl->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
}

// The actions as "number:group/category/duration", joined by blanks.
std::string Actions(const CLKData& data)
{
    std::string out;
    for (INT_PTR i = 0; i < data.einwirkungen.GetSize(); ++i) {
        const CLKData::LK_EinwType& a = data.einwirkungen[i];
        out += (i > 0 ? " " : "") + std::to_string(a.einw) + ":" + std::to_string(a.indexGruppeHHHH) + "/" +
               std::to_string(a.indexKategorie) + "/" + std::to_string(a.indexKLED);
    }
    return out;
}

// A position under the Eurocode with three load cases: 1 of action 1 (permanent), 2 and 3
// of action 2 (variable, category 0); the actions follow the load cases.
class CLKDlgTest : public CPagesTest
{
protected:
    void SetUp() override
    {
        CLKData& data = m_position.m_lkData;
        data.SetNorm(3);
        for (int lf = 1; lf <= 3; ++lf)
            data.lastfaelle.Add(CLKData::LK_LastfallType{ lf, lf == 1 ? 1 : 2 });
        data.SyncEinwirkungen();
        CStringArray groups;
        data.GetLastGruppen(groups);
        data.einwirkungen[1].indexGruppe = 1;
        data.einwirkungen[1].indexGruppeHHHH = 1;
        data.einwirkungen[1].indexKLED = 2;
    }

    // Runs the action dialog the way the loads page does; the hook acts in each dialog shown.
    INT_PTR RunActionDialog(const std::function<void(CDialog*)>& user, BOOL bShowGenerate = FALSE, int nLastfall = -1)
    {
        ModalHookScope hook(user);
        CLKDlg dlg;
        *dlg.m_pLKDataCopy = m_position.m_lkData;
        dlg.m_pLKData = &m_position.m_lkData;
        dlg.bShowGenerate = bShowGenerate;
        dlg.m_nLastfall = nLastfall;
        return dlg.DoModal();
    }

    CMessageBoxRecorder m_boxes;
    CTestPosition m_position;
};
}  // namespace

TEST_F(CLKDlgTest, AnActionIsDefinedAndItsCombinationsShown)
{
    m_position.m_lkData.lastfaelle[2].einw = 3;
    std::vector<std::string> shown;
    const INT_PTR nResult = RunActionDialog([&](CDialog* pDlg) {
        if (CLKResultDlg* pResults = dynamic_cast<CLKResultDlg*>(pDlg)) {
            CLKResultDlg::CLKResultGrid& grid = pResults->m_grid;
            for (int r = 1; r < grid.GetRowCount(); ++r)
                shown.push_back(Str(grid.GetItemText(r, 1)) + " | " + Str(grid.GetItemText(r, 2)) + " | " +
                                Str(grid.GetItemText(r, 3)));
            EXPECT_FALSE(grid.IsCellEditable(1, 3)) << "the combinations are not edited here";
            EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pages_lkresult.png"));
            ClickControl(pDlg, IDOK);
            return;
        }
        CLKDlg* pActions = dynamic_cast<CLKDlg*>(pDlg);
        ASSERT_NE(nullptr, pActions);
        CLKDlg::CLKEinwGrid& grid = pActions->m_grid;
        ASSERT_EQ(5, grid.GetRowCount()) << "three actions from the load cases and the empty row";
        EXPECT_EQ("3", Str(grid.GetItemText(3, CLKDlg::CLKEinwGrid::ColEinw)));
        EXPECT_EQ("3 ", Str(grid.GetItemText(3, CLKDlg::CLKEinwGrid::ColLastfaelle)));
        EXPECT_EQ("Ständige Einwirkungen", Str(grid.GetItemText(3, CLKDlg::CLKEinwGrid::ColGruppe)));
        EXPECT_FALSE(grid.IsCellEditable(3, CLKDlg::CLKEinwGrid::ColKategorie)) << "a permanent action";
        EXPECT_FALSE(pDlg->GetDlgItem(IDC_LKDLG_ALTITUDE)->IsWindowVisible()) << "only under SIA 260";
        EXPECT_FALSE(pDlg->GetDlgItem(IDC_LKDLG_GENERATE)->IsWindowVisible());

        // Action 3 becomes a snow load.
        ChooseComboItem(grid, 3, CLKDlg::CLKEinwGrid::ColGruppe, 1);
        EXPECT_TRUE(grid.IsCellEditable(3, CLKDlg::CLKEinwGrid::ColKategorie)) << "a variable action";
        EXPECT_EQ("mittel", Str(grid.GetItemText(3, CLKDlg::CLKEinwGrid::ColKLED)));
        ChooseComboItem(grid, 3, CLKDlg::CLKEinwGrid::ColKategorie, 8);
        EXPECT_EQ("Schnee- und Eislasten, Orte bis NN + 1000 m",
                  Str(grid.GetItemText(3, CLKDlg::CLKEinwGrid::ColKategorie)));
        EXPECT_EQ("kurz", Str(grid.GetItemText(3, CLKDlg::CLKEinwGrid::ColKLED))) << "the category's default";
        EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pages_lkdlg.png"));
        ClickControl(pDlg, IDC_LKDLG_VIEWRULES);
        ClickControl(pDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ("1:0/0/0 2:1/0/2 3:1/8/3", Actions(m_position.m_lkData));
    const CLKData& data = m_position.m_lkData;
    ASSERT_GT(data.results.GetSize(), 0);
    ASSERT_EQ(static_cast<size_t>(data.results.GetSize()) + 1, shown.size())
        << "one row per combination and the empty row";
    bool bNewActionCombined = false;
    for (INT_PTR i = 0; i < data.results.GetSize(); ++i) {
        EXPECT_EQ(std::to_string(i + 1) + " | " + Str(data.results[i].art) + " | " + Str(data.results[i].regelUser),
                  shown[static_cast<size_t>(i)]);
        bNewActionCombined = bNewActionCombined || Str(data.results[i].regel).find("(3)") != std::string::npos;
    }
    EXPECT_TRUE(bNewActionCombined) << "load case 3 of the new action is combined";
    EXPECT_EQ(" |  | ", shown.back());
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CLKDlgTest, CancelRestoresActionsCombinationsAndFactors)
{
    m_position.m_lkData.bShowGammaInfOption = 1;
    const std::string strActions = Actions(m_position.m_lkData);
    ASSERT_EQ(0, m_position.m_lkData.results.GetSize());
    const INT_PTR nResult = RunActionDialog(
        [&](CDialog* pDlg) {
            if (dynamic_cast<CLKResultDlg*>(pDlg) != nullptr) {
                ClickControl(pDlg, IDOK);
                return;
            }
            CLKDlg* pActions = dynamic_cast<CLKDlg*>(pDlg);
            ASSERT_NE(nullptr, pActions);
            ASSERT_TRUE(pDlg->GetDlgItem(IDC_LKDLG_GENERATE)->IsWindowVisible());
            ChooseComboItem(pActions->m_grid, 2, CLKDlg::CLKEinwGrid::ColGruppe, 2);
            ClickControl(pDlg, IDC_LKDLG_GAMMASUP);
            ClickControl(pDlg, IDC_LKDLG_GAMMAINF);
            ClickControl(pDlg, IDC_LKDLG_GENERATE);
            EXPECT_EQ("1:0/0/0 2:3/0/4", Actions(m_position.m_lkData)) << "the grid edits the data in place";
            EXPECT_GT(m_position.m_lkData.results.GetSize(), 0);
            EXPECT_DOUBLE_EQ(1.111111111111111, m_position.m_lkData.GInfFactor);
            EXPECT_EQ(0, m_position.m_lkData.nachweisMitGammaInf);
            ClickControl(pDlg, IDCANCEL);
        },
        TRUE);
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ(strActions, Actions(m_position.m_lkData));
    EXPECT_EQ(0, m_position.m_lkData.results.GetSize()) << "the combinations of before";
    EXPECT_DOUBLE_EQ(1.0, m_position.m_lkData.GInfFactor) << "the factor the copy does not carry, too";
    EXPECT_EQ(1, m_position.m_lkData.nachweisMitGammaInf);
}

TEST_F(CLKDlgTest, DuplicateActionNumbersKeepTheDialogOpen)
{
    CLKData& data = m_position.m_lkData;
    data.bWithLastfaelle = 0;
    const INT_PTR nResult = RunActionDialog([&](CDialog* pDlg) {
        CLKDlg::CLKEinwGrid& grid = static_cast<CLKDlg*>(pDlg)->m_grid;
        ASSERT_EQ(4, grid.GetRowCount());
        // A number already used brings its load cases along.
        grid.GoToCell(3, CLKDlg::CLKEinwGrid::ColEinw);
        Type("2");
        Press(VK_RETURN);
        if (Editor(grid) != nullptr)
            Press(VK_ESCAPE);
        EXPECT_EQ(5, grid.GetRowCount()) << "a new empty row";
        EXPECT_EQ("2 , 3 ", Str(grid.GetItemText(3, CLKDlg::CLKEinwGrid::ColLastfaelle)));
        ClickControl(pDlg, IDOK);
        ASSERT_EQ(1u, m_boxes.Boxes().size());
        EXPECT_EQ("Einwirkung 2 ist mehrfach definiert worden", m_boxes.Boxes()[0].text);
        EXPECT_TRUE(::IsWindowVisible(pDlg->m_hWnd)) << "still open";
        // The duplicate goes through the context menu.
        AFX_MENU_HOOK previous = AfxSetMenuHook([](HMENU, UINT, int, int, HWND) { return 1u; });
        const CPoint point = CellCentre(grid, 3, CLKDlg::CLKEinwGrid::ColEinw);
        CMessageDriver::RightClick(grid.m_hWnd, point.x, point.y);
        AfxSetMenuHook(previous);
        EXPECT_EQ(4, grid.GetRowCount());
        ClickControl(pDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ("1:0/0/0 2:1/0/2", Actions(data));
    EXPECT_GT(data.results.GetSize(), 0) << "OK generates the combinations";
}

namespace
{
// The action dialog counting the OKs it was given, by its button or by a key.
class CCountingLKDlg : public CLKDlg
{
public:
    int m_nOk = 0;

protected:
    void OnOK() override
    {
        ++m_nOk;
        CLKDlg::OnOK();
    }
};

// A click on the cell with the mouse pointer there (a list that opens does not find it over
// its items).
void ClickCellWithPointer(CGridCtrl& grid, int nRow, int nCol)
{
    const CPoint point = CellCentre(grid, nRow, nCol);
    CPoint screen = point;
    ::ClientToScreen(grid.m_hWnd, &screen);
    ::SetCursorPos(screen.x, screen.y);
    CMessageDriver::Click(grid.m_hWnd, point.x, point.y);
}

// The open list of the grid's list cell (NULL when none is open).
HWND OpenList(CGridCtrl& grid)
{
    const HWND hDrop = CWindowStack::ListOf(::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr));
    return hDrop != nullptr && ::IsWindowVisible(hDrop) ? hDrop : nullptr;
}

// A click on an item of the open list of the grid's list cell, as the mouse picks it; the item's
// text, empty when no list is open.
std::string PickFromOpenList(CGridCtrl& grid, int nItem)
{
    const HWND hDrop = OpenList(grid);
    if (hDrop == nullptr)
        return "";
    char szItem[256] = {};
    ::SendMessageA(hDrop, LB_GETTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(szItem));
    RECT rcItem = {};
    ::SendMessageA(hDrop, LB_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&rcItem));
    CMessageDriver::Click(hDrop, (rcItem.left + rcItem.right) / 2, (rcItem.top + rcItem.bottom) / 2);
    return szItem;
}

// Runs the counting dialog on the data as the loads page does: the user works in its grid, with
// keys going the modal loop's way (the dialog's own key handling sees them first), then clicks OK.
INT_PTR RunCountingDialog(CCountingLKDlg& dlg, CLKData& data, const std::function<void(CLKDlg::CLKEinwGrid&)>& user)
{
    *dlg.m_pLKDataCopy = data;
    dlg.m_pLKData = &data;
    ModalHookScope hook([&](CDialog* pDlg) {
        if (pDlg != &dlg)
            return;
        const CMessageDriver::PreTranslate previous =
            CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });
        user(dlg.m_grid);
        CMessageDriver::SetPreTranslate(previous);
        ClickControl(pDlg, IDOK);
    });
    return dlg.DoModal();
}
}  // namespace

TEST_F(CLKDlgTest, EnterAndEscapeInTheGridEndTheCellNotTheDialog)
{
    const std::string strActions = Actions(m_position.m_lkData);
    CCountingLKDlg dlg;
    std::string strCategory;
    std::vector<std::string> steps;
    const INT_PTR nResult = RunCountingDialog(dlg, m_position.m_lkData, [&](CLKDlg::CLKEinwGrid& grid) {
        const auto step = [&](const char* pszWhat) {
            steps.push_back(std::string(pszWhat) + ": " + std::to_string(dlg.m_nOk) + " OK, " +
                            std::to_string(grid.GetRowCount()) + " rows, actions " +
                            Actions(m_position.m_lkData));
        };
        // A category picked with the mouse from the list a click opens, then Enter to
        // confirm it; Enter in the open list; Enter on the cell.
        ClickCellWithPointer(grid, 2, CLKDlg::CLKEinwGrid::ColKategorie);
        strCategory = PickFromOpenList(grid, 2);
        EXPECT_EQ(strCategory, Str(grid.GetItemText(2, CLKDlg::CLKEinwGrid::ColKategorie)));
        Press(VK_RETURN);
        step("Enter after the pick");
        if (Editor(grid) != nullptr)
            Press(VK_ESCAPE);
        ClickCellWithPointer(grid, 2, CLKDlg::CLKEinwGrid::ColKategorie);
        Press(VK_RETURN);
        step("Enter in the list");
        Press(VK_RETURN);
        step("Enter again");
        if (Editor(grid) != nullptr)
            Press(VK_ESCAPE);
        // A number begun in the empty row's cell and given up.
        const int nEmptyRow = grid.GetRowCount() - 1;
        ClickCellWithPointer(grid, nEmptyRow, CLKDlg::CLKEinwGrid::ColEinw);
        Type("3");
        Press(VK_ESCAPE);
        step("Escape after 3");
        EXPECT_EQ("", Str(grid.GetItemText(nEmptyRow, CLKDlg::CLKEinwGrid::ColEinw)));
    });
    const std::string strAfter = "1:0/0/0 2:1/2/" + std::to_string(m_position.m_lkData.einwirkungen[1].indexKLED);
    EXPECT_EQ((std::vector<std::string>{ "Enter after the pick: 0 OK, 4 rows, actions " + strAfter,
                                         "Enter in the list: 0 OK, 4 rows, actions " + strAfter,
                                         "Enter again: 0 OK, 4 rows, actions " + strAfter,
                                         "Escape after 3: 0 OK, 4 rows, actions " + strAfter }),
              steps);
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(1, dlg.m_nOk) << "the button's";
    EXPECT_FALSE(strCategory.empty());
    EXPECT_EQ(strAfter, Actions(m_position.m_lkData)) << "before: " << strActions;
}

namespace
{
// A click beside the open list of the grid's list cell, where another cell lies (the open list
// holds the mouse, so the click comes to it).
void ClickBesideOpenList(CGridCtrl& grid, int nRow, int nCol)
{
    const HWND hDrop = OpenList(grid);
    if (hDrop == nullptr)
        return;
    CPoint point = CellCentre(grid, nRow, nCol);
    ::MapWindowPoints(grid.m_hWnd, hDrop, &point, 1);
    CMessageDriver::Click(hDrop, point.x, point.y);
}

// The row's category, duration class and "nicht aufteilen" as the grid shows them.
std::string ShownRow(CLKDlg::CLKEinwGrid& grid, int nRow)
{
    return Str(grid.GetItemText(nRow, CLKDlg::CLKEinwGrid::ColKategorie)) + " | " +
           Str(grid.GetItemText(nRow, CLKDlg::CLKEinwGrid::ColKLED)) + " | " +
           (grid.GetCheck(nRow, CLKDlg::CLKEinwGrid::ColNichtAufteilen) ? "nicht aufteilen" : "aufteilen");
}
}  // namespace

TEST_F(CLKDlgTest, OnlyAChangedCategoryTakesItsDefaults)
{
    using Grid = CLKDlg::CLKEinwGrid;
    m_position.m_lkData.bShowNichtAufteilen = 1;
    // How a list opened by a click on the row's cell is closed.
    struct Case
    {
        const char* pszWhat;
        int nCol;
        std::function<void(Grid&)> close;
    };
    const std::vector<Case> cases = {
        { "Escape", Grid::ColKategorie, [](Grid&) { Press(VK_ESCAPE); } },
        { "a click beside the list", Grid::ColKategorie,
          [](Grid& grid) { ClickBesideOpenList(grid, 1, Grid::ColEinw); } },
        { "the same category", Grid::ColKategorie, [](Grid& grid) { PickFromOpenList(grid, 1); } },
        { "Escape in Lastgruppe", Grid::ColGruppe, [](Grid&) { Press(VK_ESCAPE); } },
        { "the same Lastgruppe", Grid::ColGruppe, [](Grid& grid) { PickFromOpenList(grid, 1); } },
        { "another category", Grid::ColKategorie, [](Grid& grid) { PickFromOpenList(grid, 2); } },
    };
    CCountingLKDlg dlg;
    std::string strUsers;
    std::vector<std::string> shown;
    const INT_PTR nResult = RunCountingDialog(dlg, m_position.m_lkData, [&](Grid& grid) {
        // Action 2 gets a category, then the user's own duration class and "nicht aufteilen",
        // before every case.
        ChooseComboItem(grid, 2, Grid::ColKategorie, 1);
        for (const Case& c : cases) {
            ChooseComboItem(grid, 2, Grid::ColKLED, 4);
            if (!grid.GetCheck(2, Grid::ColNichtAufteilen)) {
                grid.GoToCell(2, Grid::ColNichtAufteilen);
                Press(VK_SPACE);
            }
            if (strUsers.empty())
                strUsers = ShownRow(grid, 2);
            ClickCellWithPointer(grid, 2, c.nCol);
            EXPECT_NE(nullptr, OpenList(grid)) << c.pszWhat;
            c.close(grid);
            // The cell is confirmed, or left, as the user goes on.
            if (::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr) != nullptr)
                Press(VK_RETURN);
            if (Editor(grid) != nullptr)
                Press(VK_ESCAPE);
            shown.push_back(std::string(c.pszWhat) + ": " + ShownRow(grid, 2) + ", " +
                            std::to_string(dlg.m_nOk) + " OK");
            if (&c == &cases.front())
                EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_lkdlg_category.png"));
        }
    });
    EXPECT_EQ("Kat. A Wohn- und Aufenthaltsräume | sehr kurz | nicht aufteilen", strUsers);
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back(std::string(c.pszWhat) + ": " +
                           (&c == &cases.back() ? "Kat. T/Z Treppen, Zugänge, Balkone | mittel | aufteilen"
                                                : strUsers) +
                           ", 0 OK");
    EXPECT_EQ(expected, shown);
    EXPECT_EQ(IDOK, nResult);
    ASSERT_EQ(2, m_position.m_lkData.einwirkungen.GetSize());
    EXPECT_EQ("1:0/0/0 2:1/2/2", Actions(m_position.m_lkData)) << "the new category's duration class";
    EXPECT_FALSE(m_position.m_lkData.einwirkungen[1].einwNichtAufteilen);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CLKDlgTest, TheFactorButtonIsOnlyAMessage)
{
    CLKDlg::CLKEinwGrid grid;
    grid.OnButtonClicked(1, CLKDlg::CLKEinwGrid::ColBeiwerte);
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("warten auf HHHH", m_boxes.Boxes()[0].text);
}

namespace
{
// The load cases of a loads page.
class CLoadCasePage : public CDialog
{
public:
    CLoadCasePage() : CDialog(IDD_PAGESTEST_LOADS) {}
    CLKDlg::CLKLastfallGrid m_grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_PAGESTEST_LASTFAELLE, m_grid);
    }
};
}  // namespace

TEST_F(CLKDlgTest, TheLoadCaseGridAssignsLoadCasesToActions)
{
    for (int nModus : { 3, 1 }) {
        SCOPED_TRACE(nModus);
        CLKData& data = m_position.m_lkData;
        data.modus = nModus;
        CLoadCasePage page;
        ASSERT_TRUE(page.Create(IDD_PAGESTEST_LOADS));
        page.ShowWindow(SW_SHOW);
        page.m_grid.m_pLKData = &data;
        page.m_grid.SetupGrid();
        page.m_grid.ExchangeData(FALSE);
        page.m_grid.SetLastfallCount(4);
        ASSERT_EQ(4, data.lastfaelle.GetSize());
        EXPECT_EQ(4, data.lastfaelle[3].lf);
        EXPECT_EQ(0, data.lastfaelle[3].einw) << "a new load case has no action";
        EXPECT_EQ(2, data.lastfaelle[2].einw) << "the others keep theirs";
        EXPECT_FALSE(page.m_grid.IsCellEditable(4, CLKDlg::CLKLastfallGrid::ColLastfall));
        if (nModus == 1) {
            CStringArray items;
            page.m_grid.GetComboItems(1, CLKDlg::CLKLastfallGrid::ColEinw, &items);
            ASSERT_EQ(2, items.GetSize());
            EXPECT_STREQ("ständige Last", items[0]);
            EXPECT_STREQ("Verkehr additiv", items[1]);
            EXPECT_EQ("Verkehr additiv", Str(page.m_grid.GetItemText(2, CLKDlg::CLKLastfallGrid::ColEinw)));
            ChooseComboItem(page.m_grid, 4, CLKDlg::CLKLastfallGrid::ColEinw, 1);
            EXPECT_TRUE(CWindowPicture::SavePng(page.m_hWnd, "pages_lastfaelle.png"));
        } else {
            page.m_grid.GoToCell(4, CLKDlg::CLKLastfallGrid::ColEinw);
            Type("2");
            Press(VK_RETURN);
            if (Editor(page.m_grid) != nullptr)
                Press(VK_ESCAPE);
        }
        page.m_grid.ExchangeData(TRUE);
        EXPECT_EQ(2, data.lastfaelle[3].einw) << "stored as action 2";
        page.m_grid.SetLastfallCount(2);
        EXPECT_EQ(2, data.lastfaelle.GetSize());
        EXPECT_EQ(3, page.m_grid.GetRowCount());
        page.DestroyWindow();
        data.lastfaelle.SetSize(3);
        data.lastfaelle[2] = CLKData::LK_LastfallType{ 3, 2 };
    }
}

TEST_F(CLKDlgTest, TheLoadCaseGridShowsEveryLoadCaseInTheRowOfItsNumber)
{
    // A table as a file holds it: load case 2 had no action and was not stored, 5 comes before
    // 4, 400 lies beyond what the grid shows. Each row is the load case of its number with its
    // action; what no row shows stays in the data.
    CLKData& data = m_position.m_lkData;
    data.lastfaelle.RemoveAll();
    for (const auto& row : { std::make_pair(1, 1), std::make_pair(3, 2), std::make_pair(5, 2), std::make_pair(4, 1),
                             std::make_pair(400, 2) })
        data.lastfaelle.Add(CLKData::LK_LastfallType{ row.first, row.second });
    const auto rows = [&]() {
        std::string out;
        for (INT_PTR i = 0; i < data.lastfaelle.GetSize(); ++i)
            out += (i > 0 ? " " : "") + std::to_string(data.lastfaelle[i].lf) + ":" + std::to_string(data.lastfaelle[i].einw);
        return out;
    };
    CLoadCasePage page;
    ASSERT_TRUE(page.Create(IDD_PAGESTEST_LOADS));
    page.m_grid.m_pLKData = &data;
    page.m_grid.SetupGrid();
    page.m_grid.ExchangeData(FALSE);
    ASSERT_EQ(6, page.m_grid.GetRowCount());
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(r, page.m_grid.GetInt(r, CLKDlg::CLKLastfallGrid::ColLastfall));
        EXPECT_EQ(r == 1 || r == 4 ? 1 : r == 2 ? 0 : 2, page.m_grid.GetInt(r, CLKDlg::CLKLastfallGrid::ColEinw)) << r;
    }
    page.m_grid.ExchangeData(TRUE);
    EXPECT_EQ("1:1 2:0 3:2 4:1 5:2 400:2", rows());

    // The loads reach load case 3 only: a higher one with an action stays, one without goes.
    page.m_grid.FollowLoadCases(3);
    EXPECT_EQ("1:1 2:0 3:2 4:1 5:2 400:2", rows());
    data.lastfaelle[4].einw = 0;
    page.m_grid.ExchangeData(FALSE);
    page.m_grid.FollowLoadCases(3);
    EXPECT_EQ("1:1 2:0 3:2 4:1 400:2", rows());
    EXPECT_EQ(5, page.m_grid.GetRowCount());
    page.m_grid.SetLastfallCount(2);
    EXPECT_EQ("1:1 2:0 400:2", rows()) << "told so, the table has two load cases";
    page.DestroyWindow();
}

namespace
{
// The table as "load case:action", a "*" after a row the program gave, joined by blanks.
std::string TableWithMarks(const CLKData& data)
{
    std::string out;
    for (INT_PTR i = 0; i < data.lastfaelle.GetSize(); ++i)
        out += (i > 0 ? " " : "") + std::to_string(data.lastfaelle[i].lf) + ":" + std::to_string(data.lastfaelle[i].einw) +
               (data.lastfaelle[i].bByProgram ? "*" : "");
    return out;
}

void TypeLoadCaseAction(CLKDlg::CLKLastfallGrid& grid, int nRow, const char* pszNumber)
{
    grid.GoToCell(nRow, CLKDlg::CLKLastfallGrid::ColEinw);
    Type(pszNumber);
    Press(VK_RETURN);
    if (Editor(grid) != nullptr)
        Press(VK_ESCAPE);
}
}  // namespace

// Load case 2 given action 2 by the program, load case 3 in two actions (2 and 1, 2 twice): a
// row the user did not set keeps what the table holds of its load case through every save,
// however often the grid is laid out again; a load case of two actions shows none. A row the
// user set holds his action alone, as his, the same one too.
TEST_F(CLKDlgTest, TheLoadCaseGridKeepsWhatItsUserDidNotSet)
{
    CLKData& data = m_position.m_lkData;
    data.lastfaelle.RemoveAll();
    data.lastfaelle.Add(CLKData::LK_LastfallType{ 1, 1 });
    data.lastfaelle.Add(CLKData::LK_LastfallType{ 2, 2, TRUE });
    for (int nEinw : { 2, 1, 2 })
        data.lastfaelle.Add(CLKData::LK_LastfallType{ 3, nEinw });
    const std::string strRead = "1:1 2:2* 3:2 3:1 3:2";
    CLoadCasePage page;
    ASSERT_TRUE(page.Create(IDD_PAGESTEST_LOADS));
    page.ShowWindow(SW_SHOW);
    CLKDlg::CLKLastfallGrid& grid = page.m_grid;
    grid.m_pLKData = &data;
    grid.SetupGrid();
    grid.ExchangeData(FALSE);
    EXPECT_EQ(strRead, TableWithMarks(data));
    ASSERT_EQ(4, grid.GetRowCount());
    EXPECT_EQ("2", Str(grid.GetItemText(2, CLKDlg::CLKLastfallGrid::ColEinw)));
    EXPECT_EQ("", Str(grid.GetItemText(3, CLKDlg::CLKLastfallGrid::ColEinw))) << "neither of the two";
    grid.ExchangeData(TRUE);
    EXPECT_EQ(strRead, TableWithMarks(data));
    // What the loads page does on every change of the loads.
    grid.FollowLoadCases(3);
    grid.FollowLoadCases(2);
    EXPECT_EQ(strRead, TableWithMarks(data));
    EXPECT_TRUE(CWindowPicture::SavePng(page.m_hWnd, "pages_lastfaelle_zwei.png"));

    // The user types the action the program gave: it is his now.
    TypeLoadCaseAction(grid, 2, "2");
    grid.ExchangeData(TRUE);
    EXPECT_EQ("1:1 2:2 3:2 3:1 3:2", TableWithMarks(data));
    // He chooses action 1 for load case 3: the other rows go.
    TypeLoadCaseAction(grid, 3, "1");
    grid.ExchangeData(TRUE);
    EXPECT_EQ("1:1 2:2 3:1", TableWithMarks(data));
    grid.ExchangeData(FALSE);
    EXPECT_EQ("1", Str(grid.GetItemText(3, CLKDlg::CLKLastfallGrid::ColEinw)));

    // In a sound table rows repeating an action are one, the program's where each was.
    data.lastfaelle.Add(CLKData::LK_LastfallType{ 2, 2, TRUE });
    data.lastfaelle.Add(CLKData::LK_LastfallType{ 1, 1, TRUE });
    data.lastfaelle[0].bByProgram = TRUE;
    grid.ExchangeData(FALSE);
    grid.ExchangeData(TRUE);
    EXPECT_EQ("1:1* 2:2 3:1", TableWithMarks(data));
    page.DestroyWindow();
}

// What the program gave the load cases and made of the actions stays the program's when the
// actions dialog is cancelled, and becomes the user's when it is confirmed with OK.
TEST_F(CLKDlgTest, OnlyOKMakesWhatTheProgramGaveTheUsers)
{
    for (const UINT nButton : { static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDOK) }) {
        SCOPED_TRACE(nButton == IDOK ? "OK" : "Cancel");
        CLKData& data = m_position.m_lkData;
        data.lastfaelle[2].bByProgram = TRUE;
        data.einwirkungen[1].bByProgram = TRUE;
        const INT_PTR nResult = RunActionDialog([&](CDialog* pDlg) {
            if (dynamic_cast<CLKResultDlg*>(pDlg) != nullptr) {
                ClickControl(pDlg, IDOK);
                return;
            }
            ClickControl(pDlg, nButton);
        });
        EXPECT_EQ(static_cast<INT_PTR>(nButton), nResult);
        EXPECT_EQ(nButton == IDOK ? "1:1 2:2 3:2" : "1:1 2:2 3:2*", TableWithMarks(data));
        EXPECT_EQ(nButton == IDOK ? FALSE : TRUE, data.einwirkungen[1].bByProgram);
    }
}

// The rules of a table that gives a load case two actions are not generated for one of them:
// the dialog says which load case and which actions, and shows no rules.
TEST_F(CLKDlgTest, TheRulesOfALoadCaseOfTwoActionsAreNotShown)
{
    CLKData& data = m_position.m_lkData;
    data.lastfaelle.Add(CLKData::LK_LastfallType{ 3, 1 });
    bool bRulesShown = false;
    RunActionDialog([&](CDialog* pDlg) {
        if (dynamic_cast<CLKResultDlg*>(pDlg) != nullptr) {
            bRulesShown = true;
            ClickControl(pDlg, IDOK);
            return;
        }
        ClickControl(pDlg, IDC_LKDLG_VIEWRULES);
        ClickControl(pDlg, IDOK);
    });
    EXPECT_FALSE(bRulesShown);
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("Lastfall 3 ist zwei Einwirkungen zugeordnet (2 und 1): ihm in der Lastfalltabelle die eine zuordnen, die "
              "gelten soll.",
              m_boxes.Boxes()[0].text);
    EXPECT_EQ(0, data.results.GetSize());
    EXPECT_EQ("1:1 2:2 3:2 3:1", TableWithMarks(data));
}

namespace
{
// An action's number typed into its row's cell as the user does: a click, the digits, Enter.
void TypeActionNumber(CLKDlg::CLKEinwGrid& grid, int nRow, const char* pszNumber)
{
    // The grid scrolled to the row's last cells is scrolled back to its first, as the user does.
    grid.SendMessage(WM_HSCROLL, SB_LEFT, 0);
    ClickCellWithPointer(grid, nRow, CLKDlg::CLKEinwGrid::ColEinw);
    Type(pszNumber);
    Press(VK_RETURN);
    if (Editor(grid) != nullptr)
        Press(VK_ESCAPE);
}

// The row as the grid shows it: number, group, category, duration, split, alternative group.
std::string ShownAction(CLKDlg::CLKEinwGrid& grid, int nRow)
{
    using Grid = CLKDlg::CLKEinwGrid;
    return Str(grid.GetItemText(nRow, Grid::ColEinw)) + " | " + Str(grid.GetItemText(nRow, Grid::ColGruppe)) +
           " | " + Str(grid.GetItemText(nRow, Grid::ColKategorie)) + " | " +
           Str(grid.GetItemText(nRow, Grid::ColKLED)) + " | " +
           (grid.GetCheck(nRow, Grid::ColNichtAufteilen) ? "nicht aufteilen" : "aufteilen") + " | " +
           Str(grid.GetItemText(nRow, Grid::ColAlternativ));
}
}  // namespace

// The empty row filled in every order: its number typed before, between or after the choices of
// its group, category, duration class, "nicht aufteilen" and alternative group, the row and the
// action keep every choice.
TEST_F(CLKDlgTest, ARowKeepsItsChoicesWhateverTheOrderOfItsCells)
{
    using Grid = CLKDlg::CLKEinwGrid;
    CLKData& data = m_position.m_lkData;
    data.bWithLastfaelle = 0;
    data.mitAlternativLasten = 1;
    data.mitAlternativGruppen = 1;
    data.bShowNichtAufteilen = 1;
    CLKData before;
    before = data;
    const std::vector<std::pair<const char*, std::function<void(Grid&, int)>>> choices = {
        { "Lastgruppe", [](Grid& grid, int nRow) { ChooseComboItem(grid, nRow, Grid::ColGruppe, 2); } },
        { "Lastkategorie", [](Grid& grid, int nRow) { ChooseComboItem(grid, nRow, Grid::ColKategorie, 3); } },
        { "KLED", [](Grid& grid, int nRow) { ChooseComboItem(grid, nRow, Grid::ColKLED, 4); } },
        { "nicht aufteilen",
          [](Grid& grid, int nRow) {
              if (!grid.GetCheck(nRow, Grid::ColNichtAufteilen)) {
                  grid.GoToCell(nRow, Grid::ColNichtAufteilen);
                  Press(VK_SPACE);
              }
          } },
        { "Alternativgruppe", [](Grid& grid, int nRow) { ChooseComboItem(grid, nRow, Grid::ColAlternativ, 2); } },
    };
    std::vector<std::string> shown;
    std::vector<std::string> stored;
    for (size_t nNumberAt = 0; nNumberAt <= choices.size(); ++nNumberAt) {
        data = before;
        std::string strOrder;
        std::string strShown;
        CCountingLKDlg dlg;
        const INT_PTR nResult = RunCountingDialog(dlg, data, [&](Grid& grid) {
            const int nRow = grid.GetRowCount() - 1;
            for (size_t i = 0; i <= choices.size(); ++i) {
                if (i == nNumberAt) {
                    TypeActionNumber(grid, nRow, "4");
                    strOrder += "Einw ";
                }
                if (i < choices.size()) {
                    choices[i].second(grid, nRow);
                    strOrder += std::string(choices[i].first) + " ";
                }
            }
            strShown = strOrder + "-> " + ShownAction(grid, nRow);
            if (nNumberAt == 1) {
                grid.SendMessage(WM_HSCROLL, SB_LEFT, 0);
                CMessageDriver::PumpUntilIdle();
                EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_lkdlg_row_order.png"));
            }
        });
        EXPECT_EQ(IDOK, nResult);
        shown.push_back(strShown);
        const CLKData::LK_EinwType action = data.FindEinwirkung(4);
        stored.push_back(strOrder + "-> " + std::to_string(action.einw) + ":" + std::to_string(action.indexGruppe) +
                         "/" + std::to_string(action.indexGruppeHHHH) + "/" + std::to_string(action.indexKategorie) +
                         "/" + std::to_string(action.indexKLED) + "/" + std::to_string(action.einwNichtAufteilen) +
                         "/" + std::to_string(action.alternativgruppe));
    }
    std::vector<std::string> expectedShown;
    std::vector<std::string> expectedStored;
    for (const std::string& s : shown) {
        const std::string strOrder = s.substr(0, s.find("-> ") + 3);
        expectedShown.push_back(strOrder + "4 | Veränderliche Einwirkungen (alternativ) | " +
                                "Kat. B Büros | sehr kurz | nicht aufteilen | Alternativgruppe 2");
        expectedStored.push_back(strOrder + "4:2/2/3/4/1/2");
    }
    EXPECT_EQ(expectedShown, shown);
    EXPECT_EQ(expectedStored, stored);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// Enter or Tab after a new action's number goes on along its row, never back to the first row.
TEST_F(CLKDlgTest, EnterAndTabAfterANewActionsNumberGoOnAlongItsRow)
{
    using Grid = CLKDlg::CLKEinwGrid;
    CLKData& data = m_position.m_lkData;
    data.bWithLastfaelle = 0;
    CLKData before;
    before = data;
    for (const UINT nKey : { static_cast<UINT>(VK_RETURN), static_cast<UINT>(VK_TAB) }) {
        SCOPED_TRACE(nKey == VK_RETURN ? "Enter" : "Tab");
        data = before;
        CCountingLKDlg dlg;
        CCellID focus;
        RunCountingDialog(dlg, data, [&](Grid& grid) {
            const int nRow = grid.GetRowCount() - 1;
            ClickCellWithPointer(grid, nRow, Grid::ColEinw);
            Type("4");
            Press(nKey);
            focus = grid.GetFocusCell();
            if (Editor(grid) != nullptr)
                Press(VK_ESCAPE);
            EXPECT_EQ("4", Str(grid.GetItemText(nRow, Grid::ColEinw)));
            EXPECT_EQ("1", Str(grid.GetItemText(1, Grid::ColEinw)));
        });
        EXPECT_EQ(CCellID(3, Grid::ColGruppe), focus) << "the new action's group, beside its number";
        EXPECT_EQ("1:0/0/0 2:1/0/2 4:0/0/0", Actions(data));
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// The action number and the altitude take numbers as a whole; a mistyped one is refused with a
// message and the value before stays.
TEST_F(CLKDlgTest, MistypedNumbersAreRefusedNotCut)
{
    using Grid = CLKDlg::CLKEinwGrid;
    CLKData& data = m_position.m_lkData;
    data.bWithLastfaelle = 0;
    struct Case
    {
        const char* pszText;
        const char* pszShown;     // the number cell afterwards
        bool bRefused;
    };
    const Case cases[] = {
        { "0.9.5", "2", true }, { "1,2,3", "2", true }, { "12abc", "2", true }, { "1e", "2", true },
        { "--1", "2", true },   { "1e400", "2", true }, { "0,9", "2", true },   { "2.5", "2", true },
        { " 3 ", "3", false },  { "", "", false },
    };
    std::vector<std::string> results;
    CCountingLKDlg dlg;
    RunCountingDialog(dlg, data, [&](Grid& grid) {
        for (const Case& c : cases) {
            const size_t nBoxes = m_boxes.Boxes().size();
            grid.SetInt(2, Grid::ColEinw, 2);
            grid.ExchangeData(TRUE);
            ClickCellWithPointer(grid, 2, Grid::ColEinw);
            Press(VK_F2);
            if (Editor(grid) != nullptr)
                ::SetWindowTextA(Editor(grid), c.pszText);
            Press(VK_RETURN);
            if (Editor(grid) != nullptr)
                Press(VK_ESCAPE);
            const bool bRefused = m_boxes.Boxes().size() > nBoxes;
            results.push_back(std::string("'") + c.pszText + "': " + Str(grid.GetItemText(2, Grid::ColEinw)) +
                              (bRefused ? ", refused: " + m_boxes.Boxes().back().text : ""));
        }
        grid.SetInt(2, Grid::ColEinw, 2);
        grid.ExchangeData(TRUE);
    });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        const std::string strText = c.pszText;
        std::string strTrimmed = strText;
        strTrimmed.erase(0, strTrimmed.find_first_not_of(' '));
        strTrimmed.erase(strTrimmed.find_last_not_of(' ') + 1);
        const bool bInteger = strText == "0,9" || strText == "2.5";
        expected.push_back("'" + strText + "': " + c.pszShown +
                           (c.bRefused ? (bInteger ? ", refused: Hier ist nur eine ganze Zahl erlaubt: '"
                                                   : ", refused: Fehlerhaftes Zahlenformat: '") +
                                             strTrimmed + "'"
                                       : ""));
    }
    EXPECT_EQ(expected, results);

    // The altitude of the SIA code: a mistyped one keeps the dialog open and the altitude before.
    data.SetNorm(2);   // SIA 260
    data.schneeHoehe = 400.0;
    const size_t nBoxes = m_boxes.Boxes().size();
    std::vector<std::string> altitudes;
    const INT_PTR nResult = RunActionDialog([&](CDialog* pDlg) {
        CWnd* pField = pDlg->GetDlgItem(IDC_LKDLG_ALTITUDE);
        ASSERT_TRUE(pField->IsWindowVisible());
        for (const char* pszText : { "1.2.3", "450m", "1e-400", " 1250,5 " }) {
            const size_t nBefore = m_boxes.Boxes().size();
            pField->SetWindowText(pszText);
            ClickControl(pDlg, IDOK);
            const bool bRefused = m_boxes.Boxes().size() > nBefore;
            altitudes.push_back(std::string("'") + pszText + "': " + (bRefused ? "refused" : "taken") + ", " +
                                std::to_string(static_cast<int>(data.schneeHoehe * 10)));
            if (!bRefused)
                return;
            EXPECT_EQ(pField->m_hWnd, ::GetFocus()) << "the field, to type it again";
        }
    });
    EXPECT_EQ(IDOK, nResult);
    ASSERT_EQ(nBoxes + 3, m_boxes.Boxes().size());
    // The number cells' words; an underflow is no number either.
    EXPECT_EQ("Höhe über NN: Fehlerhaftes Zahlenformat: '1.2.3'", m_boxes.Boxes()[nBoxes].text);
    EXPECT_EQ("Höhe über NN: Fehlerhaftes Zahlenformat: '450m'", m_boxes.Boxes()[nBoxes + 1].text);
    EXPECT_EQ("Höhe über NN: Fehlerhaftes Zahlenformat: '1e-400'", m_boxes.Boxes()[nBoxes + 2].text);
    EXPECT_EQ((std::vector<std::string>{ "'1.2.3': refused, 4000", "'450m': refused, 4000", "'1e-400': refused, 4000",
                                         "' 1250,5 ': taken, 12505" }),
              altitudes);
}

// A rule typed into the combinations table names only load cases of the position (here 1 to 3)
// and is read whole, and the proof beside a rule is one the calculation knows; another is
// refused naming the combination, the rule and what is wrong, and comes back in the cell's
// editor to be corrected. The data keeps the rule and the proof before.
TEST_F(CLKDlgTest, ATypedRuleNamingALoadCaseThePositionLacksIsRefusedByName)
{
    using Grid = CLKResultDlg::CLKResultGrid;
    CLKData& data = m_position.m_lkData;
    data.bEditResults = 1;
    CLKData::LK_ResultType result;
    result.art = "GZT GEO BS-P";
    result.regel = result.regelUser = "1.35*(1) + 1.50*(2)";
    data.results.Add(result);
    const std::string kUnknownProof = " (erwartet ist \"GZT ...\" für die Tragfähigkeit oder \"GZG ...\" für die "
                                      "Gebrauchstauglichkeit).";
    // The calculation's list of situations, in its words, after what was not understood.
    const std::string kUnknownSituation = " (erwartet ist nach \"GZT\" eines von: ständig, vorübergehend, BS-P, LF1, BS-T, "
                                          "LF2, zeitlich befristet, außergewöhnlich, BS-A, LF3, Erdbeben, BS-E, Brand, "
                                          "Lagesicherheit, EQU, Auftrieb, UPL; daneben auch STR, GEO, GEO-2 oder GEO-3; danach "
                                          "auch Situation, Bemessungssituation, Kombination oder Lastfall).";
    const std::string kProof = "\": der Nachweis ist unbekannt, ";
    const std::string kSituation = "\": die Bemessungssituation ist unbekannt, ";
    const std::string kBlank = kProof + "er beginnt mit einem Leerzeichen" + kUnknownProof;
    const std::string kTragfaehigkeit = kProof + "\"Tragfähigkeit\" wird nicht verstanden" + kUnknownProof;
    const std::string kUnfall = kSituation + "\"Unfall\" wird nicht verstanden" + kUnknownSituation;
    const std::string kKeit = kSituation + "\"außergewöhnlichkeit\" wird nicht verstanden" + kUnknownSituation;
    const std::string kNoun = kSituation + "\"Situation\" steht ohne Bemessungssituation davor" + kUnknownSituation;
    const std::string kTwo = "\": der Nachweis nennt zwei Bemessungssituationen: \"ständig\" und \"BS-T\".";
    struct Case
    {
        int nCol;
        const char* pszText;
        const char* pszWhy;     // what follows the rule when refused
    };
    const Case cases[] = {
        { Grid::ColRegel, "1.35*(1) + 1.50*(3)", nullptr },
        { Grid::ColRegel, "1.35*(1) + 1.50*(99)", "\" nennt Lastfall 99, den die Position nicht hat." },
        { Grid::ColRegel, "1.35*(1) + 1.50*(0)", "\" nennt Lastfall 0, den die Position nicht hat." },
        { Grid::ColRegel, "1.35*(4)", "\" nennt Lastfall 4, den die Position nicht hat." },
        { Grid::ColRegel, "1,35*(1)", "\" ist nicht lesbar (erwartet sind Faktoren mit Dezimalpunkt mal Lastfall, etwa \"1.35*(1) + 1.50*(2)\")." },
        { Grid::ColArt, " GZT ständig/vorübergehend", kBlank.c_str() },
        { Grid::ColArt, "Tragfähigkeit", kTragfaehigkeit.c_str() },
        { Grid::ColArt, "GZT Unfall", kUnfall.c_str() },
        { Grid::ColArt, "GZT außergewöhnlichkeit", kKeit.c_str() },
        { Grid::ColArt, "GZT Situation", kNoun.c_str() },
        { Grid::ColArt, "GZT ständig (BS-T)", kTwo.c_str() },
        { Grid::ColArt, "GZT außergewöhnliche Bemessungssituation (BS-A)", nullptr },
        { Grid::ColArt, "GZT Außergewöhnliche Situation", nullptr },
        { Grid::ColArt, "gzt AUSSERGEWOEHNLICH", nullptr },
        { Grid::ColArt, "GZT STR BS-P", nullptr },
        { Grid::ColRegel, "1.00*(1) + 1.00*(2)", nullptr },
    };
    std::vector<std::string> results;
    std::vector<std::string> expected;
    ModalHookScope hook([&](CDialog* pDlg) {
        CLKResultDlg* pResults = dynamic_cast<CLKResultDlg*>(pDlg);
        ASSERT_NE(nullptr, pResults);
        Grid& grid = pResults->m_grid;
        std::string strArt = Str(data.results[0].art);
        std::string strStored = Str(data.results[0].regel);
        for (const Case& c : cases) {
            const size_t nBoxes = m_boxes.Boxes().size();
            grid.GoToCell(1, c.nCol);
            Press(VK_F2);
            ASSERT_NE(nullptr, Editor(grid));
            ::SetWindowTextA(Editor(grid), c.pszText);
            Press(VK_RETURN);
            CMessageDriver::PumpUntilIdle();
            const bool bRefused = m_boxes.Boxes().size() > nBoxes;
            // Refused: the editor is open again on the cell with the text typed.
            const std::string strEditor = Editor(grid) != nullptr ? EditorText(grid) : std::string("(closed)");
            results.push_back(std::string(c.pszText) + ": " + (bRefused ? m_boxes.Boxes().back().text + ", editor " + strEditor
                                                                        : "taken") +
                              ", data " + Str(data.results[0].art) + " | " + Str(data.results[0].regel));
            const bool bRule = c.nCol == Grid::ColRegel;
            const std::string strRefusal = c.pszWhy == nullptr ? std::string()
                                           : bRule ? "Lastkombination \"" + strArt + "\": die Regel \"" + c.pszText + c.pszWhy
                                                   : "Lastkombination \"" + std::string(c.pszText) + "\" mit der Regel \"" +
                                                         strStored + c.pszWhy;
            if (c.pszWhy == nullptr)
                (bRule ? strStored : strArt) = c.pszText;
            expected.push_back(std::string(c.pszText) + ": " +
                               (c.pszWhy ? strRefusal + ", editor " + c.pszText : std::string("taken")) + ", data " + strArt +
                               " | " + strStored);
            if (bRefused) {
                EXPECT_EQ(CCellID(1, c.nCol), grid.GetFocusCell());
                if (c.pszText == std::string("1.35*(1) + 1.50*(99)"))
                    EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pages_lkresult_refused.png"));
                if (c.pszText == std::string(" GZT ständig/vorübergehend"))
                    EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pages_lkresult_proof_refused.png"));
                if (c.pszText == std::string("GZT Unfall"))
                    EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pages_lkresult_situation_refused.png"));
            }
            if (Editor(grid) != nullptr)
                Press(VK_ESCAPE);
            CMessageDriver::PumpUntilIdle();
        }
        // A proof typed into a new row, no rule beside it yet: one the calculation does not know
        // is refused all the same, the words it may hold named.
        const size_t nBoxes = m_boxes.Boxes().size();
        grid.GoToCell(2, Grid::ColArt);
        Press(VK_F2);
        ASSERT_NE(nullptr, Editor(grid));
        ::SetWindowTextA(Editor(grid), "GZT Erdrutsch");
        Press(VK_RETURN);
        CMessageDriver::PumpUntilIdle();
        // Failing, the hook goes on to close the dialog.
        EXPECT_EQ(nBoxes + 1, m_boxes.Boxes().size());
        if (m_boxes.Boxes().size() > nBoxes)
            EXPECT_EQ("Lastkombination \"GZT Erdrutsch\" ohne Regel: die Bemessungssituation ist unbekannt, \"Erdrutsch\" "
                      "wird nicht verstanden" + kUnknownSituation,
                      m_boxes.Boxes().back().text);
        if (Editor(grid) != nullptr)
            Press(VK_ESCAPE);
        CMessageDriver::PumpUntilIdle();
        ClickControl(pDlg, IDOK);
    });
    CLKResultDlg dlg(NULL);
    dlg.m_grid.m_pLKData = &data;
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(expected, results);
    ASSERT_EQ(1, data.results.GetSize());
    EXPECT_EQ("GZT STR BS-P", Str(data.results[0].art));
    EXPECT_EQ("1.00*(1) + 1.00*(2)", Str(data.results[0].regel));
}

// A proof typed into the combinations is checked at the position's setting, which the actions
// dialog hands on, with the calculation's words: one naming the other setting ("GZT BS-P", "GZT
// ständig" at the transient one, "GZT vorübergehend" at the persistent one) is refused naming the
// word and both settings, its text back in the cell's editor to be mended, and the combination
// keeps its proof; the pair of both settings, and one naming the position's, is taken. So is a
// rule typed beside a proof of the other setting. Without a setting handed on, none is refused
// for it.
TEST_F(CLKDlgTest, ATypedProofNamingTheOtherSettingIsRefusedNamingBoth)
{
    using Grid = CLKResultDlg::CLKResultGrid;
    const std::string kSettings[] = { "\"Ständig/vorübergehend\" (BS-P, LF1)", "\"Zeitlich befristet\" (BS-T, LF2)" };
    struct Case
    {
        int nLastfall;
        int nCol;
        const char* pszText;
        const char* pszWord;    // naming the other setting; nullptr: taken
    };
    const Case cases[] = {
        { 1, Grid::ColArt, "GZT BS-P", "BS-P" },
        { 1, Grid::ColArt, "GZT ständig", "ständig" },
        { 1, Grid::ColArt, "GZT Ständige Bemessungssituation", "Ständige" },
        { 1, Grid::ColArt, "GZT ständig/vorübergehend", nullptr },
        { 1, Grid::ColArt, "GZT vorübergehende Situation (BS-T)", nullptr },
        { 0, Grid::ColArt, "GZT vorübergehend", "vorübergehend" },
        { 0, Grid::ColArt, "GZT LF2", "LF2" },
        { 0, Grid::ColArt, "GZT ständig", nullptr },
        { -1, Grid::ColArt, "GZT BS-T", nullptr },
        // The proof stands ("GZT BS-T" now): a rule typed beside it at the persistent setting.
        { 0, Grid::ColRegel, "1.35*(1) + 1.50*(3)", "BS-T" },
        { 1, Grid::ColRegel, "1.35*(1) + 1.50*(3)", nullptr },
    };
    CLKData& data = m_position.m_lkData;
    data.bEditResults = 1;
    CLKData::LK_ResultType result;
    result.art = "GZT GEO BS-T";
    result.regel = result.regelUser = "1.35*(1) + 1.50*(2)";
    data.results.Add(result);
    std::vector<std::string> results;
    std::vector<std::string> expected;
    std::string strArt = "GZT GEO BS-T";
    std::string strRule = "1.35*(1) + 1.50*(2)";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszText) + " at setting " + std::to_string(c.nLastfall));
        const size_t nBoxes = m_boxes.Boxes().size();
        const bool bRule = c.nCol == Grid::ColRegel;
        RunActionDialog(
            [&](CDialog* pDlg) {
                CLKResultDlg* pResults = dynamic_cast<CLKResultDlg*>(pDlg);
                if (pResults == nullptr) {
                    ClickControl(pDlg, IDC_LKDLG_VIEWRULES);
                    ClickControl(pDlg, IDOK);
                    return;
                }
                Grid& grid = pResults->m_grid;
                grid.GoToCell(1, c.nCol);
                Press(VK_F2);
                ASSERT_NE(nullptr, Editor(grid));
                ::SetWindowTextA(Editor(grid), c.pszText);
                Press(VK_RETURN);
                CMessageDriver::PumpUntilIdle();
                const bool bRefused = m_boxes.Boxes().size() > nBoxes;
                const std::string strEditor = Editor(grid) != nullptr ? EditorText(grid) : std::string("(closed)");
                results.push_back(std::string(c.pszText) + ": " +
                                  (bRefused ? m_boxes.Boxes().back().text + ", editor " + strEditor : "taken"));
                if (bRefused && c.pszText == std::string("GZT BS-P"))
                    EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pages_lkresult_setting_refused.png"));
                if (Editor(grid) != nullptr)
                    Press(VK_ESCAPE);
                CMessageDriver::PumpUntilIdle();
                ClickControl(pDlg, IDOK);
            },
            TRUE, c.nLastfall);
        if (c.pszWord == nullptr) {
            (bRule ? strRule : strArt) = c.pszText;
            expected.push_back(std::string(c.pszText) + ": taken");
        } else {
            const std::string strProof = bRule ? strArt : std::string(c.pszText);
            const std::string strTyped = bRule ? std::string(c.pszText) : strRule;
            expected.push_back(std::string(c.pszText) + ": Lastkombination \"" + strProof + "\" mit der Regel \"" + strTyped +
                               "\": der Nachweis nennt mit \"" + c.pszWord + "\" die Bemessungssituation " +
                               kSettings[1 - c.nLastfall] + ", die Position ist aber auf " + kSettings[c.nLastfall] +
                               " eingestellt (zu ändern ist der Nachweis oder die Bemessungssituation der Steuerwerte)., "
                               "editor " + c.pszText);
        }
        ASSERT_EQ(1, data.results.GetSize());
        EXPECT_EQ(strArt, Str(data.results[0].art)) << "the combination keeps what it had";
        EXPECT_EQ(strRule, Str(data.results[0].regel));
    }
    EXPECT_EQ(expected, results);
}

// A rule typed into a new row without a proof beside it is kept by OK, as the file keeps it, so
// that the calculation names it ("der Nachweis ist unbekannt"); left out, the combination the user
// typed would be calculated in no proof without a word, while /calc refuses the same row of a
// file. A row without a proof and without a rule is none.
TEST_F(CLKDlgTest, ARuleTypedWithoutAProofIsKeptForTheCalculationToName)
{
    using Grid = CLKResultDlg::CLKResultGrid;
    CLKData& data = m_position.m_lkData;
    data.bEditResults = 1;
    CLKData::LK_ResultType result;
    result.art = "GZT GEO BS-P";
    result.regel = result.regelUser = "1.35*(1) + 1.50*(2)";
    data.results.Add(result);
    ModalHookScope hook([&](CDialog* pDlg) {
        CLKResultDlg* pResults = dynamic_cast<CLKResultDlg*>(pDlg);
        ASSERT_NE(nullptr, pResults);
        Grid& grid = pResults->m_grid;
        grid.GoToCell(2, Grid::ColRegel);
        Press(VK_F2);
        ASSERT_NE(nullptr, Editor(grid));
        ::SetWindowTextA(Editor(grid), "1.00*(1) + 1.50*(2)");
        Press(VK_RETURN);
        CMessageDriver::PumpUntilIdle();
        if (Editor(grid) != nullptr)
            Press(VK_ESCAPE);
        CMessageDriver::PumpUntilIdle();
        ClickControl(pDlg, IDOK);
    });
    CLKResultDlg dlg(NULL);
    dlg.m_grid.m_pLKData = &data;
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(m_boxes.Boxes().empty());
    ASSERT_EQ(2, data.results.GetSize());
    EXPECT_EQ("GZT GEO BS-P", Str(data.results[0].art));
    EXPECT_EQ("", Str(data.results[1].art));
    EXPECT_EQ("1.00*(1) + 1.50*(2)", Str(data.results[1].regel));
    EXPECT_EQ("1.00*(1) + 1.50*(2)", Str(data.results[1].regelUser));
    EXPECT_NE("", CCombinationRule::KindRefusal(Str(data.results[1].art), Str(data.results[1].regel)));
}
